// The purchase window's open operation: closing it, its lock, the key bars of its states and
// the caption of the rows page.
#include "purchases/frmAcquisti.h"

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "posting/annulla_operazione.h"

#include <QPlainTextEdit>
#include <QTableWidget>

namespace velmo::purchases {

// Works in two halves: the first writes or removes on the strength of the open operation, the
// second empties the window and leaves it on the search. The halves can't be swapped, since the
// first reads RStesta and the st flags that the second resets. With registra false the accounting
// entry is skipped, but an operation begun here and still empty is removed all the same.
void frmAcquisti::CHIUDEoperazione(bool registra) {
    if (registra && st.OPERAZIONEaperta && RECORDcontabile)
        REGISTRAcontabile();
    // An operation begun here and left before anything went into it leaves nothing behind.
    if (st.OPERAZIONEaperta && st.NUOVAoperazione && RStesta && !RStesta->eof() && ctx().DBazienda)
        posting::rimuoveOperazioneVuota(*ctx().DBazienda, tabellaTestata(), (*RStesta)[QStringLiteral("OPERAZIONE")].toLong(),
                                        TI_PO);
    for (QLineEdit* e : {txtNfat, txtDfat, txtNddt, txtDddt, txtCODcli, txtnome, txtvia, txtcitta, txtcap, txtpiva, txtcf, txttel,
                         txtemail, TXTDIF, TXTNUMOPE, TXTDATOPE, TXTOPECON, txtartp, txtartv, txtvalp, txtvalv, txtarto,
                         txtartoval, TXTpIMP, txtdesope, txtdatapag, txtAdiff, TXTTOTOPE, TXTTOTPARPRE, TXTTOTQUA,
                         TXTTESTricerca})
        e->clear();
    legameDocumento_.nuovoDocumento();
    txtoggetto->clear();
    COrpo->setRowCount(0);
    MOVImenti->setRowCount(0);
    // The header goes only now: the removal of an empty operation above took its OPERAZIONE number
    // from it. From here on the methods that test RStesta, such as titoloOperazione and
    // IMPOSTAtastiemissione, find no header and do without its data.
    RStesta.reset();
    RScorpo.reset();
    RSiva.reset();
    RScoge.reset();
    RScogeMOVI.reset();
    st.OPERAZIONEaperta = false;
    op = OperazioneAperta{};
    st.NUOVAoperazione = false;
    st.NUOVAoperazionestampa = false;
    st.RIREGISTRAZIONErichiesta = false;
    st.NOTACREDITOabilitata = false;
    st.NOTACREDITOvariata = false;
    st.NUMEROregistrazioni = 0;
    st.NUMRIGAcontabile = 0;
    // With no row in hand, CAMBIAscheda opens the rows page on the article code in free input
    // rather than on a row's keys.
    st.RIGAattiva = false;
    st.RICALCOLOrichiesto = false;
    // True means nothing is waiting to be saved; ABILITAsalva turns the flag to false at the first
    // change.
    st.RIEPILOGOsalvato = true;
    st.ALTRIDATIsalvati = true;
    st.MODOpagamento.clear();
    RIPRESA_OPERAZIONE.clear();
    st.FASEcorrente = QStringLiteral("INPUTLIBERO");
    if (ctx().DBazienda) {
        // The Conai figures are read again at every closing, so the next operation starts from
        // what the company's table holds then. If the table has no row, the values already in st
        // stay.
        db::Recordset rs = ctx().DBazienda->openRecordset(QStringLiteral("SELECT conai, ivaconai FROM vlm_ditt"));
        if (!rs.eof()) {
            st.CONAIditta = rs[QStringLiteral("conai")].cur();
            st.IVACONAIditta = rs[QStringLiteral("ivaconai")].str();
        }
    }
    // Undoes RICHIEDEdocumento, which opens the document's number and date and shuts the search
    // while it waits for them.
    dnfat->setEnabled(false);
    ANAGRAFICI->setEnabled(false);
    TEricerca->setEnabled(true);
    tasto(1, true, QStringLiteral("F&1 Ricerca"));
    tasto(11, true);
    TXTTESTricerca->setFocus();
}

void frmAcquisti::SBLOCCAoperazione() { blocco.rilascia(); }

// The table's bar comes first because F9 and F10 are then set over it by the operation: F9 is lit
// once there is a delivery note number, F10 for type BF. An unlit key keeps its bare caption.
void frmAcquisti::IMPOSTAtastioperazione() {
    barra(kBarraOperazione);
    const bool ddt = !txtPnumddt->text().trimmed().isEmpty();
    tasto(9, ddt, ddt ? QStringLiteral("F&9 Stampa DDT") : QStringLiteral("F&9"));
    const bool reso = TI_PO == QLatin1String("BF");
    tasto(10, reso, reso ? QStringLiteral("F1&0 Stampa etichetta") : QStringLiteral("F1&0"));
}

void frmAcquisti::IMPOSTAtastiarticolo() {
    barra(kBarraArticolo);
    if (resoFornitore())
        tasto(11, false);
    // The note lines and the change of a note row lock them, a row picked in the list the whole
    // entry frame; free input opens them all again.
    for (QLineEdit* e : {txtcodart, Txtdes, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
        e->setReadOnly(false);
    // QLineEdit cuts a text that is already longer than a new limit. AZZERAinputriga has emptied
    // the description before it gets here, so nothing is lost.
    Txtdes->setMaxLength(55);
    // The frame's state is also a switch: while it is disabled, the handlers of quantity, price,
    // discounts, variant and lot return at once, and F10 is not armed by a changed code or
    // description.
    ANAart->setEnabled(true);
    txtcodart->setEnabled(true);
}

void frmAcquisti::IMPOSTAtastimodifica() { barra(kBarraModifica); }

void frmAcquisti::IMPOSTAtastialtridati() {
    barra(kBarraAltriDati);
    CMD(0)->setFocus();
}

// A load's issue is a bar of the table; a return's hangs on its supplier and its numbers.
void frmAcquisti::IMPOSTAtastiemissione() {
    const QString fattura = txtPnumfat->text().trimmed();
    const QString ddt = txtPnumddt->text().trimmed();
    // A "0" counts as no number, so F5 still offers to issue the delivery note; with "12" it goes
    // dark.
    const bool conDdt = !ddt.isEmpty() && ddt != QLatin1String("0");
    if (TI_PO != QLatin1String("BF") && !resoFornitore()) {
        barra(kBarraEmissione);
        // The change of page may have put the keyboard in the foot's first box, whose keys grey
        // the bar's: F1 takes it from there, lit, and the bar is lit as the foot opens.
        CMD(1)->setEnabled(voluti_[1]);
        // A disabled button can't take the keyboard, hence the enabling just before; accordaTasti
        // follows so that it settles the bar with the focus already on F1.
        CMD(1)->setFocus();
        accordaTasti();
        return;
    }
    // A return starts from this bar and has its keys set one by one below.
    barra(kBarraSpenta);
    tasto(1, true, QStringLiteral("F&1 Inserisce pagamenti"));
    if (TI_PO == QLatin1String("BF")) {
        bool fileReso = false;
        if (RStesta && !RStesta->eof() && ctx().DBazienda) {
            db::Recordset fo = ctx().DBazienda->openRecordset(
                QStringLiteral("SELECT tipoesp, NOSTROCODICE FROM vlm_fo WHERE CODICE = ?"),
                {(*RStesta)[QStringLiteral("clifor")].str()});
            // The return file needs both supplier fields filled. The eof test stands first so that
            // no field is read from a supplier that was not found.
            fileReso = !fo.eof() && !fo[QStringLiteral("tipoesp")].str().trimmed().isEmpty() &&
                       !fo[QStringLiteral("NOSTROCODICE")].str().trimmed().isEmpty();
        }
        tasto(2, fileReso, fileReso ? QStringLiteral("F&2 Crea file reso") : QStringLiteral("F&2"));
        // With a delivery note "12" and no credit note number F3 is lit; once the credit note has
        // its number F3 goes dark.
        const bool numeroNota = fattura.isEmpty() && !ddt.isEmpty();
        tasto(3, numeroNota, numeroNota ? QStringLiteral("F&3 Numero Nota credito") : QStringLiteral("F&3"));
        tasto(5, !conDdt, !conDdt ? QStringLiteral("F&5 Emette ddt") : QStringLiteral("F&5"));
        tasto(8, !ddt.isEmpty(), QStringLiteral("F&8 Anteprima ddt"));
        tasto(9, !ddt.isEmpty(), QStringLiteral("F&9 Stampa ddt"));
        tasto(10, true, QStringLiteral("F1&0 Stampa etichetta"));
        for (QLineEdit* e : {txtPnumfat, txtPdatafat, txtPfatsez})
            e->setEnabled(false);
        lbl_txtPnumfat->setText(QStringLiteral("N° Nota Credito"));
        CMD(0)->setFocus();
        return;
    }
    // Issuing and printing exclude each other here: empty or "0" lights F5 alone, while "15"
    // darkens F5 and lights F8 and F9.
    const bool senzaNumero = fattura.isEmpty() || fattura == QLatin1String("0");
    tasto(5, senzaNumero, senzaNumero ? QStringLiteral("F&5 Emette Nota credito") : QStringLiteral("F&5"));
    tasto(8, !senzaNumero, QStringLiteral("F&8 Anteprima Nota Credito"));
    tasto(9, !senzaNumero, QStringLiteral("F&9 Stampa Nota Credito"));
    tasto(10, false, QStringLiteral("F1&0"));
}

// Puts the window in a state where F4 is the one function key lit from F1 to F11. The header table
// decides which pair of boxes opens: number and date of the invoice for VLM_01T, those of the
// delivery note for any other table.
void frmAcquisti::RICHIEDEdocumento() {
    st.FASEcorrente = QStringLiteral("RICHI_DATA");
    for (int i = 1; i <= 11; ++i)
        tasto(i, false);
    tasto(4, true, QStringLiteral("F&4 Salva"));
    TEricerca->setEnabled(false);
    dnfat->setEnabled(true);
    const bool fatture = tabellaTestata() == QLatin1String("VLM_01T");
    for (QWidget* w : {static_cast<QWidget*>(txtNfat), static_cast<QWidget*>(txtDfat)})
        w->setEnabled(fatture);
    for (QWidget* w : {static_cast<QWidget*>(txtNddt), static_cast<QWidget*>(txtDddt)})
        w->setEnabled(!fatture);
}

void frmAcquisti::AZZERAinputriga() {
    // Must come before the boxes are emptied: clearing them fires their change handlers, and those
    // of the codes, the description and the variant stop when no row is active.
    st.RIGAattiva = false;
    // Left empty only until the cursor enters the article code, which sets INPUTLIBERO.
    st.FASEcorrente.clear();
    // The VAT is taken out of the price once per row, so a new row starts with the flag down.
    st.IVAscorporata = false;
    st.BARCODEvariato = false;
    st.CAMPOdaaggiornare.clear();
    chkscorpora->setChecked(false);
    // txtcodart is emptied first on purpose or not, but the order counts: with no article code the
    // changes of price, quantity and discounts that follow recompute no total.
    for (QLineEdit* e : {txtcodart, Txtdes, Txtiva, Txtum, Txtcodcas, txtpre, TXTSCO2, TXTSCO3, TXTSCO4, txttotrig,
                         TXTPREUNITARIO, txtbar, txtBCori, txtgia, txtgen1, txtgen2, txtgen3, TXTdesvar, txtdatapro,
                         txtdatasca, txtlis1, txtlis2, txtlis3, txtlis4, txtlis5, TXTQUACOLLI})
        e->clear();
    txtqua->setText(QStringLiteral("1"));
    // The supplier's discount is proposed on every new row.
    TXTSCO1->setText(vb::Format(op.SCONTOfornitore.toDouble(), QString()));
    // Hiding has effects beyond looks: Enter and a completed variant code skip a hidden txtgen2,
    // and txtgen2 sends the cursor back to an empty txtgen1 only when that one is not hidden.
    for (QWidget* w : {static_cast<QWidget*>(txtgen1), static_cast<QWidget*>(txtgen2), static_cast<QWidget*>(txtgen3),
                       static_cast<QWidget*>(lblvariante), static_cast<QWidget*>(lbl_txtgen1),
                       static_cast<QWidget*>(TXTdesvar), static_cast<QWidget*>(lbl_TXTdesvar),
                       static_cast<QWidget*>(txtdatapro), static_cast<QWidget*>(lbl_txtdatapro),
                       static_cast<QWidget*>(txtdatasca), static_cast<QWidget*>(lbl_txtdatasca)})
        w->hide();
    daticliart->hide();
    DATIarticolo->hide();
    op.ULTIMOacquisto = op.TOTALIfornitore = false; // the supplier frame belongs to a loaded article
    op.LOTTOtrovato = false;
    IMPOSTAtastiarticolo();
}

// Date and supplier code come from the header and stay blank without one; the name and the balance
// come from the window's boxes, an empty balance reading "0,00".
QString frmAcquisti::titoloOperazione() const {
    QString data, fornitore, nome, saldo = QStringLiteral("0,00");
    if (RStesta && !RStesta->eof()) {
        data = (*RStesta)[QStringLiteral("data")].date().toString(QStringLiteral("dd/MM/yy"));
        fornitore = (*RStesta)[QStringLiteral("clifor")].str();
    }
    nome = txtnome->text();
    if (!TXTDIF->text().isEmpty())
        saldo = TXTDIF->text();
    return INTESTA_form + QStringLiteral(" - Op. ") + TXTNUMOPE->text() + QStringLiteral(" del ") + data +
           QStringLiteral(" -Forn. ") + fornitore + QStringLiteral("   ") + nome + QStringLiteral("   ") +
           QStringLiteral(" -Saldo ") + saldo;
}

// The argument is ignored and the page is read from the tab widget itself, so a direct call
// refreshes the keys and focus of the page in view.
void frmAcquisti::CAMBIAscheda(int) {
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta) {
            IMPOSTAtastioperazione();
        } else {
            IMPOSTAtastiricerca();
            TEricerca->setEnabled(true);
        }
        TXTTESTricerca->setFocus();
        return;
    case 1:
        setWindowTitle(titoloOperazione());
        if (st.RIGAattiva) {
            // The row in hand gets its keys back: the page left set its bar over them.
            if (st.FASEcorrente != QLatin1String("CORPOSELEZIONATO")) {
                IMPOSTAtastimovimento();
                txtqua->setFocus();
            } else {
                // A row picked in the list, under the rows page's captions as when it was picked;
                // opened by F1 for its change (the entry frame open), it keeps its one key.
                barra(kBarraArticolo);
                IMPOSTAtastirigascelta();
                // The frame's state tells the two cases apart: open means the row is being
                // changed, and the cursor goes to the quantity, or to the description for a row
                // with no article code; shut means it is only picked, and the list keeps the
                // keyboard.
                if (ANAart->isEnabled()) {
                    IMPOSTAtastimodificariga();
                    (txtcodart->text().trimmed().isEmpty() ? static_cast<QWidget*>(Txtdes) : txtqua)->setFocus();
                } else {
                    COrpo->setFocus();
                }
            }
        } else {
            IMPOSTAtastiarticolo();
            txtcodart->setFocus();
        }
        return;
    case 2:
        // The keys come last, since they depend on the document numbers in the boxes and may move
        // the focus.
        RICALCOLAoperazione(true);
        VISUALIZZAtestata();
        AGGIORNAsaldo();
        IMPOSTAtastiemissione();
        return;
    case 3:
        // The same page serves two purposes by MODOpagamento: a payment starts from the working
        // date and a zero amount, anything else shows the other data. CHIUDEoperazione clears the
        // mode, so a payment never carries over to the next operation.
        if (st.MODOpagamento == QLatin1String("PAGAMENTO")) {
            frmpagamenti->show();
            caselle::mostra(txtdatapag, ctx().DATAlavoro);
            TXTpIMP->setText(QStringLiteral("0"));
        } else {
            FRMALTRIDATIFATTDDT->show();
            IMPOSTAtastialtridati();
        }
        return;
    }
}

void frmAcquisti::ABILITAsalva() {
    st.RIEPILOGOsalvato = false;
    tasto(4, true, QStringLiteral("F&4 Salva"));
}

} // namespace velmo::purchases
