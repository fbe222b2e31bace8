#include "articles/finestra_lista_articoli.h"

#include "articles/finestre.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/dimensioni.h"
#include "platform/jeterror.h"
#include "util/module1.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace velmo::articles {

FinestraListaArticoli::FinestraListaArticoli(const QString& nome, const QString& posizione, Altezze altezze)
    : Form(nome), posizione_(posizione), altezze_(altezze) {}

void FinestraListaArticoli::prepara(QLineEdit* codice, QTableView* lista, std::function<bool(QKeyEvent*)> tastoLista,
                                    std::vector<QWidget*> coloratiAnche) {
    codice_ = codice;
    lista_ = lista;
    coloratiAnche_ = std::move(coloratiAnche);
    keyBar()->button(0)->setText(QStringLiteral("&Esc per finire"));
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->verticalHeader()->hide();
    lista->setWordWrap(false);
    lista->setVisible(false);
    lista->installEventFilter(this);
    // Esc acts once per key press, ahead of every field's own keys, whatever its button shows.
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr, std::vector<forms::Tasto>{forms::Tasto::soloPremuto(0, [this] { tastoEsc(); })});
    campi_ = std::make_unique<forms::Campi>(*this);
    campi_->primaLaFinestra(*tasti_, {});
    campi_->dichiara({.campo = lista,
                      .alTasto = {forms::TastoCampo::evento(forms::TastoCampo::Ogni, std::move(tastoLista))},
                      .soloTasti = true});
    // The entry fields' reactions: not while the window fills them.
    campi_->sospendi([this] { return riempimento_; });
    for (QLineEdit* e : findChildren<QLineEdit*>())
        campi_->segui(e);
    campi_->entraAllApertura(); // the field the window opens on takes it too
}

void FinestraListaArticoli::tastiPropri(QWidget* campo, std::vector<forms::TastoCampo> tasti) {
    campi_->dichiara({.campo = campo, .alTasto = std::move(tasti), .soloTasti = true});
}

// --- opening and closing -------------------------------------------------------------------------

void FinestraListaArticoli::apre() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    riempimento_ = true;
    chiusa_ = false;
    COLORAcampi();
}

void FinestraListaArticoli::salvaPosizione() {
    if (ctx().DBazienda)
        util::SALVAposizioneform(*this, posizione_);
}

void FinestraListaArticoli::Form_Activate() {
    if ((!articoloInMano() && RICErca) || righe() == 0) {
        fuocoCodice();
    } else {
        lista_->setEnabled(true);
        lista_->setVisible(true);
        lista_->setFocus();
    }
}

void FinestraListaArticoli::COLORAcampi() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        finestre::colora(e, ctx().COLOREvoci);
    for (QWidget* w : coloratiAnche_)
        finestre::colora(w, ctx().COLOREvoci);
}

bool FinestraListaArticoli::listaVisibile() const { return lista_->isVisibleTo(const_cast<FinestraListaArticoli*>(this)); }

void FinestraListaArticoli::impostaAltezza(int twips) {
    altezzaTwips = twips;
    // The heights are the original's proportions: the list shows only in the tall one, which
    // gives it room for some rows while the window still fits the screen.
    if (altezze_.mostraListaDa)
        lista_->setVisible(twips >= *altezze_.mostraListaDa);
    if (layout())
        layout()->activate();
    const int pixel = twips * logicalDpiY() / 1440;
    int altezza = qMax(minimumSizeHint().height(), pixel);
    if (listaVisibile())
        altezza = qMin(qMax(altezza, minimumSizeHint().height() + altezze_.margineLista), 720);
    else if (altezze_.soloCampiSenzaLista)
        altezza = minimumSizeHint().height();
    forms::dimensiona(*this, QSize(0, altezza));
}

// --- keys and steps ------------------------------------------------------------------------------

void FinestraListaArticoli::esegui(const std::function<void()>& azione) { finestre::esegui(azione); }

void FinestraListaArticoli::fuocoCodice() {
    codice_->setEnabled(true);
    codice_->setFocus();
}

void FinestraListaArticoli::dopoRiga(const std::function<void()>& aggiornaRiga) {
    const int riga = rigaArticolo();
    if (riga != 0) {
        selezionaRiga(riga);
        aggiornaRiga();
    }
    impostaArticoloInMano(false);
    azzeraArticolo();
    if (riga != 0) {
        tastiArticolo();
        lista_->setFocus();
    } else {
        tastiRicerca();
        fuocoCodice();
    }
}

void FinestraListaArticoli::FILTRAarticoli() {
    // Each step's error is told and the next step runs.
    auto passo = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const JetError& e) {
            MsgBox(e.description(), dialogs::vbOKOnly);
        }
    };
    lasciaFiltro();
    filtroRichiesto();
    passo([this] { scegliFiltro(); });
    dopoFiltro();
    if (chiusa_)
        return;
    if (!filtroScelto()) {
        azzeraArticolo();
        fuocoCodice();
        tastiRicerca();
        FILtrato = false;
        return;
    }
    lista_->setVisible(true);
    impostaAltezza(8130);
    FILtrato = true;
    passo([this] { preparaColonne(); });
    passo([this] { caricaRighe(); });
    if (righe() > 0) {
        impostaRigaArticolo(1);
        impostaArticoloInMano(true);
        selezionaRiga(1);
        tastiArticolo();
        lista_->setFocus();
    } else {
        azzeraArticolo();
        fuocoCodice();
    }
}

void FinestraListaArticoli::fuocoAltrove(QLineEdit* da, QWidget* dove) {
    dove->setFocus();
    if (focusWidget() == da)
        dove->setFocus();
}

// --- focus -----------------------------------------------------------------------------------------

bool FinestraListaArticoli::eventFilter(QObject* o, QEvent* e) {
    if (o == lista_ && e->type() == QEvent::FocusIn && !riempimento_) {
        if (!RICErca)
            keyBar()->button(11)->setText(QStringLiteral("&F11 Ricerca nella lista"));
        else if (!articoloInMano())
            codice_->setFocus();
        else
            fuocoDallaLista();
    } else if (auto* box = qobject_cast<QLineEdit*>(o);
               box && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
               !forms::traFinestre(static_cast<QFocusEvent*>(e))) {
        // A message box, a list or a menu over the window neither leaves nor enters its box.
        if (e->type() == QEvent::FocusIn && !riempimento_)
            entraCampo(box);
        else if (e->type() == QEvent::FocusOut && !riempimento_ && !chiusa_ && isVisible())
            lasciaCampo(box);
    }
    return Form::eventFilter(o, e);
}

} // namespace velmo::articles
