#pragma once
// The company window, for now only in its creation mode: a new company's code, year, password
// and name, its row in the company list and its archive made from the template.
#include "platform/forms.h"

#include <QString>

class QLineEdit;

namespace velmo::company {

class frmNuovaazi : public Form {
    Q_OBJECT
public:
    explicit frmNuovaazi(QWidget* parent = nullptr);

    // Who opened the window: "NUOVAAZIENDA" creates a company.
    QString DA_DOVE;

    QLineEdit* txtcodazi;
    QLineEdit* txtanno;
    QLineEdit* txtpassazi;
    QLineEdit* txtragsoc;

    // F4: checks the fields, creates the company and closes the window.
    void SALVAazienda();
    // Esc: closes the window without saving.
    void ESEGUEtastoESC();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void rifiuta(const QString& messaggio, QWidget* focus, bool errore = true);
    bool creata_ = false;
};

} // namespace velmo::company
