#pragma once
// Keys sent through the X server, as a keyboard sends them: they wait in the program's queue
// while it is busy and reach whatever window has the keyboard when the program reads them, a
// message box that opened meanwhile included. Qt's own test keys, by contrast, reach a widget
// at once.
#include <QPoint>
#include <Qt>

#include <vector>

class QWidget;

namespace conformita::tastiera_x {

struct Battuta {
    int tasto;                                   // a Qt::Key (letters, digits, F-keys, Enter...)
    Qt::KeyboardModifiers modificatori = Qt::NoModifier; // Shift, Control, Alt
};

// The keys pressed and released one after the other, all queued at once on the X server's
// keyboard focus; false without an X connection or where a key has no key code on the keyboard.
bool batte(const std::vector<Battuta>& tasti);

// The server's keyboard focus is on the program's window `w` (its top-level window): the keys
// sent now reach it.
bool tastieraSu(const QWidget* w);

// A click of the mouse's button (1 left, 2 middle) at a point of the screen, as the pointer gives
// it: moved there first, then pressed and released through the server's own input, so that the
// window under it places the caret or takes the focus as for a person. It returns once the program
// has had the release; false when it failed or never came.
bool clic(const QPoint& schermo, int tasto = 1);

} // namespace conformita::tastiera_x
