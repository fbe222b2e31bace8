#pragma once
// Keys sent through the X server, as a keyboard sends them: they wait in the program's queue
// while it is busy and reach whatever window has the keyboard when the program reads them, a
// message box that opened meanwhile included. Qt's own test keys, by contrast, reach a widget
// at once.
#include <Qt>

#include <vector>

namespace conformita::tastiera_x {

struct Battuta {
    int tasto;                                   // a Qt::Key (letters, digits, F-keys, Enter...)
    Qt::KeyboardModifiers modificatori = Qt::NoModifier; // Shift, Control, Alt
};

// The keys pressed and released one after the other, all queued at once on the X server's
// keyboard focus; false without an X connection or where a key has no key code on the keyboard.
bool batte(const std::vector<Battuta>& tasti);

} // namespace conformita::tastiera_x
