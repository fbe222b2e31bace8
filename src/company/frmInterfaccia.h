#pragma once
// The accounting-interface window: the default sub-accounts of the automatic postings, kept
// in the company record and reloaded into the working context after a save.
#include "platform/forms.h"

#include <QString>

#include <memory>

class QLineEdit;

namespace Ui {
class frmInterfaccia;
}

namespace velmo::company {

class frmInterfaccia : public Form {
    Q_OBJECT
public:
    explicit frmInterfaccia(QWidget* parent = nullptr);
    ~frmInterfaccia() override;

    QLineEdit* casella(const QString& nome) const;
    // The code box that last had the focus (nullptr before any).
    QLineEdit* contoCorrente() const { return corrente_; }

    void ESEGUEtastoESC();
    // F1: the sub-account pick list for the current account field.
    void ESEGUEtastoF1();
    // F4: checks, stores, reloads the working parameters and runs the interface test.
    void SALVAinterfaccia();
    // Shows the description of a code box's account; false (after the message) when the
    // chart has no such code.
    bool MOSTRAdescrizione(QLineEdit* conto);

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* contoDi(QWidget* w) const;

    Ui::frmInterfaccia* ui;
    QLineEdit* corrente_ = nullptr;
    std::unique_ptr<forms::Campi> campi_;
    std::unique_ptr<forms::Tasti> tasti_;
};

void registraInterfaccia();

} // namespace velmo::company
