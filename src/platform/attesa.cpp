#include "platform/attesa.h"

#include <QApplication>
#include <QEvent>
#include <QSinglePointEvent>
#include <QWindow>

namespace velmo::forms {

namespace {

bool daUtente(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class Rifiuto : public QObject {
public:
    explicit Rifiuto(QWidget& finestra) : finestra_(&finestra) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (!finestra_ || !daUtente(e->type()) || !perLaFinestra(o, e))
            return false;
        // Taken as the window's own: the key acts as no shortcut either.
        if (e->type() == QEvent::ShortcutOverride)
            e->accept();
        return true;
    }

private:
    bool contiene(const QWidget* w) const { return w && (w == finestra_ || finestra_->isAncestorOf(w)); }

    bool perLaFinestra(QObject* o, QEvent* e) const {
        if (o->isWidgetType())
            return contiene(static_cast<QWidget*>(o));
        if (o->isWindowType()) {
            // A click as the window system gives it, before Qt moves the focus to the control
            // under it.
            QWidget* cima = finestra_->window();
            if (o != cima->windowHandle() || !e->isSinglePointEvent())
                return false;
            QWidget* sotto = cima->childAt(static_cast<QSinglePointEvent*>(e)->position().toPoint());
            return contiene(sotto ? sotto : cima);
        }
        // A shortcut's own object (an action, a shortcut) belongs to the control it hangs on.
        if (e->type() == QEvent::Shortcut)
            for (QObject* p = o->parent(); p; p = p->parent())
                if (p->isWidgetType())
                    return contiene(static_cast<QWidget*>(p));
        return false;
    }

    QPointer<QWidget> finestra_;
};

} // namespace

Attesa::Attesa(QWidget& finestra) : filtro_(std::make_unique<Rifiuto>(finestra)) {
    QCoreApplication::instance()->installEventFilter(filtro_.get());
}

Attesa::~Attesa() = default;

} // namespace velmo::forms
