#pragma once
// The company's five VAT rates (vlm_ditt iva1..iva5), by which the receipt summary of the
// counter sale adds up the sold rows.
#include "platform/forms.h"

#include <array>
#include <memory>

class QLineEdit;

namespace velmo::registries {

class frmAliqu : public Form {
    Q_OBJECT
public:
    explicit frmAliqu(QWidget* parent = nullptr);

    std::array<QLineEdit*, 5> txtiva{};

    void ESEGUEtastoESC();
    // Writes the five rates; false (nothing written) when one is not a number from 0 to 99,99.
    bool ESEGUEtastoF4();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_; // the rates' own keys
};

} // namespace velmo::registries
