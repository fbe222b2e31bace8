#pragma once
// What a box's colour says to a person, read off the screen's windows: the focus colour on the
// box with the keyboard alone, the typing colour on the boxes that take typing, neither on a box
// that takes none.
#include <QString>
#include <QStringList>

class QWidget;

namespace conformita::colori {

// The boxes of the program's windows on the screen (text, masked, list and spin boxes).
QList<QWidget*> caselle();
// The boxes showing the focus colour, by name.
QStringList inFuoco();
// "" when exactly the box with the keyboard shows the focus colour (none where the keyboard is in
// no box), else what shows it and where the keyboard is.
QString unoSolo();
// The box a control is part of (a list's edit line is its list's).
QWidget* casella(QWidget* w);
// The box takes typing now, by its state: shown, enabled, not read-only, open to the keyboard.
bool prendeBattuta(const QWidget* box);
// What the box's colour says against what it takes: "" when they agree.
QString disaccordo(const QWidget* box);
// Every box of the windows on the screen whose colour and state disagree, one line each.
QStringList disaccordi();

} // namespace conformita::colori
