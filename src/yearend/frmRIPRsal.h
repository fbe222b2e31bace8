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

private:
    // The accounting interface complete and its accounts present, each gap told in its message:
    // a gap of the interface leaves the window open, a missing account closes it; the run starts
    // only when both are right.
    enum class Controllo { Pronto, Interfaccia, ContoMancante };
    Controllo CONTROLLAconti();
};

} // namespace velmo::yearend
