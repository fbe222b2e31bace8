#pragma once
// The user lists of the login window, the user editor and the daily sheet, filled from the
// users kept open since start-up (RSutenti).
#include <QString>

class QComboBox;

namespace velmo::company {

// One entry of a user list: the code, " --(", the name, ")" (Null fields count as empty).
QString voceUtente(const QString& codice, const QString& descrizione);

// Fills the user combo of the window named `finestra` (compared in capitals: "FRMLOGIN" the
// login window's CMBUTENTI, "FRMUTENT" the user editor's cmbUTE, "FRMSCHEGIORN" or
// "SCHEGIORN" the daily sheet's cmbUTE) with one entry per user of RSutenti, in its order;
// users with an empty code get none. The user editor's text becomes the signed-in user's
// entry. Any other name, or a window not made yet, adds nothing. RSutenti is left on its
// first row. Database errors reach the caller.
void CARICAutenti(const QString& finestra);
// The same on a given combo (`editor`: the user editor's rule for the combo's text).
void CARICAutenti(QComboBox& combo, bool editor);

} // namespace velmo::company
