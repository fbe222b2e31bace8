#pragma once
// frmVISscontr, "Riepilogo scontrino": the amounts of the last summarised receipt group by the
// company's five VAT rates, beside the sale window. One instance for the whole program, shown
// without blocking its caller; no function keys.
#include "platform/forms.h"

#include <array>
#include <memory>

namespace Ui {
class frmVISscontr;
}

class QLineEdit;
class QPushButton;

namespace velmo::posting {

class frmVISscontr : public Form {
    Q_OBJECT
public:
    frmVISscontr();
    ~frmVISscontr() override;

    // Rate (txti1..txti5) and amount (txtv1..txtv5) of rate slots 1 to 5.
    QLineEdit *txti1 = nullptr, *txti2 = nullptr, *txti3 = nullptr, *txti4 = nullptr, *txti5 = nullptr;
    QLineEdit *txtv1 = nullptr, *txtv2 = nullptr, *txtv3 = nullptr, *txtv4 = nullptr, *txtv5 = nullptr;
    QPushButton* cmdazzera = nullptr;
    // The boxes of slot k (1..5).
    QLineEdit* txti(int k) const { return txti_[size_t(k)]; }
    QLineEdit* txtv(int k) const { return txtv_[size_t(k)]; }

    // "Azzera valori": slots 1 to 5 of TOTALIscontrino to zero and the amount boxes emptied;
    // the rates and the boxes' visibility stay.
    void cmdazzera_Click();
    // What another window does when a paid amount of zero is confirmed: the amount boxes emptied
    // (loading the window, without showing it, when it is not loaded).
    void svuotaImporti();

protected:
    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;

private:
    std::array<QLineEdit*, 6> txti_{};
    std::array<QLineEdit*, 6> txtv_{};
    std::unique_ptr<Ui::frmVISscontr> ui_;
};

// The single instance.
frmVISscontr& VISscontr();

} // namespace velmo::posting
