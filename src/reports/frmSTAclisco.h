#pragma once
// frmSTAclisco, "Consultazioni clienti scolastico": the sales of school customers chosen by
// school, class, section, period, vouchers and coupons (clienti_scolastico.h), listed with
// their count and total in place of the filters, previewed or printed as the list stands.
#include "platform/forms.h"
#include "reports/clienti_scolastico.h"
#include "ui_frmSTAclisco.h"

namespace velmo::reports {

class frmSTAclisco : public Form, public Ui::frmSTAclisco {
    Q_OBJECT
public:
    explicit frmSTAclisco(QWidget* parent = nullptr);

    bool LISTAattiva = false;
    int ORDINEcolonna = 0;  // the sort direction the next column click flips

    void ESEGUEtasto(int tasto);  // 0 Esc, 1..11 F1..F11
    void ELABORAlista();
    void ESEGUEtastoESC();
    void SCEGLIEstampante();
    void STAMPAlista(const QString& modo);
    // The filters as the fields give them.
    FiltriClisco filtri();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void tastiFiltri();
    void tastiLista();
    void altezza(int twips);
};

// The single window of the program.
frmSTAclisco& staclisco();

} // namespace velmo::reports
