#include "platform/instradamento.h"

#include "platform/casella_numerica.h"
#include "platform/clic_di_chiusura.h"
#include "platform/colori_caselle.h"
#include "platform/forms.h"
#include "platform/tasti_accesso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QWindow>

namespace velmo::forms::instradamento {

namespace {

bool campo(const QWidget* w, const QWidget* dentro);

// One application-wide filter sends each key press, once, to the innermost window that holds
// the control receiving it, before the control sees it; and it keeps the fields' focus events
// to the rule of forms::traFinestre.
class KeyRouter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* obj, QEvent* e) override {
        // A box's colour follows its state (colori_caselle.h).
        colori::evento(obj, e);
        if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && obj->isWidgetType() &&
            fuocoRespinto(static_cast<QWidget*>(obj), static_cast<QFocusEvent*>(e)))
            return true;
        if (e->type() == QEvent::FocusIn && obj->isWidgetType())
            return focusIn(static_cast<QWidget*>(obj), static_cast<QFocusEvent*>(e));
        if (e->type() == QEvent::FocusOut && obj->isWidgetType()) {
            // The rule of a figure or date box first: a value it refuses leaves the box as it
            // was, and the window's own leave reaction does not run.
            if (caselle::lasciata(static_cast<QWidget*>(obj), static_cast<QFocusEvent*>(e)))
                return true;
            focusOut(static_cast<QWidget*>(obj), static_cast<QFocusEvent*>(e));
        }
        if (e->type() == QEvent::Hide && obj->isWidgetType())
            if (auto* pile = qobject_cast<QStackedWidget*>(static_cast<QWidget*>(obj)->parentWidget()); pile && pile->isVisible())
                lasciate_[pile] = static_cast<QWidget*>(obj);
        if (e->type() == QEvent::Hide && obj->isWidgetType() && static_cast<QWidget*>(obj)->isWindow() &&
            static_cast<QWidget*>(obj)->isModal())
            tornaSotto(static_cast<QWidget*>(obj));
        if (e->type() == QEvent::WindowActivate && obj->isWidgetType() && static_cast<QWidget*>(obj)->isWindow()) {
            // Back from a message box or a dialog: the focus returns to a field of the window. A
            // window that holds no focus now would get it on its first control: it gets it on the
            // field it entered last, before the window system gives it.
            QWidget* fuoco = static_cast<QWidget*>(obj)->focusWidget();
            const bool perso = !fuoco || !fuoco->isVisible() || !fuoco->isEnabled();
            if (QPointer<Form> f = forms::activeForm(); f && f->window() == obj) {
                if (QWidget* ultimo = campiEntrati().value(f); perso && campo(ultimo, f) && f->isEnabled())
                    ultimo->setFocus(Qt::OtherFocusReason);
                QMetaObject::invokeMethod(f, [f, perso] { riportaAlCampo(f, perso); }, Qt::QueuedConnection);
            }
            return false;
        }
        if (e->type() == QEvent::EnabledChange && obj->isWidgetType()) {
            // A window its code disabled for a while (a print, a search) lost the focus with
            // it: enabled again with the focus nowhere, it gets it back on its last field.
            if (auto* f = qobject_cast<Form*>(obj); f && f->isEnabled() && f->isLoaded()) {
                QPointer<Form> g(f);
                QMetaObject::invokeMethod(
                    f,
                    [g] {
                        QWidget* attuale = QApplication::focusWidget();
                        if (g && g->isEnabled() && (!attuale || attuale->window() != g->window()))
                            riportaAlCampo(g, true);
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }
        // The second click of a double click that closed its window reaches nothing under it.
        if (e->type() == QEvent::KeyPress && obj->isWindowType())
            clic_di_chiusura::battuta();
        // A key or a click between two presses of a shared letter (tasti_accesso.h).
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress ||
            e->type() == QEvent::MouseButtonDblClick)
            accesso::battuta(e);
        if (e->type() == QEvent::Hide && obj->isWidgetType())
            clic_di_chiusura::nascosta(static_cast<QWidget*>(obj));
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
             e->type() == QEvent::MouseButtonRelease) &&
            obj->isWindowType() && clic_di_chiusura::inghiotte(static_cast<QWindow*>(obj), static_cast<QMouseEvent*>(e)))
            return true;
        // A click on a button or into a box ends a run of digits typed in a box (casella_numerica.h).
        if (e->type() == QEvent::MouseButtonPress && qobject_cast<QAbstractButton*>(obj) &&
            caselle::premuto(static_cast<QWidget*>(obj)))
            return true;
        if (e->type() == QEvent::MouseButtonPress && qobject_cast<QLineEdit*>(obj) &&
            caselle::cliccata(static_cast<QWidget*>(obj)))
            return true;
        // An access key is the window's at work before it is the menu bar's (tasti_accesso.h).
        if (e->type() == QEvent::ShortcutOverride && obj == QApplication::focusWidget() &&
            accesso::serve(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        if (e->type() != QEvent::KeyPress || forwarding_ || !obj->isWidgetType())
            return false;
        auto* target = static_cast<QWidget*>(obj);
        Form* form = owningForm(target);
        if (!form)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        // Alt and a key no access key took does nothing: with Alt a letter or a digit is an access
        // key, as the captions show, never a key of the box or of the window, nor a letter in a
        // box (a grey key's own letter included).
        if ((ke->modifiers() & Qt::AltModifier) && !(ke->modifiers() & Qt::ControlModifier) && !ke->text().isEmpty() &&
            ke->text().at(0).isPrint()) {
            e->accept();
            return true;
        }
        // Alt pressed alone begins an access key: the box has it, never its own or the window's keys.
        QPointer<QWidget> guard(target);
        if (ke->key() != Qt::Key_Alt && form->routeKey(target, ke)) {
            e->accept();
            return true;
        }
        if (!guard)
            return true;
        // Deliver it now with the routing switched off, so that its propagation to the
        // parents of the control does not reach the window a second time.
        forwarding_ = true;
        QCoreApplication::sendEvent(target, e);
        forwarding_ = false;
        e->accept();
        return true;
    }

    // The nearest Form above (or at) the widget inside the same window; a dialog or popup
    // opened over the form has its own keys.
    static Form* owningForm(QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (auto* f = qobject_cast<Form*>(p))
                return f;
            if (p->isWindow())
                return nullptr;
        }
        return nullptr;
    }

private:
    // A window's code may give the keyboard to a box of the page it has just turned away from
    // (a page's handler focusing a box of the page left, a focus given after the events it let
    // through had turned the page): the person would type into a box they cannot see. The
    // keyboard stays in the box it was in, that box neither left nor entered, or goes to the
    // page in front; the box refused gets it when its page comes to the front.
    bool fuocoRespinto(QWidget* w, const QFocusEvent* e) {
        const bool entra = e->type() == QEvent::FocusIn;
        if (respinto_) // the move back under way: the refused box was never entered
            return w == respinto_ || (entra && w == resta_);
        QWidget* nuovo = entra ? w : QApplication::focusWidget();
        if (!nuovo || (!entra && nuovo == w) || !dietroPagina(nuovo))
            return false;
        QWidget* dove = nullptr;
        if (!entra) {
            // The box being left, in the same window, keeps the keyboard.
            if (!w->isVisible() || !w->isEnabled() || owningForm(w) != owningForm(nuovo))
                return false;
            dove = w;
        } else if (!(dove = inFronte(nuovo))) {
            return false;
        }
        respinto_ = nuovo;
        resta_ = entra ? nullptr : dove;
        dove->setFocus(e->reason()); // a window coming back is no field entered, as ever
        respinto_ = nullptr;
        resta_ = nullptr;
        return true;
    }

    // A control hidden only because the page above it, inside a shown window, was just turned
    // away from.
    QStackedWidget* paginaDietro(QWidget* w) const {
        Form* form = owningForm(w);
        if (!form || !form->isVisible() || w->isVisible())
            return nullptr;
        for (QWidget* p = w; p && p != form; p = p->parentWidget())
            if (auto* pile = qobject_cast<QStackedWidget*>(p->parentWidget());
                pile && pile->isVisible() && pile->currentWidget() != p && lasciate_.value(pile) == p)
                return pile;
        return nullptr;
    }
    bool dietroPagina(QWidget* w) const { return paginaDietro(w) != nullptr; }

    // The field of the page in front to take the keyboard instead: the one it had last there,
    // or its first.
    QWidget* inFronte(QWidget* w) const {
        QStackedWidget* pile = paginaDietro(w);
        QWidget* fronte = pile ? pile->currentWidget() : nullptr;
        if (!fronte)
            return nullptr;
        if (QWidget* f = fronte->focusWidget(); campo(f, fronte))
            return f;
        for (QWidget* c = fronte->nextInFocusChain(); c && c != fronte; c = c->nextInFocusChain())
            if (campo(c, fronte))
                return c;
        return nullptr;
    }

    // A window coming back (or a popup closing) with a field that got the focus while it was
    // away: the field is entered now, and the one that had the focus before is left, as when
    // the focus moves inside an active window.
    bool focusIn(QWidget* w, QFocusEvent* e) {
        Form* form = owningForm(w);
        if (!form)
            return false;
        QWidget* finestra = w->window();
        QPointer<QWidget>& entrato = entrati_[finestra];
        if (!forms::traFinestre(e)) {
            entrato = w;
            lasciati_.remove(finestra);
            ricorda(form, w);
            return false;
        }
        // The field entered last was left for real (the window disabled it, or itself, for a
        // search behind a message box): whichever field now comes back with the window is
        // entered again.
        if (!entrato && lasciati_.remove(finestra)) {
            entrato = w;
            ricorda(form, w);
            if (QApplication::focusWidget() == w) {
                QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(w, &in);
            }
            return true;
        }
        if (!entrato || entrato == w) {
            entrato = w;
            return false;
        }
        QPointer<QWidget> lasciato = entrato;
        QPointer<QWidget> guard(w);
        entrato = w;
        if (lasciato->window() == finestra) {
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(lasciato, &out);
        }
        if (guard && QApplication::focusWidget() == guard) {
            QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(guard, &in);
        }
        return true;
    }

    // A field left by an ordinary move: until another is entered, the window has none.
    void focusOut(QWidget* w, QFocusEvent* e) {
        if (forms::traFinestre(e) || !owningForm(w))
            return;
        QWidget* finestra = w->window();
        auto it = entrati_.find(finestra);
        if (it != entrati_.end() && it.value() == w) {
            it.value() = nullptr;
            lasciati_.insert(finestra);
        }
    }

    // A modal box or window closed: the window under it is active again, as a window manager
    // would make it (without one the keyboard would go nowhere).
    static void tornaSotto(QWidget* chiusa) {
        QPointer<QWidget> sotto = chiusa->parentWidget() ? chiusa->parentWidget()->window() : nullptr;
        if (!sotto)
            for (QWidget* t : QApplication::topLevelWidgets())
                if (qobject_cast<QMainWindow*>(t) && t->isVisible())
                    sotto = t;
        QPointer<QWidget> g(chiusa);
        QMetaObject::invokeMethod(
            qApp,
            [sotto, g] {
                QWidget* modale = QApplication::activeModalWidget();
                QWidget* dove = modale && modale != g ? modale : sotto.data();
                QWidget* attiva = QApplication::activeWindow();
                if (dove && dove->isVisible() && (!attiva || attiva == g || !attiva->isVisible()))
                    dove->activateWindow();
            },
            Qt::QueuedConnection);
    }

    static void ricorda(Form* form, QWidget* w) {
        for (Form* f = form; f; f = f->parentWidget() ? owningForm(f->parentWidget()) : nullptr)
            if (campo(w, f))
                campiEntrati()[f] = w;
    }

    bool forwarding_ = false;
    QPointer<QWidget> respinto_; // the box refused the keyboard, while it goes back
    QPointer<QWidget> resta_;    // the box that keeps it, never left
    QHash<const QStackedWidget*, QPointer<QWidget>> lasciate_; // the page each left last
    QHash<QWidget*, QPointer<QWidget>> entrati_;
    QSet<QWidget*> lasciati_; // windows whose entered field was left with none entered since
};

// A control of `dentro` that takes the focus from the keyboard and can have it now.
bool campo(const QWidget* w, const QWidget* dentro) {
    return w && dentro->isAncestorOf(w) && w->isVisibleTo(dentro) && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

} // namespace

// After a modal box, dialog, card or preview: a window that holds the focus nowhere (the box
// took it from a control the window disabled or hid meanwhile) gets it back on the field it
// last entered, or on its first field. Where the window's code put the focus stays.
void riportaAlCampo(Form* f, bool perso) {
    if (!f || !f->isLoaded() || !f->isVisible() || !f->isEnabled() || QApplication::activeModalWidget())
        return;
    if (f->window() != QApplication::activeWindow())
        return;
    QWidget* attuale = QApplication::focusWidget();
    QWidget* ultimo = campiEntrati().value(f);
    if (perso && campo(ultimo, f) && attuale != ultimo) {
        ultimo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (attuale && f->isAncestorOf(attuale) && attuale->isVisibleTo(f) && attuale->isEnabled())
        return;
    if (attuale && !f->isAncestorOf(attuale) && KeyRouter::owningForm(attuale))
        return; // another window of the same frame has it
    QWidget* scelto = ultimo;
    if (!campo(scelto, f)) {
        scelto = nullptr;
        for (QWidget* w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
            if (campo(w, f) && !qobject_cast<QAbstractButton*>(w)) {
                scelto = w;
                break;
            }
    }
    if (scelto)
        scelto->setFocus(Qt::OtherFocusReason);
}

// A document frame of the main window's area closed (its window unloaded): the area would leave
// the focus in the hidden frame, with no key reaching any window. The document it lay over comes
// to the front and gets the keyboard back on the field it left.
void tornaAlDocumentoSotto(QMdiSubWindow* chiusa) {
    QMdiArea* area = chiusa->mdiArea();
    if (!area)
        return;
    QWidget* fuoco = QApplication::focusWidget();
    const bool teneva = area->activeSubWindow() == chiusa || (fuoco && (fuoco == chiusa || chiusa->isAncestorOf(fuoco)));
    if (!teneva)
        return;
    QMdiSubWindow* sotto = nullptr;
    const QList<QMdiSubWindow*> storia = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    // A window beside the one at work (the receipt summary) is no document to go back to.
    const auto accanto = [](QMdiSubWindow* s) {
        auto* f = qobject_cast<Form*>(s->widget());
        return f && f->accanto();
    };
    for (auto it = storia.crbegin(); it != storia.crend() && !sotto; ++it)
        if (*it != chiusa && (*it)->isVisible() && !((*it)->windowState() & Qt::WindowMinimized) && !accanto(*it))
            sotto = *it;
    // Nothing beneath: the frame keeps what it had, for the window opened in it again starts
    // where its load puts the keyboard.
    if (!sotto)
        return;
    auto* f = qobject_cast<Form*>(sotto->widget());
    if (!f || !f->isLoaded()) {
        area->setActiveSubWindow(sotto);
        return;
    }
    // The field given the focus brings its frame to the front; the frame activated first would
    // give it to a control of its own choice.
    if (QWidget* lasciato = campiEntrati().value(f); campo(lasciato, f) && f->isEnabled())
        lasciato->setFocus(Qt::OtherFocusReason);
    if (area->activeSubWindow() != sotto)
        area->setActiveSubWindow(sotto);
    f->Activate();
    riportaAlCampo(f, true);
}

void ensureKeyRouter() {
    static QPointer<KeyRouter> router;
    if (!router && qApp) {
        router = new KeyRouter(qApp);
        qApp->installEventFilter(router);
        colori::segue();
    }
}

} // namespace velmo::forms::instradamento
