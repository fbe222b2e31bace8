#include "platform/forms.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/casella_numerica.h"
#include "platform/context.h"
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTextEdit>

#include <algorithm>

namespace velmo {

namespace {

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

bool campo(const QWidget* w, const QWidget* dentro);
void riportaAlCampo(Form* f, bool perso = false);

// One application-wide filter sends each key press, once, to the innermost window that holds
// the control receiving it, before the control sees it; and it keeps the fields' focus events
// to the rule of forms::traFinestre.
class KeyRouter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* obj, QEvent* e) override {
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
                if (QWidget* ultimo = reg().campi.value(f); perso && campo(ultimo, f) && f->isEnabled())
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
        // A button pressed by its access key (Alt and the key's letter): what the window's boxes
        // hold is read first, as for its function key.
        if (e->type() == QEvent::MouseButtonPress && qobject_cast<QAbstractButton*>(obj) &&
            caselle::premuto(static_cast<QWidget*>(obj)))
            return true;
        if (e->type() == QEvent::MouseButtonPress && qobject_cast<QLineEdit*>(obj) &&
            caselle::cliccata(static_cast<QWidget*>(obj)))
            return true;
        if (e->type() == QEvent::Shortcut && qobject_cast<QAbstractButton*>(obj))
            if (Form* form = owningForm(static_cast<QWidget*>(obj)); form && !caselle::applicaTutte(form))
                return true;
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
                reg().campi[f] = w;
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

// After a modal box, dialog, card or preview: a window that holds the focus nowhere (the box
// took it from a control the window disabled or hid meanwhile) gets it back on the field it
// last entered, or on its first field. Where the window's code put the focus stays.
void riportaAlCampo(Form* f, bool perso) {
    if (!f || !f->isLoaded() || !f->isVisible() || !f->isEnabled() || QApplication::activeModalWidget())
        return;
    if (f->window() != QApplication::activeWindow())
        return;
    QWidget* attuale = QApplication::focusWidget();
    QWidget* ultimo = reg().campi.value(f);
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
    if (QWidget* lasciato = reg().campi.value(f); campo(lasciato, f) && f->isEnabled())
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
    }
}


QString key(const QString& name) { return name.toLower(); }

} // namespace

// --- FunctionKeyBar -------------------------------------------------------------------------

FunctionKeyBar::FunctionKeyBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AZIONI"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    // The keys share the bar's width equally whatever they read (their captions are not asked,
    // their minimum widths are), so that a caption changing with the window's state moves no key.
    for (int k = 1; k <= 11; ++k) {
        buttons_[k] = new QPushButton(keyName(k), this);
        buttons_[k]->setObjectName(QStringLiteral("CMDF%1").arg(k));
        buttons_[k]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        lay->addWidget(buttons_[k], 1);
    }
    buttons_[0] = new QPushButton(keyName(0), this);
    buttons_[0]->setObjectName(QStringLiteral("CMDESC"));
    buttons_[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lay->addWidget(buttons_[0], 1);
    // The keys are the way to the actions: Enter and Tab go from field to field, not onto the bar.
    // A key asks for the room of its name, never for more: a longer caption fits its key instead
    // (adatta), unless the window reserves it the room of its longest caption (a key table).
    for (QPushButton* b : buttons_) {
        b->setFocusPolicy(Qt::ClickFocus);
        b->setMinimumWidth(b->sizeHint().width());
    }
}

namespace {
// A key's width for its caption in its own type, even while the caption is drawn smaller.
int larghezzaNaturale(const QPushButton* b) {
    const QVariant tenuto = b->property("velmo_tipoProprio");
    if (!tenuto.isValid())
        return b->sizeHint().width();
    QString testo = b->text();
    testo.remove(QLatin1Char('&'));
    return b->sizeHint().width() + QFontMetrics(tenuto.value<QFont>()).horizontalAdvance(testo) -
           QFontMetrics(b->font()).horizontalAdvance(testo);
}
} // namespace

QSize FunctionKeyBar::sizeHint() const {
    // The room the captions would like, row by row, as a window opening at its own size asks.
    QSize s = QWidget::sizeHint();
    auto* griglia = qobject_cast<QGridLayout*>(layout());
    const int perRiga = griglia ? griglia->columnCount() : 12;
    const int spazio = layout() ? layout()->spacing() : 0;
    int larghezza = 0;
    for (int inizio = 0; inizio < 12; inizio += perRiga) {
        int riga = 0, tasti = 0;
        for (int i = inizio; i < std::min(12, inizio + perRiga); ++i)
            if (QPushButton* b = buttons_[i < 11 ? i + 1 : 0]; !b->isHidden()) {
                riga += std::max(larghezzaNaturale(b), b->minimumWidth());
                ++tasti;
            }
        larghezza = std::max(larghezza, riga + spazio * std::max(tasti - 1, 0));
    }
    s.setWidth(std::max(s.width(), larghezza));
    return s;
}

bool FunctionKeyBar::event(QEvent* e) {
    const bool r = QWidget::event(e);
    // A caption set on a key asks its bar to lay it out again; so does the bar's size.
    if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize || e->type() == QEvent::Show ||
        e->type() == QEvent::FontChange)
        adatta();
    return r;
}

void FunctionKeyBar::adatta() {
    if (adattando_ || !isVisible())
        return;
    adattando_ = true;
    for (QPushButton* b : buttons_) {
        if (b->isHidden() || b->width() <= 1)
            continue;
        // The key's own type (its class's, its window's), kept aside while it is drawn smaller.
        const QVariant tenuto = b->property("velmo_tipoProprio");
        const QFont proprio = tenuto.isValid() ? tenuto.value<QFont>() : b->font();
        QString testo = b->text();
        testo.remove(QLatin1Char('&'));
        // What the key adds around its caption, measured in its own type: measured in the smaller
        // one it would let the own type back, which would ask for the smaller one again, endlessly.
        const QVariant bordoProprio = b->property("velmo_bordoProprio");
        const int bordo = tenuto.isValid() && bordoProprio.isValid()
                              ? bordoProprio.toInt()
                              : b->sizeHint().width() - QFontMetrics(b->font()).horizontalAdvance(testo);
        // Its own type, or smaller by half a point down to about three quarters of it.
        QFont f = proprio;
        const qreal minima = std::max<qreal>(6.0, proprio.pointSizeF() * 0.74);
        while (proprio.pointSizeF() > 0 && QFontMetrics(f).horizontalAdvance(testo) + bordo + 2 > b->width() &&
               f.pointSizeF() - 0.5 >= minima)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        // Not whole even in the smallest type: the key takes the room it needs from the others,
        // rather than show a cut caption ("11 Genera barcod").
        if (const int serve = QFontMetrics(f).horizontalAdvance(testo) + bordo; serve > b->width() && serve > b->minimumWidth())
            b->setMinimumWidth(serve);
        if (f == proprio) {
            if (tenuto.isValid()) {
                b->setProperty("velmo_tipoProprio", QVariant());
                b->setProperty("velmo_bordoProprio", QVariant());
                b->setMinimumHeight(0);
                b->setFont(QFont()); // its own type again, as it inherits it
            }
            continue;
        }
        if (!tenuto.isValid()) {
            b->setProperty("velmo_tipoProprio", proprio);
            b->setProperty("velmo_bordoProprio", bordo);
            b->setMinimumHeight(b->sizeHint().height()); // the height of its own type
        }
        if (b->font() != f)
            b->setFont(f);
    }
    adattando_ = false;
}

void FunctionKeyBar::setRows(int rows) {
    delete layout();
    auto* lay = new QGridLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    const int perRow = (12 + rows - 1) / std::max(rows, 1);
    for (int i = 0; i < 12; ++i)
        lay->addWidget(buttons_[i < 11 ? i + 1 : 0], i / perRow, i % perRow);
    for (int c = 0; c < perRow; ++c)
        lay->setColumnStretch(c, 1);
}

QString FunctionKeyBar::keyName(int key) {
    return key == 0 ? QStringLiteral("Esc") : QStringLiteral("F%1").arg(key);
}

void FunctionKeyBar::setCaption(int key, const QString& caption) {
    QPushButton* b = buttons_.at(key);
    if (caption.isEmpty()) {
        b->setText(keyName(key));
        b->hide();
        return;
    }
    b->setText(keyName(key) + QLatin1Char(' ') + caption);
    b->show();
}

// --- Form -----------------------------------------------------------------------------------

Form::Form(const QString& name, QWidget* parent) : QWidget(parent), name_(name) {
    setObjectName(name);
    ensureKeyRouter();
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
    loaded_ = true;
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
        const bool perso = !fuoco || !previous->isAncestorOf(fuoco) || !fuoco->isEnabled() || !fuoco->isVisible();
        QMetaObject::invokeMethod(previous, [previous, perso] { riportaAlCampo(previous, perso); }, Qt::QueuedConnection);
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
            tornaAlDocumentoSotto(sub);
    }
    unloading_ = false;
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
    if (!keyHandlers_.count(control))
        connect(control, &QObject::destroyed, this, [this, control] { keyHandlers_.erase(control); });
    keyHandlers_[control] = std::move(handler);
}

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
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int k = e->key();
    if (k == Qt::Key_Escape)
        return pressKey(0);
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
    for (QWidget* test = from->nextInFocusChain(); test && test != from; test = test->nextInFocusChain()) {
        if (!isAncestorOf(test))
            continue;
        QWidget* proxy = deepestProxy(test);
        QWidget* taker = proxy ? proxy : test;
        const bool canTake = taker->isEnabled() && (taker->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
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

QRect inside(const QRect& r, const QRect& area) {
    if (!area.isValid())
        return r;
    QRect out(r.topLeft(), r.size().boundedTo(area.size()));
    if (out.right() > area.right())
        out.moveRight(area.right());
    if (out.bottom() > area.bottom())
        out.moveBottom(area.bottom());
    if (out.left() < area.left())
        out.moveLeft(area.left());
    if (out.top() < area.top())
        out.moveTop(area.top());
    return out;
}

QRect centred(const QSize& size, const QRect& area) {
    if (!area.isValid())
        return QRect(QPoint(0, 0), size);
    QRect out(QPoint(0, 0), size.boundedTo(area.size()));
    out.moveCenter(area.center());
    return inside(out, area);
}

QRect openingArea() { return openingArea(QSize()); }

QRect openingArea(const QSize& size) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QMainWindow* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible()) {
            main = m;
            break;
        }
    if (main && main->screen())
        screen = main->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!main)
        return available;
    const QRect visible = main->frameGeometry().intersected(available);
    // A window larger than the main window's area is placed on the whole screen instead.
    const bool fits = size.isEmpty() || (size.width() <= visible.width() && size.height() <= visible.height());
    return visible.isValid() && fits ? visible : available;
}

void place(QWidget& window, const QRect& area, bool placed) {
    if (!area.isValid())
        return;
    // The frame the window manager adds around a top-level window counts too.
    QSize frame(0, 0);
    if (window.isWindow()) {
        frame = window.frameGeometry().size() - window.geometry().size();
        if (frame.isEmpty()) // not shown yet: a usual title bar and border
            frame = QSize(8, 34);
    }
    const QRect outer(window.pos(), window.size() + frame);
    const QRect target = placed ? inside(outer, area) : centred(outer.size(), area);
    if (target.size() != outer.size()) {
        // Shrunk to the area, never below what its controls need.
        QSize size = target.size() - frame;
        if (window.layout())
            size = size.expandedTo(window.minimumSizeHint());
        window.resize(size);
    }
    window.move(target.topLeft());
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
    const auto instances = reg().instances.values();
    reg().instances.clear();
    for (const QPointer<Form>& f : instances)
        delete f.data();
}

void setModelessHost(std::function<void(Form&)> host) { reg().modelessHost = std::move(host); }

void tienePosto(std::initializer_list<QWidget*> controlli) {
    for (QWidget* w : controlli) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
}

int DocumentCounter::acquire() {
    if (count_ + 1 > limit_)
        return 0;
    return ++count_;
}

void DocumentCounter::release() {
    if (count_ > 0)
        --count_;
}

Tasti::Tasti(Form& finestra, std::function<int()> stato, std::vector<Tasto> tasti,
             std::function<void(const std::function<void()>&)> avvolgi)
    : finestra_(finestra), stato_(std::move(stato)), tasti_(std::move(tasti)), avvolgi_(std::move(avvolgi)) {
    for (const Tasto& t : tasti_)
        if (QPushButton* b = finestra_.keyButton(t.tasto)) {
            QObject::connect(b, &QPushButton::clicked, &finestra_, [this, k = t.tasto] { esegui(k); });
            riservaDidascalie(b, t.didascalia);
        }
}

void riservaDidascalie(QPushButton* b, const std::vector<QString>& didascalie) {
    if (!b)
        return;
    // The button's own measure of each caption (style, font, access key), its text put back after.
    const QString mostrata = b->text();
    int larghezza = std::max(b->minimumWidth(), b->sizeHint().width());
    for (const QString& d : didascalie) {
        if (d.isEmpty() || d == Tasto::vuota())
            continue;
        b->setText(d);
        larghezza = std::max(larghezza, b->sizeHint().width());
    }
    b->setText(mostrata);
    b->setMinimumWidth(larghezza);
}

void Tasti::aggiorna() {
    const int stato = stato_ ? stato_() : 0;
    for (const Tasto& t : tasti_) {
        QPushButton* b = finestra_.keyButton(t.tasto);
        if (!b)
            continue;
        const bool ammesso = !t.condizione || t.condizione();
        const size_t i = ammesso ? size_t(stato) : 0;
        if (const std::optional<bool> a = t.attivo[i])
            b->setEnabled(ammesso && *a && (!t.agisce || t.agisce()));
        else if (!ammesso)
            b->setEnabled(false);
        if (i < t.didascalia.size() && !t.didascalia[i].isEmpty())
            b->setText(t.didascalia[i] == Tasto::vuota() ? QString() : t.didascalia[i]);
    }
}

Tasto Tasto::perStati(int tasto, std::function<void()> azione, int stati, const std::vector<InStato>& passi) {
    std::vector<std::optional<bool>> attivo(size_t(std::max(stati, 0)));
    std::vector<QString> didascalia(attivo.size());
    for (const InStato& p : passi)
        if (p.stato >= 0 && size_t(p.stato) < attivo.size()) {
            attivo[size_t(p.stato)] = p.attivo;
            didascalia[size_t(p.stato)] = p.didascalia;
        }
    Tasto t{tasto, std::move(azione)};
    t.attivo = PerStato(attivo);
    t.didascalia = std::move(didascalia);
    return t;
}

bool Tasti::dichiarato(int tasto) const {
    return std::any_of(tasti_.begin(), tasti_.end(), [tasto](const Tasto& t) { return t.tasto == tasto; });
}

bool Tasti::esegui(int tasto) {
    auto it = std::find_if(tasti_.begin(), tasti_.end(), [tasto](const Tasto& t) { return t.tasto == tasto; });
    if (it == tasti_.end())
        return false;
    QPushButton* b = finestra_.keyButton(tasto);
    if (inCorso_ || !b || !b->isEnabled() || !b->isVisibleTo(&finestra_))
        return true;
    esegue(it->azione);
    return true;
}

bool Tasti::daTastiera(int tasto, bool ripetuto) {
    auto it = std::find_if(tasti_.begin(), tasti_.end(), [tasto](const Tasto& t) { return t.tasto == tasto; });
    if (it == tasti_.end())
        return false;
    if (ripetuto && it->unaVolta)
        return true;
    if (!it->sempre)
        return esegui(tasto);
    if (!inCorso_)
        esegue(it->premuto ? it->premuto : it->azione);
    return true;
}

void Tasti::esegue(const std::function<void()>& comando) {
    const std::function<void()> azione = comando; // the table may change while it runs
    if (!azione)
        return;
    inCorso_ = true;
    QPointer<Form> vivo(&finestra_); // the action may close a window deleted on unload
    try {
        if (avvolgi_)
            avvolgi_(azione);
        else
            azione();
    } catch (...) {
        if (vivo)
            inCorso_ = false;
        throw;
    }
    if (vivo)
        inCorso_ = false;
}

int Tasti::daEvento(const QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Escape)
        return 0;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F11)
        return k - Qt::Key_F1 + 1;
    return -1;
}

Campi::Campi(Form& finestra, std::vector<Campo> campi) : finestra_(finestra) {
    for (const Campo& c : campi)
        dichiara(c);
}

void Campi::dichiara(const Campo& c) {
    if (!c.campo)
        return;
    auto [it, nuovo] = campi_.try_emplace(c.campo, Campo{c.campo, {}, {}});
    if (c.entra)
        it->second.entra = c.entra;
    if (c.lascia)
        it->second.lascia = c.lascia;
    if (c.tasti)
        it->second.tasti = c.tasti;
    if (c.invio)
        it->second.invio = c.invio;
    if (c.allaFinestra)
        it->second.allaFinestra = c.allaFinestra;
    if (c.esc)
        it->second.esc = c.esc;
    if (c.tastiPropri)
        it->second.tastiPropri = true;
    if (c.reazioneTasto)
        it->second.reazioneTasto = c.reazioneTasto;
    if (nuovo)
        it->second.soloTasti = c.soloTasti;
    else if (!c.soloTasti)
        it->second.soloTasti = false;
    if (c.regola)
        if (auto* box = qobject_cast<QLineEdit*>(c.campo))
            caselle::dichiara(box, *c.regola);
    // Each declaration's Enter, reaction and gate answer ahead of the earlier ones'; where the
    // window's keys come first the gate and the reaction are asked there, ahead of every handler.
    const bool strato = c.invio || ((c.tasti || c.reazioneTasto) && !primi_);
    if (strato || !c.alTasto.empty()) {
        // A handler the window set on the control after the field's declarations replaced them.
        if (!finestra_.keyHandler(c.campo).target<DelCampo>()) {
            prima_[c.campo] = finestra_.keyHandler(c.campo);
            strati_[c.campo].clear();
            it->second.alTasto.clear();
            finestra_.onKeyDown(c.campo, DelCampo{this, c.campo});
        }
        it->second.alTasto.insert(it->second.alTasto.end(), c.alTasto.begin(), c.alTasto.end());
        if (strato)
            strati_[c.campo].insert(strati_[c.campo].begin(),
                                    Strato{c.invio, primi_ ? std::function<bool(int)>() : c.reazioneTasto,
                                           primi_ ? std::function<bool(int)>() : c.tasti});
    }
    if (nuovo) {
        c.campo->installEventFilter(this);
        connect(c.campo, &QObject::destroyed, this, [this](QObject* o) {
            campi_.erase(o);
            prima_.erase(o);
            strati_.erase(o);
        });
    }
}

bool Campi::tastoDelCampo(QWidget* w, QKeyEvent* e) {
    const auto it = campi_.find(w);
    if (it == campi_.end())
        return false;
    // A reaction may declare the field again, or close the window.
    const std::vector<TastoCampo> alTasto = it->second.alTasto;
    const std::vector<Strato> strati = strati_[w];
    const auto prima = prima_[w];
    const bool invio = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const int k = Tasti::daEvento(e);
    for (const Strato& s : strati) {
        if (invio && s.invio) {
            s.invio();
            return true;
        }
        if (k > 0 && s.reazione && s.reazione(k))
            return true;
        if (k >= 0 && s.tasti && !s.tasti(k))
            return true;
    }
    QPointer<QWidget> vivo(w);
    for (const TastoCampo& t : alTasto)
        if (t.risponde(e) && t.reazione && (t.reazione(e) || !vivo))
            return true;
    return prima && prima(e);
}

bool TastoCampo::risponde(const QKeyEvent* e) const {
    switch (tasto) {
    case Invio: return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    case Funzione: return Tasti::daEvento(e) > 0;
    case Carattere:
        return !e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    case Ogni: return true;
    default: return tasto <= 11 ? Tasti::daEvento(e) == tasto : e->key() == tasto;
    }
}

TastoCampo TastoCampo::ferma(int tasto, std::function<void()> azione) {
    return {tasto, [azione = std::move(azione)](QKeyEvent*) {
                azione();
                return true;
            }};
}

TastoCampo TastoCampo::poi(int tasto, std::function<void()> azione) {
    return {tasto, [azione = std::move(azione)](QKeyEvent*) {
                azione();
                return false;
            }};
}

TastoCampo TastoCampo::se(int tasto, std::function<bool()> azione) {
    return {tasto, [azione = std::move(azione)](QKeyEvent*) { return azione(); }};
}

TastoCampo TastoCampo::funzione(std::function<bool(int)> azione) {
    return {Funzione, [azione = std::move(azione)](QKeyEvent* e) { return azione(Tasti::daEvento(e)); }};
}

TastoCampo TastoCampo::nulla(int tasto) {
    return {tasto, [](QKeyEvent*) { return true; }};
}

void Campi::segui(QWidget* w) { dichiara(Campo{w, {}, {}}); }

namespace {
void coloraBase(QWidget* w, qint32 colore) {
    // The language's colours are &HBBGGRR.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF));
    w->setPalette(p);
    // A combo's edit line with it, whatever colour the window gave the line apart.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->setPalette(p);
    w->setProperty("BackColor", colore); // as the windows that colour a field themselves keep it
}
} // namespace

void Campi::coloraInFuoco(std::function<bool(const QWidget*)> escluso) {
    if (escluso)
        colori_ = [escluso = std::move(escluso)](const QWidget* w, bool) { return !escluso(w); };
    else
        colori_ = std::function<bool(const QWidget*, bool)>();
}

void Campi::coloraInFuocoSe(std::function<bool(const QWidget*, bool)> applica) { colori_ = std::move(applica); }

void Campi::coloraTutti() const {
    for (const auto& [o, c] : campi_)
        if (!c.soloTasti && (!colori_ || colora(c.campo, false)))
            coloraBase(c.campo, ctx().COLOREvoci);
}

bool Campi::dichiarato(const QWidget* w) const {
    const auto it = campi_.find(w);
    return it != campi_.end() && !it->second.soloTasti;
}

void Campi::entraAllApertura() {
    if (!apertura_)
        finestra_.installEventFilter(this);
    apertura_ = true;
}

void Campi::primaLaFinestra(Tasti& tasti, std::function<bool(QWidget*)> invio) {
    primaLaFinestra([&tasti](int k, bool ripetuto) { tasti.daTastiera(k, ripetuto); }, std::move(invio));
}

void Campi::primaLaFinestra(std::function<void(int, bool)> tasto, std::function<bool(QWidget*)> invio) {
    primi_ = std::move(tasto);
    invioFinestra_ = std::move(invio);
    finestra_.setPrimaDelCampo([this](QWidget* target, QKeyEvent* e) { return primaDelCampo(target, e); });
}

bool Campi::primaDelCampo(QWidget* target, QKeyEvent* e) {
    const int k = Tasti::daEvento(e);
    const bool invio = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (k < 0 && !invio)
        return false;
    if (k >= 1 && fase_ && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        if (Tasti* fase = fase_()) {
            fase->daTastiera(k, e->isAutoRepeat());
            return true;
        }
    // The declared field the key was pressed in: the target or the compound control it is part of.
    const Campo* campo = nullptr;
    for (QWidget* w = target; w && w != &finestra_ && !campo; w = w->parentWidget())
        if (const auto it = campi_.find(w); it != campi_.end() && !it->second.soloTasti)
            campo = &it->second;
    if (campo && campo->tastiPropri)
        return false;
    if (k > 0 && campo && campo->reazioneTasto) {
        const std::function<bool(int)> reazione = campo->reazioneTasto; // the field may go
        if (reazione(k))
            return true;
    }
    if (k >= 0 && campo && campo->tasti && !campo->tasti(k))
        return true;
    if (k == 0) {
        const std::function<void()> esc = campo ? campo->esc : std::function<void()>(); // the field may go
        const auto tasto = primi_; // the key may replace it
        tasto(0, e->isAutoRepeat());
        if (esc)
            esc();
        return true;
    }
    if (!allaFinestra_)
        return false;
    if (invio) {
        const auto reazione = invioFinestra_;
        return reazione && reazione(target);
    }
    const auto tasto = primi_;
    tasto(k, e->isAutoRepeat());
    return true;
}

bool Campi::eventFilter(QObject* o, QEvent* e) {
    if (o == &finestra_) {
        if (e->type() == QEvent::Hide && !e->spontaneous())
            entrato_ = false;
        return false;
    }
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return false;
    const auto* fe = static_cast<QFocusEvent*>(e);
    // The focus that comes with the window shown (not back from a box over it) enters its field.
    const bool apre = apertura_ && !entrato_ && e->type() == QEvent::FocusIn && fe->reason() == Qt::ActiveWindowFocusReason;
    if ((traFinestre(fe) && !apre) || (muto_ && muto_()))
        return false;
    const auto it = campi_.find(o);
    if (it == campi_.end())
        return false;
    QWidget* w = it->second.campo;
    if (it->second.soloTasti)
        return false;
    const bool entra = e->type() == QEvent::FocusIn;
    if (!finestra_.isAncestorOf(w) || (entra && QApplication::focusWidget() != w))
        return false;
    if (entra) {
        entrato_ = true;
        if (it->second.allaFinestra)
            allaFinestra_ = *it->second.allaFinestra;
    }
    if (colora(w, entra))
        coloraBase(w, entra ? ctx().COLOREinput : ctx().COLOREvoci);
    // A copy: the reaction may declare the field again.
    const std::function<void()> propria = entra ? it->second.entra : it->second.lascia;
    if (propria)
        propria();
    else if (comune_)
        comune_(w, entra);
    return false;
}

QTableWidget* listaRighe(QWidget* padre, const QString& nome) {
    auto* t = new QTableWidget(padre);
    t->setObjectName(nome);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    return t;
}

} // namespace forms

} // namespace velmo
