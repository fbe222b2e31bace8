#pragma once
// Where a window opens on the screen: wholly inside the area it opens in, centred the first time,
// where it was put afterwards. The rectangles only: Form::Show (forms.cpp) places a window as it
// shows it, the main window's host a new document frame; the size of a window that grows for its
// list is dimensioni.h's.
#include <QRect>
#include <QSize>

class QWidget;

namespace velmo::forms {

// Placement. A window appears wholly inside the area it opens in: centred when nothing placed it
// before (no saved position), otherwise where it was put, moved back inside (and shrunk when it is
// larger than the area). Form::Show applies it to top-level windows and to the frames of the main
// window's documents; the main window's host applies it to a new frame.
// The rectangle moved (and, when larger, shrunk) to lie wholly inside `area`.
QRect inside(const QRect& r, const QRect& area);
// A rectangle of `size` centred in `area` (shrunk when larger).
QRect centred(const QSize& size, const QRect& area);
// The area a top-level window opens in: the visible part of the program's main window on its
// screen, or the screen's available area when there is no main window shown.
QRect openingArea();
// The same for a window of this size (frame included): the screen's available area when the
// window does not fit the main window's.
QRect openingArea(const QSize& size);
// Places a window (or a document frame, inside its parent) as above; `placed` tells whether its
// position was set before (a saved position, or an earlier showing).
void place(QWidget& window, const QRect& area, bool placed);

} // namespace velmo::forms
