#include "posting/saldi.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"

namespace velmo::posting {

using vb::Currency;

namespace {

QString tabellaAnagrafica(const QString& tipo) {
    if (tipo == QLatin1String("C"))
        return QStringLiteral("vlm_cl");
    if (tipo == QLatin1String("F"))
        return QStringLiteral("vlm_fo");
    if (tipo == QLatin1String("O"))
        return QStringLiteral("vlm_con");
    return QString();
}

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

void movimentaSaldo(db::Database& db, const QString& tipoPassato, const QString& conto, Currency importo,
                    const QString& sezione, int segno, AvvisoAnagrafica avviso) {
    const QString tipo = avviso == AvvisoAnagrafica::Manuale ? tipoPassato.toUpper() : tipoPassato;
    const QString tabella = tabellaAnagrafica(tipo);
    if (tabella.isEmpty())
        anagraficaMancante(tipo, conto, avviso);
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT CODICE, SALDODARE, SALDOAVERE, SALDO FROM %1 WHERE CODICE = ?").arg(tabella), {conto});
    if (rs.EOF_())
        anagraficaMancante(tipo, conto, avviso);
    Currency dare = rs[QStringLiteral("SALDODARE")].cur();
    Currency avere = rs[QStringLiteral("SALDOAVERE")].cur();
    const Currency movimento = segno < 0 ? -importo : importo;
    if (sezione == QLatin1String("D"))
        dare += movimento;
    else if (sezione == QLatin1String("A"))
        avere += movimento;
    rs.Edit();
    rs.set(QStringLiteral("SALDODARE"), dare.toVariant());
    rs.set(QStringLiteral("SALDOAVERE"), avere.toVariant());
    rs.set(QStringLiteral("SALDO"), (dare - avere).toVariant());
    rs.Update();
}

void STORNAregistrazione(const ArrayContabili& salvati) {
    if (!ctx().DBazienda)
        throw JetError(jet::Generic, QStringLiteral("Nessun archivio aziendale aperto."));
    db::Database& db = *ctx().DBazienda;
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
