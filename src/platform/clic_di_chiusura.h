#pragma once
// A click that closes a window is the last that window gets: the second click of a double click
// aimed at a button that closed its window (a dialog's "Esc per finire", a message's OK) lands on
// whatever stands under the pointer once the window has gone, and is no click of the person's
// there. Such a press, near where the closing click was let go and within the time of a double
// click, goes nowhere, with its double click and its release: nothing under it is pressed and
// nothing takes the keyboard. The key router asks it for the mouse events of the screen's windows,
// before any control under the pointer has them (instradamento.cpp).
class QMouseEvent;
class QWindow;

namespace velmo::forms::clic_di_chiusura {

// A mouse event for a window of the screen: true when it goes no further.
bool inghiotte(QWindow* w, const QMouseEvent* e);

} // namespace velmo::forms::clic_di_chiusura
