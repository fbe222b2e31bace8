#include "posting/saldi.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/archivio_aperto.h"

namespace velmo::posting {

using vb::Currency;

namespace {

[[noreturn]] void anagraficaMancante(const QString& tipo, const QString& conto, AvvisoAnagrafica avviso) {
    QString chi = tipo;
    if (avviso == AvvisoAnagrafica::Manuale)
        chi = tipo == QLatin1String("C")   ? QStringLiteral(" cliente ")
              : tipo == QLatin1String("F") ? QStringLiteral(" fornitore ")
                                           : QStringLiteral(" conto");
    const QString msg = QStringLiteral("ANAGRAFICA    ") + chi + QStringLiteral("   ") + conto +
                        QStringLiteral("  NON TROVATA.");
    MsgBox(msg, dialogs::vbOKOnly);
    throw PostingRefused(msg);
}

} // namespace

QString tabellaAnagrafica(const QString& tipo) {
    if (tipo == QLatin1String("C"))
        return QStringLiteral("vlm_cl");
    if (tipo == QLatin1String("F"))
        return QStringLiteral("vlm_fo");
    if (tipo == QLatin1String("O"))
        return QStringLiteral("vlm_con");
    return QString();
}

void movimentaSaldo(db::Database& db, const QString& tipoPassato, const QString& conto, Currency importo,
                    const QString& sezione, int segno, AvvisoAnagrafica avviso) {
    const QString tipo = avviso == AvvisoAnagrafica::Manuale ? tipoPassato.toUpper() : tipoPassato;
    const QString tabella = tabellaAnagrafica(tipo);
    if (tabella.isEmpty())
        anagraficaMancante(tipo, conto, avviso);
    // One statement reads, adds and writes, in the amounts' own ten-thousandths: each balance
    // is stored as the figure the program's own sum would store, never a binary neighbour.
    const qint64 movimento = segno < 0 ? -importo.raw() : importo.raw();
    const qint64 dare = sezione == QLatin1String("D") ? movimento : 0;
    const qint64 avere = sezione == QLatin1String("A") ? movimento : 0;
    // The statement of each table made once: a posting moves four balances or more.
    static const auto frase = [](const char* t) {
        return QStringLiteral("UPDATE %1 SET SALDODARE = (ROUND(IFNULL(SALDODARE, 0) * 10000) + ?1) / 10000.0, "
                              "SALDOAVERE = (ROUND(IFNULL(SALDOAVERE, 0) * 10000) + ?2) / 10000.0, "
                              "SALDO = ((ROUND(IFNULL(SALDODARE, 0) * 10000) + ?1) - (ROUND(IFNULL(SALDOAVERE, 0) * "
                              "10000) + ?2)) / 10000.0 WHERE CODICE = ?3")
            .arg(QLatin1String(t));
    };
    static const QString clienti = frase("vlm_cl"), fornitori = frase("vlm_fo"), conti = frase("vlm_con");
    const QString& sql = tipo == QLatin1String("C") ? clienti : tipo == QLatin1String("F") ? fornitori : conti;
    const int mossi = db.execute(sql, {dare, avere, conto});
    if (mossi == 0)
        anagraficaMancante(tipo, conto, avviso);
}

void STORNAregistrazione(const ArrayContabili& salvati) {
    db::Database& db = archivioAperto();
    db::Transaction t(db);
    for (int i = PRIMO_SLOT; i <= ULTIMO_SLOT; ++i) {
        if (salvati.conto[i].isEmpty() || salvati.tipo[i].isEmpty() || salvati.sezione[i].isEmpty() ||
            salvati.importo[i].isZero())
            continue;
        movimentaSaldo(db, salvati.tipo[i], salvati.conto[i], salvati.importo[i], salvati.sezione[i], -1);
    }
    t.commit();
}

} // namespace velmo::posting
