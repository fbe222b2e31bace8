#pragma once
// frmFattDiff ("Fatturazione differita"): the parameters of a deferred invoicing run (customer,
// dates and numbers of the delivery notes, billing kind, section, first number and date of the
// invoices, print options) and the run itself (fatturazione_differita.h), which shows its
// progress and keeps F5 and Esc off while it goes.
#include "platform/forms.h"
#include "sales/fatturazione_differita.h"
#include "ui_frmFattDiff.h"

#include <functional>
#include <memory>

namespace velmo::sales {

class frmFattDiff : public Form, public Ui::frmFattDiff {
    Q_OBJECT
public:
    frmFattDiff();

    void ESEGUEtasto(int tasto); // 0 Esc, 1..11 F1..F11
    void ELABORAfatturazione();
    // Enter in the customer box: the code kept for the run ("" for all customers).
    QString CONTROLLAcliente();
    void SCEGLIEstampante();
    void IMPOSTAcolori();
    bool inCorso() const { return inCorso_; }

    QString moduloFattura;       // the invoice print module (PRGSTAfattura, or the one chosen with F3)
    QString codiceCliente;       // kept by the customer check
    // How an invoice just made is printed: the print entry in the program; tests set their own.
    std::function<void(const FatturaEmessa&)> stampaFattura;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // A run under way keeps the window open, however it is asked to close.
    bool Form_QueryUnload(UnloadMode) override { return inCorso_; }
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aggiornaF5();
    void cambioSezione();
    void stampa(const FatturaEmessa& e);
    void blocca(bool inCorso);
    // The customer of the run from the box as it stands (typed without Enter too); false when
    // the box names a customer that does not exist.
    bool clienteDelRun(QString& codice);

    bool inCorso_ = false;
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_; // the fields' own keys
    bool inSezione_ = false;
    QString sezioneMostrata_ = QStringLiteral("1"); // the section the box showed last
    vb::Currency conai_;
    QString ivaConai_ = QStringLiteral("0");
    bool scontoDefiscalizzato_ = true;
    QString stampante_;
};

frmFattDiff& fattDiff();

} // namespace velmo::sales
