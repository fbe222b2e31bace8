/*
 * Runs the common frame of list windows, which switch between a filter panel and a list of
 * results, and prints the list. Clicks and key presses both pass through ESEGUEtasto, which offers
 * the key to the window's own tasto before the frame's default in propri_. LISTAattiva holds which
 * side is shown and decides what Esc and key 5 do. preparaCornice must run before loading or
 * activation, because the later steps use lista_ without checking it.
 */
#include "platform/finestra_elenco.h"

#include "platform/attesa.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "platform/printer_run.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

#include <array>
#include <optional>
#include <utility>

namespace velmo::forms {

namespace {
// Shared by the captions shown with the list and the room reserved for them, so the two cannot
// differ.
const std::array<std::pair<int, const char*>, 3> kDidascalieStampa = {
    {{3, "F&3 Seleziona stampante"}, {8, "F&8 Anteprima di stampa"}, {9, "F&9 Stampa"}}};
}

void didascalieStampa(Form& finestra) {
    for (const auto& [k, d] : kDidascalieStampa)
        finestra.keyButton(k)->setText(QString::fromUtf8(d));
}

// The window is disabled while the choice is open and enabled again before the focus is set, since
// a disabled widget cannot take it. An empty answer leaves the printer as it was.
void scegliStampante(Form& finestra, const QString& stampante, const QString& tipo) {
    finestra.setEnabled(false);
    const QString risposta = print::CAMBIAstampante(QStringLiteral("SELSTA"), stampante, tipo);
    finestra.setEnabled(true);
    if (risposta.isEmpty()) {
        finestra.keyButton(3)->setFocus();
        return;
    }
    print::applyPrinterChoice(print::parsePrinterChoice(risposta).printer);
}

void stampaLista(QWidget& finestra, const QString& modo, const QString& codice, QWidget* lista,
                 const QString& chiamante) {
    // Only "S" is passed on; any other mode, an empty one included, becomes "V".
    const QString m = modo == QLatin1String("S") ? modo : QStringLiteral("V");
    // Kept outside the block so that the message appears after attesa is gone.
    std::optional<QString> errore;
    {
        // The window takes input again whatever happens, before an error is told.
        const Attesa attesa(finestra);
        // Only database errors become a message; any other exception leaves the function, and
        // attesa is still released on the way out.
        try {
            db::Recordset ditta = archivioAzienda().openRecordset(QStringLiteral("SELECT * FROM vlm_ditt"));
            print::STAmpe(m, codice, QString(), 1, chiamante.isEmpty() ? codice : chiamante, &ditta, &ditta, &ditta,
                          ctx().STAMPANTEcorrente, QStringLiteral("V"), QStringLiteral("0"), QString(), false, false,
                          QString(), &ditta);
        } catch (const JetError& e) {
            errore = e.description();
        }
    }
    if (errore)
        MsgBox(QStringLiteral("Attenzione: ") + *errore, dialogs::vbOKOnly | dialogs::vbCritical);
    if (lista)
        lista->setFocus();
}

FinestraElenco::FinestraElenco(const QString& nome, Assetto assetto, QWidget* parent)
    : Form(nome, parent), assetto_(std::move(assetto)) {}

// Both parametri and azioni may be null: without azioni the key bar is left alone. When azioni is
// given it must already have a layout.
void FinestraElenco::preparaCornice(QWidget* parametri, QWidget* lista, QWidget* azioni) {
    parametri_ = parametri;
    lista_ = lista;
    if (azioni) {
        azioni->layout()->addWidget(keyBar());
        keyBar()->setRows(2);
        for (int k = 0; k <= 11; ++k)
            keyBar()->button(k)->setVisible(true);
    }
    // The frame's own keys; the window's `tasto` comes before each. A key's button clicked acts
    // while enabled; pressed, Esc acts whenever its button is enabled, the others while the
    // window's keys are on too.
    propri_ = {};
    // Keys without an entry here do nothing unless the window's tasto handles them.
    propri_[0] = [this] { ESEGUEtastoESC(); };
    propri_[3] = [this] { SCEGLIEstampante(); };
    propri_[5] = [this] {
        // With the list already shown, key 5 does not run the search again.
        if (!LISTAattiva)
            ELABORA();
    };
    propri_[8] = [this] { STAMPAlista(QStringLiteral("V")); };
    propri_[9] = [this] { STAMPAlista(QStringLiteral("S")); };
    std::vector<Tasto> tasti;
    // The first action serves the click, the second the key press. Esc skips the tastiAttivi test
    // so that it still works while the other keys are off; ESEGUEtasto checks the button in both
    // cases.
    for (int k = 0; k <= 11; ++k)
        tasti.push_back(Tasto::tastieraPropria(k, [this, k] { ESEGUEtasto(k); },
                                               [this, k] {
                                                   if (k == 0 || tastiAttivi())
                                                       ESEGUEtasto(k);
                                               }));
    tasti_ = std::make_unique<Tasti>(*this, std::function<int()>(), std::move(tasti));
    setTastiera(tasti_.get());
    // The list's print captions take their room from the start: showing the list moves no key.
    for (const auto& [k, d] : kDidascalieStampa)
        riservaDidascalie(keyButton(k), {QString::fromUtf8(d)});
    // Enter moves from field to field while the window's keys are on; on the list it activates
    // the current row, as the list itself would (a window shows what its row holds).
    setInvio([this](QWidget* target) {
        // The focus may be on a child of the list, such as an editor, so its descendants count as
        // the list.
        if (target && (target == lista_ || lista_->isAncestorOf(target))) {
            // invioRiga returning true means the window has dealt with the row, and activated is
            // then not emitted.
            if (auto* v = qobject_cast<QAbstractItemView*>(lista_); v && v->currentIndex().isValid() &&
                                                                  !invioRiga(v->currentIndex()))
                emit v->activated(v->currentIndex());
            return true;
        }
        if (tastiAttivi() && target)
            invio(target);
        return true;
    });
}

// The icon is borrowed from the active window unless that is this one. mostraFiltri sets the
// starting state, so it must come before caricaFinestra, which may already show the list.
void FinestraElenco::preparaCaricamento() {
    if (QWidget* principale = QApplication::activeWindow(); principale && principale != this)
        setWindowIcon(principale->windowIcon());
    STAMPANTEiniziale = ctx().STAMPANTEcorrente;
    mostraFiltri();
}

void FinestraElenco::Form_Load() {
    preparaCaricamento();
    caricaFinestra();
}

void FinestraElenco::Form_Activate() {
    if (lista_->isVisible())
        lista_->setFocus();
    else if (QWidget* w = campoIniziale())
        w->setFocus();
}

// Enables exactly the keys listed and disables the others from 1 to 11: {3, 8, 9} turns off 1, 2
// and 4. Key 0 is left untouched, so Esc keeps its state.
void FinestraElenco::abilitaTasti(const std::vector<int>& tasti) {
    for (int k = 1; k <= 11; ++k)
        if (QPushButton* b = keyButton(k))
            b->setEnabled(std::find(tasti.begin(), tasti.end(), k) != tasti.end());
}

void FinestraElenco::tastiSenzaFuoco() {
    // Tab passes over the key buttons, which take the focus only when clicked.
    for (int k = 0; k <= 11; ++k)
        if (QPushButton* b = keyButton(k))
            b->setFocusPolicy(Qt::ClickFocus);
}

void FinestraElenco::mostraLista() {
    LISTAattiva = true;
    abilitaTasti(assetto_.tastiLista);
    didascalieStampa(*this);
    // With filtriInVista the filters stay visible but locked, so they still show what the list was
    // made from; otherwise they give their place to the list.
    if (parametri_ && assetto_.filtriInVista)
        parametri_->setEnabled(false);
    else if (parametri_)
        parametri_->setVisible(false);
    lista_->setVisible(true);
}

void FinestraElenco::mostraFiltri() {
    LISTAattiva = false;
    // A window without filters only changes the flag, and its list stays visible.
    if (!parametri_)
        return;
    if (assetto_.filtriInVista) {
        parametri_->setEnabled(true);
        return;
    }
    lista_->setVisible(false);
    parametri_->setVisible(true);
}

void FinestraElenco::ESEGUEtasto(int k) {
    QPushButton* b = keyButton(k);
    if (!b || !b->isEnabled())
        return;
    const std::function<void()> azione = [this, k] {
        if (tasto(k))
            return;
        // The entry is copied before the call, so it stays alive even if the action changes the
        // table.
        if (const std::function<void()> proprio = propri_[size_t(k)])
            proprio();
    };
    // The wrapper receives the whole action, tasto included, and must call it for the key to have
    // any effect.
    if (assetto_.avvolgi)
        assetto_.avvolgi(azione);
    else
        azione();
    QCoreApplication::processEvents();
}

void FinestraElenco::ESEGUEtastoESC() {
    if (QPushButton* b = keyButton(0); b && !b->isEnabled())
        return;
    // Esc goes back one step at a time: from the list to the filters, and from the filters out of
    // the window.
    if (!LISTAattiva) {
        Unload();
        return;
    }
    abilitaTasti(assetto_.tastiFiltri);
    mostraFiltri();
    // Called last, when the filter keys and the panel are already in place.
    filtriMostrati();
}

void FinestraElenco::SCEGLIEstampante() {
    // STAMPANTEiniziale was saved at loading, so it can differ from the current printer after a
    // change.
    scegliStampante(*this, assetto_.daStampanteIniziale ? STAMPANTEiniziale : ctx().STAMPANTEcorrente,
                    assetto_.tipoStampante);
}

void FinestraElenco::STAMPAlista(const QString& modo) {
    stampaLista(*this, modo, assetto_.codiceStampa, lista_, assetto_.chiamante);
}

} // namespace velmo::forms
