#include "platform/posizione_finestre.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace velmo::forms {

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

} // namespace velmo::forms
