#include "platform/dimensioni.h"

#include "platform/forms.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace velmo::forms {

namespace {

const char* const kMisura = "velmoMisuraPropria";

// Inside the main window a window is moved and sized through its frame.
QWidget& cornice(QWidget& finestra) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()))
        return *sub;
    return finestra;
}
const QWidget& cornice(const QWidget& finestra) { return cornice(const_cast<QWidget&>(finestra)); }

// What the frame adds to the window's own size.
QSize bordo(const QWidget& finestra) {
    const QWidget& c = cornice(finestra);
    if (&c != &finestra)
        return c.size() - finestra.size();
    if (!finestra.isWindow() || !finestra.isVisible())
        return {};
    return finestra.frameGeometry().size() - finestra.geometry().size();
}

// The frame's rectangle in its parent's coordinates (a top-level window: on the screen, frame
// included).
QRect rettangolo(const QWidget& finestra) {
    const QWidget& c = cornice(finestra);
    if (&c == &finestra && finestra.isWindow())
        return QRect(finestra.frameGeometry().topLeft(), finestra.size() + bordo(finestra));
    return c.geometry();
}

} // namespace

QRect areaFinestra(const QWidget& finestra) {
    const QWidget& c = cornice(finestra);
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(&c)) {
        if (QMdiArea* area = sub->mdiArea())
            return area->viewport()->rect();
        if (c.parentWidget())
            return c.parentWidget()->rect();
    }
    if (!c.isWindow() && c.parentWidget())
        return c.parentWidget()->rect();
    const QScreen* schermo = finestra.screen();
    return schermo ? schermo->availableGeometry() : QRect(0, 0, 1366, 768);
}

void dimensiona(QWidget& finestra, QSize voluta) {
    if (QLayout* l = finestra.layout())
        l->activate();
    const QRect area = areaFinestra(finestra);
    const QSize extra = bordo(finestra);
    if (voluta.width() <= 0)
        voluta.setWidth(finestra.width());
    if (voluta.height() <= 0)
        voluta.setHeight(finestra.height());
    voluta = voluta.expandedTo(finestra.minimumSizeHint());
    // Never larger than the area: the list inside scrolls.
    voluta = voluta.boundedTo(area.size() - extra);
    QWidget& c = cornice(finestra);
    if (&c == &finestra)
        finestra.resize(voluta);
    else
        c.resize(voluta + extra);
    // Moved back inside the area where it would run past its foot or edge.
    const QRect r = rettangolo(finestra);
    const QRect dentro = inside(r, area);
    if (dentro.topLeft() != r.topLeft())
        c.move(dentro.topLeft());
}

void crescePerLista(QWidget& finestra, QSize voluta) {
    if (!finestra.property(kMisura).isValid())
        finestra.setProperty(kMisura, cornice(finestra).size());
    dimensiona(finestra, voluta);
}

void tornaAllaMisura(QWidget& finestra) {
    const QVariant v = finestra.property(kMisura);
    if (!v.isValid())
        return;
    finestra.setProperty(kMisura, QVariant());
    const QSize propria = v.toSize() - bordo(finestra);
    dimensiona(finestra, propria);
}

QSize misuraPropria(const QWidget& finestra) {
    const QVariant v = finestra.property(kMisura);
    return v.isValid() ? v.toSize() : cornice(finestra).size();
}

} // namespace velmo::forms
