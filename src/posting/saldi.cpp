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
    // Read, add and write inside the posting's write transaction: no other connection writes
    // between the two.
    const QVariant dareLetto = db.scalar(
        QStringLiteral("SELECT IFNULL(SALDODARE, 0) FROM %1 WHERE CODICE = ?").arg(tabella), {conto});
    if (dareLetto.isNull())
        anagraficaMancante(tipo, conto, avviso);
    Currency dare = Currency::fromVariant(dareLetto);
    Currency avere = Currency::fromVariant(
        db.scalar(QStringLiteral("SELECT IFNULL(SALDOAVERE, 0) FROM %1 WHERE CODICE = ?").arg(tabella), {conto}));
    const Currency movimento = segno < 0 ? -importo : importo;
    if (sezione == QLatin1String("D"))
        dare += movimento;
    else if (sezione == QLatin1String("A"))
        avere += movimento;
    db.execute(QStringLiteral("UPDATE %1 SET SALDODARE = ?, SALDOAVERE = ?, SALDO = ? WHERE CODICE = ?").arg(tabella),
               {dare.toVariant(), avere.toVariant(), (dare - avere).toVariant(), conto});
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
