#include "sales/sconto_documento.h"

#include "platform/context.h"
#include "posting/saldi.h"
#include "posting/sconto_piede.h"

namespace velmo::sales {

using vb::Currency;

std::optional<double> percentualeSconto(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return std::nullopt;
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double p = c.toDouble(&ok);
    if (!ok || p == 0)
        return std::nullopt;
    return p;
}

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

// Two decimals, halves away from zero, as a "0.00" pattern rounds.
Currency centesimi(Currency c) { return Currency::parse(vb::Format(c, s("0.00"))); }

bool tabellaIvaAmmessa(const QString& t) {
    return t.compare(s("vlm_01i"), Qt::CaseInsensitive) == 0 || t.compare(s("vlm_pri"), Qt::CaseInsensitive) == 0;
}

// Sets the line's amount and moves its party's balance by the change. False when there is no line.
// Only a line of the sale entry `registrazione` (the summary's accounting number) is touched: the
// customer's line of a collection moved onto the document names the same customer.
bool impostaRiga(db::Database& db, qint64 operazione, const QString& tipo, qint64 registrazione, const QString& tclifor,
                 const QString& conto, Currency nuovo) {
    if (conto.isEmpty())
        return false;
    db::Recordset rs = db.openRecordset(
        s("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = ? AND +TCLIFOR = ? AND +CONTO = ? "
          "AND (? = 0 OR OPERAZIONE = ?) ORDER BY OPERAZIONE, NUMRIGA"),
        {operazione, tipo, tclifor, conto, registrazione, registrazione});
    if (rs.EOF_())
        return false;
    const Currency vecchio = rs[s("IMPORTODOC")].cur();
    const QString sezione = rs[s("SEZIONE")].str().toUpper();
    rs.Edit();
    rs.set(s("IMPORTODOC"), nuovo.toVariant());
    rs.Update();
    const QString tabella = posting::tabellaAnagrafica(tclifor);
    const bool esiste =
        !tabella.isEmpty() && !db.scalar(s("SELECT CODICE FROM %1 WHERE CODICE = ?").arg(tabella), {conto}).isNull();
    if (esiste && nuovo != vecchio)
        posting::movimentaSaldo(db, tclifor, conto, nuovo - vecchio, sezione, 1);
    return true;
}

} // namespace

EsitoSconto APPLICAscontodocumento(db::Database& db, const QString& tabellaIva, qint64 operazione, const QString& tipo,
                                   const QString& cliente, double p) {
    EsitoSconto esito;
    if (!tabellaIvaAmmessa(tabellaIva) || p == 0)
        return esito;
    db::Transaction t(db);
    db::Recordset iva = db.openRecordset(s("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = ?").arg(tabellaIva),
                                         {operazione, tipo});
    if (iva.EOF_())
        return esito;
    posting::scontaRiepilogo(db, iva, tabellaIva, operazione, tipo, p);
    Currency imp, imposta;
    // Bucket 6 is discounted but stays out of the lines, as the posting of its kind wants.
    for (int n = 1; n <= 5; ++n) {
        imp += iva[QStringLiteral("TOTIMP%1").arg(n)].cur();
        imposta += iva[QStringLiteral("TOTIVA%1").arg(n)].cur();
    }
    const Currency ricavi = imp;
    for (const char* f : {"IMPTRA", "IMPALT", "IMPESE", "IMPCONAI"})
        imp += iva[s(f)].cur();
    for (const char* f : {"IVATRA", "IVAALT", "IVAESE", "IVACONAI"})
        imposta += iva[s(f)].cur();
    imp = centesimi(imp);
    imposta = centesimi(imposta);

    const Context& c = ctx();
    const qint64 registrazione = iva[s("OPERAZIONE")].toLong();
    if (!impostaRiga(db, operazione, tipo, registrazione, s("C"), cliente, imp + imposta))
        esito.righeMancanti << s("cliente");
    if (!impostaRiga(db, operazione, tipo, registrazione, s("O"), c.CONTOivavendite, imposta))
        esito.righeMancanti << s("iva");
    if (!impostaRiga(db, operazione, tipo, registrazione, s("O"), c.CONTOvendite, ricavi))
        esito.righeMancanti << s("ricavi");
    t.commit();
    esito.applicato = true;
    return esito;
}

} // namespace velmo::sales
