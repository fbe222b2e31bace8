#pragma once
// The one rule for what a quantity, price or amount box accepts from a barcode scanner.
//
// A scanner types the digits of a code in one run and ends it with Enter (or Tab). In a figure
// box a run of eight digits or more with no separator is such a code, never a figure: at its
// eighth digit the box gets back the value it held before the run and takes no more digits of
// it; the key that ends the run (Enter, Tab, a function key, any other) goes no further and the
// user reads why. Keys the box itself would drop because its length is full count too, so a box
// that keeps ten characters never keeps the first ten digits of a code. A code pasted whole is
// refused the same way.
//
// The key routing of the windows (Form::routeKey) asks this rule first, before the window and
// the box see the key: a window marks its boxes and needs nothing else.
#include <QString>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace velmo::caselle {

// The digits of the shortest code a scanner reads (EAN-8).
constexpr int CIFRE_CODICE = 8;

// Marks a box as a quantity, price or amount box.
void numerica(QLineEdit* casella);
// True for a box marked with numerica().
bool segnata(const QWidget* w);

// A key pressed in `target`: true when it ended a scanned code in a figure box and goes no
// further.
bool tasto(QWidget* target, const QKeyEvent* e);

// What the user reads when a code is refused.
QString messaggioCodice();

} // namespace velmo::caselle
