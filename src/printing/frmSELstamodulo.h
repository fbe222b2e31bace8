#pragma once
// The printer and layout chooser: the installed printers and, for some kinds of document, one
// or two layout lists preselected from the company's defaults. The answer goes back through
// the user's SELSTAMPANTE file.
#include "platform/forms.h"

class QComboBox;
class QLabel;

namespace velmo::printing {

class frmSELstamodulo : public Form {
    Q_OBJECT
public:
    explicit frmSELstamodulo(QWidget* parent = nullptr);

    // Set by CAMBIAstampante before the window is shown.
    QString A_DADOVE;   // caller code
    QString A_cosa;     // document kind
    QString A_MIAST;    // the caller's printer

    QLabel* Label1;
    QComboBox* CMBSTAMPANTE;
    QLabel* lblmodulo;
    QComboBox* cmbmodulo;
    QLabel* LBLMODULO2;
    QComboBox* cmbmodulo2;

    void CMDF5_Click();   // confirm
    void CMDESC_Click();  // cancel

protected:
    void Form_Load() override;

private:
    void preseleziona(QLabel* label, const QString& caption, QComboBox* combo, const QString& entry);
    QString percorsoFile_;
};

// The user's hand-off file of the chooser (program folder, user code + "SELSTAMPANTE"); empty
// when the user code cannot make a plain file name.
QString percorsoSELSTAMPANTE();

// The chooser shown for a caller; returns the line it wrote, "" when cancelled.
QString CAMBIAstampanteFinestra(const QString& caller, const QString& printer, const QString& kind);

} // namespace velmo::printing
