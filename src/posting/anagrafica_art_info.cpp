// INFOarticolo: everything the shop knows about an article, in one message box.
#include "posting/anagrafica_art.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/calcolo.h"
#include "posting/magazzino_comune.h"

namespace velmo::posting {

using vb::Currency;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Purchase prices are for supervisors: the signed-in user's row must say so.
bool supervisore() {
    // Without a system database the answer is no, so the purchase prices stay hidden rather than
    // shown by default.
    const db::DatabasePtr& sistema = ctx().DBsistema;
    if (!sistema)
        return false;
    // A user with no row gives a null value, whose text is empty and so differs from "S": only an
    // explicit S, in either case, opens the purchase prices.
    const QVariant v = sistema->scalar(QStringLiteral("SELECT supervisor FROM sys_ute WHERE codice = ? LIMIT 1"),
                                       {ctx().UTENTEcorrente});
    return v.toString().toUpper() == QLatin1String("S");
}

// Prices follow the format set in the context; quantities and the store counters go through
// semplice instead.
QString prezzo(Currency c) { return vb::Format(c, ctx().FORMATOprezzo); }
QString semplice(Currency c) { return calcolo::testoImporto(c); }

} // namespace

void INFOarticolo(const QString& codice, const QString& parte, const QString& tipoParte) {
    db::Database& db = magazzino::archivio();
    // The row stays open to the end of the function, because the stock total is read from it after
    // the other tables.
    db::Recordset art = db.openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = ? LIMIT 1"), {codice});
    if (art.EOF_()) {
        MsgBox(QStringLiteral("Attenzione: Codice insesistente."), dialogs::vbOKOnly);
        return;
    }
    // Captures the recordset by reference and reads its current row, so it may be used only past
    // the EOF check above.
    auto testo = [&](const char* campo) { return art[QLatin1String(campo)].str(); };

    QString t = QStringLiteral("Articolo: ") + codice;
    if (!testo("CODICECASA").isEmpty())
        t += QStringLiteral(", Codicecasa ") + testo("CODICECASA");
    if (!testo("ALTROCODICE").isEmpty())
        t += QStringLiteral(", Altro codice ") + testo("ALTROCODICE");
    if (!testo("BC").isEmpty())
        t += QStringLiteral(", Barcode ") + testo("BC");
    t += CRLF;
    t += testo("DESCRIZ");
    if (!testo("VOLUME").isEmpty())
        t += QStringLiteral(", Volume ") + testo("VOLUME");
    t += CRLF;
    // Each extra description that is filled takes a line of its own; an empty one leaves no blank
    // line.
    for (const char* d : {"DESCRIZ1", "DESCRIZ2", "DESCRIZ3"})
        if (!testo(d).isEmpty())
            t += testo(d) + CRLF;
    if (!testo("QTAXCOLLI").isEmpty())
        t += QStringLiteral("Pezzi per confezione : ") + testo("QTAXCOLLI") + CRLF;
    t += CRLF;

    t += QStringLiteral("Listini di vendita");
    const char* const listini[] = {"PREZZO", "PREZZO2", "PREZZO3", "PREZZO4", "PREZZO5"};
    // The label is the index plus one, so PREZZO2 (i = 1) shows as "(2)". A null price prints a
    // plain "0" without the price format, which keeps all five positions in the box.
    for (int i = 0; i < 5; ++i) {
        const db::FieldValue p = art[QLatin1String(listini[i])];
        t += QStringLiteral("(%1)   ").arg(i + 1) + (p.isNull() ? QStringLiteral("0") : prezzo(p.cur())) +
             QString(10, QLatin1Char(' '));
    }
    t += CRLF + CRLF;

    if (supervisore()) {
        // Purchase figures are gathered apart from the main text, so that the comma goes in only
        // after an earlier figure and nothing, not even blank lines, is added when there are none.
        QString acquisto;
        if (!art[QStringLiteral("PREZZOA")].isNull())
            acquisto = QStringLiteral("Ultimo prezzo di acquisto (iva esclusa)   ") + prezzo(art[QStringLiteral("PREZZOA")].cur());
        if (!art[QStringLiteral("PREMIAC")].isNull())
            acquisto += (acquisto.isEmpty() ? QString() : QStringLiteral(", ")) +
                        QStringLiteral("Prezzo massimo di acquisto   ") + prezzo(art[QStringLiteral("PREMIAC")].cur());
        // The supplier's own price needs the row of this very article and party; the kind is put
        // in upper case for the query too, so "f" finds the same row as "F".
        if (tipoParte.toUpper() == QLatin1String("F")) {
            db::Recordset pc = db.openRecordset(
                QStringLiteral("SELECT * FROM vlm_pc WHERE CODARTIC = ? AND CODCLIFOR = ? AND CLIFOR = ? LIMIT 1"),
                {codice, parte, tipoParte.toUpper()});
            if (!pc.EOF_()) {
                if (!pc[QStringLiteral("PREZZOLORDO")].isNull())
                    acquisto += (acquisto.isEmpty() ? QString() : QStringLiteral(", ")) +
                                QStringLiteral("Prezzo acquisto del fornitore (") + parte + QStringLiteral(") :   ") +
                                prezzo(pc[QStringLiteral("PREZZOLORDO")].cur());
                // The discount follows the gross price on the same line, so it takes no comma; it
                // has a fixed two-decimal format, whatever the price format is.
                if (!pc[QStringLiteral("ULTIMOSCONTO")].isNull())
                    acquisto += QStringLiteral(" Sconto:   ") +
                                vb::Format(pc[QStringLiteral("ULTIMOSCONTO")].cur(), QStringLiteral("0.00"));
                acquisto += QStringLiteral(" = prezzo netto   ");
                if (!pc[QStringLiteral("UPREZZO")].isNull())
                    acquisto += prezzo(pc[QStringLiteral("UPREZZO")].cur());
            }
        }
        if (!acquisto.isEmpty())
            t += acquisto + CRLF + CRLF;
    }

    // Declared outside the block below because the availability needs it: with no row in the main
    // store it stays zero and nothing is subtracted.
    Currency prenotato;
    db::Recordset dep = db.openRecordset(
        QStringLiteral("SELECT * FROM vlm_01s WHERE CODICE = ? AND MAGA = ? LIMIT 1"), {codice, ctx().DEPOSITOprincipale});
    if (!dep.EOF_()) {
        const QDate acquistoData = dep[QStringLiteral("DTULACQ")].date();
        const QDate richiamo = dep[QStringLiteral("DATARICHI")].date();
        // An unset date is left out together with its label; the line break after the two is added
        // in either case.
        if (acquistoData.isValid())
            t += QStringLiteral("Ultima data di acquisto:   ") + vb::dateText(acquistoData) + QLatin1Char(' ');
        if (richiamo.isValid())
            t += QStringLiteral("Data richiamo:   ") + vb::dateText(richiamo);
        t += CRLF;
        prenotato = dep[QStringLiteral("PRENOTATO")].cur();
        t += QStringLiteral("Totale acquistato ") + semplice(dep[QStringLiteral("ACQUISTO")].cur()) +
             QStringLiteral(", Totale venduto ") + semplice(dep[QStringLiteral("VENDUTO")].cur()) +
             QStringLiteral(", Totale reso ") + semplice(dep[QStringLiteral("RESOA")].cur()) +
             QStringLiteral(" , Totale prenotato:    ") + semplice(prenotato) + CRLF;
    }

    // The stock is the article's total from vlm_art, while the booked quantity comes from the main
    // store's row alone.
    const Currency giacenza = art[QStringLiteral("GIACENZA")].cur();
    // An aggregate without GROUP BY returns one row even when nothing matches, so no EOF check is
    // needed; TOTAL gives 0 instead of NULL on empty input, and N tells whether there are order
    // rows at all.
    db::Recordset ord = db.openRecordset(
        QStringLiteral("SELECT COUNT(*) AS N, TOTAL(QUANT) AS Q1, TOTAL(QUANTITA) AS Q2 FROM vlm_ord WHERE CODICE = ?"),
        {codice});
    // An article with no order rows gets neither the order totals nor the availability, and goes
    // straight to the stock line.
    if (ord[QStringLiteral("N")].toLong() > 0) {
        const Currency q1 = Currency::fromDouble(ord[QStringLiteral("Q1")].toDouble());
        const Currency q2 = Currency::fromDouble(ord[QStringLiteral("Q2")].toDouble());
        t += QStringLiteral("Totale ordinato   ") + semplice(q1) + QStringLiteral("  , Totale da ordinare   ") +
             semplice(q2) + CRLF;
        // With stock 10, booked 3, ordered 5 and still to order 2, the box shows 10 - 3 = 7, or 7
        // + 5 + 2 = 14 when the setting counts orders; the label changes with it.
        Currency disponibile = giacenza - prenotato;
        if (ctx().DISPONIBILITAconordini) {
            disponibile += q1 + q2;
            t += QStringLiteral("Disponibilità ((giac+ordini)-prenotazioni)    ");
        } else {
            t += QStringLiteral("Disponibilità (giac-prenotazioni)    ");
        }
        t += semplice(disponibile) + CRLF;
    }
    t += QStringLiteral("Giacenza   ") + semplice(giacenza);
    MsgBox(t, dialogs::vbOKOnly);
}

} // namespace velmo::posting
