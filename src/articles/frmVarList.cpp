/*
 * Lets the user choose which of five price lists to vary, by what percentage and from which base,
 * and starts the run over a selection of articles. F4 opens the article filter, which leaves its
 * selection in A_RS, and F5 checks the settings and hands them with A_RS to the free function
 * ELABORAselezione. That function reports each article through a callback that pumps events, so
 * inCorso_ holds back the three keys and the closing of the window until it returns. A selection
 * serves one run: A_RS is dropped at its end, failed or not, and F4 must be used again.
 */
#include "articles/frmVarList.h"

#include "articles/finestre.h"
#include "articles/variazione_listini.h"
#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "registries/servizi.h"
#include "util/battitura_cifre.h"
#include "util/commands.h"
#include "util/module1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QTimer>

namespace velmo::articles {

namespace {
// One name serves as registry key, form name and object name; varlist() finds the window by it.
const QString kNome = QStringLiteral("frmVarList");
const QString kPosizione = QStringLiteral("varlist");
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

frmVarList::frmVarList() : Form(kNome) {
    setupUi(this);
    setObjectName(kNome);
    AZIONI->layout()->addWidget(keyBar());
    // Esc is button 0 and F1 to F7 are buttons 1 to 7; the rest of the bar stays hidden. All start
    // disabled, and Form_Load opens the ones that can be used.
    for (int k = 0; k <= 11; ++k) {
        QPushButton* b = keyBar()->button(k);
        b->setVisible(k <= 7);
        b->setEnabled(false);
    }
    // The key actions look at their buttons themselves (and at a run going on).
    tasti_ = std::make_unique<forms::Tasti>(*this, nullptr,
                                            std::vector<forms::Tasto>{forms::Tasto::sempreAttivo(0, [this] { ESEGUEtastoESC(); }),
                                                                      forms::Tasto::sempreAttivo(4, [this] { ESEGUEtastoF4(); }),
                                                                      forms::Tasto::sempreAttivo(5, [this] { ESEGUEtastoF5(); })});
    // The form gets a plain pointer; tasti_ keeps the object alive as a member.
    setTastiera(tasti_.get());
    // Enter moves on from a list box as from the box it types into.
    campi_ = std::make_unique<forms::Campi>(*this);
    // Takes in the rounding box as well as the five base boxes, since it asks for every combo box
    // of the window.
    for (QComboBox* c : findChildren<QComboBox*>()) {
        forms::Campo campo{c, {}, {}};
        campo.invio = [this, c] { focusNextField(c); };
        campi_->dichiara(campo);
    }
    for (int n = 1; n <= 5; ++n) {
        QLineEdit* p = percentuale(n);
        // A variation may be negative, and counts to the ten-thousandth as every figure of the run.
        caselle::dichiara(p, caselle::Regola::percentuale().conSegno().conDecimali(4));
        // The cursor moves on a zero timer, after the event that gave the focus has finished
        // placing it. Position 0 matters because typing there replaces the old value. With p as
        // context the timer is dropped if the box is destroyed first.
        campi_->dichiara({.campo = p,
                          .entra = [p] { QTimer::singleShot(0, p, [p] { p->setCursorPosition(0); }); },
                          .lascia = {},
                          // A key the numeric filter refuses empties it (after its message), the
                          // first character typed at the start replaces the old value, a full stop
                          // is the decimal comma.
                          .alTasto = {util::filtroCifre(p, util::Filtro::Semplice), util::battituraCifre(p)}});
    }
    campi_->entraAllApertura(); // the field the window opens on is entered too
}

// Registers the factory on the first call only, then asks the registry for the window, so callers
// need no set-up of their own.
frmVarList& varlist() {
    if (!forms::registeredNames().contains(kNome))
        forms::registerForm(kNome, [] { return new frmVarList; });
    return *forms::instance<frmVarList>(kNome);
}

// n runs from 1 to 5, as in the captions, and is not checked. The three accessors must keep the
// same order: n = 4 has to give TXTVAR4, CHKLIST4 and PARTENZA4, the settings of one list.
QLineEdit* frmVarList::percentuale(int n) const {
    QLineEdit* const l[] = {txtvar1, txtvar2, txtvar3, TXTVAR4, TXTVAR5};
    return l[n - 1];
}
QCheckBox* frmVarList::elabora(int n) const {
    QCheckBox* const l[] = {chklist1, chklist2, chklist3, CHKLIST4, CHKLIST5};
    return l[n - 1];
}
QComboBox* frmVarList::base(int n) const {
    QComboBox* const l[] = {PARTENZA1, PARTENZA2, PARTENZA3, PARTENZA4, PARTENZA5};
    return l[n - 1];
}

// Puts all settings back to their start values, so nothing typed in an earlier use survives a new
// load.
void frmVarList::Form_Load() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    for (QLineEdit* e : findChildren<QLineEdit*>())
        finestre::colora(e, ctx().COLOREvoci);
    for (QComboBox* c : findChildren<QComboBox*>())
        finestre::colora(c, ctx().COLOREvoci);
    for (int n = 1; n <= 5; ++n) {
        // Cleared before filling, or a second load would double the entries.
        base(n)->clear();
        base(n)->addItems({s("Prezzo di acquisto"), s("Listino 1"), s("Listino 2"), s("Listino 3"), s("Listino 4"),
                           s("Listino 5")});
        // The text shown at the start is worded differently from the first entry, "Prezzo di
        // acquisto". F5 passes the text and not the index to colonnaBase, so either wording can
        // reach it.
        base(n)->setEditText(s("Prezzo acquisto"));
        percentuale(n)->clear();
        elabora(n)->setChecked(false);
    }
    arrotondamento->clear();
    arrotondamento->addItems({s("Nessun arrotondamento"), s("Escludi i centesimi"), s("1 decimale"), s("2 decimali"),
                              s("3 decimali"), s("4 decimali")});
    arrotondamento->setEditText(s("Nessun arrotondamento"));
    ARTicolo->clear();
    ARtico->setTitle(s("Articolo in elaborazione"));
    // The index is the button number, and "&" marks the shortcut letter.
    const char* const captions[] = {"&Esc per finire", "F&1", "F&2 ", "F&3", "F&4 Filtra articoli", "F&5 Elabora", "F&6", "F&7"};
    for (int k = 0; k <= 7; ++k) {
        keyBar()->button(k)->setText(s(captions[k]));
        // Only Esc and F4 open at first; F5 waits until F4 has brought a selection.
        keyBar()->button(k)->setEnabled(k == 0 || k == 4);
    }
    A_RS.reset();
    // The window position is read, and in Form_Unload saved, only while a company archive is open.
    if (ctx().DBazienda)
        util::CARICAposizioneform(*this, kPosizione);
}

void frmVarList::Form_Unload() {
    if (ctx().DBazienda)
        util::SALVAposizioneform(*this, kPosizione);
    A_RS.reset();
}

// True refuses the close. During a run ELABORAselezione is still on the stack and reads A_RS,
// which Form_Unload would destroy.
bool frmVarList::Form_QueryUnload(UnloadMode) { return inCorso_; }

void frmVarList::ESEGUEtastoESC() {
    if (!inCorso_ && keyBar()->button(0)->isEnabled())
        Unload();
}

// The key arrives even when its button is disabled, because it is declared sempreAttivo, so the
// button is tested here.
void frmVarList::ESEGUEtastoF4() {
    if (inCorso_ || !keyBar()->button(4)->isEnabled())
        return;
    // The filter is reached by command name and told by COSA_RICHIAMO who is calling. It is modal,
    // so A_RS can be tested as soon as run returns.
    util::Richiesta q;
    q.membri = {{s("COSA_RICHIAMO"), s("VARLIS")}};
    q.modale = true;
    if (!util::commands().run(s("frmParametriart"), q)) {
        registries::nonDisponibile(s("La selezione degli articoli"));
        return;
    }
    if (!A_RS)
        return;
    keyBar()->button(5)->setEnabled(true);
    // With a percentage already typed the focus goes straight to F5, otherwise to the first
    // percentage box.
    bool digitate = false;
    for (int n = 1; n <= 5; ++n)
        digitate = digitate || !percentuale(n)->text().isEmpty();
    if (digitate)
        keyBar()->button(5)->setFocus();
    else
        txtvar1->setFocus();
}

void frmVarList::ESEGUEtastoF5() {
    if (inCorso_ || !keyBar()->button(5)->isEnabled())
        return;
    // Each flag needs just one list out of five, and the two are not paired: "10" in box 1 and a
    // tick on list 2 pass both tests.
    bool digitate = false, spuntate = false;
    for (int n = 1; n <= 5; ++n) {
        digitate = digitate || !percentuale(n)->text().isEmpty();
        spuntate = spuntate || elabora(n)->isChecked();
    }
    if (!digitate) {
        MsgBox(s("Attenzione: Non è stata digitata nessuna percentuale di variazione."), dialogs::vbOKOnly);
        txtvar1->setFocus();
        return;
    }
    if (!spuntate) {
        MsgBox(s("Attenzione: Non è stato selezionato il listino da elaborare."), dialogs::vbOKOnly);
        chklist1->setFocus();
        return;
    }
    // Can happen with F5 enabled: a finished run drops A_RS but leaves the button as it was.
    if (!A_RS) {
        MsgBox(s("Attenzione: Selezione articoli non effettuata."), dialogs::vbOKOnly);
        keyBar()->button(4)->setFocus();
        return;
    }
    // A list to process needs a base it knows: none is computed from an amount left over.
    for (int n = 1; n <= 5; ++n)
        if (elabora(n)->isChecked() && !colonnaBase(base(n)->currentText())) {
            MsgBox(s("Attenzione: Base di partenza del listino %1 non valida.").arg(n), dialogs::vbOKOnly);
            base(n)->setFocus();
            return;
        }
    ELABORAselezione();
}

// The settings are copied out of the controls before the run starts, so what is typed while events
// are pumped cannot change a run halfway.
void frmVarList::ELABORAselezione() {
    std::array<ListinoDaVariare, 5> listini;
    for (int n = 1; n <= 5; ++n)
        listini[size_t(n - 1)] = {elabora(n)->isChecked(), base(n)->currentText(), percentuale(n)->text()};
    // Set before the first article, since the first progress call may already deliver a key press
    // or a close.
    inCorso_ = true;
    AZIONI->setEnabled(false);
    // The leading :: is needed: inside the class the plain name would mean this method and not the
    // free function.
    try {
        ::velmo::articles::ELABORAselezione(archivioAzienda(), *A_RS, listini, arrotondamento->currentText(),
                                            [this](const QString& codice, const QString& descr, int pos, int tot) {
                                                ARTicolo->setText(codice + u' ' + descr);
                                                ARtico->setTitle(s("Articolo selezionati %1").arg(tot) + QString(15, u' ') +
                                                                 s("Rercord numero %1").arg(pos));
                                                // Repaints the progress texts, but also delivers
                                                // waiting keys and clicks, which is why inCorso_
                                                // must be true here.
                                                QCoreApplication::processEvents();
                                            });
    } catch (const JetError& e) {
        // The state is restored before the message, which runs an event loop of its own and would
        // otherwise leave the window locked behind it.
        inCorso_ = false;
        AZIONI->setEnabled(true);
        A_RS.reset();
        MsgBox(e.description(), dialogs::vbOKOnly | dialogs::vbCritical);
        return;
    }
    inCorso_ = false;
    AZIONI->setEnabled(true);
    A_RS.reset();
    MsgBox(s("Elaborazione conclusa"), dialogs::vbOKOnly);
    // Works only after AZIONI is enabled again, since a button inside a disabled container cannot
    // take the focus.
    keyBar()->button(0)->setFocus();
}

} // namespace velmo::articles
