#pragma once
// The sub-account lists of the causal editor and of the account card, and the one empty
// action of the function keys that have no task.
#include <QString>

class QComboBox;

namespace velmo {
class Form;
}

namespace velmo::company {

// One entry: description, two blanks, classification, two blanks, " --(", code, ")".
QString voceSottoconto(const QString& descrizione, const QString& classifica, const QString& codice);

// Adds one entry per sub-account of vlm_con, in description order, to the combo of the window
// named `finestra` (in capitals: "FRMCAUSALICONT" its SOTTOconti, "FRMSCHECON" its
// sottoconti); `classifica` empty for all of them, else only that classification. The combo
// is not emptied first. Sub-accounts without a code are left out. Any other name reads the
// chart and adds nothing. Database errors reach the caller.
void CARICAsottoconti(QString& finestra, const QString& classifica);
// The same on a given combo.
void CARICAsottoconti(QComboBox& combo, const QString& classifica);

// The action of a function key that has no task: does nothing.
void NESSUNAazione(Form* finestra);

} // namespace velmo::company
