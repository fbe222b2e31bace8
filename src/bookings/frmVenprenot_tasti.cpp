// The sales-and-bookings window's keys: the routing of Enter, Esc and F1..F11, and what each key
// does by page and mode. A key does nothing while its button is disabled (F8 excepted).
#include "bookings/frmVenprenot.h"

#include "bookings/consegne_odierne.h"

#include "platform/dialogs.h"

#include <QKeyEvent>

namespace velmo::bookings {

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

bool frmVenprenot::campoConTasti(QWidget* w) const {
    return w == TXTTESTricerca || w == txtcodart || w == txtqua || w == txtpre || w == TXTQUACOLLI ||
           w == TXTSCO1 || w == TXTSCO2 || w == TXTSCO3 || w == TXTSCO4 || w == COrpo || w == LIStino ||
           w == txtfidelity1 || w == txtfidelity2;
}

bool frmVenprenot::Form_KeyDown(QKeyEvent* e, QWidget* target) {
    // A field with keys of its own handles them all itself (its onKeyDown).
    if (tastiPropri_.contains(target))
        return false;
    if ((target == ADOzioni || target == Usato) && tastoLista(e))
        return true;
    const int k = e->key();
    if (target == txtfidelity1 || target == txtfidelity2) {
        // The card boxes leave the window's keys alone: only Enter moves on.
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            (target == txtfidelity1 ? txtfidelity2 : Txtdescriz)->setFocus();
        return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape || (k >= Qt::Key_F1 && k <= Qt::Key_F11);
    }
    const bool proprio = campoConTasti(target);
    if (k == Qt::Key_Escape) {
        if (st.LISTAusatoaperta || st.LISTAadozioniaperta || st.TASTIdafinestra || proprio)
            ESEGUEtastoESC();
        return true;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F11) {
        SMISTAtastifunzione(112 + (k - Qt::Key_F1));
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (target == TXTTESTricerca)
            TXTTESTricerca_Invio();
        else if (target == txtcodart)
            txtcodart_Invio();
        else if (qobject_cast<QPushButton*>(target))
            return false;
        else
            focusNextField(target);
        return true;
    }
    return false;
}

void frmVenprenot::SMISTAtastifunzione(int codice) {
    switch (codice) {
    case 112: ESEGUEtastoF1(); break;
    case 113: ESEGUEtastoF2(); break;
    case 114: ESEGUEtastoF3(); break;
    case 115: ESEGUEtastoF4(); break;
    case 116: ESEGUEtastoF5(); break;
    case 117: ESEGUEtastoF6(); break;
    case 118: ESEGUEtastoF7(); break;
    case 119: ESEGUEtastoF8(); break;
    case 120: ESEGUEtastoF9(); break;
    case 121: ESEGUEtastoF10(); break;
    case 122: ESEGUEtastoF11(); break;
    default: break;
    }
}

void frmVenprenot::ESEGUEtastoESC() {
    if (!tastoAttivo(0))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEcaricata) {
            CHIUDEoperazione();
            TXTTESTricerca->setFocus();
        } else {
            Unload();
        }
        return;
    case 1:
        if (st.LISTAadozioniaperta || st.LISTAusatoaperta || st.INPUTusato ||
            st.MODOfinestra == QLatin1String("CORPOSELEZIONATO")) {
            // The lists, used-book entry and a selected row end; the rows list comes back.
            const bool adozioni = st.LISTAadozioniaperta;
            if (adozioni)
                CHIUDElistaadozioni();
            else if (st.LISTAusatoaperta || st.INPUTusato)
                CHIUDElistausato();
            AZZERAentrata();
            if (adozioni) {
                PREPARAlistarighe();
                CARICAlistarighe();
            }
            ORDINAlistarighe();
            tasto(0, s("&Esc per finire"), true);
            txtcodart->setFocus();
            return;
        }
        if (st.MODOriga || st.MODOfinestra == QLatin1String("NOTE")) {
            if (st.MODOfinestra == QLatin1String("NOTE")) {
                ORDINAlistarighe();
                SBLOCCAcampiriga();
            }
            st.MODOfinestra = s("XXX");
            AZZERAinputriga();
            txtcodart->setFocus();
        } else {
            AZZERAinputriga();
            scheda(2);
        }
        return;
    case 2: {
        bool ok = false;
        const vb::Currency diff = vb::Currency::parse(txtPdiff->text().trimmed(), &ok);
        if (ok && diff >= vb::Currency::fromInt(1)) {
            st.RISPOSTAutente = QString::number(
                MsgBox(s("SI VUOLE VERAMENTE USCIRE SENZA INSERIRE PAGAMENTI ? "),
                       dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2));
            if (st.RISPOSTAutente.toInt() == dialogs::vbNo) {
                scheda(2);
                return;
            }
        }
        AZZERAinputriga();
        CHIUDEoperazione();
        scheda(0);
        TXTTESTricerca->setFocus();
        return;
    }
    case 3:
        if (st.MODOfinestra == QLatin1String("TEST_NOTE")) {
            st.MODOfinestra = s("NOTE_SALVATE");
            scheda(0);
        } else if (DATIidellavar->isVisible()) {
            st.MODOfinestra = s("XXX");
            AZZERAinputriga();
            txtcodart->setFocus();
        }
        return;
    default: return;
    }
}

void frmVenprenot::ESEGUEtastoF1() {
    if (!tastoAttivo(1))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0: st.OPERAZIONEcaricata ? MODIFICAtestata() : RICERCAcliente(s("F1")); return;
    case 1: st.MODOriga ? ESEGUEtastoRigaSelezionata(1) : RICERCAarticolo(1); return;
    case 2: APREpagamento(); return;
    default: return;
    }
}

void frmVenprenot::ESEGUEtastoF2() {
    if (!tastoAttivo(2))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        // Also from the school field of a new operation or of the header being edited.
        if (st.OPERAZIONEcaricata || st.OPERAZIONEnuova)
            SCEGLIEscuola();
        return;
    case 1: st.MODOriga ? ESEGUEtastoRigaSelezionata(2) : RICERCAarticolo(2); return;
    default: return;
    }
}

void frmVenprenot::ESEGUEtastoF3() {
    if (!tastoAttivo(3))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEcaricata)
            ELIMINAoperazione();
        return;
    case 1: st.MODOriga ? ESEGUEtastoRigaSelezionata(3) : RICERCAarticolo(3); return;
    case 2: SCELTAstampante(); return;
    default: return;
    }
}

void frmVenprenot::ESEGUEtastoF4() {
    if (!tastoAttivo(4))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEnuova) {
            SALVAtestata();
            IMPOSTAtastioperazione();
            PREPARAlistarighe();
            CARICAlistarighe();
            st.SCUOLAscelta.clear();
            st.OPERAZIONEnuova = false;
            st.OPERAZIONEcaricata = true;
            ANAGRAFICI->setEnabled(false);
            scheda(1);
            txtcodart->setFocus();
        } else if (st.MODOfinestra == QLatin1String("TEMODIFICA")) {
            SALVAtestata();
            IMPOSTAtastioperazione();
            st.MODOfinestra = s("INPUTLIBERO");
            ANAGRAFICI->setEnabled(false);
            TXTTESTricerca->setFocus();
        } else {
            const QString numero = IMPORTAclienteannoprec();
            if (numero.isEmpty()) {
                TXTTESTricerca->setFocus();
                return;
            }
            MOSTRAimportato(numero);
        }
        return;
    case 1:
        if (st.MODOriga) {
            if (!ESEGUEtastoArticolo(4))
                ESEGUEtastoF4articoli(s("F4"));
        } else if (st.MODOfinestra == QLatin1String("NOTE")) {
            SALVAnota();
            st.MODOfinestra = s("XXX");
            AZZERAinputriga();
            txtcodart->setFocus();
        } else if (st.MODOfinestra == QLatin1String("INPUTLIBERO")) {
            VISUALIZZAannoprecedente();
            txtcodart->setFocus();
        }
        return;
    case 2: REGISTRApagamento(); return;
    case 3:
        if (st.MODOfinestra == QLatin1String("TEST_NOTE"))
            SALVAnotetestata();
        else if (st.MODOriga && DATIidellavar->isVisible() && !ESEGUEtastoArticolo(4))
            ESEGUEtastoF4articoli(s("F4"));
        return;
    default: return;
    }
}

void frmVenprenot::ESEGUEtastoF5() {
    if (!tastoAttivo(5))
        return;
    if (ANAgrafica->currentIndex() == 1) {
        if (st.MODOriga) {
            if (!ESEGUEtastoArticolo(5))
                ESEGUEtastoF4articoli(s("F5"));
        }
        else
            ESEGUEtastoF5note();
    } else if (ANAgrafica->currentIndex() == 2) {
        SALVAcedole();
    } else if (ANAgrafica->currentIndex() == 3 && st.MODOriga && DATIidellavar->isVisible() &&
               !ESEGUEtastoArticolo(5)) {
        ESEGUEtastoF4articoli(s("F5"));
    }
}

void frmVenprenot::ESEGUEtastoF6() {
    if (!tastoAttivo(6))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (st.OPERAZIONEcaricata)
            APREnotetestata();
        return;
    case 1:
        if (!st.MODOriga)
            RICERCAarticolo(6);
        else if (!ESEGUEtastoArticolo(6))
            ESEGUEtastoF6articoli(s("F6"));
        return;
    case 2: STAMPAricevutaprenotazioni(s("V")); return;
    case 3:
        if (st.MODOriga && DATIidellavar->isVisible() && !ESEGUEtastoArticolo(6))
            ESEGUEtastoF6articoli(s("F6"));
        return;
    default: return;
    }
}

void frmVenprenot::ESEGUEtastoF7() {
    if (!tastoAttivo(7))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0: st.OPERAZIONEcaricata ? STAMPAricevutaprenotazioni() : RICERCAcliente(s("F7")); return;
    case 1: st.MODOriga ? ESEGUEtastoRigaSelezionata(7) : RICERCAarticolo(7); return;
    case 2: STAMPAricevutaprenotazioni(); return;
    default: return;
    }
}

void frmVenprenot::ESEGUEtastoF8() {
    // F8 runs whatever the state of its button.
    if (ANAgrafica->currentIndex() != 1 || !st.OPERAZIONEcaricata)
        return;
    if (st.MODOriga)
        ESEGUEtastoRigaSelezionata(8);
    else
        APRElistaadozioni();
}

void frmVenprenot::ESEGUEtastoF9() {
    if (!tastoAttivo(9))
        return;
    if (ANAgrafica->currentIndex() != 1)
        return;
    if (st.MODOriga) {
        if (!ESEGUEtastoArticolo(9))
            ESEGUEtastoF9articoli(s("F9"));
    }
    else
        APRElistausato();
}

void frmVenprenot::ESEGUEtastoF10() {
    if (!tastoAttivo(10))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.OPERAZIONEcaricata)
            RICERCAcliente(s("F10"));
        return;
    case 1: st.MODOriga ? ESEGUEtastoRigaSelezionata(10) : RICERCAarticolo(10); return;
    default: return;
    }
}

void frmVenprenot::ESEGUEtastoF11() {
    if (!tastoAttivo(11))
        return;
    switch (ANAgrafica->currentIndex()) {
    case 0:
        if (!st.OPERAZIONEcaricata) {
            st.OPERAZIONEimportata = false;
            NUOVAoperazione();
        }
        return;
    case 1:
        if (st.MODOriga)
            ESEGUEtastoRigaSelezionata(11);
        else
            RICERCAarticolo(11);
        return;
    case 2: {
        // Today's deliveries of the operation: the view comes back to the payments tab.
        st.MODOfinestra = QStringLiteral("VISCONS");
        QString scelto;
        if (!mostraConsegne(TXTTESTricerca->text(), scelto)) {
            st.MODOfinestra = QStringLiteral("INPUTLIBERO");
            azioneNonDisponibile(QStringLiteral("consegne odierne"));
            return;
        }
        st.CONSEGNAscelta = scelto;
        CMD(11)->setFocus();
        return;
    }
    default: return;
    }
}

} // namespace velmo::bookings
