// The purchase window's keys: routing, the search key bar, Esc and the F1..F11 actions of
// each page. A key whose button is off does nothing.
#include "purchases/frmAcquisti.h"

#include "company/numeratori.h"
#include "platform/context.h"
#include "platform/dialogs.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace velmo::purchases {

namespace {
bool attivo(const QPushButton* b) { return b && b->isEnabled(); }
bool vuotoOZero(const QString& s) { return s.trimmed().isEmpty() || s.trimmed() == QLatin1String("0"); }
} // namespace

void frmAcquisti::tasto(int indice, bool acceso, const QString& didascalia) {
    QPushButton* b = CMD(indice);
    if (!b)
        return;
    if (!didascalia.isNull())
        b->setText(didascalia);
    // The bar hides a key without caption: a key that is off keeps its place on the bar.
    b->setVisible(true);
    b->setEnabled(indice == 0 || acceso);
}

bool frmAcquisti::Form_KeyDown(QKeyEvent* e, QWidget*) {
    // The window answers Esc itself; the function keys reach it through the fields.
    if (e->key() == Qt::Key_Escape) {
        ESEGUEtastoESC();
        return true;
    }
    return false;
}

void frmAcquisti::SMISTAtastifunzione(int codiceTasto) {
    using Azione = void (frmAcquisti::*)();
    static const Azione azioni[] = {&frmAcquisti::ESEGUEtastoF1, &frmAcquisti::ESEGUEtastoF2, &frmAcquisti::ESEGUEtastoF3,
                                    &frmAcquisti::ESEGUEtastoF4, &frmAcquisti::ESEGUEtastoF5, &frmAcquisti::ESEGUEtastoF6,
                                    &frmAcquisti::ESEGUEtastoF7, &frmAcquisti::ESEGUEtastoF8, &frmAcquisti::ESEGUEtastoF9,
                                    &frmAcquisti::ESEGUEtastoF10, &frmAcquisti::ESEGUEtastoF11};
    if (codiceTasto >= 112 && codiceTasto <= 122)
        (this->*azioni[codiceTasto - 112])();
}

void frmAcquisti::IMPOSTAtastiricerca() {
    setWindowTitle(INTESTA_form);
    tasto(1, true, QStringLiteral("F&1 Ricerca fornitore"));
    tasto(2, false, QStringLiteral("F&2"));
    tasto(3, false, QStringLiteral("F&3"));
    tasto(4, false, QStringLiteral("F&4"));
    tasto(5, true);
    tasto(6, false, QStringLiteral("F&6"));
    tasto(7, false, QStringLiteral("F&7"));
    tasto(8, false, QStringLiteral("F&8"));
    tasto(9, false);
    tasto(10, false, QStringLiteral("F1&0"));
    tasto(11, true);
    if (resoFornitore()) {
        tasto(5, true, QStringLiteral("F&5 Ricerca nota credito"));
        tasto(11, true, QStringLiteral("&F11 Nuovo reso"));
    } else {
        tasto(5, true, tabellaTestata() == QLatin1String("VLM_01T") ? QStringLiteral("F&5 Ricerca fattura")
                                                                     : QStringLiteral("F&5 Ricerca ddt"));
        tasto(11, true, QStringLiteral("&F11 Nuovo carico"));
    }
}

void frmAcquisti::tastoRighe(int n) {
    if (st.RIGAattiva)
        ESEGUEtastoFarticoli(n);
    else
        RICERCAarticolo(QStringLiteral("F%1").arg(n));
}

void frmAcquisti::chiudeOperazione() {
    CHIUDEoperazione(false);
    SBLOCCAoperazione();
    IMPOSTAtastiricerca();
    TXTTESTricerca->setFocus();
}

bool frmAcquisti::restaPerSalvare() {
    if (MsgBox(QStringLiteral("ATTENZIONE:  Si vuole veramente uscire senza salvare ? "),
               dialogs::vbYesNo | dialogs::vbDefaultButton2) != dialogs::vbNo)
        return false;
    CMD(4)->setFocus();
    return true;
}

void frmAcquisti::stampaRicevuta(const QString& modo, int pagina) {
    st.FASEcorrente = QStringLiteral("STAMPA");
    setEnabled(false);
    STAMPAricevutacarico(modo);
    setEnabled(true);
    scheda(pagina);
    CMD(0)->setFocus();
}

// --- Esc -----------------------------------------------------------------------------------

void frmAcquisti::ESEGUEtastoESC() {
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.OPERAZIONEaperta) {
            Unload();
            return;
        }
        chiudeOperazione();
        return;
    case 1:
        if (st.RIGAattiva) {
            st.FASEcorrente = QStringLiteral("XXX");
            AZZERAinputriga();
            txtcodart->setFocus();
            return;
        }
        if (st.FASEcorrente == QLatin1String("NOTE")) {
            st.FASEcorrente = QStringLiteral("xx");
            AZZERAinputriga();
            scheda(1);
            txtcodart->setFocus();
            return;
        }
        st.FASEcorrente = QStringLiteral("xx");
        AZZERAinputriga();
        scheda(2);
        if (TXTTESTricerca->text().trimmed().isEmpty()) {
            scheda(0);
            TXTTESTricerca->setFocus();
        }
        return;
    case 2: {
        bool diversi = false;
        if (RStesta && !RStesta->eof()) {
            const QString fat = (*RStesta)[QStringLiteral("fat")].str().trimmed();
            const QString bolla = (*RStesta)[QStringLiteral("bolla")].str().trimmed();
            diversi = !fat.isEmpty() ? txtPnumfat->text().trimmed() != fat
                                     : (bolla.isEmpty() || txtPnumddt->text().trimmed() != bolla);
        }
        if (!st.RIEPILOGOsalvato && diversi) {
            if (restaPerSalvare())
                return;
        } else if (st.RIREGISTRAZIONErichiesta && RECORDcontabile) {
            REGISTRAcontabile();
            st.RIREGISTRAZIONErichiesta = false;
        }
        CHIUDEoperazione(false);
        SBLOCCAoperazione();
        scheda(0);
        IMPOSTAtastiricerca();
        TXTTESTricerca->setFocus();
        return;
    }
    case 3: {
        bool numero = false;
        const double importo = QLocale(QLocale::Italian).toDouble(TXTpIMP->text().trimmed(), &numero);
        if (!numero)
            TXTpIMP->setText(QStringLiteral("0"));
        if (st.FASEcorrente == QLatin1String("ACQUISIZIONI") || st.FASEcorrente == QLatin1String("FASE-ACQUISIZIONI")) {
            st.FASEcorrente = QStringLiteral("ACQUISIZIONI");
            FRMacqusizioni->hide();
            scheda(1);
            AZZERAinputriga();
            txtcodart->setFocus();
            return;
        }
        if (numero && importo != 0 && CMD(4)->isEnabled() && restaPerSalvare())
            return;
        st.MODOpagamento.clear();
        frmpagamenti->hide();
        const bool senzaNumeri = vuotoOZero(txtPnumfat->text()) && vuotoOZero(txtPnumddt->text());
        if (senzaNumeri) {
            scheda(2);
        } else {
            scheda(0);
            TXTTESTricerca->setFocus();
        }
        return;
    }
    }
}

// --- F1..F11 ----------------------------------------------------------------------------------

void frmAcquisti::ESEGUEtastoF1() {
    if (!attivo(CMD(1)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta)
            MODIFICAtestata();
        else
            CERCAoperazione(QStringLiteral("F1"));
        return;
    case 1:
        tastoRighe(1);
        return;
    case 2:
        if (st.DDTfatturato) {
            MsgBox(QStringLiteral("Attenzione : Impossibile aggiungere movimenti contabili, ddt già fatturato (operazione di "
                                  "magazzino ") +
                       (RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("opefatdif")].str() : QString()) +
                       QStringLiteral(")."),
                   dialogs::vbOKOnly);
            CMD(0)->setFocus();
            return;
        }
        [[fallthrough]];
    case 3: {
        const double diff = QLocale(QLocale::Italian).toDouble(txtPdiff->text().trimmed());
        if (diff < 0 &&
            MsgBox(QStringLiteral("Attenzione: Operazione già chiusa o comunque a debito del fornitore. Inserire comunque un "
                                  "pagamento ? "),
                   dialogs::vbYesNo | dialogs::vbDefaultButton2) == dialogs::vbNo)
            return;
        PREPARApagamento();
        return;
    }
    }
}

void frmAcquisti::ESEGUEtastoF2() {
    if (!attivo(CMD(2)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.OPERAZIONEaperta)
            return;
        st.FORNITOREscelto.clear();
        SCEGLIEfornitore();
        txtCODcli->setFocus();
        CAMBIAfornitore();
        return;
    case 1:
        tastoRighe(2);
        return;
    case 2:
        if (TI_PO == QLatin1String("BF"))
            CREAfilereso();
        else
            ASSEGNAprenotazioni();
        return;
    }
}

void frmAcquisti::ESEGUEtastoF3() {
    if (!attivo(CMD(3)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta && ELIMINAoperazione())
            chiudeOperazione();
        return;
    case 1:
        tastoRighe(3);
        return;
    case 2:
        if (PRO_GRAMMAMMA == QLatin1String("ACQUISTI"))
            STAMPAprenotazionicarico();
        else
            ABILITAnumeronotacredito();
        return;
    }
}

void frmAcquisti::ESEGUEtastoF4() {
    if (!attivo(CMD(4)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.OPERAZIONEaperta && st.FASEcorrente == QLatin1String("RICHI_DATA"))
            CONTROLLAdocumentofornitore();
        // "Salva" of the header edit takes the supplier code as typed, as Enter does.
        else if (st.OPERAZIONEaperta && st.FASEcorrente == QLatin1String("TEMODIFICA"))
            txtCODcli_Invio();
        return;
    case 1:
        if (st.RIGAattiva) {
            ESEGUEtastoFarticoli(4);
        } else if (st.FASEcorrente == QLatin1String("NOTE")) {
            SALVAnota();
            st.FASEcorrente = QStringLiteral("XXX");
            AZZERAinputriga();
            txtcodart->setFocus();
        }
        return;
    case 2: {
        bool sconto = false;
        SALVAdocumento(sconto);
        if (!resoFornitore())
            return;
        // The save has checked and stored the credit note's number and posted the return.
        if (st.NOTACREDITOregistrata) {
            st.RIREGISTRAZIONErichiesta = true;
        } else if (!st.RIEPILOGOsalvato) {
            SALVAdocumento(sconto);
        } else {
            txtPnumddt->setFocus();
        }
        return;
    }
    case 3:
        if (st.MODOpagamento == QLatin1String("PAGAMENTO")) {
            REGISTRApagamento();
        } else if (st.FASEcorrente == QLatin1String("ACQUISIZIONI")) {
            st.FASEcorrente = QStringLiteral("FINEACQ");
            scheda(1);
        } else {
            bool sconto = false;
            SALVAdocumento(sconto);
            scheda(2);
        }
        return;
    }
}

void frmAcquisti::ESEGUEtastoF5() {
    if (!attivo(CMD(5)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta) {
            PREPARApagamento();
        } else {
            CERCAoperazione(QStringLiteral("F5"));
        }
        return;
    case 1:
        if (st.RIGAattiva) {
            ESEGUEtastoFarticoli(5);
            return;
        }
        if (st.FASEcorrente == QLatin1String("NOTE")) {
            txtpre->setText(QStringLiteral("0"));
            for (QLineEdit* e : {TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtqua})
                e->setText(QStringLiteral("0"));
            txtcodart->clear();
            SCRIVEriga(QStringLiteral("F9"), QStringLiteral("AM"), 0);
            Txtdes->clear();
        }
        APREnote();
        return;
    case 2: {
        QString sezione = QStringLiteral("1");
        txtPnumddt->setText(company::VERIFICAnumeroddt(sezione, QStringLiteral("NO")));
        txtPdataddt->setText(ctx().DATAlavoro.toString(QStringLiteral("dd/MM/yy")));
        txtPddtsez->setText(QStringLiteral("1"));
        tasto(4, true, QStringLiteral("F&4 Salva"));
        tasto(5, false);
        return;
    }
    }
}

void frmAcquisti::ESEGUEtastoF6() {
    if (!attivo(CMD(6)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta)
            RIREGISTRAoperazione();
        return;
    case 1:
        tastoRighe(6);
        return;
    case 2:
        stampaRicevuta(QStringLiteral("V"), 2);
        return;
    }
}

void frmAcquisti::ESEGUEtastoF7() {
    if (!attivo(CMD(7)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
    case 2: {
        if (ANAgrafica->currentIndex() == 0 && !st.OPERAZIONEaperta)
            return;
        stampaRicevuta(QStringLiteral("S"), ANAgrafica->currentIndex());
        return;
    }
    case 1:
        tastoRighe(7);
        return;
    }
}

void frmAcquisti::ESEGUEtastoF8() {
    if (!attivo(CMD(8)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 1:
        tastoRighe(8);
        return;
    case 2:
        if (resoFornitore() && !txtPnumddt->text().trimmed().isEmpty())
            STAMPAddt(QStringLiteral("V"));
        return;
    }
}

void frmAcquisti::ESEGUEtastoF9() {
    if (!attivo(CMD(9)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta)
            STAMPAddt(QStringLiteral("S"));
        return;
    case 1:
        tastoRighe(9);
        return;
    case 2:
        if (resoFornitore() && !txtPnumddt->text().trimmed().isEmpty())
            STAMPAddt(QStringLiteral("S"));
        else if (!resoFornitore())
            INVIAemaildisponibilita();
        return;
    }
}

void frmAcquisti::ESEGUEtastoF10() {
    if (!attivo(CMD(10)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta && TI_PO == QLatin1String("BF"))
            STAMPAetichetta();
        return;
    case 1:
        tastoRighe(10);
        return;
    case 2:
        if (TI_PO == QLatin1String("BF"))
            STAMPAetichetta();
        else
            SCEGLIEstampante();
        return;
    }
}

void frmAcquisti::ESEGUEtastoF11() {
    if (!attivo(CMD(11)))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEaperta)
            return;
        st.NUOVAoperazione = true;
        INIZIAoperazione();
        if (st.FASEcorrente == QLatin1String("RICHI_DATA")) {
            if (tabellaTestata() == QLatin1String("VLM_01T"))
                txtDfat->setFocus();
            else
                txtDddt->setFocus();
        }
        return;
    case 1:
        if (st.RIGAattiva)
            ESEGUEtastoFarticoli(11);
        else
            APREacquisizioni();
        return;
    }
}

} // namespace velmo::purchases
