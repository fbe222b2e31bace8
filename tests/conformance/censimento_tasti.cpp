// The census of the access keys: every window the gallery opens (every registered window, its
// states and the dialogs its keys open), each of its tabs, on a desktop with a window manager
// (con_gestore.sh). The letters come from the windows themselves: every button, check box, radio,
// label with its box, group and tab showing a "&". Each is pressed as Alt and the letter through
// the X server:
// - shown on one control able to take it: a button is pressed, a label's box or a group's first
//   control gets the keyboard, a tab comes to the front;
// - shown on two or more: each press takes the keyboard to the next of them after the one that
//   has it, in the window's tab order, round the end, and presses nothing;
// - shown only on grey controls: nothing happens;
// and none opens the main window's menu. A key bar shown shows its keys' letters. A button's press
// is seen without its action running: the window's buttons say nothing of their clicks while the
// census presses (their signals held) and one pressed is seen down as it paints.
//
// A letter the rule cannot serve is in `kNonServite` with the design's own words for it. The run is
// cut in slices (VELMO_CENSIMENTO_PARTE "k/n"), each a ctest entry.
#include "galleria.h"
#include "guardiano.h"
#include "tastiera_x.h"

#include "app/frmMain.h"
#include "platform/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace velmo;
using conformita::attendi;
using conformita::calma;
using conformita::Guardiano;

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

struct Controllo {
    QPointer<QWidget> mostra; // what shows the letter (a tab: its bar)
    QPointer<QWidget> meta;   // what takes the keyboard when it is reached
    int scheda = -1;
    QString testo;
    bool pronto = false;      // able to take the key now
    bool bottone = false;
};

QString descrive(const Controllo& c) {
    return (c.mostra ? c.mostra->objectName() : s("?")) + s(" \"") + c.testo + s("\"");
}

// The window at work around a control: its frame in the main window's area, or its own window.
QWidget* cornice(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p))
            return p;
    return nullptr;
}

bool puo(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The tab order of the window: each control's place in it.
QHash<const QWidget*, int> ordine(QWidget* w) {
    QHash<const QWidget*, int> o;
    QWidget* t = w->window();
    int n = 0;
    for (QWidget* p = t->nextInFocusChain(); p && p != t; p = p->nextInFocusChain())
        o.insert(p, ++n);
    return o;
}

// Every letter the window shows underlined, with the controls that show it.
std::map<int, std::vector<Controllo>> lettere(QWidget* c) {
    std::map<int, std::vector<Controllo>> l;
    const auto aggiunge = [&](const QString& testo, Controllo k) {
        const QKeySequence m = QKeySequence::mnemonic(testo);
        if (m.isEmpty())
            return;
        k.testo = testo;
        l[m[0].key()].push_back(k);
    };
    for (QWidget* w : c->findChildren<QWidget*>()) {
        if (!w->isVisible() || cornice(w) != c)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            aggiunge(b->text(), {b, b, -1, {}, b->isEnabled(), true});
        } else if (auto* e = qobject_cast<QLabel*>(w); e && e->buddy()) {
            aggiunge(e->text(), {e, e->buddy(), -1, {}, e->isEnabled() && puo(e->buddy()), false});
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QWidget* primo = nullptr;
            for (QWidget* p = g->nextInFocusChain(); p && p != g && !primo; p = p->nextInFocusChain())
                if (g->isAncestorOf(p) && puo(p) && (p->focusPolicy() & Qt::TabFocus))
                    primo = p;
            for (QRadioButton* r : g->findChildren<QRadioButton*>())
                if (puo(r) && r->isChecked())
                    primo = r;
            aggiunge(g->title(), {g, primo, -1, {}, g->isEnabled() && primo, false});
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    aggiunge(t->tabText(i), {t, t, i, {}, t->isEnabled() && t->isTabEnabled(i), false});
        }
    }
    return l;
}

// The control that has the keyboard is `c`'s.
bool ha(const Controllo& c) {
    QWidget* f = QApplication::focusWidget();
    if (!f || !c.meta)
        return false;
    if (c.scheda >= 0)
        return f == c.meta && static_cast<QTabBar*>(c.meta.data())->currentIndex() == c.scheda;
    return f == c.meta || c.meta->isAncestorOf(f) || f->focusProxy() == c.meta;
}

// The one a shared letter reaches next: after the control with the keyboard in the tab order (on a
// tab bar, after the tab in front), round the end.
size_t seguente(const std::vector<Controllo>& pronti) {
    const QHash<const QWidget*, int> o = ordine(pronti.front().mostra);
    QWidget* f = QApplication::focusWidget();
    for (size_t i = 0; i < pronti.size(); ++i)
        if (ha(pronti[i]))
            return (i + 1) % pronti.size();
    const auto posto = [&](const Controllo& c) { return std::pair(o.value(c.meta), c.scheda); };
    auto* barra = qobject_cast<QTabBar*>(f);
    const std::pair qui(o.value(f), barra ? barra->currentIndex() : -1);
    size_t primo = pronti.size();
    for (size_t i = 0; i < pronti.size(); ++i)
        if (posto(pronti[i]) > qui && (primo == pronti.size() || posto(pronti[i]) < posto(pronti[primo])))
            primo = i;
    if (primo < pronti.size())
        return primo;
    size_t minimo = 0;
    for (size_t i = 1; i < pronti.size(); ++i)
        if (posto(pronti[i]) < posto(pronti[minimo]))
            minimo = i;
    return minimo;
}

bool menuAperto() {
    app::frmMain* m = app::mainWindowIfAny();
    return QApplication::activePopupWidget() || (m && m->menuBar()->activeAction());
}

// While it lives the window's buttons say nothing of their clicks (a press that closes, discards or
// writes runs nothing) and each press is seen as the button paints down; a check box or a radio
// pressed is put back.
// The controls the keyboard entered and the tabs brought to the front are seen too, whatever the
// window's own rule does next (a price box entered before its article sends it to the code).
class Sonda : public QObject {
public:
    explicit Sonda(QWidget* c) {
        for (QAbstractButton* b : c->findChildren<QAbstractButton*>()) {
            bottoni_.push_back({b, b->isChecked()});
            miei_.insert(b);
            b->blockSignals(true);
            b->installEventFilter(this);
        }
        for (QTabBar* t : c->findChildren<QTabBar*>())
            connect(t, &QTabBar::currentChanged, this, [this, t](int i) { voltate_.insert({t, i}); });
        qApp->installEventFilter(this);
    }
    ~Sonda() override {
        qApp->removeEventFilter(this);
        finisce();
        for (const auto& [b, spuntato] : bottoni_)
            if (b) {
                if (b->isCheckable())
                    b->setChecked(spuntato);
                b->removeEventFilter(this);
                b->blockSignals(false);
            }
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && miei_.contains(o))
            if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->isDown() && !giu_.contains(b))
                giu_ << b;
        if (e->type() == QEvent::FocusIn && o->isWidgetType() && !entrati_.contains(static_cast<QWidget*>(o)))
            entrati_ << static_cast<QWidget*>(o);
        return false;
    }
    // `c` reached since the last call: it has the keyboard, or the keyboard entered it, or its tab
    // came to the front.
    bool raggiunto(const Controllo& c) const {
        if (ha(c))
            return true;
        if (c.scheda >= 0)
            return voltate_.contains({c.mostra.data(), c.scheda});
        for (const QPointer<QWidget>& w : entrati_)
            if (w && c.meta && (w == c.meta || c.meta->isAncestorOf(w)))
                return true;
        return false;
    }
    void daCapo() {
        entrati_.clear();
        voltate_.clear();
    }
    // Every press under way ended.
    bool finisce() {
        return attendi([this] {
            for (const auto& [b, _] : bottoni_)
                if (b && b->isDown())
                    return false;
            return true;
        });
    }
    // The buttons seen pressed since the last call.
    QSet<QWidget*> premuti() {
        finisce();
        QSet<QWidget*> p;
        for (const QPointer<QAbstractButton>& b : std::exchange(giu_, {}))
            if (b)
                p.insert(b);
        return p;
    }

private:
    std::vector<std::pair<QPointer<QAbstractButton>, bool>> bottoni_;
    QSet<QObject*> miei_; // the window's buttons (a message box's, pressed by the guard, are not)
    QList<QPointer<QAbstractButton>> giu_;
    // A control that took the keyboard may be gone by the time it is asked about.
    QList<QPointer<QWidget>> entrati_;
    QSet<std::pair<QWidget*, int>> voltate_;
};

QString nomi(const QSet<QWidget*>& w) {
    QStringList n;
    for (QWidget* p : w)
        n << (p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) + s(" in ") +
                                              (p->parentWidget() ? p->parentWidget()->objectName() : QString())
                                        : p->objectName());
    n.sort();
    return n.join(s(", "));
}

struct Censimento {
    Guardiano& g;
    QStringList trovati;
    QSet<QString> tenuti; // the kept letters met
    int nLettere = 0, nPagine = 0, nBattute = 0;

    void trova(const QString& dove, const QString& t) {
        if (kNonServite.contains(dove)) {
            tenuti.insert(dove);
            return;
        }
        trovati << dove + s(": ") + t;
    }

    bool batte(int tasto) {
        ++nBattute;
        const bool ok = conformita::tastiera_x::batte({{tasto, Qt::AltModifier}});
        calma(g);
        return ok;
    }

    // The window with the keyboard again where a press left it elsewhere.
    bool allaFinestra(QWidget* c) {
        QWidget* f = QApplication::focusWidget();
        if (f && cornice(f) == c && QApplication::activeWindow() == c->window())
            return true;
        c->window()->activateWindow();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(c); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        if (!attendi([c] { return QApplication::activeWindow() == c->window(); }, 5000))
            return false;
        f = QApplication::focusWidget();
        if (f && cornice(f) == c)
            return true;
        QWidget* primo = c; // a window whose controls are all grey keeps the keyboard on its frame
        for (QWidget* w = c->nextInFocusChain(); w && w != c && primo == c; w = w->nextInFocusChain())
            if (cornice(w) == c && puo(w) && (w->focusPolicy() & Qt::TabFocus))
                primo = w;
        primo->setFocus(Qt::OtherFocusReason);
        return attendi([c] { QWidget* f = QApplication::focusWidget(); return f && cornice(f) == c; }, 5000);
    }

    // One letter of the page shown, pressed as many times as it has controls able to take it.
    void lettera(QWidget* c, const QString& pagina, int tasto) {
        const QString dove = pagina + s(" Alt+") + QKeySequence(tasto).toString();
        auto tutti = lettere(c)[tasto];
        if (tutti.empty())
            return; // gone with a page turned by an earlier letter: its own page counts it
        ++nLettere;
        std::vector<Controllo> pronti;
        for (const Controllo& k : tutti)
            if (k.pronto)
                pronti.push_back(k);
        QStringList chi;
        for (const Controllo& k : tutti)
            chi << descrive(k);
        const QString quali = chi.join(s(", "));
        if (!allaFinestra(c)) {
            trova(dove, s("la finestra non ha la tastiera per il tasto"));
            return;
        }
        QPointer<QWidget> finestra(c);
        Sonda sonda(c);
        const auto dopo = [&](const QString& cosa) {
            if (!finestra || !finestra->isVisible()) {
                trova(dove, quali + s(": la finestra si chiude"));
                return false;
            }
            if (menuAperto()) {
                trova(dove, quali + s(": si apre il menu della finestra principale ") + cosa);
                for (int i = 0; i < 3 && menuAperto(); ++i) {
                    conformita::tastiera_x::batte({{Qt::Key_Escape}});
                    calma(g);
                }
            }
            return true;
        };
        if (pronti.empty()) {
            // Shown only on grey controls: the letter does nothing.
            QWidget* prima = QApplication::focusWidget();
            if (!batte(tasto)) {
                trova(dove, quali + s(": la lettera non si batte sulla tastiera"));
                return;
            }
            if (!dopo(QString()))
                return;
            if (const QSet<QWidget*> p = sonda.premuti(); !p.isEmpty())
                trova(dove, quali + s(" spenti: preme ") + nomi(p));
            if (QApplication::focusWidget() != prima)
                trova(dove, quali + s(" spenti: sposta la tastiera in ") + QApplication::focusWidget()->objectName());
            return;
        }
        if (pronti.size() == 1) {
            const Controllo& k = pronti.front();
            sonda.daCapo();
            if (!batte(tasto)) {
                trova(dove, quali + s(": la lettera non si batte sulla tastiera"));
                return;
            }
            if (!dopo(QString()))
                return;
            QSet<QWidget*> p = sonda.premuti();
            if (k.bottone) {
                if (!p.contains(k.mostra))
                    trova(dove, quali + s(": il pulsante non si preme"));
                p.remove(k.mostra);
            } else if (k.scheda >= 0) {
                // Already in front, it stays there.
                auto* barra = static_cast<QTabBar*>(k.mostra.data());
                if (!sonda.raggiunto(k) && barra->currentIndex() != k.scheda)
                    trova(dove, quali + s(": la scheda non viene in fronte (in fronte ") + barra->tabText(barra->currentIndex()) +
                                    s(")"));
            } else if (!sonda.raggiunto(k)) {
                trova(dove, quali + s(": la tastiera non va in ") + (k.meta ? k.meta->objectName() : s("?")) + s(" ma in ") +
                                (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : s("(nessuno)")));
            }
            if (!p.isEmpty())
                trova(dove, quali + s(": preme anche ") + nomi(p));
            return;
        }
        // Shared: round them, the keyboard to each in turn, nothing pressed.
        for (size_t giro = 0; giro < pronti.size(); ++giro) {
            std::vector<Controllo> ora;
            for (const Controllo& k : lettere(c)[tasto])
                if (k.pronto)
                    ora.push_back(k);
            if (ora.size() < 2)
                break; // a tab turned took some away
            const Controllo atteso = ora[seguente(ora)];
            sonda.daCapo();
            if (!batte(tasto)) {
                trova(dove, quali + s(": la lettera non si batte sulla tastiera"));
                return;
            }
            if (!dopo(QString::number(giro + 1) + s("a volta")))
                return;
            if (const QSet<QWidget*> p = sonda.premuti(); !p.isEmpty())
                trova(dove, quali + s(": lettera di più controlli, preme ") + nomi(p));
            if (!sonda.raggiunto(atteso)) {
                QWidget* f = QApplication::focusWidget();
                trova(dove, quali + s(": alla ") + QString::number(giro + 1) + s("a volta la tastiera non va a ") + descrive(atteso) +
                                s(" ma in ") + (f ? f->objectName() : s("(nessuno)")));
                return;
            }
        }
    }

    // The page shown: its letters without tabs first, then those with a tab, which turn the page.
    void pagina(QWidget* c, const QString& nome) {
        ++nPagine;
        // A key bar shows its keys' letters ("captions carry the access key"): one without a
        // single letter underlined is a bar whose keys Alt cannot reach.
        auto* sub = qobject_cast<QMdiSubWindow*>(c);
        if (Form* f = qobject_cast<Form*>(sub ? sub->widget() : c)) {
            QStringList mostrati;
            bool lettera = false;
            for (int k = 0; k <= 11; ++k)
                if (QPushButton* b = f->keyButton(k); b && b->isVisible()) {
                    mostrati << b->text();
                    lettera = lettera || !QKeySequence::mnemonic(b->text()).isEmpty();
                }
            if (!mostrati.isEmpty() && !lettera)
                trova(nome, s("la barra dei tasti non mostra nessuna lettera: ") + mostrati.join(s(" | ")));
        }
        std::vector<int> semplici, conSchede;
        for (const auto& [tasto, controlli] : lettere(c)) {
            bool scheda = false;
            for (const Controllo& k : controlli)
                scheda = scheda || k.scheda >= 0;
            (scheda ? conSchede : semplici).push_back(tasto);
        }
        for (int t : semplici)
            if (c->isVisible())
                lettera(c, nome, t);
        for (int t : conSchede)
            if (c->isVisible())
                lettera(c, nome, t);
    }

    // The window's pages: the one shown, then each tab of each tab widget (and of those inside
    // its pages), put in front as the gallery puts them.
    void percorre(QWidget* c, QWidget* dentro, const QString& nome, int livello = 0) {
        if (livello == 0)
            pagina(c, nome);
        if (livello > 2)
            return;
        QList<QTabWidget*> schede;
        for (QTabWidget* t : dentro->findChildren<QTabWidget*>()) {
            QWidget* p = t->parentWidget();
            while (p && p != dentro && !qobject_cast<QTabWidget*>(p))
                p = p->parentWidget();
            if (p == dentro && t->isVisible() && cornice(t) == c)
                schede << t;
        }
        for (const QPointer<QTabWidget> t : schede) {
            if (!t)
                continue;
            const int inizio = t->currentIndex();
            for (int i = 0; i < t->count() && t && c->isVisible(); ++i) {
                if (!t->isTabVisible(i) || !t->isTabEnabled(i))
                    continue;
                if (i != inizio) {
                    t->setCurrentIndex(i);
                    calma(g);
                    if (!t || t->currentIndex() != i || !t->isVisible())
                        continue; // the window's rule sends it elsewhere
                }
                QString titolo = t->tabText(i);
                titolo.remove(QLatin1Char('&'));
                const QString qui = nome + s(" [") + titolo + s("]");
                if (i != inizio)
                    pagina(c, qui);
                percorre(c, t->widget(i), qui, livello + 1);
            }
            if (t && t->currentIndex() != inizio && c->isVisible()) {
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
    Guardiano g;
    Censimento c{g};
    const auto [qui, parti] = parte();
    const std::vector<galleria::Voce>& voci = galleria::voci();
    // To look again at a few windows: VELMO_CENSIMENTO_FINESTRE="frmVenbanco,frmScuole".
    const QStringList solo = qEnvironmentVariable("VELMO_CENSIMENTO_FINESTRE").split(QLatin1Char(','), Qt::SkipEmptyParts);
    int finestre = 0;
    QStringList senzaLettere;
    for (size_t i = 0; i < voci.size(); ++i) {
        const galleria::Voce& v = voci[i];
        if (int(i % size_t(parti)) != qui || (!solo.isEmpty() && !solo.contains(v.finestra)))
            continue;
        const QString nome = v.finestra + s(" ") + v.stato;
        const QString errore = galleria::conVoce(v, [&](QWidget& w) {
            calma(g);
            QWidget* cornice_ = cornice(&w);
            if (!cornice_ || !w.isVisible()) {
                senzaLettere << nome + s(" (non mostrata)");
                return;
            }
            ++finestre;
            if (lettere(cornice_).empty()) {
                senzaLettere << nome; // nothing underlined (the main window alone: its menu bar's)
                return;
            }
            if (!c.allaFinestra(cornice_)) {
                c.trova(nome, s("la finestra non prende la tastiera"));
                return;
            }
            c.percorre(cornice_, &w, nome);
            g.siPerDefault = true; // closed by the gallery: its questions answered yes
        });
        g.siPerDefault = true;
        for (Form* f : forms::openForms())
            f->Unload();
        calma(g);
        g.siPerDefault = false;
        EXPECT_TRUE(errore.isEmpty()) << nome.toStdString() << ": " << errore.toStdString();
    }
    std::printf("censimento %d/%d: %d finestre, %d pagine, %d lettere, %d battute in %.1f s\n", qui + 1, parti, finestre,
                c.nPagine, c.nLettere, c.nBattute, double(tempo.elapsed()) / 1000.0);
    if (!senzaLettere.isEmpty())
        std::printf("  senza lettere: %s\n", qPrintable(senzaLettere.join(s(", "))));
    for (const QString& t : c.trovati)
        std::printf("  %s\n", qPrintable(t));
    for (auto it = kNonServite.cbegin(); it != kNonServite.cend(); ++it)
        if (parti == 1 && !c.tenuti.contains(it.key()))
            std::printf("  non più vista, da togliere: %s\n", qPrintable(it.key()));
    EXPECT_EQ(c.trovati.size(), 0);
    EXPECT_GT(finestre, 0);
}
