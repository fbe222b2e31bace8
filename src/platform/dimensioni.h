#pragma once
// The size of a window that changes with its state: a report or document window that grows to
// show its list, and shrinks back to its filters.
//
// A window grows within the area it lies in (the main window's document area for a window
// shown inside it, the screen's free area otherwise): when the size it asks for would run past
// the area's foot or edge it moves up and left, and when it is larger than the area it takes
// the area's size and its list scrolls. Inside the main window the window's frame takes the
// size. The size a window had before it grew for its list is the one saved for it: reopened, it
// opens at its own size, not at the stretched one.
#include <QSize>

class QRect;
class QWidget;

namespace velmo::forms {

// Sets the window (its client part, without frame) to `voluta`, never below what its layout
// needs, within its area. A width or height of 0 keeps the current one.
void dimensiona(QWidget& finestra, QSize voluta);

// The window grows to `voluta` for its list; the size it had before is remembered (once, until
// it shrinks back) as its own size.
void crescePerLista(QWidget& finestra, QSize voluta);
// Back to the size it had before it grew for its list (nothing when it did not grow).
void tornaAllaMisura(QWidget& finestra);
// The window's own size, the one to save for it: the size before it grew for its list, or its
// present size.
QSize misuraPropria(const QWidget& finestra);

// The area the window (or its frame inside the main window) lies in, in its parent's
// coordinates.
QRect areaFinestra(const QWidget& finestra);

} // namespace velmo::forms
