#pragma once
// A value loaded from the archive into a text box, and what a save writes back for it. A box's
// length limit stops what the user types; it never cuts what the program loads, and a save
// writes back only the boxes the user edited.
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace velmo::util {

// Puts `valore` into `box` whole: a value longer than the box's own limit raises the limit to
// its length (the box scrolls); a shorter one brings back the box's own limit.
void mostraIntero(QLineEdit* box, const QString& valore);

// The box's text when the user edited it since it was loaded; nothing otherwise.
std::optional<QString> modificato(const QLineEdit* box);

// A box that shows the start of its text, however long. A text box shows the text around its
// caret, which filling it or entering it with Tab puts at the end: whenever the caret moves while
// the box has no focus, and when the box loses the focus, it goes back to the start. For a panel,
// every read-only box it holds now.
void mostraDallInizio(QWidget* pannello);
void mostraDallInizio(QLineEdit* box);

} // namespace velmo::util
