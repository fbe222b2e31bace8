#pragma once
// "Ripresa giacenze anno precedente": last year's closing stock as this year's opening stock.
#include "yearend/CorniceCambioAnno.h"

namespace velmo::yearend {

class frmRIPRgiac : public CorniceCambioAnno {
    Q_OBJECT
public:
    explicit frmRIPRgiac(QWidget* parent = nullptr);
    // F5: the question, then the carry-over; F5 stays off after a carry-over that went through.
    void ESEGUEtastoF5() override;
    void RIPRENDEgiacenze();

protected:
    bool precedenteInSolaLettura() const override { return true; }
};

} // namespace velmo::yearend
