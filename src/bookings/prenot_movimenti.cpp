/*
 * Builds the customer account of a sale from the journal rows in vlm_01m and the header in
 * vlm_01t, and works out the figures of the payment page. CARICAmovimenti sums the avere and dare
 * totals that CALCOLAtotalipagamento takes as arguments, so the account is read first.
 * AGGIORNAusatocontabilizzato switches whether used books count in dare; an account loaded earlier
 * does not follow until it is read again. vociConti supplies the account choices and shares no
 * state with the others.
 */
#include "bookings/prenot_movimenti.h"

#include "lookup/codici.h"
#include "platform/context.h"
#include "posting/differenza_documento.h"
#include "posting/incasso_vendita.h"
#include "posting/sezione_movimento.h"
#include "posting/vendita_aperta.h"
#include "sales/pagamenti_vendita.h"

#include <algorithm>

namespace velmo::bookings {

using posting::formato2;
using posting::numero;
using posting::testoNumero;
using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The first match wins, in the order cash, VAT, goods, so an account set for two roles gets the
// earlier mark. An account left empty in the settings is passed over; otherwise it would match
// rows without an account.
QString marcaConto(const QString& conto) {
    const Context& c = ctx();
    const QString k = conto.toUpper();
    if (!c.CONTOcassa.isEmpty() && k == c.CONTOcassa.toUpper())
        return s(" (cassa)");
    if (!c.CONTOivavendite.isEmpty() && k == c.CONTOivavendite.toUpper())
        return s(" (iva)");
    if (!c.CONTOvendite.isEmpty() && k == c.CONTOvendite.toUpper())
        return s(" (merce)");
    return {};
}

QString dataTesto(const db::FieldValue& f) { return f.isNull() ? QString() : f.date().toString(s("dd/MM/yyyy")); }

// A line that stands for no journal row: its operation number and user are empty, which also
// decides its place in the final sort.
RigaConto rigaFissa(const QString& data, const QString& conto, const QString& descrizione, const QString& sezione,
                    const QString& importo) {
    return {{QString(), data, conto, descrizione, sezione, importo, QString()}, QString()};
}

} // namespace

// With no journal rows it returns at once with aggiornato false and no lines, not even the
// summary, and without looking at the header. The totals start from nothing on each call.
ContoCliente CARICAmovimenti(db::Database& db, qint64 operazione, const QDate& dataOperazione) {
    ContoCliente c;
    // From the last line to the first, as the account has always been read.
    db::Recordset m = db.openRecordset(
        s("SELECT rowid AS riga, * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' ORDER BY OPERAZIONE DESC, "
          "rowid DESC"),
        {operazione});
    if (m.EOF_())
        return c;
    c.aggiornato = true;
    for (; !m.EOF_(); m.MoveNext()) {
        // A row that fails any of these tests is neither shown nor counted in the totals.
        if (m[s("TCLIFOR")].str().toUpper() != QLatin1String("O") ||
            m[s("DAVISUALIZZARE")].str().toUpper() != QLatin1String("S") || m[s("IMPORTODOC")].cur().isZero())
            continue;
        QDate data = m[s("DATAINS")].date();
        // Loading also repairs data: a row without entry date gets the operation's date in the
        // archive as well as on screen, found by its rowid. With an invalid operation date nothing
        // is written.
        if (m[s("DATAINS")].isNull() && dataOperazione.isValid()) {
            db.execute(s("UPDATE vlm_01m SET DATAINS = ? WHERE rowid = ?"), {dataOperazione, m[s("riga")].value()});
            data = dataOperazione;
        }
        const QString conto = m[s("CONTO")].str();
        const QString sezione = m[s("SEZIONE")].str();
        const Currency importo = m[s("IMPORTODOC")].cur();
        const QString operazioneContabile = m[s("OPERAZIONE")].str();
        c.righe.append({{operazioneContabile, sales::dataOraMovimento(m, data), conto,
                         m[s("DESCRIZIONE")].str() + marcaConto(conto), posting::sezioneMovimento(sezione, false),
                         formato2(importo), m[s("UTENTE")].str()},
                        operazioneContabile});
        const QString tipo = m[s("TIPOAUTOMATISMO")].str().toUpper();
        // Kinds CV and BA are not payments even on a P row, so they stay out of SALDOpagamenti. CV
        // in section D is also kept out of the dare total below, while in section A it does count
        // in avere.
        const bool pagamento = m[s("TIPORIGA")].str().toUpper() == QLatin1String("P") && tipo != QLatin1String("CV") &&
                               tipo != QLatin1String("BA");
        // Only the sections as stored count: a lower-case one is shown and counted nowhere.
        if (sezione == QLatin1String("A")) {
            // A payment of 50 in A and one of 20 in D give avere 50, dare 20 and a payment balance
            // of 30.
            c.TOTALEavere += importo;
            if (pagamento)
                c.SALDOpagamenti += importo;
        } else if (sezione == QLatin1String("D")) {
            if (tipo != QLatin1String("CV"))
                c.TOTALEdare += importo;
            if (pagamento)
                c.SALDOpagamenti -= importo;
        }
    }

    db::Recordset t = db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione});
    Currency totaleL;
    if (!t.EOF_()) {
        const Currency buono = t[s("TOTALEB")].cur();
        // Voucher, used books and coupons come from the header, not from the journal, and are
        // added to dare here. This has to happen before the summary and state lines, which print
        // the finished totals.
        if (!buono.isZero()) {
            QString testo = s("Buono libro ");
            const QString numeroBuono = t[s("NUMEROBUONO")].str();
            if (!numeroBuono.isEmpty())
                testo += s(" Num. ") + numeroBuono.toUpper();
            if (t[s("BUONO")].str().toUpper() != QLatin1String("S"))
                testo += s(" da consegnare");
            else if (!t[s("DATABUONO")].isNull())
                testo += s(" consegnato il ") + dataTesto(t[s("DATABUONO")]);
            c.righe.append(rigaFissa(dataTesto(t[s("DATABUONO")]), QString(), testo, s("Dare"), testoNumero(buono)));
            c.TOTALEdare += buono;
        }
        // The used books raise dare without a line of their own, so the visible lines can add up
        // to less than the dare total.
        if (t[s("USATOCONTABILIZZATO")].str().toUpper() == QLatin1String("S"))
            c.TOTALEdare += t[s("TOTALEAU")].cur();
        const Currency cedole = t[s("VALCEDVERSATI")].cur();
        if (!cedole.isZero()) {
            c.righe.append(rigaFissa(QString(), QString(), s("Valore delle cedole"), s("Dare"), testoNumero(cedole)));
            c.TOTALEdare += cedole;
        }
        totaleL = t[s("TOTALEL")].cur();
    }
    c.righe.append(rigaFissa(QString(), s("Riepilogo"),
                             s("Tot.avere ") + formato2(c.TOTALEavere) + s("   Tot.dare ") + formato2(c.TOTALEdare),
                             QString(), QString()));
    QString stato = s("CHIUSO ");
    if (c.TOTALEdare > c.TOTALEavere)
        stato = s("NS DEBITO  ");
    else if (c.TOTALEavere > c.TOTALEdare)
        stato = s(" NS CREDITO  ");
    // The smaller total is taken from the larger, so the amount is never negative and the text
    // beside it gives the direction: avere 80 and dare 100 show "NS DEBITO" with 20.00.
    const Currency differenza = c.TOTALEavere >= c.TOTALEdare ? c.TOTALEavere - c.TOTALEdare
                                                              : c.TOTALEdare - c.TOTALEavere;
    c.righe.append(rigaFissa(QString(), QString(), stato, QString(), formato2(differenza)));
    // The list orders on the user column, descending; rows of the same user keep their order.
    std::stable_sort(c.righe.begin(), c.righe.end(), [](const RigaConto& a, const RigaConto& b) {
        // Column 6 is the user. The fixed lines have none, so they sink below the rows with a
        // user, and the stable sort keeps the summary ahead of the state line. The comparison must
        // stay strict: returning true for equal users would break the ordering std::stable_sort
        // requires.
        return a.colonne[6].compare(b.colonne[6], Qt::CaseInsensitive) > 0;
    });
    // Avere goes to TXTTOTDEB and dare to TXTTOTCRE; go by these assignments, not by the names.
    c.TXTTOTDEB = formato2(c.TOTALEavere);
    c.TXTTOTCRE = formato2(c.TOTALEdare);
    c.TXTTOTOPE = formato2(totaleL);
    posting::DIFFERENZAsegue(db, {s("vlm_01t"), operazione, s("VF")});
    return c;
}

// daIncassare is created before the flag changes and moved after it, so the order of the three
// steps matters. All of them share one transaction, committed last.
void AGGIORNAusatocontabilizzato(db::Database& db, qint64 operazione, bool contabilizza) {
    db::Transaction t(db);
    // The used books taken from the customer count, or no longer count, in what is left to collect.
    posting::DifferenzaInCorso daIncassare(db, {s("vlm_01t"), operazione, s("VF")});
    db.execute(s("UPDATE vlm_01t SET USATOCONTABILIZZATO = ? WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
               {contabilizza ? s("S") : s("N"), operazione});
    daIncassare.muovi();
    t.commit();
}

TotaliPagamento CALCOLAtotalipagamento(db::Database& db, qint64 operazione, const QString& txtusvalpre,
                                       Currency TOTALEavere, Currency TOTALEdare) {
    TotaliPagamento p;
    // Text that is no number becomes "0", so the sum below always has a number to read.
    p.txtusvalpre = vb::IsNumeric(txtusvalpre) ? txtusvalpre : s("0");
    db::Recordset t = db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {operazione});
    // An operation without header gives zero for each amount, and the page is still filled.
    const auto campo = [&](const char* nome) { return t.EOF_() ? Currency() : t[s(nome)].cur(); };
    const auto conteggio = [&](const char* nome) {
        if (t.EOF_() || t[s(nome)].isNull() || !vb::IsNumeric(t[s(nome)].str()))
            return Currency();
        return numero(t[s(nome)].str());
    };
    p.txtPvend = formato2(campo("TOTALEL"));
    p.txtPinc = formato2(campo("PAGATO"));
    p.txtpbuono = formato2(campo("TOTALEB"));
    p.txtPbuoint = formato2(campo("BUONOINT"));
    p.txtPrim = formato2(campo("RIMBORSO"));
    // With prices without VAT the goods booked will be charged their VAT too, as what the page
    // and the journal take of the booking counts them.
    const std::optional<Currency> conIva = posting::prenotatoConIva(db, operazione);
    // The amount with VAT replaces TOTALEP when there is one; the used-book value is added in both
    // cases. TOTALEP 30 and txtusvalpre 12 give 42.
    const Currency prenotato = (conIva ? *conIva : numero(formato2(campo("TOTALEP")))) + numero(p.txtusvalpre);
    p.txtpren = formato2(prenotato);
    p.txtPcau = formato2(campo("ACCONPREN"));
    p.txtPnumced = testoNumero(conteggio("CED1") - conteggio("CED2"));
    p.txtPvalced = formato2(campo("VALCEDVERSATI"));
    // Signed, unlike the difference in the account list: avere 80 and dare 100 give -20.
    p.txtPdiff = formato2(TOTALEavere - TOTALEdare);
    // Compares the amounts as shown, after formatting, so a difference the page does not display
    // cannot raise the flag. A deposit equal to the booked value does not exceed it.
    p.cauzioneEccede = numero(p.txtpren) < numero(p.txtPcau);
    return p;
}

// An account whose CLASSIFICA is null is left out too, since a comparison with NULL is not true in
// SQL.
QStringList vociConti(db::Database& db) {
    QStringList voci;
    db::Recordset rs = db.openRecordset(s("SELECT CODICE, DESCRIZION, CLASSIFICA FROM vlm_con WHERE CLASSIFICA <> 'R' "
                                          "AND CLASSIFICA <> 'C' ORDER BY DESCRIZION"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString codice = rs[s("CODICE")].str();
        // The code closes the entry and identifies the account, so one without a code is not
        // offered.
        if (!codice.isEmpty())
            voci << rs[s("DESCRIZION")].str() + rs[s("CLASSIFICA")].str() + lookup::CODICExlista(codice);
    }
    return voci;
}

} // namespace velmo::bookings
