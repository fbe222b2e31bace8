#include "platform/clic_di_chiusura.h"

#include "platform/forms.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

namespace velmo::forms::clic_di_chiusura {

namespace {

// The window a person clicks in at a point of a screen's window: the form holding the control
// under the pointer, or the top-level window.
QWidget* finestraSotto(QWindow* w, const QPointF& punto) {
    QWidget* cima = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowHandle() == w)
            cima = t;
    if (!cima)
        return nullptr;
    QWidget* c = cima->childAt(punto.toPoint());
    for (QWidget* p = c ? c : cima; p; p = p->parentWidget())
        if (qobject_cast<Form*>(p) || p->isWindow())
            return p;
    return cima;
}

struct Rilascio {
    QPointer<QWidget> finestra; // where the last click was let go
    bool valido = false;        // nothing pressed or typed since
    bool chiusa = false;        // its window hidden since
    QPointF dove;
    Qt::MouseButton tasto = Qt::NoButton;
    quint64 quando = 0; // the event's own time: the program may read the next click late
};
Rilascio ultimo;
// The button of a press that went nowhere, whose double click and release follow it there.
Qt::MouseButton inghiottito = Qt::NoButton;

} // namespace

bool inghiotte(QWindow* w, const QMouseEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        if (inghiottito == e->button()) {
            inghiottito = Qt::NoButton;
            return true;
        }
        ultimo.finestra = finestraSotto(w, e->position());
        ultimo.valido = true;
        ultimo.chiusa = false;
        ultimo.dove = e->globalPosition();
        ultimo.tasto = e->button();
        ultimo.quando = e->timestamp();
        return false;
    case QEvent::MouseButtonDblClick:
        if (inghiottito == e->button())
            return true;
        // The second press of a double click may come as the double click alone.
        [[fallthrough]];
    case QEvent::MouseButtonPress: {
        const bool chiusa = ultimo.valido && (ultimo.chiusa || !ultimo.finestra);
        const bool doppio =
            chiusa && e->button() == ultimo.tasto &&
            (e->globalPosition() - ultimo.dove).manhattanLength() <= QApplication::startDragDistance() &&
            e->timestamp() - ultimo.quando <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
            finestraSotto(w, e->position()) != ultimo.finestra;
        ultimo.valido = false;
        if (!doppio)
            return false;
        inghiottito = e->button();
        return true;
    }
    default:
        return false;
    }
}

void battuta() { ultimo.valido = false; }

void nascosta(const QWidget* w) {
    if (ultimo.valido && w && w == ultimo.finestra)
        ultimo.chiusa = true;
}

} // namespace velmo::forms::clic_di_chiusura
