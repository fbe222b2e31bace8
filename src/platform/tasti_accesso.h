#pragma once
// Access keys: Alt and the character after "&" in a caption of the window that has the keyboard
// (a button, a label with its box, a group, a tab), served by that window before the main
// window's menu bar, whose letters act only where no control of the window shows the letter.
// One control with the letter: a button is pressed (the window's boxes read first, as for its
// function key), a label's box gets the keyboard, a tab comes to the front, a group gives it to
// its first control. Two or more: each press moves the keyboard to the next of them in the
// window's order, pressing nothing; pressed again with nothing typed or clicked between, it goes
// on from the one it reached, a tab the window refused included. Asked by the key router
// (instradamento.cpp) only.
class QEvent;
class QKeyEvent;

namespace velmo::forms::accesso {

// The shortcut override of a key (sent to the control with the keyboard before Qt's shortcuts
// see it): true when it is an access key of the window at work, then served here; false leaves
// the key to Qt (the menu bar, a dialog of the toolkit).
bool serve(const QKeyEvent* e);
// A key typed or a click (each once, as the screen's windows get it): a shared letter pressed
// next starts again from the control with the keyboard.
void battuta(const QEvent* e);

} // namespace velmo::forms::accesso
