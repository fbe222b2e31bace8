#pragma once
// frmSTAinv ("Filtro per stampa inventario"): the filters of the inventory and, after F5, the
// inventory list in their place, previewed (F8) or printed (F9); Esc goes back to the filters,
// and from them closes the window.
#include "platform/forms.h"
#include "reports/inventario.h"
#include "ui_frmSTAinv.h"

namespace velmo::reports {

class CampiFiltro;

class frmSTAinv : public Form, public Ui::frmSTAinv {
    Q_OBJECT
public:
    frmSTAinv();

    bool LISTAattiva = false;
    int ORDINEcolonna = 0;
    QString STAMPANTEiniziale;
    QString CODICEgiacenza;

    void ESEGUEtastoESC();
    void ESEGUEtasto(int k);
    void SELEZIONAarticoli();
    void SCEGLIEstampante();
    void STAMPAelenco(const QString& modo);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;

private:
    void statoLista(const std::vector<RigaReport>& righe);
    CampiFiltro* campi_ = nullptr;
};

frmSTAinv& stainv();

} // namespace velmo::reports
