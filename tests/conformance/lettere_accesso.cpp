/*
 * Maps the Alt+letter captions of a window to the controls they lead to, and records what a press
 * did. `lettere` gathers the controls by key and sorts them by place in the focus chain; `primo`
 * uses the same places to tell which of several ready controls comes next after the focus. `Sonda`
 * listens to the window through signals and event filters while it lives. Its `raggiunto` asks
 * `ha` about the focus now, then falls back on what was recorded since `daCapo`.
 */
#include "lettere_accesso.h"

#include "guardiano.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>

namespace conformita::lettere {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

bool puo(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The window's order: each control's place in its focus chain.
QHash<const QWidget*, int> ordine(QWidget* c) {
    QHash<const QWidget*, int> o;
    int n = 0;
    // The chain is a ring, so the walk ends on coming back to `c`. Numbers start at 1, which
    // leaves 0 for `c` itself, a null pointer or a widget outside the chain.
    for (QWidget* p = c->nextInFocusChain(); p && p != c; p = p->nextInFocusChain())
        o.insert(p, ++n);
    return o;
}

} // namespace

QString descrive(const Controllo& c) { return (c.mostra ? c.mostra->objectName() : s("?")) + s(" \"") + c.testo + s("\""); }

QWidget* cornice(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p))
            return p;
    return nullptr;
}

std::map<int, std::vector<Controllo>> lettere(QWidget* c) {
    std::map<int, std::vector<Controllo>> l;
    const QHash<const QWidget*, int> o = ordine(c);
    const auto aggiunge = [&](const QString& testo, Controllo k) {
        const QKeySequence m = QKeySequence::mnemonic(testo);
        if (m.isEmpty())
            return;
        k.testo = testo;
        // A label sorts at its buddy's place; a group with nothing to focus has no `meta` and
        // sorts at its own.
        k.posto = o.value(k.meta ? k.meta.data() : k.mostra.data());
        // Filed under the bare key: "&Salva" gives Alt+S and lands under Qt::Key_S.
        l[m[0].key()].push_back(k);
    };
    for (QWidget* w : c->findChildren<QWidget*>()) {
        // Drops widgets of a nested window or subwindow. `c` must itself be what `cornice`
        // returns, or nothing matches.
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
            // A checked radio button replaces the first Tab stop found above.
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
    for (auto& [k, v] : l)
        std::stable_sort(v.begin(), v.end(), [](const Controllo& a, const Controllo& b) {
            // Tabs of one bar share its place, so the index separates them: (5,0) comes before
            // (5,2).
            return a.posto != b.posto ? a.posto < b.posto : a.scheda < b.scheda;
        });
    return l;
}

std::vector<Controllo> pronti(QWidget* c, int tasto) {
    std::vector<Controllo> p;
    for (const Controllo& k : lettere(c)[tasto])
        if (k.pronto)
            p.push_back(k);
    return p;
}

bool ha(const Controllo& c) {
    QWidget* f = QApplication::focusWidget();
    if (!f || !c.meta)
        return false;
    // The cast relies on `lettere` setting `scheda` to 0 or more for tab bars alone.
    if (c.scheda >= 0)
        return f == c.meta && static_cast<QTabBar*>(c.meta.data())->currentIndex() == c.scheda;
    return f == c.meta || c.meta->isAncestorOf(f) || f->focusProxy() == c.meta;
}

// With three ready and the last focused, (2 + 1) % 3 gives 0. An empty list also gives 0, so check
// for it before indexing.
size_t primo(const std::vector<Controllo>& pronti) {
    for (size_t i = 0; i < pronti.size(); ++i)
        if (ha(pronti[i]))
            return (i + 1) % pronti.size();
    if (pronti.empty())
        return 0;
    QWidget* f = QApplication::focusWidget();
    const QHash<const QWidget*, int> o = ordine(cornice(pronti.front().mostra));
    auto* barra = qobject_cast<QTabBar*>(f);
    // With the focus on a bar at place 5 and tab 1 in front, `qui` is (5,1): tab 2 at (5,2)
    // qualifies, a button at place 4 does not. No focus gives (0,-1).
    const std::pair qui(o.value(f), barra ? barra->currentIndex() : -1);
    for (size_t i = 0; i < pronti.size(); ++i)
        if (std::pair(pronti[i].posto, pronti[i].scheda) > qui)
            return i;
    return 0;
}

Sonda::Sonda(QWidget* c, bool trattieni) : trattieni_(trattieni) {
    for (QAbstractButton* b : c->findChildren<QAbstractButton*>()) {
        bottoni_.push_back({b, b->isChecked()});
        miei_.insert(b);
        // Blocked buttons emit no `pressed`, so their presses are noticed in `eventFilter` by the
        // paint that draws them down.
        if (trattieni_)
            b->blockSignals(true);
        else
            connect(b, &QAbstractButton::pressed, this, [this, b] {
                visti_.insert(b);
                if (!giu_.contains(b))
                    giu_ << b;
            });
        b->installEventFilter(this);
    }
    for (QTabBar* t : c->findChildren<QTabBar*>())
        connect(t, &QTabBar::currentChanged, this, [this, t](int i) { voltate_.insert({t, i}); });
    // Needed for FocusIn on widgets that are not buttons. A button's events now pass the filter
    // twice, which the `contains` checks there absorb.
    qApp->installEventFilter(this);
}

Sonda::~Sonda() {
    qApp->removeEventFilter(this);
    // Waits while signals are still blocked, so a click under way ends without running its action.
    finisce();
    for (const auto& [b, spuntato] : bottoni_)
        if (b) {
            // The check mark goes back before signals are unblocked, so restoring it emits no
            // `toggled`.
            if (trattieni_ && b->isCheckable())
                b->setChecked(spuntato);
            b->removeEventFilter(this);
            if (trattieni_)
                b->blockSignals(false);
        }
}

bool Sonda::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint && miei_.contains(o))
        if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->isDown() && !giu_.contains(b)) {
            visti_.insert(b);
            giu_ << b;
        }
    if (e->type() == QEvent::FocusIn && o->isWidgetType() && !entrati_.contains(static_cast<QWidget*>(o)))
        entrati_ << static_cast<QWidget*>(o);
    // Events are observed and passed on, so the window reacts as usual.
    return false;
}

bool Sonda::raggiunto(const Controllo& c) const {
    if (ha(c))
        return true;
    // A tab counts even if the window has since turned to another page.
    if (c.scheda >= 0)
        return voltate_.contains({c.mostra.data(), c.scheda});
    for (const QPointer<QWidget>& w : entrati_)
        if (w && c.meta && (w == c.meta || c.meta->isAncestorOf(w)))
            return true;
    return false;
}

// Presses are kept: `premuti` is what clears them.
void Sonda::daCapo() {
    entrati_.clear();
    voltate_.clear();
}

bool Sonda::finisce() {
    return attendi([this] {
        // A button deleted meanwhile counts as released.
        for (const auto& [b, _] : bottoni_)
            if (b && b->isDown())
                return false;
        return true;
    });
}

QSet<QWidget*> Sonda::premuti() {
    // A button still down could be painted again after the lists are cleared and be counted as a
    // second press.
    finisce();
    // This also resets `premuto`, so ask that first about a button deleted by its own action.
    visti_.clear();
    QSet<QWidget*> p;
    for (const QPointer<QAbstractButton>& b : std::exchange(giu_, {}))
        if (b)
            p.insert(b);
    return p;
}

QString nomi(const QSet<QWidget*>& w) {
    QStringList n;
    for (QWidget* p : w)
        n << (p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) + s(" in ") +
                                              (p->parentWidget() ? p->parentWidget()->objectName() : QString())
                                        : p->objectName());
    // A QSet has no fixed order; sorting keeps the text the same between runs.
    n.sort();
    return n.join(s(", "));
}

} // namespace conformita::lettere
