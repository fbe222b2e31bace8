#pragma once
// The user editor: users with their rights, password and workstation settings, and three
// settings of the open company (copy reminder, page width and height). Supervisors only.
#include "platform/forms.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class frmUtent;
}

namespace velmo::company {

class frmUtent : public Form {
    Q_OBJECT
public:
    explicit frmUtent(QWidget* parent = nullptr);
    ~frmUtent() override;

    Ui::frmUtent* ui;

    // The code of the user shown; the new-user mode (after F5).
    QString codiceCorrente() const { return codice_; }
    bool nuovoUtente() const { return nuovo_; }

    // Shows the user of the entry in the list's text (Enter or a choice in the list).
    void SCEGLIEutente();
    void MOSTRAutente();
    void PREPARAnuovoutente();
    void SALVAutente();
    void ELIMINAutente();
    void SFOGLIApercorso();
    void CHIUDEfinestra();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Writes the user's fields into sys_ute (a new row when `nuovo`).
    void SCRIVEutente(bool nuovo);
    void AZZERAmaschera();
    void salvaAzienda();
    void ricaricaUtenti();
    void abilitaCampi(bool si);
    QList<QCheckBox*> caselleAree() const;

    QString codice_;
    bool nuovo_ = false;
    std::unique_ptr<forms::Campi> campi_;
    std::unique_ptr<forms::Tasti> tasti_;
};

void registraUtenti();

} // namespace velmo::company
