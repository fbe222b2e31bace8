#pragma once
// The one rule of a box's colour, for every box of every window (text, masked, list, spin and
// note boxes): a box shows what it takes. The box with the keyboard, taking typing, shows the
// input colour (ctx().COLOREinput); one that takes typing and has not the keyboard the fields'
// colour (COLOREvoci); one that takes none (read-only, grey, closed to the keyboard) its own
// colour, the one its window gives it (a total's, a balance's red or green), else the fixed
// fields' colour (COLOREvocifisse). The colour follows the state whatever changed it: the keyboard
// moved by any route (a click, a key, a message box, a menu, a page refused, another window), the
// box made read-only, grey or open again. The key router (instradamento.cpp) hands it the events.
#include <QtGlobal>

class QEvent;
class QObject;
class QWidget;

namespace velmo::forms::colori {

// A box the rule paints: a text, list, spin or note box of a program window (the edit line of a
// list or a spin box is its box's).
bool casella(const QWidget* w);
// The box takes typing now: shown, enabled, open to the keyboard and not read-only.
bool prendeBattuta(const QWidget* box);
// The colour a window gives a box (&HBBGGRR): the fields' or the input colour says it is a box a
// person types into, shown as the rule says; any other is the box's own, shown while it takes no
// typing. Its BackColor property is the colour it shows.
void colora(QWidget* box, qint32 colore);
// The box painted as its state says now.
void applica(QWidget* box);
// Every box of the window painted as its state says (colours read again from the context).
void applicaTutte(QWidget* finestra);
// An event the application filter saw: the rule follows the ones that change a box's state.
void evento(QObject* o, const QEvent* e);
// Follows the keyboard's moves (installed once with the key router).
void segue();

} // namespace velmo::forms::colori
