// The census of the access keys: every window the gallery opens (every registered window, its
// states and the dialogs its keys open), each of its tabs, on a desktop with a window manager
// (con_gestore.sh), with every window's own reactions running. The letters come from the windows
// themselves (lettere_accesso.h). Each is pressed as Alt and the letter through the X server, as
// often as the window shows it able to take it:
// - shown on one control: a button is pressed and its action runs (the window is opened again
//   afterwards, its page in front), a label's box or a group's first control gets the keyboard,
//   a tab comes to the front;
// - shown on two or more: each press takes the keyboard to the next of them after the one the
//   press before reached (the first: after the control with the keyboard), in the window's order,
//   round the end, a tab the window sends back counted as reached, and presses nothing;
// - shown only on grey controls: nothing happens;
// and none opens the main window's menu. Between the letters the window is taken through the
// states a person reaches: the main window's menu opened and closed, a message box over it, a
// letter pressed inside a message box and inside a dialog of the toolkit (nothing of the window
// moves), a box typed into and left, the tabs it refuses; and each state a key's action leads to
// has the letters that press no button pressed in it. After
// each press and each of those states exactly one box shows the focus colour and it has the
// keyboard (none where the keyboard is in no box), every box's colour says what it takes
// (colori_mostrati.h), and a key bar shown shows its keys' letters in a colour its window's
// setting gives.
//
// A letter the rule cannot serve is in `kNonServite` with the design's own words for it; a
// button whose action the census does not run (it signs in, ends the program) in `kTrattenuti`.
// The run is cut in slices (VELMO_CENSIMENTO_PARTE "k/n"), each a ctest entry.
#include "colori_mostrati.h"
#include "galleria.h"
#include "guardiano.h"
#include "lettere_accesso.h"
#include "tastiera_x.h"

#include "app/frmMain.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace velmo;
using conformita::attendi;
using conformita::calma;
using conformita::Guardiano;
using conformita::lettere::Controllo;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Letters the rule cannot serve (and bars whose design gives no letter), by window, state and
// letter, with the words of the window's design.
const QMap<QString, QString> kNonServite = {
    {s("frmComodo buoni"), s("`CMDESC` | button \"Annulla acquisizione\" | hidden | leave the acquisition")},
    {s("frmComodo ddtcliente"), s("Captions: ... `CMDESC` \"Esc Fine acquisizione\"")},
    {s("frmComodo ddtfornitore"), s("Captions: ... `CMDESC` \"Esc Fine acquisizione\"")},
    {s("frmComodo contodeposito"), s("Captions: ... `CMDESC` \"Esc Fine acquisizione\"")},
};

// Buttons whose action the census sees pressed without running it, by window and button, with
// what the action would do to the run.
const QMap<QString, QString> kTrattenuti = {
    {s("frmLogin cmdentra"), s("signs into the company again: the sample of every entry after it changes")},
    {s("frmLogin CMDNUOVA"), s("opens the company window to create a new company")},
    {s("frmLogin cmdchiudi"), s("ends the program")},
    {s("frmComodo *"), s("the gallery opens the dialog alone, with no document of a window to acquire into")},
    {s("frmImp20 CMDF5"), s("imports the older archive into the company's and ends the program")},
};

QString trattenuto(QWidget* c, const Controllo& k) {
    auto* sub = qobject_cast<QMdiSubWindow*>(c);
    Form* f = qobject_cast<Form*>(sub ? sub->widget() : c);
    const QString finestra = f ? f->formName() : QString();
    const QString chiave = finestra + s(" ") + (k.mostra ? k.mostra->objectName() : QString());
    if (kTrattenuti.contains(chiave))
        return chiave;
    return kTrattenuti.contains(finestra + s(" *")) ? finestra + s(" *") : QString();
}

bool menuAperto() {
    app::frmMain* m = app::mainWindowIfAny();
    return QApplication::activePopupWidget() || (m && m->menuBar()->activeAction());
}

Form* formaDi(QWidget* c) {
    auto* sub = qobject_cast<QMdiSubWindow*>(c);
    return qobject_cast<Form*>(sub ? sub->widget() : c);
}

// Key bars the window's design draws in a colour of its own, by window, with its words.
const QMap<QString, QPair<qint32, QString>> kColoriPropri = {
    {s("frmVenprenot"),
     {0xFFFFFF, s("The key bar of used-book mode paints all twelve key buttons white (&HFFFFFF)")}},
};

// The colour each key of a bar is drawn in against the colours the company's settings give the
// windows' keys: a bar drawn in a colour of none of them (the black of a colour never set) is a
// finding, as one without a single letter underlined (its keys out of Alt's reach).
QString barraDeiTasti(QWidget* c) {
    Form* f = formaDi(c);
    if (!f)
        return {};
    const Context& x = ctx();
    QSet<QRgb> date{QApplication::palette().color(QPalette::Button).rgb()};
    if (const auto it = kColoriPropri.constFind(f->formName()); it != kColoriPropri.cend())
        date.insert(QColor(it->first & 0xFF, (it->first >> 8) & 0xFF, (it->first >> 16) & 0xFF).rgb());
    for (qint32 v : {x.COLOREvenbanco, x.COLOREvendite, x.COLOREvenprenot, x.COLOREddt, x.COLOREresocliente, x.COLOREcarico,
                     x.COLOREresofornitore})
        if (v != 0)
            date.insert(QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF).rgb());
    QStringList mostrati, fuori;
    bool lettera = false;
    for (int k = 0; k <= 11; ++k)
        if (QPushButton* b = f->keyButton(k); b && b->isVisible()) {
            mostrati << b->text();
            lettera = lettera || !QKeySequence::mnemonic(b->text()).isEmpty();
            const QColor colore = b->palette().color(QPalette::Active, QPalette::Button);
            if (!date.contains(colore.rgb()))
                fuori << b->objectName() + s(" ") + colore.name();
        }
    QStringList d;
    if (!mostrati.isEmpty() && !lettera)
        d << s("la barra dei tasti non mostra nessuna lettera: ") + mostrati.join(s(" | "));
    if (!fuori.isEmpty())
        d << s("tasti in un colore che nessuna impostazione dà: ") + fuori.join(s(", "));
    return d.join(s("; "));
}

// A window a press may have closed, and deleted with it (a document window goes on closing).
bool aperta(const QPointer<QWidget>& c) { return c && c->isVisible(); }

struct Censimento {
    Guardiano& g;
    QStringList trovati;
    QSet<QString> tenuti; // the kept letters met
    int nLettere = 0, nPagine = 0, nBattute = 0, nAzioni = 0, nStati = 0, nRaggiunti = 0;
    QSet<QString> statiVisti; // the states keys' actions led to, walked once
    QSet<QString> fatti;  // the steps of the entry done, across its openings
    bool riapri = false;  // a button's action ran: the entry is opened again for the steps after it
    int giro = 0;         // which person's state comes before the next letter
    const bool traccia = qEnvironmentVariableIsSet("VELMO_CENSIMENTO_TRACCIA");
    QStringList messaggi; // the message boxes the last key brought

    void trova(const QString& dove, const QString& t) {
        if (traccia)
            std::fprintf(stderr, "censimento: TROVATO %s: %s\n", qPrintable(dove), qPrintable(t));
        if (kNonServite.contains(dove)) {
            tenuti.insert(dove);
            return;
        }
        if (!trovati.contains(dove + s(": ") + t))
            trovati << dove + s(": ") + t;
    }

    // What the screen shows holds: the focus colour on the box with the keyboard alone, each box's
    // colour what it takes.
    void colori(const QString& dove) {
        if (const QString u = conformita::colori::unoSolo(); !u.isEmpty())
            trova(dove, u);
        for (const QString& d : conformita::colori::disaccordi())
            trova(dove, d);
    }

    bool batte(int tasto, Qt::KeyboardModifiers m = Qt::AltModifier) {
        ++nBattute;
        if (traccia)
            std::fprintf(stderr, "censimento: %s %s%s\n", qPrintable(QTime::currentTime().toString(s("mm:ss.zzz"))),
                         m & Qt::AltModifier ? "Alt+" : "", qPrintable(QKeySequence(tasto).toString()));
        // The server's keyboard may still be on its way back to the window (a box just closed).
        attendi([] { return conformita::tastiera_x::tastieraSu(QApplication::activeWindow()); });
        bool ok = false;
        attendi([&] { return ok = conformita::tastiera_x::batte({{tasto, m}}); });
        calma(g);
        messaggi.clear();
        for (const conformita::Messaggio& x : conformita::messaggiMostrati()) {
            messaggi << x.testo;
            if (traccia)
                std::fprintf(stderr, "censimento: messaggio %s\n", qPrintable(x.testo));
        }
        return ok;
    }

    // The window with the keyboard again where a press left it elsewhere.
    bool allaFinestra(QWidget* c) {
        QWidget* f = QApplication::focusWidget();
        if (f && conformita::lettere::cornice(f) == c && QApplication::activeWindow() == c->window())
            return true;
        c->window()->activateWindow();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(c); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        if (!attendi([c] { return QApplication::activeWindow() == c->window(); }))
            return false;
        f = QApplication::focusWidget();
        if (f && conformita::lettere::cornice(f) == c)
            return true;
        QWidget* primo = c; // a window whose controls are all grey keeps the keyboard on its frame
        for (QWidget* w = c->nextInFocusChain(); w && w != c && primo == c; w = w->nextInFocusChain())
            if (conformita::lettere::cornice(w) == c && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                primo = w;
        primo->setFocus(Qt::OtherFocusReason);
        return attendi([c] { QWidget* f = QApplication::focusWidget(); return f && conformita::lettere::cornice(f) == c; });
    }

    // A modal box or dialog shown over the window: `dentro` runs in it once it has the keyboard
    // (from the guard, inside the box's own loop), then the guard closes it as a person leaving it.
    void conModale(const std::function<void()>& mostra, const std::function<void(QWidget*)>& dentro) {
        g.accoda(Guardiano::guarda([&](QWidget* m) { dentro(m); }));
        QMetaObject::invokeMethod(qApp, mostra, Qt::QueuedConnection);
        calma(g);
    }

    // A key through the X server inside a modal box, and what the program then has in hand.
    bool batteDentro(int tasto) {
        ++nBattute;
        attendi([] { return conformita::tastiera_x::tastieraSu(QApplication::activeWindow()); });
        bool ok = false;
        attendi([&] { return ok = conformita::tastiera_x::batte({{tasto, Qt::AltModifier}}); });
        conformita::quiete();
        return ok;
    }

    // A person's state before the next letter, in turn: the main window's menu opened by a letter
    // of its own and closed; a message box shown over the window and closed; the letter pressed
    // inside a message box and inside an input dialog, which moves nothing of the window; a box
    // of the window typed into and left.
    void stato(QWidget* c, const QString& dove, int tasto) {
        if (!allaFinestra(c))
            return;
        QPointer<QWidget> cornice(c);
        QPointer<QWidget> prima = QApplication::focusWidget();
        const auto tornata = [&](const QString& cosa) {
            if (!cornice || !cornice->isVisible())
                return;
            if (prima && prima->isVisible() && prima->isEnabled() && QApplication::focusWidget() != prima &&
                !attendi([&] { return QApplication::focusWidget() == prima; }))
                trova(dove, cosa + s(": la tastiera non torna in ") + prima->objectName() + s(" ma in ") +
                                (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : s("(nessuno)")));
            colori(dove + s(" ") + cosa);
        };
        ++nStati;
        const int turno = giro++ % 5;
        if (traccia)
            std::fprintf(stderr, "censimento: stato %d, tastiera in %s\n", turno,
                         QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "-");
        switch (turno) {
        case 0: {
            // A letter of the menu bar no control of the window shows.
            app::frmMain* m = app::mainWindowIfAny();
            const auto proprie = conformita::lettere::lettere(c);
            int voce = 0;
            for (QAction* a : m ? m->menuBar()->actions() : QList<QAction*>{}) {
                const QKeySequence k = QKeySequence::mnemonic(a->text());
                if (a->isVisible() && a->isEnabled() && !k.isEmpty() && !proprie.count(k[0].key()) && !voce)
                    voce = k[0].key();
            }
            if (!voce)
                return;
            batte(voce);
            if (!menuAperto())
                return;
            if (const QString u = conformita::colori::unoSolo(); !u.isEmpty())
                trova(dove, s("col menu aperto: ") + u);
            for (int i = 0; i < 3 && menuAperto(); ++i)
                batte(Qt::Key_Escape, Qt::NoModifier);
            tornata(s("dopo il menu aperto e chiuso"));
            break;
        }
        case 1:
            conModale([] { velmo::MsgBox(s("Censimento: un messaggio sopra la finestra.")); },
                      [&](QWidget*) {
                          if (const QString u = conformita::colori::unoSolo(); !u.isEmpty())
                              trova(dove, s("con un messaggio aperto: ") + u);
                      });
            tornata(s("dopo un messaggio"));
            break;
        case 2:
        case 3: {
            // Inside a message box, inside a dialog of the toolkit: the letter is theirs.
            const bool messaggio = turno == 3;
            conModale(
                [messaggio] {
                    if (messaggio)
                        velmo::MsgBox(s("Censimento: una lettera dentro il messaggio."), dialogs::vbYesNo);
                    else
                        velmo::InputBox(s("Censimento: una lettera dentro la richiesta."));
                },
                [&](QWidget* m) {
                    QWidget* dentro = QApplication::focusWidget();
                    conformita::lettere::Sonda sonda(c);
                    batteDentro(tasto);
                    const QString qui = messaggio ? s("dentro un messaggio") : s("dentro una richiesta");
                    if (const QSet<QWidget*> p = sonda.premuti(); !p.isEmpty())
                        trova(dove, qui + s(": la lettera preme ") + conformita::lettere::nomi(p));
                    if (!m || !m->isVisible()) {
                        if (!messaggio) // a message box's own letter may answer it
                            trova(dove, qui + s(": la lettera la chiude"));
                        return;
                    }
                    if (QApplication::focusWidget() != dentro && !m->isAncestorOf(QApplication::focusWidget()))
                        trova(dove, qui + s(": la tastiera va in ") +
                                        (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : s("(nessuno)")));
                    if (const QString u = conformita::colori::unoSolo(); !u.isEmpty())
                        trova(dove, qui + s(": ") + u);
                });
            tornata(messaggio ? s("dopo una lettera in un messaggio") : s("dopo una lettera in una richiesta"));
            break;
        }
        case 4: {
            // The first box of the page that takes typing, other than the one with the keyboard:
            // clicked, a figure typed, left with Tab.
            QLineEdit* casella = nullptr;
            for (QLineEdit* e : c->findChildren<QLineEdit*>())
                if (!casella && e != prima && conformita::lettere::cornice(e) == c && e->isVisible() &&
                    conformita::colori::prendeBattuta(e) && !qobject_cast<QComboBox*>(e->parentWidget()) &&
                    QApplication::widgetAt(e->mapToGlobal(e->rect().center())) == e)
                    casella = e;
            if (!casella)
                return;
            QPointer<QLineEdit> e(casella);
            conformita::tastiera_x::clic(e->mapToGlobal(e->rect().center()));
            calma(g);
            if (!e || !e->hasFocus())
                return;
            colori(dove + s(" cliccata ") + e->objectName());
            conformita::tastiera_x::batte({{Qt::Key_1}, {Qt::Key_Tab}});
            calma(g);
            if (cornice && cornice->isVisible())
                colori(dove + s(" dopo ") + (e ? e->objectName() : s("una casella")) + s(" digitata e lasciata"));
            break;
        }
        }
    }

    // One letter of the page shown, pressed as many times as it has controls able to take it.
    void lettera(QWidget* c, const QString& pagina, int tasto) {
        const QString dove = pagina + s(" Alt+") + QKeySequence(tasto).toString();
        auto tutti = conformita::lettere::lettere(c)[tasto];
        if (tutti.empty())
            return; // gone with a page turned by an earlier letter: its own page counts it
        std::vector<Controllo> pronti = conformita::lettere::pronti(c, tasto);
        // A button's press is one per entry, whichever page shows it.
        const QString passo = pronti.size() == 1 && pronti.front().bottone
                                  ? s("bottone ") + pronti.front().mostra->objectName() + QKeySequence(tasto).toString()
                                  : dove;
        if (fatti.contains(passo))
            return;
        fatti.insert(passo);
        ++nLettere;
        QStringList chi;
        for (const Controllo& k : tutti)
            chi << conformita::lettere::descrive(k);
        const QString quali = chi.join(s(", "));
        QPointer<QWidget> finestra(c);
        stato(c, dove, tasto);
        if (riapri || !aperta(finestra))
            return;
        if (!allaFinestra(c)) {
            trova(dove, s("la finestra non ha la tastiera per il tasto"));
            return;
        }
        pronti = conformita::lettere::pronti(c, tasto);
        const QString tenuto = pronti.size() == 1 ? trattenuto(c, pronti.front()) : QString();
        conformita::lettere::Sonda sonda(c, !tenuto.isEmpty());
        const auto dopo = [&](const QString& cosa) {
            if (menuAperto()) {
                trova(dove, quali + s(": si apre il menu della finestra principale ") + cosa);
                for (int i = 0; i < 3 && menuAperto(); ++i)
                    batte(Qt::Key_Escape, Qt::NoModifier);
            }
            if (const QString u = conformita::colori::unoSolo(); !u.isEmpty())
                trova(dove, cosa + (cosa.isEmpty() ? QString() : s(": ")) + u);
            return finestra && finestra->isVisible();
        };
        if (pronti.empty()) {
            // Shown only on grey controls: the letter does nothing.
            QWidget* prima = QApplication::focusWidget();
            if (!batte(tasto)) {
                trova(dove, quali + s(": la lettera non si batte sulla tastiera"));
                return;
            }
            if (!dopo(QString())) {
                trova(dove, quali + s(": la finestra si chiude"));
                return;
            }
            if (const QSet<QWidget*> p = sonda.premuti(); !p.isEmpty())
                trova(dove, quali + s(" spenti: preme ") + conformita::lettere::nomi(p));
            if (QApplication::focusWidget() != prima)
                trova(dove, quali + s(" spenti: sposta la tastiera in ") +
                                (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : s("(nessuno)")));
            return;
        }
        if (pronti.size() == 1) {
            const Controllo k = pronti.front();
            const QString nomeBottone = k.mostra->objectName();
            const QWidget* bottone = k.mostra;
            sonda.daCapo();
            if (!batte(tasto)) {
                trova(dove, quali + s(": la lettera non si batte sulla tastiera"));
                return;
            }
            if (k.bottone) {
                // Its action runs (a question answered as a person leaving it would): the state it
                // leads to is looked at, and the entry opened again for the letters after it.
                sonda.finisce();
                const bool premuto = sonda.premuto(k.mostra) || sonda.premuto(bottone);
                QSet<QWidget*> p = sonda.premuti();
                // A box of the window refusing what it holds says so, and the key waits.
                if (!premuto && messaggi.isEmpty())
                    trova(dove, quali + s(": il pulsante non si preme"));
                p.remove(k.mostra);
                if (!p.isEmpty())
                    trova(dove, quali + s(": preme anche ") + conformita::lettere::nomi(p));
                if (tenuto.isEmpty()) {
                    ++nAzioni;
                    calma(g);
                    const QString fatto = s("dopo ") + nomeBottone;
                    dopo(fatto);
                    for (const QString& d : conformita::colori::disaccordi())
                        trova(dove, fatto + s(": ") + d);
                    if (finestra && finestra->isVisible())
                        if (const QString b = barraDeiTasti(finestra); !b.isEmpty())
                            trova(pagina + s(" ") + fatto, b);
                    raggiunto(pagina + s(" ") + fatto);
                    riapri = true;
                }
                return;
            }
            if (!dopo(QString())) {
                trova(dove, quali + s(": la finestra si chiude"));
                return;
            }
            if (k.scheda >= 0) {
                // Already in front, it stays there; sent back, it was reached all the same.
                auto* barra = static_cast<QTabBar*>(k.mostra.data());
                if (!sonda.raggiunto(k) && barra->currentIndex() != k.scheda)
                    trova(dove, quali + s(": la scheda non viene in fronte (in fronte ") + barra->tabText(barra->currentIndex()) +
                                    s(")"));
            } else if (!sonda.raggiunto(k)) {
                trova(dove, quali + s(": la tastiera non va in ") + (k.meta ? k.meta->objectName() : s("?")) + s(" ma in ") +
                                (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : s("(nessuno)")));
            }
            if (const QSet<QWidget*> p = sonda.premuti(); !p.isEmpty())
                trova(dove, quali + s(": preme anche ") + conformita::lettere::nomi(p));
            return;
        }
        // Shared: round them from the one the press before reached, the keyboard to each in
        // turn, nothing pressed.
        std::optional<std::pair<QWidget*, int>> ultimo;
        const size_t volte = pronti.size();
        for (size_t n = 0; n < volte; ++n) {
            const std::vector<Controllo> ora = conformita::lettere::pronti(c, tasto);
            if (ora.size() < 2)
                break; // a tab turned took some away
            size_t i = conformita::lettere::primo(ora);
            for (size_t j = 0; ultimo && j < ora.size(); ++j)
                if (ora[j].mostra == ultimo->first && ora[j].scheda == ultimo->second)
                    i = (j + 1) % ora.size();
            const Controllo atteso = ora[i];
            sonda.daCapo();
            if (!batte(tasto)) {
                trova(dove, quali + s(": la lettera non si batte sulla tastiera"));
                return;
            }
            const QString volta = s("alla ") + QString::number(n + 1) + s("a volta");
            if (!dopo(volta)) {
                trova(dove, quali + s(": la finestra si chiude ") + volta);
                return;
            }
            if (const QSet<QWidget*> p = sonda.premuti(); !p.isEmpty())
                trova(dove, quali + s(": lettera di più controlli, preme ") + conformita::lettere::nomi(p));
            if (!sonda.raggiunto(atteso)) {
                QWidget* f = QApplication::focusWidget();
                trova(dove, quali + s(": ") + volta + s(" la tastiera non va a ") + conformita::lettere::descrive(atteso) +
                                s(" ma in ") + (f ? f->objectName() : s("(nessuno)")));
                return;
            }
            ultimo = std::pair(atteso.mostra.data(), atteso.scheda);
        }
    }

    // The state a key's action led to (the window at work then, whichever it is), once for each
    // state met in the run: its letters that press no button, each as often as it has controls
    // able to take it; the letters of its buttons are its own entry's or its opener's.
    void raggiunto(const QString& dove) {
        QWidget* f = QApplication::focusWidget();
        const QPointer<QWidget> c = f ? conformita::lettere::cornice(f) : nullptr;
        Form* finestra = c ? formaDi(c) : nullptr;
        if (!finestra || !aperta(c) || QApplication::activeModalWidget())
            return;
        // The state as its window shows it: the keys lit and their captions, the tabs in front.
        QString firma = finestra->formName();
        for (int k = 0; k <= 11; ++k)
            if (QPushButton* b = finestra->keyButton(k); b && b->isVisible())
                firma += s("|") + b->text() + (b->isEnabled() ? s("+") : s("-"));
        for (QTabWidget* t : c->findChildren<QTabWidget*>())
            if (t->isVisible())
                firma += s("#") + QString::number(t->currentIndex());
        if (statiVisti.contains(firma))
            return;
        statiVisti.insert(firma);
        ++nRaggiunti;
        for (const auto& [tasto, controlli] : conformita::lettere::lettere(c)) {
            if (!aperta(c) || QApplication::activeModalWidget())
                return;
            std::vector<Controllo> pronti = conformita::lettere::pronti(c, tasto);
            if (pronti.empty() || (pronti.size() == 1 && pronti.front().bottone))
                continue;
            const QString qui = dove + s(" Alt+") + QKeySequence(tasto).toString();
            std::optional<std::pair<QWidget*, int>> ultimo;
            const size_t volte = pronti.size();
            conformita::lettere::Sonda sonda(c);
            for (size_t n = 0; n < volte && aperta(c); ++n) {
                pronti = conformita::lettere::pronti(c, tasto);
                if (pronti.empty())
                    break;
                size_t i = conformita::lettere::primo(pronti);
                for (size_t j = 0; ultimo && j < pronti.size(); ++j)
                    if (pronti[j].mostra == ultimo->first && pronti[j].scheda == ultimo->second)
                        i = (j + 1) % pronti.size();
                const Controllo atteso = pronti[i];
                if (!allaFinestra(c))
                    break;
                sonda.daCapo();
                if (!batte(tasto))
                    break;
                if (menuAperto()) {
                    trova(qui, s("si apre il menu della finestra principale"));
                    for (int k = 0; k < 3 && menuAperto(); ++k)
                        batte(Qt::Key_Escape, Qt::NoModifier);
                }
                if (const QSet<QWidget*> p = sonda.premuti(); !p.isEmpty())
                    trova(qui, s("preme ") + conformita::lettere::nomi(p));
                if (!aperta(c))
                    break;
                // A tab alone with the letter, in front already, stays there.
                const bool inFronte = atteso.scheda >= 0 && atteso.mostra &&
                                      static_cast<QTabBar*>(atteso.mostra.data())->currentIndex() == atteso.scheda;
                if (!sonda.raggiunto(atteso) && !(volte == 1 && inFronte))
                    trova(qui, s("alla ") + QString::number(n + 1) + s("a volta la tastiera non va a ") +
                                   conformita::lettere::descrive(atteso) + s(" ma in ") +
                                   (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : s("(nessuno)")));
                if (const QString u = conformita::colori::unoSolo(); !u.isEmpty())
                    trova(qui, u);
                ultimo = std::pair(atteso.mostra.data(), atteso.scheda);
            }
        }
    }

    // The page shown: its colours, its key bar, its letters without tabs first, then those with a
    // tab, which turn the page.
    void pagina(QWidget* c, const QString& nome) {
        const QPointer<QWidget> finestra(c);
        if (!fatti.contains(s("pagina ") + nome)) {
            fatti.insert(s("pagina ") + nome);
            ++nPagine;
            colori(nome);
            if (const QString b = barraDeiTasti(c); !b.isEmpty())
                trova(nome, b);
        }
        std::vector<int> semplici, conSchede;
        for (const auto& [tasto, controlli] : conformita::lettere::lettere(c)) {
            bool scheda = false;
            for (const Controllo& k : controlli)
                scheda = scheda || k.scheda >= 0;
            (scheda ? conSchede : semplici).push_back(tasto);
        }
        for (const std::vector<int>* l : {&semplici, &conSchede})
            for (int t : *l)
                if (!riapri && aperta(finestra))
                    lettera(c, nome, t);
    }

    // The window's pages: the one shown, then each tab of each tab widget (and of those inside
    // its pages), put in front as the gallery puts them.
    void percorre(QWidget* c, QWidget* dentro, const QString& nome, int livello = 0) {
        const QPointer<QWidget> finestra(c);
        if (livello == 0)
            pagina(c, nome);
        if (livello > 2 || riapri || !aperta(finestra))
            return;
        QList<QTabWidget*> schede;
        for (QTabWidget* t : dentro->findChildren<QTabWidget*>()) {
            QWidget* p = t->parentWidget();
            while (p && p != dentro && !qobject_cast<QTabWidget*>(p))
                p = p->parentWidget();
            if (p == dentro && t->isVisible() && conformita::lettere::cornice(t) == c)
                schede << t;
        }
        for (const QPointer<QTabWidget> t : schede) {
            if (!t)
                continue;
            const int inizio = t->currentIndex();
            for (int i = 0; t && i < t->count() && !riapri && aperta(finestra); ++i) {
                if (!t->isTabVisible(i) || !t->isTabEnabled(i))
                    continue;
                if (i != inizio) {
                    t->setCurrentIndex(i);
                    calma(g);
                    if (!t || !aperta(finestra) || t->currentIndex() != i || !t->isVisible())
                        continue; // the window's rule sends it elsewhere
                }
                QString titolo = t->tabText(i);
                titolo.remove(QLatin1Char('&'));
                const QString qui = nome + s(" [") + titolo + s("]");
                if (i != inizio)
                    pagina(c, qui);
                if (!riapri && aperta(finestra))
                    percorre(c, t->widget(i), qui, livello + 1);
            }
            if (t && t->currentIndex() != inizio && !riapri && aperta(finestra)) {
                t->setCurrentIndex(inizio);
                calma(g);
            }
        }
    }
};

// The slice of the entries this run takes, from VELMO_CENSIMENTO_PARTE "k/n" (all without it).
std::pair<int, int> parte() {
    const QStringList p = qEnvironmentVariable("VELMO_CENSIMENTO_PARTE").split(QLatin1Char('/'));
    if (p.size() == 2 && p[0].toInt() >= 1 && p[0].toInt() <= p[1].toInt())
        return {p[0].toInt() - 1, p[1].toInt()};
    return {0, 1};
}

} // namespace

TEST(CensimentoTasti, OgniLetteraDiOgniFinestra) {
    QElapsedTimer tempo;
    tempo.start();
    // What the keys' actions print is counted, not sent; what they mail is kept in a folder.
    QTemporaryDir posta;
    qputenv("VELMO_MAIL_OUTBOX", posta.path().toLocal8Bit());
    int stampe = 0;
    print::setOutputSink([&](const print::Job&, QString*) {
        ++stampe;
        return true;
    });
    Guardiano g;
    Censimento c{g};
    const auto [qui, parti] = parte();
    const std::vector<galleria::Voce>& voci = galleria::voci();
    // To look again at a few windows: VELMO_CENSIMENTO_FINESTRE="frmVenbanco,frmScuole".
    const QStringList solo = qEnvironmentVariable("VELMO_CENSIMENTO_FINESTRE").split(QLatin1Char(','), Qt::SkipEmptyParts);
    int finestre = 0, aperture = 0;
    QStringList senzaLettere;
    for (size_t i = 0; i < voci.size(); ++i) {
        const galleria::Voce& v = voci[i];
        if (int(i % size_t(parti)) != qui || (!solo.isEmpty() && !solo.contains(v.finestra)))
            continue;
        const QString nome = v.finestra + s(" ") + v.stato;
        if (c.traccia)
            std::fprintf(stderr, "censimento: voce %s\n", qPrintable(nome));
        c.fatti.clear();
        bool prima = true;
        // Opened again after each button whose action ran, for the steps after it.
        do {
            c.riapri = false;
            ++aperture;
            const QString errore = galleria::conVoce(v, [&](QWidget& w) {
                calma(g);
                QWidget* cornice_ = conformita::lettere::cornice(&w);
                if (!cornice_ || !w.isVisible()) {
                    if (prima)
                        senzaLettere << nome + s(" (non mostrata)");
                    return;
                }
                if (prima)
                    ++finestre;
                if (conformita::lettere::lettere(cornice_).empty()) {
                    if (prima) {
                        senzaLettere << nome; // nothing underlined (the main window alone: its menu bar's)
                        c.colori(nome);
                    }
                    return;
                }
                if (!c.allaFinestra(cornice_)) {
                    c.trova(nome, s("la finestra non prende la tastiera"));
                    return;
                }
                c.percorre(cornice_, &w, nome);
                g.siPerDefault = true; // closed by the gallery: its questions answered yes
            });
            prima = false;
            g.siPerDefault = true;
            for (Form* f : forms::openForms())
                f->Unload();
            calma(g);
            g.siPerDefault = false;
            EXPECT_TRUE(errore.isEmpty()) << nome.toStdString() << ": " << errore.toStdString();
            if (!errore.isEmpty())
                break;
        } while (c.riapri);
    }
    std::printf("censimento %d/%d: %d finestre (%d aperture), %d pagine, %d lettere, %d battute, %d azioni (%d stati "
                "raggiunti), %d stati di una persona, %d stampe in %.1f s\n",
                qui + 1, parti, finestre, aperture, c.nPagine, c.nLettere, c.nBattute, c.nAzioni, c.nRaggiunti, c.nStati,
                stampe, double(tempo.elapsed()) / 1000.0);
    if (!senzaLettere.isEmpty())
        std::printf("  senza lettere: %s\n", qPrintable(senzaLettere.join(s(", "))));
    for (const QString& t : c.trovati)
        std::printf("  %s\n", qPrintable(t));
    for (auto it = kNonServite.cbegin(); it != kNonServite.cend(); ++it)
        if (parti == 1 && !c.tenuti.contains(it.key()))
            std::printf("  non più vista, da togliere: %s\n", qPrintable(it.key()));
    print::setOutputSink({});
    EXPECT_EQ(c.trovati.size(), 0);
    EXPECT_GT(finestre, 0);
}
