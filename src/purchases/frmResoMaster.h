#pragma once
// frmResoMaster: the supplier-return entry dialog ("Gestione reso fornitore"), the twin of the
// stock-load dialog for returns of goods (a delivery note the shop issues) and supplier credit
// notes. Its windows count together with the stock loads'.
#include "purchases/ingresso_acquisti.h"
#include "ui_frmResoMaster.h"

namespace velmo::purchases {

class frmResoMaster : public DialogoIngresso, public Ui::frmResoMaster {
    Q_OBJECT
public:
    frmResoMaster();

    void CONTROLLAnuovaoperazione();
    void RICHIAMAoperazione();
    void RICHIAMAultima(const QString& tipo); // "FT" credit note, anything else delivery note
    void ESEGUEtastoF8();
    void APREmenuricerca();
    void IMPOSTAtipo(QRadioButton* cliccato);

protected:
    void Form_Load() override;
    void nuovaOperazione() override { CONTROLLAnuovaoperazione(); }
};

} // namespace velmo::purchases
