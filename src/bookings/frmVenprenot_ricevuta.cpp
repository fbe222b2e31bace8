// The booking receipt (F7 print, F6 preview on the payments page, F3 the printer and layouts)
// and the used-book stock print of the used-book list.
#include "bookings/frmVenprenot.h"
#include "bookings/prenot_movimenti.h"
#include "bookings/prenot_ricevuta.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"

#include <QApplication>

namespace velmo::bookings {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// The recordsets a print of the shown operation hands over: header, rows, VAT summary and the
// money movements of the payments page.
struct DatiStampa {
    // The print receives the addresses of these recordsets, so the object has to live until STAmpe
    // returns. The movements are matched on OPERMOMA, the operation they belong to, and not on
    // their own OPERAZIONE; they come newest number first, with rowid settling ties.
    db::Recordset testa, corpo, iva, coge;
    DatiStampa(db::Database& db, qint64 op, bool perTipo)
        : testa(db.openRecordset(s("SELECT * FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op})),
          corpo(perTipo ? righePerTipo(db, op)
                        : db.openRecordset(s("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' ORDER BY NUMRIG"),
                                           {op})),
          iva(db.openRecordset(s("SELECT * FROM vlm_01i WHERE OPERAZIONE = ? AND TIPO = 'VF'"), {op})),
          coge(db.openRecordset(s("SELECT * FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA = 'VF' "
                                  "ORDER BY OPERAZIONE DESC, rowid DESC"),
                                {op})) {}
};
} // namespace

void frmVenprenot::STAMPAricevutaprenotazioni() { STAMPAricevutaprenotazioni(s("S")); }

void frmVenprenot::STAMPAricevutaprenotazioni(const QString& modoDato) {
    QString modo = modoDato.toUpper();
    // This branch comes before the test on the operation number, so the used-book list is printed
    // whatever operation is shown, even none.
    if (modo == QLatin1String("U")) {
        STAMPAgiacenzeusato();
        return;
    }
    // Any mode other than S, V or U falls back to V; a lowercase "s" has already become "S" above.
    if (modo != QLatin1String("S") && modo != QLatin1String("V"))
        modo = s("V");
    const qint64 op = numeroMostrato();
    if (op == 0)
        return;
    // The mode is saved here and given back after the try block, so a database error restores it
    // too.
    const QString modoPrima = st.MODOfinestra;
    st.MODOfinestra = s("STAMPA");
    setEnabled(false);
    try {
        db::Database& db = *ctx().DBazienda;
        // Called inside the try because it queries the database itself; an error there is reported
        // like one from the print.
        const QString riepilogo = PREPARAdatiricevuta();
        // The layout name is compared trimmed and in capitals. A match takes the rows from
        // righePerTipo, while other layouts get them in NUMRIG order.
        DatiStampa d(db, op, st.XMODULOpre.trimmed().toUpper() == kModuloPerTipo);
        print::STAmpe(modo, s("RICPRENOT"), st.XMODULOpre, float(st.ditta.COPIEprenotazione), s("VENPRE"), &d.testa,
                         &d.corpo, &d.iva, ctx().STAMPANTEcorrente, s("V"), s("0"),
                         chkinformativa->isChecked() ? s("1") : s("0"), false, st.OPERAZIONEnuova, riepilogo, &d.coge);
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
    }
    setEnabled(true);
    st.MODOfinestra = modoPrima;
    activateWindow();
}

void frmVenprenot::SCELTAstampante() {
    const QString modoPrima = st.MODOfinestra;
    st.MODOfinestra = s("STAMPA");
    setEnabled(false);
    const QString risposta = print::CAMBIAstampante(s("SELSTA"), st.STAMPANTEfinestra, s("VEN-PRE"));
    setEnabled(true);
    // The payments page's keys read the mode: it is given back once the choice is over.
    st.MODOfinestra = modoPrima;
    // An empty answer changes neither printer nor layouts, and the focus goes back to F3.
    if (risposta.isEmpty()) {
        CMD(3)->setFocus();
        return;
    }
    const print::PrinterChoice scelta = print::parsePrinterChoice(risposta);
    // The markers are tested separately, so one answer can carry both. With "--2--" alone only the
    // booking layout changes; the printer is applied with "--1--" alone or with both.
    if (risposta.contains(QLatin1String("--1--"))) {
        st.XMODULOric = scelta.layout1;
        print::applyPrinterChoice(scelta.printer);
    }
    if (risposta.contains(QLatin1String("--2--")))
        st.XMODULOpre = scelta.layout2;
    // A layout left blank becomes "SN", so the prints never receive an empty name. This also
    // covers a choice that returned only spaces.
    if (st.XMODULOric.trimmed().isEmpty())
        st.XMODULOric = s("SN");
    if (st.XMODULOpre.trimmed().isEmpty())
        st.XMODULOpre = s("SN");
    scheda(2);
    CMD(7)->setFocus();
}

// Combines two sources: the account and payment totals are computed afresh from the database,
// while the counts and values of the books come from the boxes as shown. The boxes must therefore
// already be up to date when a print starts.
QString frmVenprenot::PREPARAdatiricevuta() {
    db::Database& db = *ctx().DBazienda;
    const qint64 op = numeroMostrato();
    // The account and the payment totals as the payments page computes them.
    const ContoCliente conto = bookings::CARICAmovimenti(db, op, st.DATAoperazione);
    const TotaliPagamento tot =
        bookings::CALCOLAtotalipagamento(db, op, txtusvalpre->text(), conto.TOTALEavere, conto.TOTALEdare);
    DatiRicevuta d;
    d.txtartv = txtartv->text();
    d.txtvalv = txtvalv->text();
    d.txtartp = txtartp->text();
    d.txtvalp = txtvalp->text();
    d.txtuspre = txtuspre->text();
    d.txtusvalpre = txtusvalpre->text();
    // The used books bought count on the receipt as they count as paid.
    d.usatoAcquistato = USATOcont->isChecked();
    d.txtusacq = txtusacq->text();
    d.txtusvalacq = txtusvalacq->text();
    d.txtUScondep = txtUScondep->text();
    d.txtusvalcondep = txtusvalcondep->text();
    d.txtusven = txtusven->text();
    d.txtusvalven = txtusvalven->text();
    d.USATOcont = USATOcont->isChecked();
    // Taken from the totals just computed rather than from the box of the same name, which may
    // still hold earlier figures.
    d.txtPvalced = tot.txtPvalced;
    d.TXTIMPBUO = TXTIMPBUO->text();
    d.SOMMAparziali = st.TOTALEparziale;
    d.registrazione = st.IMPORTIcoge;
    // When the account could not be refreshed its text is not used, and the total already on the
    // page stands in for it.
    d.TXTTOTCRE = conto.aggiornato ? conto.TXTTOTCRE : TXTTOTCRE->text();
    d.SALDOpagamenti = conto.SALDOpagamenti;
    d.txtPcau = tot.txtPcau;
    d.txtPdiff = tot.txtPdiff;
    d.txtincmom = txtincmom->text();
    // A partly checked box counts as checked; only a fully cleared one turns this off.
    d.soloGiorno = chkgiorno->checkState() != Qt::Unchecked;
    return bookings::PREPARAdatiricevuta(db, op, d);
}

void frmVenprenot::STAMPAgiacenzeusato() {
    setEnabled(false);
    QList<QPair<QString, QString>> voci;
    // The selection moves along with the reading and ends on the last row. Missing cells give
    // empty text, so each row yields an entry, and an empty list still goes to print with no
    // entries.
    for (int r = 0; r < Usato->rowCount(); ++r) {
        Usato->selectRow(r);
        Usato->scrollToItem(Usato->item(r, 0));
        const QTableWidgetItem* titolo = Usato->item(r, 1);
        const QTableWidgetItem* giacenza = Usato->item(r, 5);
        voci.append({titolo ? titolo->text() : QString(), giacenza ? giacenza->text() : QString()});
    }
    try {
        // The false keeps the rows in NUMRIG order whatever layout is chosen, unlike the receipt.
        DatiStampa d(*ctx().DBazienda, numeroMostrato(), false);
        print::STAmpe(s("S"), s("STAUSATO"), st.XMODULOpre, 1, s("VENPRE"), &d.testa, &d.corpo, &d.iva,
                         ctx().STAMPANTEcorrente, s("S"), s("0"), chkinformativa->isChecked() ? s("1") : s("0"), false,
                         st.OPERAZIONEnuova, testoGiacenzeUsato(voci), &d.coge);
    } catch (const JetError& e) {
        MsgBox(erroreDatabase(e), dialogs::vbCritical);
    }
    // Reached after an error as well, so the window does not stay disabled once the message is
    // closed.
    setEnabled(true);
}

} // namespace velmo::bookings
