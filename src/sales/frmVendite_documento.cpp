// The shown document as the shell handles it: closing it, its in-use mark, the key bars of a
// shown document, and posting its accounting entry again.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "posting/coge_old_importi.h"
#include "posting/importi.h"
#include "posting/registrazione.h"
#include "sales/salva_vendita.h"

#include <QApplication>

namespace velmo::sales {

void frmVendite::chiudeRecordset() {
    RStesta.reset();
    RScorpo.reset();
    RSiva.reset();
    RScoge.reset();
    RScogeMOVI.reset();
}

void frmVendite::SBLOCCAoperazione() {
    // Every way out of a document takes its in-use mark off.
    blocco_->rilascia();
}

bool frmVendite::BLOCCAoperazione() {
    if (!RStesta || RStesta->eof())
        return false;
    return blocco_->prende(ctx().UTENTEcorrente, *RStesta, ARK_TVEN.trimmed());
}

void frmVendite::CHIUDEoperazione(bool registra) {
    if (registra && st.DOCUMENTOaperto)
        RIREGISTRAcontabile();
    SBLOCCAoperazione();
    chiudeRecordset();
    const QList<QWidget*> pagine{tabTestata, tabCorpo, tabPiede, tabAltri};
    for (QWidget* p : pagine) {
        for (QLineEdit* e : p->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(e->parentWidget())) // combos keep their choice
                e->clear();
        for (QCheckBox* k : p->findChildren<QCheckBox*>())
            if (k != chkricevuta && k != CHKFUO)
                k->setChecked(false);
    }
    // A row is to be printed unless the user says otherwise: the first row of the next document too.
    txtdasta->setChecked(true);
    txtnote->clear();
    // The foot's figures start from 0 and the sections from 1, as a new document shows them.
    legameDocumento_.nuovoDocumento();
    // The numbering boxes as a closed document leaves them: the invoice section shut, the
    // others open (F5 on the foot opens the group of the window's program).
    for (QLineEdit* e : {txtPnumfat, txtPdatafat, txtPddtsez, txtPnumddt, txtPdataddt}) {
        e->setEnabled(true);
        e->setReadOnly(false);
    }
    txtPfatsez->setEnabled(false);
    txtPfatsez->setReadOnly(false);
    Lblcodice_2->hide();
    // The invoicing mark and the difference were the document's: the closed window shows neither,
    // the header's difference box in the colour the window opened with.
    LBLDAFATT->hide();
    for (QLineEdit* e : {TXTDIF, txtPdiff, txtAdiff})
        colore(e, ctx().COLOREvocifisse);
    COrpo->setRowCount(0);
    MOVImenti->setRowCount(0);
    CARICApredefiniti();
    const QDate lavoro = st.DATAlavorofinestra;
    const bool fuori = st.FUORIMAGAZZINOfisso;
    const QString menu = st.MENUPROVfinestra;
    const bool senza = st.SENZAcontabilita, defisc = st.SCONTOdefiscattivo;
    // What belongs to the document goes with it; what the window took at load stays.
    StatoVendite fresco;
    fresco.DATAlavorofinestra = lavoro;
    fresco.FUORIMAGAZZINOfisso = fuori;
    fresco.MENUPROVfinestra = menu;
    fresco.SENZAcontabilita = senza;
    fresco.SCONTOdefiscattivo = defisc;
    fresco.STAMPANTEfinestra = st.STAMPANTEfinestra;
    fresco.XMODULOfat = st.XMODULOfat;
    fresco.XMODULOddt = st.XMODULOddt;
    fresco.XMODULOric = st.XMODULOric;
    fresco.XMODULOpre = st.XMODULOpre;
    fresco.XMODULOsag = st.XMODULOsag;
    fresco.XMODULOord = st.XMODULOord;
    fresco.XMODULOfis = st.XMODULOfis;
    fresco.COPIEfattura = st.COPIEfattura;
    fresco.COPIEricevuta = st.COPIEricevuta;
    fresco.COPIEnotacredito = st.COPIEnotacredito;
    fresco.COPIEddt = st.COPIEddt;
    fresco.COPIEricprenot = st.COPIEricprenot;
    fresco.COPIEpreventivo = st.COPIEpreventivo;
    fresco.PAGAMENTOstandard = st.PAGAMENTOstandard;
    fresco.TRASPORTOstandard = st.TRASPORTOstandard;
    fresco.ASPETTOstandard = st.ASPETTOstandard;
    fresco.CONAIditta = st.CONAIditta;
    fresco.IVACONAIditta = st.IVACONAIditta;
    fresco.EMAILditta = st.EMAILditta;
    fresco.ORDINAMENTOinverso = st.ORDINAMENTOinverso;
    st = fresco;
    st.RIGAselezionata = -1;
    st.STATOfinestra = QStringLiteral("INPUTLIBERO");
    FRMnote->hide();
    ARTICfisc->hide();
    FRMOGGETTO->hide();
    FRMacqusizioni->hide();
    DATIarticolo->hide();
    frmpagamenti->hide(); // shown by a payment's entry alone
    TEricerca->setEnabled(true);
    ANAGRAFICI->setEnabled(false);
    tasto(1, QStringLiteral("F&1 Ricerca"), true);
    CMD(11)->setEnabled(true);
    for (int k : {5, 6, 8, 9})
        CMD(k)->setEnabled(false);
    // The search box is on the header: a close from another page (a note numbered from its foot
    // on the way to another) would leave that page's keys acting on no document.
    scheda(0);
    TXTTESTricerca->setFocus();
}

void frmVendite::IMPOSTAtastioperazione() {
    const bool preventivi = PRO_GRAMMAMMA == QLatin1String("PREVENTIVI");
    // The number F9 prints with, as the archive holds it.
    const bool numerata = documentoNumerato();
    tasto(1, QStringLiteral("F&1 Modifica"), true);
    tasto(2, QStringLiteral("F&2 "), false);
    tasto(3, QStringLiteral("F&3 Elimina"), true);
    tastoF4(QStringLiteral("F&4 Stampa Etichetta"), PiedeF4::Etichetta);
    tasto(5, QStringLiteral("F&5 Inserisce pagamenti"), true);
    tasto(6, QStringLiteral("F&6 Note"), true);
    tasto(7, QStringLiteral("F&7 Stampa ricevuta"), !preventivi);
    CMD(8)->setEnabled(false);
    CMD(9)->setEnabled(numerata || preventivi);
    if (numerata)
        CMD(9)->setText(PRO_GRAMMAMMA == QLatin1String("CL_NOTE") ? QStringLiteral("F&9 Stampa Nota credito")
                                                                    : QStringLiteral("F&9 Stampa fattura"));
    if (preventivi)
        CMD(9)->setText(QStringLiteral("F&9 Stampa preventivo"));
    tasto(10, QStringLiteral("F1&0 Ricalcola operazione"), true);
    CMD(11)->setEnabled(false);
}

void frmVendite::IMPOSTAtastiarticolo() {
    barra(PRO_GRAMMAMMA == QLatin1String("PREVENTIVI")  ? Barra::ArticoloPreventivo
          : PRO_GRAMMAMMA == QLatin1String("VENDITE_B") ? Barra::ArticoloDdt
                                                         : Barra::Articolo);
    Txtdes->setEnabled(true);
    Txtdes->setReadOnly(false);
    Txtdes->setMaxLength(55);
    for (QLineEdit* e : {txtcodart, txtqua, TXTQUACOLLI, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtpre})
        e->setReadOnly(false);
    LIStino->setEnabled(true);
}

void frmVendite::AZZERAinputriga() {
    if (st.STATOfinestra.isEmpty())
        return;
    // The panel keeps a caption: an empty one would move every box in it up by its height.
    ANAart->setTitle(QStringLiteral("Articolo"));
    for (db::Recordset* r : {RStesta.get(), RSiva.get(), RScorpo.get()})
        if (r)
            r->Requery();
    st.STATOfinestra.clear();
    st.RIGAattiva = false;
    st.NUMRIGAcorrente = 0;
    st.RIGAselezionata = -1;
    st.ARTICOLOconvarianti = false;
    st.DESCRIZIONIaggiuntive = false;
    st.CAMPOaggiorna.clear();
    st.ARTICOLOconai = false;
    st.BARCODEalternativo.clear();
    st.PREZZOnettoriga = vb::Currency();
    st.TIPOarticolo.clear();
    for (QLineEdit* e : ANAart->findChildren<QLineEdit*>())
        e->clear();
    for (QLineEdit* e : DATIarticolo->findChildren<QLineEdit*>())
        e->clear();
    TXTPESOART->setText(QStringLiteral("0"));
    for (QWidget* w : {static_cast<QWidget*>(lbl_txtgen1), static_cast<QWidget*>(txtgen1),
                       static_cast<QWidget*>(lbl_txtgen2), static_cast<QWidget*>(txtgen2),
                       static_cast<QWidget*>(LBLLOTTO), static_cast<QWidget*>(txtnomecli)})
        w->hide();
    colore(txtnomecli, ctx().COLOREvocifisse);
    ANAart->setEnabled(true);
    COrpo->setEnabled(true);
    COrpo->show();
    txtcodart->setEnabled(true);
    txtcodart->setReadOnly(false);
    for (QLineEdit* e : {txtnumini, txtprecod, txtanno, txtnumfogli, txttotrig})
        e->clear();
    if (!st.FUORIMAGAZZINOfisso)
        CHKFUO->setChecked(false);
    txtdasta->setChecked(true);
    TXTQTAXCOL->setText(QStringLiteral("1"));
    txtqua->setText(QStringLiteral("1"));
    DATIarticolo->hide();
    TXTDATACONS->setText(QStringLiteral("  /  /    "));
    txtdatsca->setText(QStringLiteral("  /  /    "));
    txtdatsca->setEnabled(false);
    ORDINAlistarighe();
    IMPOSTAtastiarticolo();
}

void frmVendite::CAMBIAscheda(int prima) {
    const int ora = ANAgrafica->currentIndex();
    switch (ora) {
    case 0:
        // The header's edit left open for another page is still the header's state back there.
        if (st.STATOfinestra == QLatin1String("TEMODIFICA")) {
            IMPOSTAtastimodificatestata();
            txtCODcli->setFocus();
            return;
        }
        IMPOSTAtastioperazione();
        TXTTESTricerca->setFocus();
        return;
    case 1:
        // An article or a row in hand keeps its caption and key bar.
        if (st.RIGAattiva)
            return;
        setWindowTitle(titoloDocumento());
        IMPOSTAtastiarticolo();
        ANAart->setEnabled(true);
        txtcodart->setFocus();
        return;
    case 2:
        VISUALIZZAtestata();
        AGGIORNAsaldo();
        // Rows written since a card was entered earn their points on the way to the foot; the
        // first card's pass marks them, so the second collects only without a first.
        if (prima == 1)
            for (QLineEdit* carta : {txtfidelity1, txtfidelity2})
                if (!PUNTIfidelity(carta->text()))
                    break;
        IMPOSTAtastiemissione();
        return;
    case 3:
        if (st.STATOfinestra.startsWith(QLatin1String("FISCALE"))) {
            // The panel alone: the payment entry and the coded data wait for their own keys.
            frmpagamenti->hide();
            FRMALTRIDATIFATTDDT->hide();
            ARTICfisc->show();
            chkIVADIFFERITA->hide();
            txtnumini->setFocus();
            return;
        }
        if (!st.DOCUMENTOsalvato) {
            // No panel of the page opens: none of the page left's keys acts here.
            barra(Barra::AltriDati);
            return;
        }
        if (st.STATOpagamento == QLatin1String("PAGAMENTO")) {
            frmpagamenti->show();
            lbl_txtAdiff->show();
            txtAdiff->show();
            FRMALTRIDATIFATTDDT->hide();
            chkIVADIFFERITA->hide();
            TXTpIMP->setText(QStringLiteral("0"));
            if (st.TIPOpagamento.isEmpty())
                st.TIPOpagamento = LEGGEtipopagamento();
        } else {
            FRMALTRIDATIFATTDDT->show();
            frmpagamenti->hide();
        }
        IMPOSTAtastialtridati();
        return;
    default:
        return;
    }
}

// The rows changed since the entry was written: the document's totals and its entry from them,
// as leaving the rows page does; false where the entry is refused (and told).
bool frmVendite::REGISTRAvariazioni() {
    const bool contabile = PRO_GRAMMAMMA != QLatin1String("VENDITE_B") && PRO_GRAMMAMMA != QLatin1String("PREVENTIVI");
    if (st.STATOfinestra.startsWith(QLatin1String("FISCALE")) || !contabile || !st.OPERAZIONEvariata)
        return true;
    RICALCOLAoperazione(true);
    if (RStesta && !RStesta->eof() && (*RStesta)[QStringLiteral("tconai")].cur() == vb::Currency())
        txtconai->setText(QStringLiteral("0"));
    if (RStesta && !RStesta->eof() && RSiva) {
        QString programma = PRO_GRAMMAMMA;
        posting::COGEcaricaimporti(programma, RScoge.get(), *RStesta, RScorpo.get(), *RSiva, st.IMPORTIreg, false);
    }
    if (!st.OPERAZIONEnuova && st.CONTAregistrazioni == 0)
        st.IMPORTIregold = st.IMPORTIcopia;
    const bool registrata = RIREGISTRAcontabile();
    st.OPERAZIONEvariata = false;
    st.NUMEROconfermato = false;
    return registrata;
}

bool frmVendite::RIREGISTRAcontabile() {
    if (!RStesta || RStesta->eof() || !RScoge || st.SENZAcontabilita || !ctx().DBazienda)
        return true;
    // Under the number the header holds: the number boxes may show one typed and not confirmed.
    const NumeroArchiviato numero = numeroArchiviato(*ctx().DBazienda, documento());
    posting::Registrazione r;
    r.operMoma = TXTNUMOPE->text();
    r.tipoMoma = TI_PO;
    r.numRiga = st.NUMRIGAcoge;
    r.tipoContabile = QStringLiteral("FTV");
    r.operazione = static_cast<qint32>(vb::Val(TXTOPECON->text()));
    r.nuoveRighe = false;
    r.programma = PRO_GRAMMAMMA;
    r.dataIns = (*RStesta)[QStringLiteral("DATA")].date();
    r.documento = numero.numero;
    r.dataDoc = numero.data;
    r.contaRegistrazioni = st.CONTAregistrazioni;
    try {
        // The balances give back what the archive's entry holds: every row written moved it.
        if (RSiva) {
            posting::ArrayContabili registrata = vociDocumento(documento(), (*RStesta)[QStringLiteral("CLIFOR")].str());
            QString programma = PRO_GRAMMAMMA;
            posting::COGEcaricaimporti(programma, RScoge.get(), *RStesta, nullptr, *RSiva, registrata, false);
            posting::COGEcaricaOLDimporti(PRO_GRAMMAMMA, registrata, st.IMPORTIregold);
        }
        posting::REGISTRAcontabile(r, st.IMPORTIreg, st.IMPORTIregold, *RScoge, RSiva.get(),
                                                        RStesta.get(), RScorpo.get());
    } catch (const posting::PostingRefused&) {
        return false;
    }
    st.NUMRIGAcoge = r.numRiga;
    st.CONTAregistrazioni = r.contaRegistrazioni;
    posting::COGEcaricaOLDimporti(PRO_GRAMMAMMA, st.IMPORTIreg, st.IMPORTIcopia);
    st.NUMEROconfermato = false;
    return true;
}

} // namespace velmo::sales
