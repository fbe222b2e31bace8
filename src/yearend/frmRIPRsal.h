#pragma once
// "Ripresa saldi clienti,fornitori e sottoconti": last year's closing balances of customers,
// suppliers and sub-accounts as this year's opening rows.
#include "yearend/CorniceCambioAnno.h"

namespace velmo::yearend {

class frmRIPRsal : public CorniceCambioAnno {
    Q_OBJECT
public:
    explicit frmRIPRsal(QWidget* parent = nullptr);
    // F5: the checks, the question, then the carry-over; the window closes after a run that went
    // through and stays open after one that wrote nothing.
    void ESEGUEtastoF5() override;
    void RIPRENDEsaldi();

protected:
    bool caricaAltro() override;
    // Last year's balances are read from its rows: its archive is never written.
    bool precedenteInSolaLettura() const override { return true; }
};

} // namespace velmo::yearend
