#pragma once
// The daily sheet of the signed-in user: the sales operation that serves as the day's sheet,
// the cash code, deposits and withdrawals, kept in the user's row of sys_ute.
#include "platform/forms.h"

#include <QString>

#include <memory>

namespace Ui {
class frmSchegiorn;
}

namespace velmo::company {

// Whether a cash code may reach a register command: empty, or one to three digits.
bool codiceCassaValido(const QString& codice);

class frmSchegiorn : public Form {
    Q_OBJECT
public:
    explicit frmSchegiorn(QWidget* parent = nullptr);
    ~frmSchegiorn() override;

    Ui::frmSchegiorn* ui;
    bool nuovaOperazione() const { return nuova_; }

    void MOSTRAutente();
    // F5: a new sales operation number for the sheet.
    void NUOVAscheda();
    // F4: writes the sheet, and the header of a new operation.
    void SALVAscheda();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    bool nuova_ = false;
    std::unique_ptr<forms::Campi> campi_;
    std::unique_ptr<forms::Tasti> tasti_;
};

void registraSchedaGiornaliera();

} // namespace velmo::company
