#pragma once
// "Ripresa operazioni sospese": the generic customer's sales of last year still open (books
// booked, money owed or paid in advance) carried into this year as new operations of the same
// buyer.
#include "yearend/CorniceCambioAnno.h"

namespace velmo::yearend {

class frmRIPRsos : public CorniceCambioAnno {
    Q_OBJECT
public:
    explicit frmRIPRsos(QWidget* parent = nullptr);
    // F5: the question, then the carry-over.
    void ESEGUEtastoF5() override;
    void RIPRENDEsospesi();

protected:
    // The accounting-interface checks: a gap CONTROLLAinterfaccia reports leaves the window open,
    // an interface account missing from the chart closes it.
    bool caricaAltro() override;
};

} // namespace velmo::yearend
