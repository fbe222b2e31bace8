#pragma once
// What the numerator, accounting-interface, user, daily-sheet and archive-reset windows
// share: the selection of a box entered, the supervisor check and the report of a database
// error.
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace velmo {
class Form;
}

namespace velmo::company {

// The box's whole text is selected when it is entered (its window's field table).
void selezionaAllIngresso(QLineEdit* campo);

// Whether the signed-in user has the supervisor flag ("S" in any case, read afresh).
bool utenteSupervisore();
// The supervisor check of a window that changes company data: a user without the flag is
// told "Attenzione: Utente non abilitato." and false comes back.
bool verificaSupervisore();

// Runs a step of a window; a database error is told in a message box (and false comes
// back), the window stays.
bool eseguiPasso(const std::function<void()>& passo);

} // namespace velmo::company
