#include "purchases/cambio_fornitore.h"

#include "posting/cambio_parte.h"

namespace velmo::purchases {

bool movimentiContabiliPresenti(db::Database& db, const QString& tipo, qint64 operazione, qint64 operco) {
    // A payment entered in the journal against the open item names the operation in OPEMAGACOLLE
    // (0 on most lines: the index is what finds it).
    return !db.scalar(QStringLiteral("SELECT 1 FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND OPERAZIONE <> ? "
                                     "UNION ALL SELECT 1 FROM vlm_01m WHERE likelihood(OPEMAGACOLLE = ?, 0.000001) AND TIPOMOMA = ? "
                                     "LIMIT 1"),
                      {operazione, tipo, operco, operazione, tipo})
                .isNull();
}

QString rifiutoCambioFornitore(db::Database& db, const QString& tipo, qint64 operazione, qint64 operco,
                               const QString& nuovo) {
    if (nuovo.trimmed().toUpper() == QLatin1String("GEN"))
        return QStringLiteral("Fornitore selezionato non valido.");
    if (db.scalar(QStringLiteral("SELECT 1 FROM vlm_fo WHERE CODICE = ?"), {nuovo}).isNull())
        return QStringLiteral("Attenzione: Codice fornitore inesistente.");
    // A payment checked when the edit began may have been registered since.
    if (movimentiContabiliPresenti(db, tipo, operazione, operco))
        return QStringLiteral("Attenzione: Movimenti contabili presenti, impossibile modificare.");
    return {};
}

QString domandaCambioFornitore(db::Database& db, const QString& vecchio, const QString& nuovo) {
    const QString f = QStringLiteral("F");
    return QStringLiteral("Confermi la variazione del fornitore\r\nVecchio codice ") + posting::rigaParte(db, f, vecchio) +
           QStringLiteral("\r\nNuovo codice  ") + posting::rigaParte(db, f, nuovo);
}

} // namespace velmo::purchases
