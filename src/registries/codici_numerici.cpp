/*
 * Hands out a numeric code by reading the company's counter, stepping past codes in use and
 * storing the result, with the commit as the last step before returning.
 */
#include "registries/codici_numerici.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/vb.h"

namespace velmo::registries {

QString RIASSEGNAautocodicenumericoCLFO(const QString& tipo) {
    const QString t = tipo.toUpper();
    const bool clienti = t == QLatin1String("CLIENTI");
    if (!clienti && t != QLatin1String("FORNITORI"))
        throw JetError(vb::err::InvalidCall, QStringLiteral("Tipo anagrafica non previsto: %1").arg(tipo));
    if (!ctx().DBazienda)
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio della ditta non aperto."));
    db::Database& db = *ctx().DBazienda;
    const QString tabella = clienti ? QStringLiteral("vlm_cl") : QStringLiteral("vlm_fo");
    const QString contatore = clienti ? QStringLiteral("ULTIMOCLIENTE") : QStringLiteral("ULTIMOFORNITORE");

    db::Transaction tr(db);
    // No row updated means there is no company record to hold the counter, so the throw comes
    // before the commit and no code is handed out.
    auto scrive = [&](const QString& valore) {
        if (db.execute(QStringLiteral("UPDATE vlm_ditt SET %1 = ?").arg(contatore), {valore}) == 0)
            throw JetError(jet::NoCurrentRecord, QStringLiteral("Record della ditta mancante."));
    };

    QString codice;
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(tabella)).isValid()) {
        codice = QStringLiteral("00001");
    } else {
        const QVariant letto = db.scalar(QStringLiteral("SELECT %1 FROM vlm_ditt").arg(contatore));
        // A Null counter is set to "0" first; the value read stays empty and counts as 0, so the
        // search starts at 00001.
        if (letto.isNull())
            scrive(QStringLiteral("0"));
        qint64 numero = qint64(vb::Val(letto.toString()));
        // With the counter at "00185" and 00186 already taken, the loop tries 00186, then stops at
        // 00187. Padding only lengthens, so 99999 is followed by 100000.
        for (;;) {
            ++numero;
            codice = QString::number(numero).rightJustified(5, QLatin1Char('0'));
            if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE CODICE = ? LIMIT 1").arg(tabella), {codice}).isValid())
                break;
        }
    }
    scrive(codice);
    tr.commit();
    return codice;
}

} // namespace velmo::registries
