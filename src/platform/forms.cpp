/*
 * Takes a window from loading to unloading and decides who acts on a key pressed in it. Load,
 * Show, Activate and Unload share the flags loaded_, modal_ and unloading_ and run the subclass
 * hooks between their changes. A key passes through routeKey's ordered stages and, when none takes
 * it, reaches dispatchKey, which clicks a key button or moves the focus. Windows and free
 * functions meet in one process-wide registry of factories, single instances and the active
 * window; the constructor enters a window there and the destructor takes it out.
 */
#include "platform/forms.h"

#include "platform/casella_numerica.h"
#include "platform/dialogs.h"
#include "platform/instradamento.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTextEdit>

namespace velmo {

namespace {

// State shared by all windows, keyed by lower-cased name where a name is the key. An entry does
// not keep its window alive: QPointer values turn null when it dies, while the raw pointers in all
// and the keys of campi rely on the destructor removing them.
struct Registry {
    QHash<QString, forms::Factory> factories;
    QHash<QString, QString> names;
    QHash<QString, QPointer<Form>> instances;
    QSet<Form*> all;
    QPointer<Form> active;
    std::function<void(Form&)> modelessHost;
    QHash<Form*, QPointer<QWidget>> campi; // the field each window entered last
};

Registry& reg() {
    static Registry r;
    return r;
}

QString key(const QString& name) { return name.toLower(); }

} // namespace

// --- Form -----------------------------------------------------------------------------------

Form::Form(const QString& name, QWidget* parent) : QWidget(parent), name_(name) {
    setObjectName(name);
    forms::instradamento::ensureKeyRouter();
    reg().all.insert(this);
}

Form::~Form() {
    // The children outlive this part of the window: their destruction must not reach the map.
    for (auto& [control, handler] : keyHandlers_)
        disconnect(control, &QObject::destroyed, this, nullptr);
    keyHandlers_.clear();
    forms::forget(this);
    reg().all.remove(this);
}

void Form::Load() {
    if (loaded_)
        return;
    // Set before the hook runs, so a Load reached from inside Form_Load returns at once and an
    // Unload called there finds a loaded window.
    loaded_ = true;
    // An editable list shows its entry from the start whenever it is not being typed in.
    for (QComboBox* c : findChildren<QComboBox*>())
        if (c->isEditable() && c->lineEdit())
            forms::mostraDallInizio(c->lineEdit());
    Form_Load();
}

void Form::Show(bool modal) {
    Load();
    if (!loaded_)
        return; // Form_Load unloaded it
    placeBeforeShowing();
    if (!modal) {
        if (accanto_)
            setAttribute(Qt::WA_ShowWithoutActivating);
        if (reg().modelessHost && !parentWidget()) {
            reg().modelessHost(*this);
        } else {
            if (QWidget* frame = parentWidget(); frame && frame->windowType() == Qt::SubWindow) {
                if (accanto_)
                    frame->setAttribute(Qt::WA_ShowWithoutActivating);
                // Inside an MDI area the frame is a widget of its own, which Unload hides too;
                // showing the form alone would leave it out of sight.
                frame->show();
            }
            const bool wasVisible = isVisible();
            show();
            if (wasVisible && !accanto_)
                raise(); // a window just shown is in front already
        }
        if (!accanto_)
            Activate();
        return;
    }
    if (modal_)
        return; // already running modally
    QPointer<Form> previous = forms::activeForm();
    // The modal run executes the window's own code, which may delete it; self tells whether modal_
    // can still be written, also when an exception passes through.
    QPointer<Form> self(this);
    modal_ = true;
    try {
        dialogs::provider().runModal(*this);
    } catch (...) {
        if (self)
            modal_ = false;
        throw;
    }
    if (!self)
        return;
    modal_ = false;
    if (previous && previous != this && previous->isLoaded() && previous->isVisible()) {
        previous->Activate();
        QWidget* fuoco = previous->window()->focusWidget();
        // Read after Activate, because Form_Activate may have placed the focus itself. True when
        // the focus is nowhere, outside previous, or on a disabled or hidden control. The call
        // queued below is dropped if previous is destroyed first.
        const bool perso = !fuoco || !previous->isAncestorOf(fuoco) || !fuoco->isEnabled() || !fuoco->isVisible();
        QMetaObject::invokeMethod(previous, [previous, perso] { forms::instradamento::riportaAlCampo(previous, perso); }, Qt::QueuedConnection);
    }
}

void Form::placeBeforeShowing() {
    if (isWindow()) {
        if (isVisible())
            return;
        // A window never sized takes the size its layout asks for, as Qt would on showing it.
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        else if (layout()) // a saved size never squeezes the window below what its controls need
            resize(size().expandedTo(minimumSizeHint()));
        // Before its first showing a window has no measured frame: one of 400 by 300 reports just
        // that, and the allowance raises it to 408 by 334. A frame already larger keeps its own
        // measure.
        forms::place(*this, forms::openingArea(frameGeometry().size().expandedTo(size() + QSize(8, 34))),
                     testAttribute(Qt::WA_Moved));
        return;
    }
    // A document frame inside the main window, shown again: back inside the area it lives in.
    QWidget* frame = parentWidget();
    if (frame && frame->windowType() == Qt::SubWindow && !frame->isVisible() && frame->parentWidget())
        forms::place(*frame, frame->parentWidget()->rect(), true);
}

void Form::Hide() { hide(); }

void Form::Activate() {
    auto& r = reg();
    if (r.active == this)
        return;
    r.active = this;
    Form_Activate();
}

bool Form::Unload(UnloadMode mode) {
    // A window not loaded, or already inside its own Form_Unload, counts as unloaded, so an Unload
    // issued from that hook succeeds without running it twice.
    if (!loaded_ || unloading_)
        return true;
    if (Form_QueryUnload(mode))
        return false;
    unloading_ = true;
    QPointer<Form> self(this);
    try {
        Form_Unload();
    } catch (...) {
        if (self)
            unloading_ = false;
        throw;
    }
    if (!self)
        return true;
    loaded_ = false;
    if (reg().active == this)
        reg().active = nullptr;
    hide();
    if (QWidget* frame = parentWidget(); frame && frame->windowType() == Qt::SubWindow) {
        frame->hide();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(frame))
            forms::instradamento::tornaAlDocumentoSotto(sub);
    }
    unloading_ = false;
    // Deferred to the event loop, since the code that asked for the unload may belong to this
    // window and still be on the stack.
    if (deleteOnUnload_)
        deleteLater();
    return true;
}

FunctionKeyBar* Form::keyBar() {
    if (!bar_)
        bar_ = new FunctionKeyBar(this);
    return bar_;
}

QPushButton* Form::keyButton(int key) const {
    if (key < 0 || key > 11)
        return nullptr;
    if (bar_)
        return bar_->button(key);
    return findChild<QPushButton*>(key == 0 ? QStringLiteral("CMDESC") : QStringLiteral("CMDF%1").arg(key));
}

bool Form::pressKey(int key) {
    QPushButton* b = keyButton(key);
    if (!b || !b->isEnabled() || !b->isVisibleTo(this))
        return false;
    b->click();
    return true;
}

void Form::onKeyDown(QWidget* control, std::function<bool(QKeyEvent*)> handler) {
    if (!handler) {
        keyHandlers_.erase(control);
        return;
    }
    // Replacing a handler reuses the first connection. The entry must go with its control, or a
    // later widget at the same address would inherit the handler.
    if (!keyHandlers_.count(control))
        connect(control, &QObject::destroyed, this, [this, control] { keyHandlers_.erase(control); });
    keyHandlers_[control] = std::move(handler);
}

// Offers the key to one stage after another until one takes it. A stage may destroy the control,
// so guard is tested before the target is used again, and a vanished target counts as handled.
bool Form::routeKey(QWidget* target, QKeyEvent* e) {
    QPointer<QWidget> guard(target);
    // Esc drops what was typed: no box is read while it acts.
    std::optional<caselle::Sospensione> esc;
    if (e->key() == Qt::Key_Escape)
        esc.emplace();
    if (caselle::tasto(target, e, this))
        return true;
    const caselle::Battitura battitura(target, e);
    if (Form_KeyDown(e, target))
        return true;
    if (!guard)
        return true;
    if (primaDelCampo_) {
        const auto prima = primaDelCampo_; // the reaction may replace it
        if (prima(target, e) || !guard)
            return true;
    }
    // The control's own handler: the target itself or the compound control it is part of.
    for (QWidget* w = target; w && w != this; w = w->parentWidget()) {
        // Only the nearest handler on the way up to the window is tried: if it declines, the break
        // keeps those of outer controls from being asked.
        auto it = keyHandlers_.find(w);
        if (it != keyHandlers_.end()) {
            auto handler = it->second; // the handler may replace itself
            if (handler(e))
                return true;
            if (!guard)
                return true;
            break;
        }
    }
    if (invio_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        const auto invio = invio_; // the reaction may replace itself
        if (invio(target) || !guard)
            return true;
    }
    if (tastiera_ && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // A key with a table number ends here even when ammesso_ refuses it, so the default
        // dispatch never sees it. In the branch below, by key code, a refused key goes on instead.
        if (const int k = forms::Tasti::daEvento(e); k >= 0) {
            if (!ammesso_ || ammesso_(k, target))
                tastiera_->daTastiera(k, e->isAutoRepeat());
            return true;
        }
        // A key beyond the bar's, by its code: the control types it where the table does not take it.
        if (const int k = e->key(); k > 11 && tastiera_->dichiarato(k) && (!ammesso_ || ammesso_(k, target))) {
            tastiera_->daTastiera(k, e->isAutoRepeat());
            return true;
        }
    }
    return keyDispatch_ && dispatchKey(e, target);
}

bool Form::dispatchKey(QKeyEvent* e, QWidget* target) {
    // Shift and the keypad flag are not in the mask, so Shift+F5 acts as F5 and the keypad's Enter
    // still counts.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int k = e->key();
    if (k == Qt::Key_Escape)
        return pressKey(0);
    // F5 gives Key_F5 - Key_F1 + 1 = 5, its button's number; F12 is outside the range and is left
    // to the control.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F11)
        return pressKey(k - Qt::Key_F1 + 1);
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    if (auto* b = qobject_cast<QPushButton*>(target)) {
        if (b->isEnabled())
            b->click();
        return true;
    }
    for (QWidget* w = target; w && w != this; w = w->parentWidget())
        if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            return false;
    focusNextField(target);
    return true;
}

void Form::focusNextField(QWidget* from) {
    // Qt's own tab-order walk, started from the given control rather than the window's focus,
    // and kept inside this window.
    auto deepestProxy = [](QWidget* w) {
        QWidget* p = w->focusProxy();
        while (p && p->focusProxy())
            p = p->focusProxy();
        return p;
    };
    // The chain is a ring through the whole top-level window, so controls outside this form are
    // skipped and the walk ends on returning to from. When none qualifies, the focus stays put.
    for (QWidget* test = from->nextInFocusChain(); test && test != from; test = test->nextInFocusChain()) {
        if (!isAncestorOf(test))
            continue;
        QWidget* proxy = deepestProxy(test);
        QWidget* taker = proxy ? proxy : test;
        const bool canTake = taker->isEnabled() && (taker->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        // An inner part whose proxy is the compound control around it, such as a spin box's line
        // edit, is passed over so that the compound is one stop. The test from != proxy keeps the
        // walk from landing where it began.
        const bool composite = proxy && proxy->isAncestorOf(test);
        if (canTake && !composite && test->isVisibleTo(this) && test->isEnabled() && from != proxy) {
            test->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::closeEvent(QCloseEvent* e) {
    if (unloading_ || !loaded_) {
        e->accept();
        return;
    }
    if (Unload(e->spontaneous() ? UnloadMode::FormControlMenu : UnloadMode::FormCode))
        e->accept();
    else
        e->ignore();
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A spontaneous hide comes from the window system, as on minimising, and must not end a modal
    // run.
    if (!e->spontaneous())
        emit hidden();
}

bool Form::event(QEvent* e) {
    // A top-level window that the user brings back from another window of ours; message boxes
    // and other programs leave the active form as it was, so they do not run Form_Activate.
    if (e->type() == QEvent::WindowActivate && isWindow() && loaded_ && isVisible()) {
        if (reg().active != this)
            Activate();
    }
    return QWidget::event(e);
}

// --- registry -------------------------------------------------------------------------------

namespace forms {

namespace {
// Event filter owned by the panel it watches. It only observes the hiding, then clears the focus
// that parents remember for the boxes inside.
class PannelloNascosto : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Hide || !o->isWidgetType())
            return false;
        // Once the focus has moved on from it (Qt moves it after the panel is hidden).
        QPointer<QWidget> pannello(static_cast<QWidget*>(o));
        QMetaObject::invokeMethod(
            this,
            [pannello] {
                if (!pannello || pannello->isVisible())
                    return;
                // A box that really holds the keyboard is left alone; on the others clearFocus
                // only erases the parents' record of their last focused child.
                for (QWidget* w : pannello->findChildren<QWidget*>())
                    if (!w->hasFocus())
                        w->clearFocus();
            },
            Qt::QueuedConnection);
        return false;
    }
};
} // namespace

void pannelloCheSiNasconde(QWidget* pannello) { pannello->installEventFilter(new PannelloNascosto(pannello)); }


void registerForm(const QString& name, Factory f) {
    reg().factories.insert(key(name), std::move(f));
    reg().names.insert(key(name), name);
}

QStringList registeredNames() {
    QStringList out = reg().names.values();
    out.sort(Qt::CaseInsensitive);
    return out;
}

bool traFinestre(const QFocusEvent* e) {
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason ||
           e->reason() == Qt::MenuBarFocusReason;
}

// Asks the nearest form around the control for the key's button; a form without that button
// answers false, and so does Esc.
bool spento(const QWidget* dove, const QKeyEvent* e) {
    const int k = Tasti::daEvento(e);
    if (k <= 0)
        return false;
    for (const QWidget* w = dove; w; w = w->parentWidget()) {
        if (auto* f = qobject_cast<const Form*>(w)) {
            const QPushButton* b = f->keyButton(k);
            return b && !b->isEnabled();
        }
        if (w->isWindow())
            return false;
    }
    return false;
}

Form* instance(const QString& name) {
    auto& r = reg();
    const QString k = key(name);
    if (Form* f = r.instances.value(k))
        return f;
    auto it = r.factories.constFind(k);
    if (it == r.factories.constEnd() || !*it)
        return nullptr;
    Form* f = (*it)();
    if (f)
        r.instances.insert(k, f);
    return f;
}

Form* existing(const QString& name) { return reg().instances.value(key(name)); }

void forget(Form* f) {
    auto& r = reg();
    for (auto it = r.instances.begin(); it != r.instances.end();) {
        if (it.value() == f || it.value().isNull())
            it = r.instances.erase(it);
        else
            ++it;
    }
    if (r.active == f)
        r.active = nullptr;
    r.campi.remove(f);
}

QList<Form*> openForms() {
    QList<Form*> out;
    for (Form* f : reg().all)
        if (f->isLoaded())
            out.append(f);
    return out;
}

Form* activeForm() {
    Form* f = reg().active;
    return f && f->isLoaded() ? f : nullptr;
}

void destroyInstances() {
    // Works on a copy with the table already cleared, because each delete runs the destructor,
    // whose call to forget would erase from the table being walked.
    const auto instances = reg().instances.values();
    reg().instances.clear();
    for (const QPointer<Form>& f : instances)
        delete f.data();
}

void setModelessHost(std::function<void(Form&)> host) { reg().modelessHost = std::move(host); }

namespace {
constexpr const char* kDallInizio = "velmoDallInizio";
// The focus leaving puts the caret at the start; the box then deselects what Tab selected.
class InizioAllUscita : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut)
            if (auto* box = qobject_cast<QLineEdit*>(o))
                box->setCursorPosition(0);
        return false;
    }
};
} // namespace

void mostraDallInizio(QLineEdit* box) {
    // Form::Load comes here again at each loading; without the mark, filters and connections would
    // pile up on the same box.
    if (!box || box->property(kDallInizio).toBool())
        return;
    box->setProperty(kDallInizio, true);
    box->installEventFilter(new InizioAllUscita(box));
    // Filling an unfocused box may leave the caret at 12: it is sent to 0, which emits the signal
    // once more with ora at 0, and the test ends the recursion.
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int ora) {
        if (ora != 0 && !box->hasFocus())
            box->setCursorPosition(0);
    });
    box->setCursorPosition(0);
}

void tienePosto(std::initializer_list<QWidget*> controlli) {
    for (QWidget* w : controlli) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
}

int DocumentCounter::acquire() {
    // With a limit of 4 and 3 windows open, 4 > 4 is false and 4 is returned; with 4 open, 5 > 4
    // refuses with 0, which no accepted window receives.
    if (count_ + 1 > limit_)
        return 0;
    return ++count_;
}

void DocumentCounter::release() {
    if (count_ > 0)
        --count_;
}

} // namespace forms

// Returned by reference: a caller's changes are made in the registry itself, where forget drops a
// destroyed window's entry.
QHash<Form*, QPointer<QWidget>>& forms::instradamento::campiEntrati() { return reg().campi; }

} // namespace velmo
