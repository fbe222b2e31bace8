#pragma once
// A click that closes a window is the last that window gets: the second click of a double click
// aimed at a button that closed its window (a dialog's "Esc per finire", a message's OK) lands on
// whatever stands under the pointer once the window has gone, and is no click of the person's
// there. Such a press, near where the closing click was let go and within the time of a double
// click, with nothing typed between, goes nowhere, with its double click and its release: nothing
// under it is pressed and nothing takes the keyboard. A window the program closes otherwise (a key,
// its own step) leaves the next click alone. The key router tells it the mouse events and keys of
// the screen's windows, before any control under the pointer has them, and the windows hidden
// (instradamento.cpp).
class QEvent;
class QMouseEvent;
class QWidget;
class QWindow;

namespace velmo::forms::clic_di_chiusura {

// A mouse event for a window of the screen: true when it goes no further.
bool inghiotte(QWindow* w, const QMouseEvent* e);
// A key pressed in a window of the screen: a click after it is a click of its own.
void battuta();
// A window or form hidden: the click let go in it last, if nothing came after it, closed it.
void nascosta(const QWidget* w);

} // namespace velmo::forms::clic_di_chiusura
