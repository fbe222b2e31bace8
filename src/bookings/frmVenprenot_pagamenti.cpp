// The payments page of the sales-and-bookings window: the customer's account (MOVImenti), the
// summary boxes, the key bar, the payment entry (F1), its preparation by kind and its recording
// (F4), the deposit offered on entering the page, a payment deleted from its line and the
// "Contabilizza usato" box. The work is done by prenot_movimenti and prenot_pagamento.
#include "bookings/frmVenprenot.h"

#include "bookings/prenot_movimenti.h"
#include "bookings/prenot_pagamento.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/vendita_aperta.h"

#include <QHeaderView>

namespace velmo::bookings {

using vb::Currency;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The text is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const QString& incassoSemplice() {
    static const QString voce = s("Incasso") + lookup::CODICExlista(s("RA"));
    return voce;
}

} // namespace

// The toggled signal also fires when code sets the box, not just on a user's click. The slot
// therefore relies on the guard in AGGIORNAusatocontabilizzato, which does nothing while no
// operation is loaded.
void frmVenprenot::collegaPagamenti() {
    PREPARAlistamovimenti();
    connect(USATOcont, &QCheckBox::toggled, this, [this] { AGGIORNAusatocontabilizzato(); });
    connect(MOVImenti, &QTableWidget::cellClicked, this, [this](int riga, int) { MOVImenti_Click(riga); });
}

// clear() drops the headers along with the items, so the labels are set again on each call. The
// column count has to come before them, because labels reach existing columns only.
void frmVenprenot::PREPARAlistamovimenti() {
    MOVImenti->clear();
    MOVImenti->setRowCount(0);
    MOVImenti->setSortingEnabled(false); // the account comes ordered as the list shows it
    MOVImenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MOVImenti->setColumnCount(7);
    MOVImenti->setHorizontalHeaderLabels(
        {s("Operaz."), s("Data   e  ora"), s("Conto"), s("Descrizione"), s("Sezione"), s("Importo"), s("Utente")});
    const int larghezze[] = {60, 120, 67, 287, 60, 67, 60}; // twips / 15
    for (int k = 0; k < 7; ++k)
        MOVImenti->setColumnWidth(k, larghezze[k]);
    // The description column takes the space left over, so its 287 above does not decide its
    // width.
    MOVImenti->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
}

void frmVenprenot::CARICAmovimenti() {
    // The totals are zeroed before the guards, so they never carry over from the operation shown
    // earlier. Either early return leaves them at zero, while the list and the boxes keep what
    // they last showed.
    st.TOTALEavere = st.TOTALEdare = st.SALDOpagamenti = Currency();
    if (!st.OPERAZIONEcaricata || numeroMostrato() == 0)
        return;
    const ContoCliente c =
        bookings::CARICAmovimenti(*ctx().DBazienda, numeroMostrato(), vb::parseDate(TXTDATOPE->text()));
    if (!c.aggiornato)
        return;
    st.TOTALEavere = c.TOTALEavere;
    st.TOTALEdare = c.TOTALEdare;
    st.SALDOpagamenti = c.SALDOpagamenti;
    // setRowCount(0) removes the rows but keeps the headers set by PREPARAlistamovimenti, which
    // clear() would lose.
    MOVImenti->setRowCount(0);
    for (const RigaConto& r : c.righe) {
        const int n = MOVImenti->rowCount();
        MOVImenti->insertRow(n);
        for (int k = 0; k < r.colonne.size(); ++k) {
            auto* item = new QTableWidgetItem(r.colonne[k]);
            if (k == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The tag travels hidden on the first cell. MOVImenti_Click reads it back to know
            // which movement to delete, so it must stay on column 0.
            if (k == 0)
                item->setData(Qt::UserRole, r.tag);
            MOVImenti->setItem(n, k, item);
        }
    }
    TXTTOTDEB->setText(c.TXTTOTDEB);
    TXTTOTCRE->setText(c.TXTTOTCRE);
    TXTTOTOPE->setText(c.TXTTOTOPE);
    if (txtusvalven->text().isEmpty())
        txtusvalven->setText(s("0"));
    // This has to follow the assignments to st.TOTALEavere and st.TOTALEdare above, since the
    // payment totals are computed from them.
    CALCOLAtotalipagamento();
}

// The member hides the free function of the same name, hence the bookings:: qualifier; without it
// the call would look for the member. txtusvalpre is both read as input and rewritten with the
// result.
void frmVenprenot::CALCOLAtotalipagamento() {
    if (!st.OPERAZIONEcaricata || numeroMostrato() == 0)
        return;
    const TotaliPagamento t = bookings::CALCOLAtotalipagamento(*ctx().DBazienda, numeroMostrato(),
                                                               txtusvalpre->text(), st.TOTALEavere, st.TOTALEdare);
    txtusvalpre->setText(t.txtusvalpre);
    // The pairs point into t rather than copying its strings, so t must outlive the loop that
    // fills the boxes.
    const std::pair<QLineEdit*, const QString*> caselle[] = {
        {txtPvend, &t.txtPvend},     {txtPinc, &t.txtPinc},       {txtpbuono, &t.txtpbuono},
        {txtPbuoint, &t.txtPbuoint}, {txtPrim, &t.txtPrim},       {txtpren, &t.txtpren},
        {txtPcau, &t.txtPcau},       {txtPnumced, &t.txtPnumced}, {txtPvalced, &t.txtPvalced}};
    for (const auto& [casella, valore] : caselle)
        casella->setText(*valore);
    txtvalce->setText(t.txtPvalced);
    // One difference feeds three boxes; they have to change together, because campiPagamento reads
    // both txtPdiff and TXTDIF.
    txtPdiff->setText(t.txtPdiff);
    TXTDIF->setText(t.txtPdiff);
    txtCdiffe->setText(t.txtPdiff);
    // The test is strict: a difference of 0.01 gives colour 255, while exactly 0 or a negative one
    // gives 65280.
    const bool positiva = posting::numero(t.txtPdiff) > Currency();
    colore(txtPdiff, positiva ? 255 : 65280);
    colore(TXTDIF, positiva ? 255 : 65280);
    // When the deposit does not exceed, the two boxes take the colour recorded on txtPbuoint, or
    // 0xFFFFFF if none was ever recorded there.
    const QVariant coloreBuono = txtPbuoint->property("BackColor");
    for (QLineEdit* e : {txtPcau, txtpren})
        colore(e, t.cauzioneEccede ? 8421631 : (coloreBuono.isValid() ? coloreBuono.toInt() : 0xFFFFFF));
}

void frmVenprenot::IMPOSTAtastipagamenti() {
    barra(kBarraPagamenti);
    CMD(10)->setText(QString()); // F10 has no use here
    LISTApag->hide();
    // A child of a disabled window cannot take the focus, so the window is enabled before CMD(1)
    // receives it.
    setEnabled(true);
    CMD(1)->setFocus();
}

// The operation is recalculated first, with the window disabled so that nothing can be typed
// meanwhile. The deposit, the account and the totals then work on the recalculated figures. The
// account is loaded again after the deposit because using it may have added movements, and the
// keys come last, once the boxes are final.
void frmVenprenot::ENTRApagamenti() {
    setEnabled(false);
    RICALCOLAoperazione();
    setEnabled(true);
    if (st.OPERAZIONEcaricata && cauzioneDaUtilizzare(*ctx().DBazienda, numeroMostrato())) {
        CARICAmovimenti(); // the boxes the deposit prompt reads
        UTILIZZAcauzione();
    }
    CARICAmovimenti();
    VISUALIZZAtestata();
    CALCOLAtotalipagamento();
    IMPOSTAtastipagamenti();
}

// Opens a payment entry. The nine fields enabled here are the same nine that REGISTRApagamento
// disables after recording, so a field added to one list belongs in the other too.
void frmVenprenot::APREpagamento() {
    txtdesope->setText(incassoSemplice());
    LISTApag->show();
    LISTApag->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{txtdesope, TXTpIMP, Conti, SEZione, txtdatapag, txtass,
                                                      txtdataass, chkchiudi, Bancomat})
        w->setEnabled(true);
    txtdatapag->setText(ctx().DATAlavoro.toString(s("dd/MM/yyyy")));
    // F1 stays greyed while an entry is open; REGISTRApagamento gives it back.
    tasto(1, CMD(1)->text(), false);
    // Recording refuses an amount that is not a number itself.
    tasto(4, s("F&4 Salva operazione"), true);
    TXTpIMP->setFocus();
}

// Takes the boxes as plain text, with no parsing and no change to the window. Preparation and
// recording both start from this copy, so they see the same input in the same form.
CampiPagamento frmVenprenot::campiPagamento() const {
    CampiPagamento c;
    c.LISTApag = LISTApag->currentText();
    c.txtdesope = txtdesope->text();
    c.TXTpIMP = TXTpIMP->text();
    c.COnti = Conti->currentText();
    c.SEZione = SEZione->currentText();
    c.txtdatapag = txtdatapag->text();
    c.txtass = txtass->text();
    c.txtdataass = txtdataass->text();
    c.Bancomat = Bancomat->isChecked();
    c.txtPbuoint = txtPbuoint->text();
    c.txtpren = txtpren->text();
    c.txtPcau = txtPcau->text();
    c.txtPdiff = txtPdiff->text();
    c.TXTDIF = TXTDIF->text();
    c.txtCODcli = txtCODcli->text();
    return c;
}

void frmVenprenot::PREPARApagamento() {
    if (!st.OPERAZIONEcaricata)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{txtdatapag, txtdesope, SEZione, TXTpIMP})
        w->setEnabled(true);
    // The free function decides from the copied fields and the rest of this method applies its
    // answer to the window. An empty code stops here, with only the four fields above enabled.
    const Preparazione p = bookings::PREPARApagamento(campiPagamento());
    if (p.codice.isEmpty())
        return;
    // A shorter limit also cuts text already in the box: 30 characters become 25. It stays in
    // force until REGISTRApagamento raises it again.
    if (p.limita25)
        txtdesope->setMaxLength(25);
    // An unset optional means "leave the box alone", which differs from an empty string that would
    // clear it.
    if (p.TXTpIMP)
        TXTpIMP->setText(*p.TXTpIMP);
    if (p.TXTDIF)
        TXTDIF->setText(*p.TXTDIF);
    if (!p.SEZione.isEmpty())
        SEZione->setCurrentText(p.SEZione);
    // The entry is looked up by the ending made from the CONTOabbuoni code, whatever description
    // precedes it. The text in p.COnti is used only when the list has no such entry.
    if (!p.COnti.isEmpty()) {
        const int i = Conti->findText(lookup::CODICExlista(ctx().CONTOabbuoni), Qt::MatchEndsWith);
        if (i >= 0)
            Conti->setCurrentIndex(i);
        else
            Conti->setEditText(p.COnti);
    }
    if (p.abilitaF4)
        tasto(4, s("F&4 Salva operazione"), true);
    // The description is dereferenced unchecked, so whoever sets listaDisabilitata must also fill
    // txtdesope. The text is left selected, so typing replaces it.
    if (p.listaDisabilitata) {
        LISTApag->setEnabled(false);
        txtdesope->setText(*p.txtdesope);
        txtdesope->setReadOnly(false);
        txtdesope->selectAll();
        SEZione->setEnabled(true);
    }
    switch (p.fuoco) {
    case Preparazione::Importo:
        if (TXTpIMP->isEnabled())
            TXTpIMP->setFocus();
        break;
    case Preparazione::Descrizione: txtdesope->setFocus(); break;
    case Preparazione::Lista:
        LISTApag->show();
        LISTApag->setFocus();
        break;
    case Preparazione::Fermo: break;
    }
}

void frmVenprenot::PROPONEimporto() {
    // A local copy is handed over because the call may change the difference as well as return the
    // amount; both are then shown.
    QString dif = TXTDIF->text();
    TXTpIMP->setText(bookings::PROPONEimporto(dif));
    TXTDIF->setText(dif);
    tasto(4, CMD(4)->text(), true);
}

void frmVenprenot::REGISTRApagamento() {
    if (!st.OPERAZIONEcaricata)
        return;
    EsitoPagamento e;
    // The copy is taken before the boxes are reset below, and the test for the "CO" code still
    // uses it after the recording.
    const CampiPagamento campi = campiPagamento();
    try {
        e = bookings::REGISTRApagamento(*ctx().DBazienda, numeroMostrato(), campi);
    } catch (const JetError& err) {
        MsgBox(erroreDatabase(err), dialogs::vbCritical);
    }
    // The recording sends the user back to the amount: everything typed stays and the entry
    // remains open.
    if (e.inEntrata) {
        TXTpIMP->setFocus();
        return;
    }
    // The collection that closes the operation sends the copies handed over to the register.
    if (e.registrato && bookings::codicePagamentoDescrizione(campi) == QLatin1String("CO"))
        st.GRUPPOscontrino = bookings::EMETTEscontrinoincasso(*ctx().DBazienda, numeroMostrato(), st.GRUPPOscontrino,
                                                              e.incassato);
    // The amount collected is added to what the box already shows: 10 in the box and 5.5 collected
    // leave 15.5, written with two decimals.
    txtincmom->setText(vb::Format(posting::numero(txtincmom->text()) + e.incassato, s("0.00")));
    TXTpIMP->setText(s("0"));
    LISTApag->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{chkchiudi, Bancomat, txtdatapag, txtdesope, SEZione, TXTpIMP,
                                                      Conti, txtdataass, txtass})
        w->setEnabled(false);
    chkchiudi->setChecked(false);
    // Lifts the 25-character limit that PREPARApagamento may have set, so the next entry starts
    // without it.
    txtdesope->setMaxLength(32767);
    LISTApag->setCurrentIndex(-1);
    txtdesope->setText(s("0"));
    CARICAmovimenti();
    AGGIORNAsaldo();
    // Reverses the keys of APREpagamento. F1 is enabled before it takes the focus, which a
    // disabled button would refuse.
    tasto(1, CMD(1)->text(), true);
    tasto(4, CMD(4)->text(), false);
    CMD(1)->setFocus();
}

// Reads the difference from txtPdiff, so the account must have been loaded beforehand, as
// ENTRApagamenti does. The account is reloaded even after a database error, so the list shows what
// is stored.
void frmVenprenot::UTILIZZAcauzione() {
    if (TXTpIMP->text().isEmpty())
        TXTpIMP->setText(s("0"));
    try {
        bookings::UTILIZZAcauzione(*ctx().DBazienda, numeroMostrato(), Conti->currentText(), txtCODcli->text(),
                                   txtPdiff->text());
    } catch (const JetError& err) {
        MsgBox(erroreDatabase(err), dialogs::vbCritical);
    }
    CARICAmovimenti();
}

void frmVenprenot::AGGIORNAusatocontabilizzato() {
    if (!st.OPERAZIONEcaricata || numeroMostrato() == 0)
        return;
    bookings::AGGIORNAusatocontabilizzato(*ctx().DBazienda, numeroMostrato(), USATOcont->isChecked());
    CARICAmovimenti();
    AGGIORNAsaldo();
}

void frmVenprenot::MOVImenti_Click(int riga) {
    // A cell that was never filled reads as empty text instead of a null pointer.
    const auto testo = [this, riga](int colonna) {
        const QTableWidgetItem* v = MOVImenti->item(riga, colonna);
        return v ? v->text() : QString();
    };
    const QString conto = testo(2);
    const Context& c = ctx();
    // Only collections are deleted here; an empty account setting matches no line.
    if (!st.OPERAZIONEcaricata || conto.isEmpty() || (conto != c.CONTOcassa && conto != c.CONTOpos))
        return;
    // The movement's number comes from the tag stored by CARICAmovimenti, not from the cell's
    // visible text.
    const QTableWidgetItem* prima = MOVImenti->item(riga, 0);
    const QString numero = prima ? prima->data(Qt::UserRole).toString() : QString();
    const QString a = s("\r\n\r\n");
    // The second button, No, is the default, so pressing Enter by habit deletes nothing.
    if (MsgBox(s("SI VUOLE ELIMINARE L'INCASSO DELL'OPERAZIONE: ") + a + s("Numero  ") + numero + a + s("Importo ") +
                   testo(5) + a + s("Conto   ") + conto + a,
               dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) != dialogs::vbYes)
        return;
    ELIMINAincasso(numero.toLongLong());
}

} // namespace velmo::bookings
