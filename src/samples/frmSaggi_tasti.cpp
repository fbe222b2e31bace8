// The sample-copy window's keys: what Enter does in each field, the key table (what each
// key does on each page), and the page change. A key does nothing while its button is disabled.
#include "samples/frmSaggi.h"

#include "platform/dialogs.h"
#include "util/tasti_documento.h"
#include "util/module1.h"

#include <QApplication>
#include <QKeyEvent>

namespace velmo::samples {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

bool frmSaggi::invio(QWidget* target) {
    if (target == TXTTESTricerca) {
        TXTTESTricerca_Invio();
    } else if (target == txtcodart) {
        txtcodart_Invio();
    } else if (target == txtgen1) {
        st.CAMPOATTUALE.clear();
        LEGGEvariante();
        if (txtgen2->isVisible() && txtgen2->isEnabled())
            txtgen2->setFocus();
        else if (st.TIPOarticolo == QLatin1String("L"))
            txtqua->setFocus();
    } else if (target == txtgen2) {
        if (!txtgen2->text().isEmpty())
            LEGGEvariante();
        st.CAMPOATTUALE.clear();
        focusNextField(target);
    } else if (target == LISTAinseg || target->parent() == LISTAinseg) {
        LISTAinseg_Invio();
    } else if (target == listascuole || target->parent() == listascuole) {
        listascuole_Invio();
    } else if (target == COrpo) {
        if (COrpo->currentRow() >= 0)
            COrpo_ItemClick(COrpo->currentRow()); // the row, selected as by a click
    } else if (target == LIStino || target->parent() == LIStino) {
        txtqua->setFocus();
    } else if (target == txtqua && txtcodart->text().isEmpty() && txtcodart->isEnabled()) {
        txtcodart->setFocus();
    } else if (catena_->contiene(target)) {
        catena_->avanza(static_cast<QLineEdit*>(target));
    } else if (auto* b = qobject_cast<QPushButton*>(target)) {
        b->click();
    } else {
        focusNextField(target);
    }
    return true;
}

void frmSaggi::preparaTasti() {
    const auto p = [this](std::vector<std::function<void()>> azioni) { return util::perPagina(ANAgrafica, std::move(azioni)); };
    // The header's keys: searching, or on an open operation.
    const auto cerca = [this](std::function<void()> f) {
        return [this, f = std::move(f)] {
            if (!st.OPERAZIONEaperta)
                f();
        };
    };
    const auto aperta = [this](std::function<void()> f) {
        return [this, f = std::move(f)] {
            if (st.OPERAZIONEaperta)
                f();
        };
    };
    // On the rows page an article in hand takes every key; without one, `altrimenti`.
    const auto corpo = [this](int n, std::function<void()> altrimenti) {
        return [this, n, altrimenti = std::move(altrimenti)] {
            if (st.ARTICOLOcaricato)
                ESEGUEcorpo(n);
            else if (altrimenti)
                altrimenti();
        };
    };
    const auto ricerca = [this, corpo](int n) { return corpo(n, [this, n] { ricercaArticolo(n); }); };
    const auto ricevuta = [this](const char* modo) { return [this, modo] { STAMPAricevuta(s(modo)); }; };
    // Each key, then what it does on the pages Testata, Corpo, Riepilogo and the fourth.
    std::vector<forms::Tasto> tasti{
            {0, p({[this] { escTestata(); }, [this] { escCorpo(); }, [this] { escRiepilogo(); }, [this] { scheda(2); }})},
            {1, p({cerca([this] { RICERCAoperazione(); }), ricerca(1)})},
            {2, p({{}, ricerca(2), [this] {
                       AZZERAtestata();
                       scheda(0);
                       TXTTESTricerca->setFocus();
                   }})},
            {3, p({aperta([this] { ELIMINAoperazione(); }), ricerca(3)})},
            {4, p({{}, corpo(4, [this] {
                       if (st.MODOcorpo == QLatin1String("NOTE"))
                           salvaNota();
                   }),
                   [this] {
                       if (st.MODOcorpo == QLatin1String("SCELTASCUOLA"))
                           SALVAsceltascuola();
                   },
                   [this] { scheda(2); }})},
            {5, p({cerca([this] { VISUALIZZAprenotazioni(); }), corpo(5, [this] { f5Note(); })})},
            {6, p({{}, ricerca(6), ricevuta("V")})},
            {7, p({aperta(ricevuta("S")), ricerca(7), ricevuta("S")})},
            {8, p({{}, ricerca(8)})},
            {9, p({{}, corpo(9, {})})},
            {10, p({{}, ricerca(10)})},
            {11, p({cerca([this] { NUOVAoperazione(); }), corpo(11, {})})},
    };
    // The bars: searching, the school being chosen, an operation shown, an article being searched,
    // the summary, the other data. The bar of an article in hand hangs on the article:
    // IMPOSTAtastiarticolo. A key is lit only where it acts: the header's F1, the article
    // search's F4 and F9 (the notes light their own F4) and the summary's F1, F3 (no print model
    // is ever offered), F8, F9 and F10 have no action and show greyed; the other data's page
    // keeps Esc and F4, which lead back to the summary.
    util::conBarre<6>(tasti, {
        {0, {true, true, true, true, true, true}, {"", "", "", "", "&Esc per finire", "&Esc per finire"}},
        {1, {true, false, false, true, false, false}, {"F&1 Ricerca", "F&1", "F&1 Modifica", "F&1 Produttore", "F&1", "F&1"}},
        {2, {false, false, false, true, false, false}, {"F&2", "F&2", "", "F&2 Descrizione", "F&2", "F&2"}},
        {3, {false, false, true, true, false, false}, {"F&3", "F&3", "F&3 Elimina", "F&3 Autore", "F&3 Cambia modulo stampa", "F&3"}},
        {4, {false, true, false, false, false, true}, {"F&4", "F&4 Salva selezione scuola", "", "F&4", "F&4", "F&4"}},
        {5, {true, false, false, true, false, false}, {"F&5 Consegna prenotazioni", "F&5", "F&5", "F&5 Note", "F&5", "F&5"}},
        {6, {false, false, false, true, true, false}, {"F&6", "F&6", "", "F&6 Codicecasa", "F&6 Anteprima ricevuta", "F&6"}},
        {7, {false, false, true, true, true, false}, {"F&7", "F&7", "F&7 Stampa ricevuta", "F&7 Fornitore", "F&7 Stampa ricevuta", "F&7"}},
        {8, {false, false, false, true, false, false}, {"F&8", "F&8", "", "F&8 Argomento", "F&8", "F&8"}},
        {9, {false, false, false, false, false, false}, {"F&9", "F&9", "", "F&9", "F&9", "F&9"}},
        {10, {false, false, false, true, false, false}, {"F1&0", "F1&0", "", "F1&0 Ricerca su traccia", "F1&0", "F1&0"}},
        {11, {true, true, false, false, false, false}, {"&F11 Nuovo scarico", "&F11", "", "", "&F11", "&F11"}},
    });
    tasti_ = std::make_unique<forms::Tasti>(*this, [this] { return barra_; }, std::move(tasti));
}

void frmSaggi::escTestata() {
    if (st.OPERAZIONEaperta) {
        AZZERAtestata();
        IMPOSTAtastiricerca();
        TXTTESTricerca->setFocus();
    } else {
        Unload();
    }
}

void frmSaggi::escCorpo() {
    if (st.MODOcorpo == QLatin1String("NOTE")) {
        // The note typed since the last one saved is left out.
        SBLOCCAcampi();
        tasto(0, s("&Esc per finire"), true);
        st.MODOcorpo = s("XXX");
        AZZERAriga();
        txtcodart->setFocus();
        return;
    }
    if (st.ARTICOLOcaricato) {
        if (st.MODIFICAriga)
            SBLOCCAcampi();
        st.MODOcorpo = s("XXX");
        AZZERAriga();
        txtcodart->setFocus();
        return;
    }
    if ((st.MODOcorpo == QLatin1String("INPUTLIBERO") || st.MODOcorpo.isEmpty()) && txtcodart->text().isEmpty() &&
        COrpo->rowCount() > 0) {
        const int r = MsgBox(s("VUOI EFFETTUARE LO SCARICO DEGLI STESSI ARTICOLI AD UN'ALTRO INSEGNANTE ?"),
                             dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
        st.RISPOSTA = QString::number(r);
        if (r == dialogs::vbYes) {
            apreDuplicazione();
        } else {
            st.MODOcorpo = s("xx");
            AZZERAriga();
            st.OPERAZIONEaperta = true;
            scheda(2);
            IMPOSTAtastiriepilogo();
        }
        return;
    }
    if (st.MODOcorpo == QLatin1String("DUPLICASAGGI") || st.MODOcorpo == QLatin1String("INPUTLIBERO") ||
        st.MODOcorpo.isEmpty()) {
        st.MODOcorpo = s("xx");
        AZZERAriga();
        AZZERAtestata();
        scheda(0);
        TXTTESTricerca->setFocus();
    }
}

void frmSaggi::escRiepilogo() {
    if (st.MODOcorpo == QLatin1String("SCELTASCUOLA")) {
        // The operation stays open without a school.
        scheda(0);
        IMPOSTAtastioperazione();
        st.OPERAZIONEaperta = true;
        st.TESTATAconfermata = true;
        TXTTESTricerca->setFocus();
    } else {
        AZZERAtestata();
        scheda(0);
        TXTTESTricerca->setFocus();
    }
}

void frmSaggi::salvaNota() {
    SALVAnota();
    SBLOCCAcampi();
    tasto(0, s("&Esc per finire"), true);
    st.MODOcorpo = s("XXX");
    AZZERAriga();
    txtcodart->setFocus();
}

void frmSaggi::f5Note() {
    if (st.MODOcorpo == QLatin1String("NOTE") && !Txtdes->text().trimmed().isEmpty()) {
        for (QLineEdit* c : {txtpre, TXTSCO1, TXTSCO2, TXTSCO3, TXTSCO4, txtqua})
            c->setText(s("0"));
        txtcodart->clear();
        AGGIUNGEriga(s("F9"), s("VE"), {});
        Txtdes->clear();
        ORDINAcorpo();
    }
    ATTIVAnote();
}

void frmSaggi::ANAgrafica_Click(int precedente) {
    if (cambioScheda_)
        return;
    cambioScheda_ = true;
    struct Fine {
        bool& f;
        ~Fine() { f = false; }
    } fine{cambioScheda_};
    const int ora = ANAgrafica->currentIndex();
    if (!st.OPERAZIONEaperta) {
        scheda(0);
        // The page shown for a moment took the keyboard with the box it hid: the search box has it.
        if (QWidget* f = QApplication::focusWidget(); !f || !isAncestorOf(f) || !f->isVisible())
            TXTTESTricerca->setFocus();
        return;
    }
    if (st.MODOcorpo == QLatin1String("NOTE") && precedente == 1 && ora != 1) {
        MsgBox(s("Salvare e premere ESC per terminare le note."));
        scheda(1);
        Txtdes->setFocus();
        return;
    }
    if (precedente == 2 && ora != 2 && !st.PIEDEsalvato) {
        MsgBox(s("Attenzione: Salvare prima le modifiche."));
        scheda(2);
        tasto(4, s("F&4 Salva"), true);
        CMD(4)->setFocus();
        return;
    }
    if (st.MODOcorpo == QLatin1String("SCELTASCUOLA")) {
        lbllistascuole->show();
        listascuole->show();
        chkinformativa->hide();
        return;
    }
    if (st.MODOcorpo == QLatin1String("SCUOLASELEZIONATA")) {
        lbllistascuole->hide();
        listascuole->hide();
        chkinformativa->show();
    }
    MOSTRAtotali();
    CAMBIAscheda();
}

} // namespace velmo::samples
