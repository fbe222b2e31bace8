#pragma once
// frmMastri, the ledger editor: code, description and classification of the ledgers
// (vlm_alt rows of the kind in COSA_RICHIAMO, "MS"). Saving a ledger gives its
// classification to every sub-account under it.
#include "accounting/cornice.h"
#include "ui_frmMastri.h"

namespace velmo::accounting {

class frmMastri : public EditorContabile, public Ui::frmMastri {
    Q_OBJECT
public:
    explicit frmMastri(QWidget* parent = nullptr);

    bool MODIFICA = false;  // a ledger is shown

    void ESEGUEtastoESC() override;
    void ESEGUEtastoF1() override;
    void ESEGUEtastoF3() override;
    void ESEGUEtastoF4() override;
    void ESEGUEtastoF5() override;
    void RICHIAMAultimo(const QString& tipo) override;
    // Shows the ledger of the code box; false when there is none.
    bool MOSTRArecord();
    void TORNAricerca();
    void txtpriorita_Change();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

// The classification letters of a ledger; an empty text is accepted while typing.
bool classificazioneValida(const QString& testo);

} // namespace velmo::accounting
