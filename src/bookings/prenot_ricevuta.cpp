/*
 * Builds the tagged summary text of a booking receipt and supplies two companion outputs, the rows
 * sorted by type and the used-book stock list. The summary mixes window figures, taken as shown,
 * with amounts read again from the operation's rows, header and ledger entries. Each amount passes
 * through one formatter, so the fields keep a fixed shape. Nothing here writes to the database.
 */
#include "bookings/prenot_ricevuta.h"

#include "platform/context.h"
#include "posting/iva.h"
#include "posting/vendita_aperta.h"
#include "util/module1.h"

namespace velmo::bookings {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Box texts go through here so that stray blanks around a figure do not matter.
Currency importo(const QString& testo) { return posting::numero(testo.trimmed()); }

// Nine integer digits, the decimal separator, two decimals; the sign in front.
QString campo(char tag, Currency v) {
    // The sign is taken off before padding; otherwise the zeros would land in front of the minus.
    // With tag 1, 12.5 gives "-?1000000012,50" and -12.5 gives "-?1-000000012,50".
    const Currency a = v < Currency() ? Currency() - v : v;
    QString n = QString::number(a.round(2).toDouble(), 'f', 2);
    n.replace(QLatin1Char('.'), QLatin1Char(','));
    // Padding never cuts: an amount with more than nine integer digits makes the field longer than
    // 12 characters.
    n = n.rightJustified(12, QLatin1Char('0'));
    return s("-?") + QLatin1Char(tag) + (v < Currency() ? s("-") + n : n);
}

} // namespace

QString PREPARAdatiricevuta(db::Database& db, qint64 operazione, const DatiRicevuta& d) {
    const Context& c = ctx();

    // Booked copies waiting in the envelope, at their net price.
    Currency valoreBusta, quantitaBusta;
    for (db::Recordset rs = db.openRecordset(s("SELECT PREZZO, SCO1, SCO2, SCO3, SCO4, CODIVA, QUA FROM vlm_01c "
                                               "WHERE OPERAZIONE = ? AND TIPO = 'VF' AND TQUA = 'VP' AND STATO = '*' "
                                               "ORDER BY NUMRIG"),
                                             {operazione});
         !rs.EOF_(); rs.MoveNext()) {
        Currency sco1 = rs[s("SCO1")].cur(), sco2 = rs[s("SCO2")].cur(), sco3 = rs[s("SCO3")].cur(),
                 sco4 = rs[s("SCO4")].cur();
        const Currency netto = posting::SCORPORAprezzo(rs[s("PREZZO")].cur(), sco1, sco2, sco3, sco4, Currency(), false,
                                                       rs[s("CODIVA")].str(), QString(), s("VF"), false, false);
        // The discounted unit price is multiplied by the row's copies: two copies at a net 10.00
        // add 20.00 to the value and 2 to the quantity.
        valoreBusta += netto * rs[s("QUA")].cur();
        quantitaBusta += rs[s("QUA")].cur();
    }

    // The voucher or the coupons handed in, as the header says which one the customer had.
    Currency buonoCedole = importo(d.TXTIMPBUO);
    {
        const db::Recordset t =
            db.openRecordset(s("SELECT BUONO, VALCEDVERSATI FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"),
                             {operazione});
        const QString buono = t.EOF_() ? QString() : t[s("BUONO")].str().trimmed();
        const QString versate = t.EOF_() ? QString() : t[s("VALCEDVERSATI")].str().trimmed();
        // The voucher box stands unless the header points to coupons: BUONO is not a number, which
        // includes a missing header, or BUONO is 0 while VALCEDVERSATI is not. With both at 0 the
        // voucher box is kept.
        if (!vb::IsNumeric(buono))
            buonoCedole = importo(d.txtPvalced);
        else if (!versate.isEmpty() && vb::Val(buono) == 0 && vb::Val(versate) != 0)
            buonoCedole = importo(d.txtPvalced);
    }

    // Revenue and VAT of the sale as posted (an account that is both counts twice).
    Currency vendita;
    // The entry's slots are read from 1 to 7. The two tests are independent, and an unconfigured
    // account is skipped so that it cannot match a slot whose account is empty.
    for (int i = 1; i <= 7; ++i) {
        const QString& conto = d.registrazione.conto[i];
        if (!c.CONTOvendite.isEmpty() && conto == c.CONTOvendite)
            vendita += d.registrazione.importo[i];
        if (!c.CONTOivavendite.isEmpty() && conto == c.CONTOivavendite)
            vendita += d.registrazione.importo[i];
    }

    // The balance carried from last year: in credit positive, in debit negative.
    Currency riporto;
    {
        const db::Recordset r = db.openRecordset(
            s("SELECT IMPORTODOC, SEZIONE FROM vlm_01m WHERE OPERMOMA = ? AND CONTO = ? AND TCLIFOR = 'O' "
              "ORDER BY OPERAZIONE, NUMRIGA"),
            {operazione, c.CONTOriporto});
        // Only the first matching row counts; without one the carried balance stays 0. A row of
        // 50.00 in section "D" becomes -50.00, while another section leaves it positive.
        if (!r.EOF_()) {
            riporto = r[s("IMPORTODOC")].cur();
            if (r[s("SEZIONE")].str().trimmed().toUpper() == QLatin1String("D"))
                riporto = Currency() - riporto;
        }
    }

    QString t;
    t += campo('1', importo(d.txtartv)) + campo('2', importo(d.txtvalv)) + campo('3', importo(d.txtartp)) +
         campo('4', importo(d.txtvalp)) + campo('5', importo(d.txtuspre)) + campo('6', importo(d.txtusvalpre));
    // When the purchases do not count, both fields are still written, as zero, so the set of tags
    // stays the same.
    t += campo('7', d.usatoAcquistato ? importo(d.txtusacq) : Currency()) +
         campo('8', d.usatoAcquistato ? importo(d.txtusvalacq) : Currency());
    t += campo('9', importo(d.txtUScondep)) + campo('A', importo(d.txtusvalcondep)) + campo('B', importo(d.txtusven)) +
         campo('C', importo(d.txtusvalven));
    t += s("-?D") + (d.USATOcont ? s("S") : s("N"));
    t += campo('E', buonoCedole) + campo('F', d.SOMMAparziali) + campo('G', vendita);
    // H is the account total less the voucher box, whichever source E used: a total of 100.00 with
    // a voucher of 20.00 gives 80.00.
    t += campo('H', importo(d.TXTTOTCRE) - importo(d.TXTIMPBUO)) + campo('I', d.SALDOpagamenti);
    t += campo('L', importo(d.txtPcau)) + campo('M', importo(d.txtPdiff)) + campo('N', importo(d.txtincmom));
    // The day-only flag travels as an amount too, 1,00 for yes and 0,00 for no.
    t += campo('O', riporto) + campo('P', d.soloGiorno ? Currency::fromInt(1) : Currency());
    t += campo('Q', valoreBusta) + campo('R', quantitaBusta);
    return t;
}

db::Recordset righePerTipo(db::Database& db, qint64 operazione) {
    return db.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY TQUA, NUMRIG"),
                            {operazione});
}

QString testoGiacenzeUsato(const QList<QPair<QString, QString>>& voci) {
    QString t;
    int n = 0;
    for (const auto& [titolo, giacenza] : voci) {
        const Currency g = posting::numero(giacenza.trimmed());
        if (g.isZero())
            continue;
        // Counted only after the zero check, so the numbering has no gaps: stocks 2, 0 and 1 are
        // numbered 1 and 2, and the text ends with "-X-2". An empty list gives "-X-0".
        ++n;
        t += s("-_-") + QString::number(n) + s("  ") + util::FORMATTAcolonna(titolo, 40, false) + s("  ") +
             vb::Format(g, s("#0"));
    }
    return t + s("-X-") + QString::number(n);
}

} // namespace velmo::bookings
