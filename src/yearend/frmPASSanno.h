#pragma once
// "Creazione archivi anno": the generation of the next year's archive (supervisor only).
#include "yearend/CorniceCambioAnno.h"

namespace velmo::yearend {

class frmPASSanno : public CorniceCambioAnno {
    Q_OBJECT
public:
    explicit frmPASSanno(QWidget* parent = nullptr);
    // F5: the question, the check of the user, the generation; then the login for the new year.
    void ESEGUEtastoF5() override;
    void GENERAarchivi();

protected:
    void mostraFase(const QString& fase) override;
};

} // namespace velmo::yearend
