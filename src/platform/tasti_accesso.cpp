#include "platform/tasti_accesso.h"

#include "platform/casella_numerica.h"
#include "platform/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>
#include <vector>

namespace velmo::forms::accesso {

namespace {

// A control that shows the letter: a tab is its bar and the tab's place in it.
struct Titolare {
    QWidget* mostra;      // the control showing the underlined letter
    QWidget* meta;        // where the keyboard goes when it is reached
    int scheda = -1;      // the tab, for a tab bar
    bool attivo = false;  // it can act now (a grey key, a label of a grey box cannot)
    int posto = 0;        // its place in the window's order
};

// The window at work around a control: a document frame of the main window's area, or its own
// window. The menu bar stands outside every frame.
QWidget* cornice(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p))
            return p;
    return nullptr;
}

Form* finestraDi(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* f = qobject_cast<Form*>(p))
            return f;
        if (p->isWindow())
            break;
    }
    return nullptr;
}

bool puoAvere(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The control a group gives the keyboard to: its ticked option, else its first control.
QWidget* primoDelGruppo(QGroupBox* g) {
    QWidget* primo = nullptr;
    for (QWidget* w = g->nextInFocusChain(); w && w != g; w = w->nextInFocusChain()) {
        if (!g->isAncestorOf(w))
            continue;
        if (!puoAvere(w) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto* r = qobject_cast<QRadioButton*>(w); r && r->isChecked())
            return r;
        if (!primo)
            primo = w;
    }
    return primo;
}

using Ordine = QHash<const QWidget*, int>;

// The window's order: its controls' places in its focus chain.
Ordine ordineDi(QWidget* c) {
    Ordine ordine;
    int n = 0;
    for (QWidget* w = c->nextInFocusChain(); w && w != c; w = w->nextInFocusChain())
        ordine.insert(w, ++n);
    return ordine;
}

// Every control of the window at work `c` that shows the letter of `tasto`, in the window's order.
std::vector<Titolare> titolari(QWidget* c, const QKeySequence& tasto, const Ordine& ordine) {
    std::vector<Titolare> t;
    const auto aggiunge = [&](QWidget* mostra, QWidget* meta, int scheda, bool attivo) {
        t.push_back({mostra, meta, scheda, attivo, ordine.value(meta ? meta : mostra)});
    };
    for (QWidget* w : c->findChildren<QWidget*>()) {
        if (!w->isVisible() || cornice(w) != c)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (QKeySequence::mnemonic(b->text()) == tasto)
                aggiunge(b, b, -1, b->isEnabled());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy() && QKeySequence::mnemonic(l->text()) == tasto)
                aggiunge(l, l->buddy(), -1, l->isEnabled() && puoAvere(l->buddy()));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (QKeySequence::mnemonic(g->title()) == tasto) {
                QWidget* primo = primoDelGruppo(g);
                aggiunge(g, primo, -1, g->isEnabled() && primo);
            }
        } else if (auto* b = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < b->count(); ++i)
                if (b->isTabVisible(i) && QKeySequence::mnemonic(b->tabText(i)) == tasto)
                    aggiunge(b, b, i, b->isEnabled() && b->isTabEnabled(i));
        }
    }
    std::stable_sort(t.begin(), t.end(), [](const Titolare& a, const Titolare& b) {
        return a.posto != b.posto ? a.posto < b.posto : a.scheda < b.scheda;
    });
    return t;
}

// A tab brought to the front as a click on it brings it (the windows that announce a page's
// change to their fields hear it alike).
void voltaScheda(QTabBar* b, int i) {
    if (b->currentIndex() == i)
        return;
    emit b->tabBarClicked(i);
    b->setCurrentIndex(i);
}

// The control reached holds the keyboard now.
bool raggiunto(const Titolare& t, const QWidget* fuoco) {
    if (!fuoco || !t.meta)
        return false;
    if (t.scheda >= 0)
        return fuoco == t.meta && static_cast<QTabBar*>(t.meta)->currentIndex() == t.scheda;
    return fuoco == t.meta || t.meta->isAncestorOf(fuoco) || fuoco->focusProxy() == t.meta;
}

// The one control with the letter acts as its caption says.
void agisce(const Titolare& t) {
    if (t.scheda >= 0) {
        voltaScheda(static_cast<QTabBar*>(t.meta), t.scheda);
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(t.mostra)) {
        // What the window's boxes hold is read first, as for the button's function key (a box
        // refusing it says so in a message box, which the window may not outlive).
        QPointer<QAbstractButton> premuto(b);
        if (Form* f = finestraDi(b); (!f || caselle::applicaTutte(f)) && premuto)
            premuto->animateClick();
        return;
    }
    t.meta->setFocus(Qt::ShortcutFocusReason);
}

// The control a shared letter reached last, while nothing else was typed or clicked since: a
// tab the window refused (sent back to another page, the keyboard elsewhere) was reached all the
// same, so the letter goes on from it.
struct UltimoRaggiunto {
    QPointer<QWidget> cornice;
    int tasto = 0;
    QPointer<QWidget> mostra;
    int scheda = -1;
};
UltimoRaggiunto& ultimo() {
    static UltimoRaggiunto u;
    return u;
}

// A letter shared: the keyboard to the next control with it after the one it reached last, or
// after the one that has it, pressing nothing.
void passaAlSeguente(QWidget* c, int tasto, const std::vector<Titolare>& attivi, const Ordine& ordine) {
    QWidget* fuoco = QApplication::focusWidget();
    size_t dopo = attivi.size();
    const UltimoRaggiunto& u = ultimo();
    if (u.cornice == c && u.tasto == tasto && u.mostra)
        for (size_t i = 0; i < attivi.size(); ++i)
            if (attivi[i].mostra == u.mostra && attivi[i].scheda == u.scheda)
                dopo = i;
    for (size_t i = 0; i < attivi.size() && dopo == attivi.size(); ++i)
        if (raggiunto(attivi[i], fuoco))
            dopo = i;
    size_t prossimo = 0;
    if (dopo < attivi.size()) {
        prossimo = (dopo + 1) % attivi.size();
    } else {
        // From a control without the letter: the first with it after that control, round the end.
        // On a tab bar, after the tab in front.
        const int qui = ordine.value(fuoco);
        auto* barra = qobject_cast<QTabBar*>(fuoco);
        const int scheda = barra ? barra->currentIndex() : -1;
        const auto primo = std::find_if(attivi.begin(), attivi.end(), [&](const Titolare& t) {
            return t.posto > qui || (t.posto == qui && t.scheda > scheda);
        });
        prossimo = primo == attivi.end() ? 0 : size_t(primo - attivi.begin());
    }
    const Titolare& t = attivi[prossimo];
    ultimo() = {c, tasto, t.mostra, t.scheda};
    QPointer<QWidget> meta(t.meta);
    if (t.scheda >= 0)
        voltaScheda(static_cast<QTabBar*>(t.meta), t.scheda);
    if (meta)
        meta->setFocus(Qt::ShortcutFocusReason);
}

} // namespace

bool serve(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (m != Qt::AltModifier || e->key() < Qt::Key_Exclam || e->key() > Qt::Key_ydiaeresis)
        return false;
    QWidget* fuoco = QApplication::focusWidget();
    QWidget* c = fuoco ? cornice(fuoco) : nullptr;
    // The main window's own keyboard (no document in front) and the toolkit's dialogs keep Qt's.
    auto* sub = qobject_cast<QMdiSubWindow*>(c);
    if (!c || !(finestraDi(fuoco) || (sub && qobject_cast<Form*>(sub->widget()))))
        return false;
    const Ordine ordine = ordineDi(c);
    const std::vector<Titolare> tutti = titolari(c, QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(e->key()))), ordine);
    if (tutti.empty())
        return false;
    std::vector<Titolare> attivi;
    std::copy_if(tutti.begin(), tutti.end(), std::back_inserter(attivi), [](const Titolare& t) { return t.attivo; });
    // Shown only on grey controls, the letter does nothing, as their keys do.
    if (attivi.size() == 1) {
        ultimo() = {};
        agisce(attivi.front());
    } else if (attivi.size() > 1) {
        passaAlSeguente(c, e->key(), attivi, ordine);
    }
    return true;
}

void battuta(const QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        // Alt pressed again, or the letter's own key after its shortcut override, goes on.
        if (k->key() == Qt::Key_Alt || k->key() == Qt::Key_AltGr || k->key() == Qt::Key_Shift ||
            ((k->modifiers() & Qt::AltModifier) && !(k->modifiers() & Qt::ControlModifier)))
            return;
    } else if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) {
        return;
    }
    ultimo() = {};
}

} // namespace velmo::forms::accesso
