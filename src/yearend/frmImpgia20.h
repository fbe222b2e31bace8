#pragma once
// The stock of a version 2.0 archive as the opening stock of the open archive ("Ripresa
// giacenze da Velmo Ver. 2.0"). Supervisors only; the full program's only.
#include "platform/forms.h"
#include "yearend/archivio20.h"

#include <memory>

namespace Ui {
class frmImpgia20;
}

namespace velmo::yearend {

// Not a report-window frame: it has no list to show or print and no printer, and F5 takes the
// stock over from the archive chosen; Esc and F5 are the bar's own keys.
class frmImpgia20 : public Form {
    Q_OBJECT
public:
    explicit frmImpgia20(QWidget* parent = nullptr);
    ~frmImpgia20() override;

    Ui::frmImpgia20* ui;
    std::unique_ptr<Archivio20> ARCHIVIOorigine;

    void CMDSFOGLIA_Click();
    void CMDF5_Click();
    void CMDESC_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
};

void registraImportaGiacenze();

} // namespace velmo::yearend
