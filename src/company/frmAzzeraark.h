#pragma once
// The archive reset: empties the archives ticked by the user after two confirmations, then
// puts the generic customer, supplier and article back. Supervisors only.
#include "platform/forms.h"

#include <QDate>

namespace Ui {
class frmAzzeraark;
}

namespace velmo::company {

class frmAzzeraark : public Form {
    Q_OBJECT
public:
    explicit frmAzzeraark(QWidget* parent = nullptr);
    ~frmAzzeraark() override;

    Ui::frmAzzeraark* ui;
    // The last date of the quotes that "Preventivi per data" deletes.
    QDate dataPreventivi;

    // The date question of "Preventivi per data" (on every click of the box).
    void chkpredata_Click();
    // F5: the reset.
    void ESEGUEtastoF5();
    void ESEGUEtastoESC();

protected:
    void Form_Load() override;
    void Form_Unload() override;
};

void registraAzzeramento();

} // namespace velmo::company
