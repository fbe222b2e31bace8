// The sales-and-bookings window's keys: who takes Enter, Esc and F1..F11 in each field, and the key table:
// what each key does on each page. A key does nothing while its button is disabled.
#include "bookings/frmVenprenot.h"

#include "articles/ricerca_articoli.h"
#include "bookings/consegne_odierne.h"

#include "platform/dialogs.h"
#include "util/tasti_documento.h"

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

void frmVenprenot::dichiaraTasti() {
    // Esc, Enter and F1..F11 come first in every field, whatever the modifiers, but in a field
    // that keeps its keys; the card boxes leave the window's keys alone; elsewhere Esc acts only
    // in a field that takes keys, while a list is open or where the field entered last left it
    // to the window. A digit in a list starts the quantity.
    campi_->tastiAllaFinestra(true);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (tastiPropri_.contains(w))
            campi_->dichiara({.campo = w, .tastiPropri = true});
        else if (w == txtfidelity1 || w == txtfidelity2)
            campi_->dichiara({.campo = w, .tasti = [](int) { return false; }});
        else if (w == CHKFUO)
            // It keeps no Esc of its own: the window's Esc, whatever the box before left.
            campi_->dichiara({.campo = w, .tasti = [](int) { return true; }});
        else if (!campoConTasti(w))
            campi_->dichiara({.campo = w, .tasti = [this](int k) {
                                  return k != 0 || st.LISTAusatoaperta || st.LISTAadozioniaperta || st.TASTIdafinestra;
                              }});
    }
    for (QTableWidget* lista : {ADOzioni, Usato})
        campi_->dichiara({.campo = lista, .alTasto = {forms::TastoCampo::evento(forms::TastoCampo::Ogni, [this](QKeyEvent* e) {
                              return e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9 && tastoLista(e);
                          })}});
}

bool frmVenprenot::invioFinestra(QWidget* campo) {
    if (campo == ADOzioni || campo == Usato)
        txtquaado->setFocus();
    else if (campo == txtfidelity1 || campo == txtfidelity2)
        (campo == txtfidelity1 ? txtfidelity2 : Txtdescriz)->setFocus();
    else if (campo == TXTTESTricerca)
        TXTTESTricerca_Invio();
    else if (campo == txtcodart)
        txtcodart_Invio();
    else if (qobject_cast<QPushButton*>(campo))
        return false;
    else
        focusNextField(campo);
    return true;
}

void frmVenprenot::preparaTasti() {
    const auto p = [this](std::vector<std::function<void()>> azioni) { return util::perPagina(ANAgrafica, std::move(azioni)); };
    // Each key, then what it does on the pages Testata, Corpo, Piede and Altri dati.
    std::vector<forms::Tasto> tasti{
            {0, p({[this] { escTestata(); }, [this] { escCorpo(); }, [this] { escPiede(); }, [this] { escAltriDati(); }})},
            {1, p({[this] { st.OPERAZIONEcaricata ? MODIFICAtestata() : RICERCAcliente(s("F1")); },
                   [this] { st.MODOriga ? ESEGUEtastoRigaSelezionata(1) : RICERCAarticolo(1); },
                   [this] { APREpagamento(); }})},
            // Also from the school field of a new operation or of the header being edited.
            {2, p({[this] {
                       if (st.OPERAZIONEcaricata || st.OPERAZIONEnuova)
                           SCEGLIEscuola();
                   },
                   [this] { st.MODOriga ? ESEGUEtastoRigaSelezionata(2) : RICERCAarticolo(2); }})},
            {3, p({[this] {
                       if (st.OPERAZIONEcaricata)
                           ELIMINAoperazione();
                   },
                   [this] { st.MODOriga ? ESEGUEtastoRigaSelezionata(3) : RICERCAarticolo(3); },
                   [this] { SCELTAstampante(); }})},
            {4, p({[this] { f4Testata(); }, [this] { f4Corpo(); }, [this] { REGISTRApagamento(); },
                   [this] {
                       if (st.MODOfinestra == QLatin1String("TEST_NOTE"))
                           SALVAnotetestata();
                       else if (st.MODOriga && DATIidellavar->isVisible() && !ESEGUEtastoArticolo(4))
                           ESEGUEtastoF4articoli(s("F4"));
                   }})},
            {5, p({{},
                   [this] {
                       if (!st.MODOriga)
                           ESEGUEtastoF5note();
                       else if (!ESEGUEtastoArticolo(5))
                           ESEGUEtastoF4articoli(s("F5"));
                   },
                   [this] { SALVAcedole(); },
                   [this] {
                       if (st.MODOriga && DATIidellavar->isVisible() && !ESEGUEtastoArticolo(5))
                           ESEGUEtastoF4articoli(s("F5"));
                   }})},
            {6, p({[this] {
                       if (st.OPERAZIONEcaricata)
                           APREnotetestata();
                   },
                   [this] {
                       if (!st.MODOriga)
                           RICERCAarticolo(6);
                       else if (!ESEGUEtastoArticolo(6))
                           ESEGUEtastoF6articoli(s("F6"));
                   },
                   [this] { STAMPAricevutaprenotazioni(s("V")); },
                   [this] {
                       if (st.MODOriga && DATIidellavar->isVisible() && !ESEGUEtastoArticolo(6))
                           ESEGUEtastoF6articoli(s("F6"));
                   }})},
            {7, p({[this] { st.OPERAZIONEcaricata ? STAMPAricevutaprenotazioni() : RICERCAcliente(s("F7")); },
                   [this] { st.MODOriga ? ESEGUEtastoRigaSelezionata(7) : RICERCAarticolo(7); },
                   [this] { STAMPAricevutaprenotazioni(); }})},
            {8, [this] { f8(); }},
            {9, p({[this] {
                       if (st.OPERAZIONEcaricata)
                           INVIAemaildisponibilita();
                   },
                   [this] {
                       if (!st.MODOriga)
                           APRElistausato();
                       else if (!ESEGUEtastoArticolo(9))
                           ESEGUEtastoF9articoli(s("F9"));
                   }})},
            {10, p({[this] {
                        if (!st.OPERAZIONEcaricata)
                            RICERCAcliente(s("F10"));
                    },
                    [this] { st.MODOriga ? ESEGUEtastoRigaSelezionata(10) : RICERCAarticolo(10); }})},
            {11, p({[this] {
                        if (!st.OPERAZIONEcaricata) {
                            st.OPERAZIONEimportata = false;
                            NUOVAoperazione();
                        }
                    },
                    [this] { st.MODOriga ? ESEGUEtastoRigaSelezionata(11) : RICERCAarticolo(11); },
                    [this] { consegneOdierne(); }})},
    };
    // The bars: searching, an operation shown, a header to save, free article input, payments,
    // used books, the adoption list. A caption left "" is set beside (it hangs on the data), and
    // the bar of an article in hand is all code (IMPOSTAtastimovimento): it hangs on the program,
    // the automatic orders and the article's kind.
    util::conBarre<7>(tasti, {
        {0, {true, true, true, true, true, true, true},
         {"", "", "", "&Esc per finire", "&Esc per finire", "ESC Fine usato", "ESC Fine adozioni"}},
        {1, {true, true, false, true, true, true, true},
         {"F&1 Ricerca cliente", "F&1 Modifica", "", "F&1 Produttore", "F&1 Inserisce pagamenti", "F&1 Conto vendita",
          "F&1 Adozioni anno precedente"}},
        {2, {false, false, false, true, false, true, true},
         {"F&2", "", "", "F&2 Descrizione", "F&2", "F&2 Acquista", "F&2 Cambia Prezzo"}},
        {3, {false, true, false, true, true, true, true},
         {"F&3", "F&3 Elimina", "", "F&3 Autore", "F&3 Cambia modulo di stampa o stampante", "F&3 Visualizza conto vendita",
          "F&3 Prenotazioni"}},
        {4, {true, false, true, true, false, true, true},
         {"F&4 Ricerca cliente anno precedente", "", "F&4 Salva", "F&4 Scheda anno precedente", "F&4",
          "F&4 Visualizza Prenotazioni usato", ""}},
        {5, {false, false, false, true, false, true, true},
         {"F&5", "", "", "F&5 Note", "F&5 ", "F&5 Prenota usato", ""}},
        {6, {false, true, false, true, true, true, true},
         {"F&6", "", "", "F&6 Codicecasa", "F&6 Anteprima ricevuta", "F&6 Info acquisto e vendita usato", "F&6 Omaggio"}},
        {7, {true, true, false, true, true, true, true},
         {"F&7 Ricerca clienti per scuola", "F&7 Stampa ricevuta", "", "F&7 Fornitore", "F&7 Stampa ricevuta",
          "F&7 Stampa giacenze usato", "F&7 Gestione Usato"}},
        {8, {false, false, false, true, false, true, true},
         {"F&8", "", "", "", "F&8 Anteprima scheda contabile", "F&8 Suggerisce vendita (nuovo)", "F&8 Vede adozioni"}},
        {9, {false, false, false, true, false, true, true},
         {"F&9", "", "", "F&9 Gestione usato", "F&9 Stampa scheda contabile", "F&9 Consegna usato", "F&9 Consegna"}},
        {10, {true, false, false, true, false, true, true},
         {"F1&0 Ricerca    su Traccia ", "", "", "F1&0 Ricerca su traccia", "", "F1&0 Adozioni anno precedente",
          "F&10 Consegna e Prenota Tutta la lista"}},
        {11, {true, false, false, true, true, true, true},
         {"&F11 Nuova vendita", "", "", "&F11 Ultimo articolo inserito", "&F11 Visualizza consegne odierne",
          "&F11 Passa alla gestione nuovo", "&F11 Info articolo"}},
    });
    // The payments' F8 and F9 name the accounting card, which they neither show nor print there:
    // greyed. F11 in free input brings back the article last inserted in the article editor, lit
    // while there is one. F8 and F9 of the article search open the lists of the pupil's class, or
    // clear the row typed: greyed while they would do neither, and then they do nothing.
    for (forms::Tasto& t : tasti) {
        if (t.tasto == 8 || t.tasto == 9)
            t.agisce = [this] { return barra_ != kBarraInput || st.MODOriga || listeAgiscono(); };
        if (t.tasto == 11)
            t.agisce = [this] { return barra_ != 3 || st.MODOriga || !articles::ULTIMOarticoloinserito().isEmpty(); };
    }
    tasti_ = std::make_unique<forms::Tasti>(*this, [this] { return barra_; }, std::move(tasti));
}

void frmVenprenot::barra(int n) {
    barra_ = n;
    tasti_->aggiorna();
}

void frmVenprenot::ESEGUEtasto(int tasto) {
    if (tasto >= 0)
        tasti_->esegui(tasto);
}

void frmVenprenot::f8() {
    if (ANAgrafica->currentIndex() != 1 || !st.OPERAZIONEcaricata)
        return;
    if (st.MODOriga)
        ESEGUEtastoRigaSelezionata(8);
    else
        APRElistaadozioni();
}

void frmVenprenot::escTestata() {
    if (st.OPERAZIONEcaricata) {
        CHIUDEoperazione();
        TXTTESTricerca->setFocus();
    } else {
        Unload();
    }
}

void frmVenprenot::escCorpo() {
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
}

void frmVenprenot::escPiede() {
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
}

void frmVenprenot::escAltriDati() {
    if (st.MODOfinestra == QLatin1String("TEST_NOTE")) {
        st.MODOfinestra = s("NOTE_SALVATE");
        scheda(0);
    } else if (DATIidellavar->isVisible()) {
        st.MODOfinestra = s("XXX");
        AZZERAinputriga();
        txtcodart->setFocus();
    }
}

bool frmVenprenot::testataInModifica() const { return st.OPERAZIONEnuova || testataModificata_; }

void frmVenprenot::chiudeTestata() {
    const bool nuova = st.OPERAZIONEnuova;
    SALVAtestata();
    IMPOSTAtastioperazione();
    if (nuova) {
        PREPARAlistarighe();
        CARICAlistarighe();
        st.SCUOLAscelta.clear();
        st.OPERAZIONEnuova = false;
        st.OPERAZIONEcaricata = true;
    } else {
        st.MODOfinestra = s("INPUTLIBERO");
    }
    testataModificata_ = false;
    ANAGRAFICI->setEnabled(false);
}

void frmVenprenot::f4Testata() {
    if (st.OPERAZIONEnuova) {
        chiudeTestata();
        scheda(1);
        txtcodart->setFocus();
    } else if (st.MODOfinestra == QLatin1String("TEMODIFICA")) {
        chiudeTestata();
        TXTTESTricerca->setFocus();
    } else {
        const QString numero = IMPORTAclienteannoprec();
        if (numero.isEmpty()) {
            TXTTESTricerca->setFocus();
            return;
        }
        MOSTRAimportato(numero);
    }
}

void frmVenprenot::f4Corpo() {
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
}

void frmVenprenot::consegneOdierne() {
    // Today's deliveries of the operation: the view comes back to the payments tab.
    st.MODOfinestra = QStringLiteral("VISCONS");
    QString scelto;
    if (!mostraConsegne(TXTTESTricerca->text(), scelto)) {
        st.MODOfinestra = QStringLiteral("INPUTLIBERO");
        azioneNonDisponibile(QStringLiteral("consegne odierne"));
        return;
    }
    st.CONSEGNAscelta = scelto;
    // Back from the view as from any dialog, also when it only said there was nothing to show
    // (a message does not bring the window back to the front).
    if (st.MODOfinestra == QLatin1String("VISCONS")) {
        st.MODOfinestra = QStringLiteral("INPUTLIBERO");
        scheda(2);
    }
    CMD(11)->setFocus();
}

} // namespace velmo::bookings
