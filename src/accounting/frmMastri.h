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
    bool NUOVO = false;     // from the Yes to F5 until the next return to browsing

    void ESEGUEtastoESC();
    void ESEGUEtastoF1();
    void ESEGUEtastoF3();
    void ESEGUEtastoF4();
    void ESEGUEtastoF5();
    void ESEGUEtastoF9() { RICHIAMAultimo(QStringLiteral("MOD")); }
    void ESEGUEtastoF11() { RICHIAMAultimo(QStringLiteral("INS")); }
    void RICHIAMAultimo(const QString& tipo);
    // Shows the ledger of the code box; false when there is none.
    bool MOSTRArecord();
    void TORNAricerca();
    void txtpriorita_Change();

protected:
    void azione(int tasto) override;
    void Form_Load() override;
    void Form_Activate() override;
};

// The classification letters of a ledger; an empty text is accepted while typing.
bool classificazioneValida(const QString& testo);

} // namespace velmo::accounting
