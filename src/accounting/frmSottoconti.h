#pragma once
// frmSottoconti, the sub-account editor: a ledger frame and a sub-account frame, one open at
// a time. The sub-accounts (vlm_con) are created, described, classified, deleted while
// unmoved, recalculated from their movements and shown on their account card. Opened with
// DA_DOVE "EL-MA" it only picks a sub-account, removes its opening movement and closes.
#include "accounting/cornice.h"
#include "ui_frmSottoconti.h"

namespace velmo::accounting {

class frmSottoconti : public EditorContabile, public Ui::frmSottoconti {
    Q_OBJECT
public:
    explicit frmSottoconti(QWidget* parent = nullptr);

    bool MASTROscelto = false;   // a ledger or a sub-account has been read
    bool SOTTOaperto = false;    // the sub-account frame is open under a ledger
    bool SOTTOmostrato = false;  // a sub-account is shown

    void ESEGUEtastoESC() override;
    void ESEGUEtastoF1() override;
    void ESEGUEtastoF2() override;
    void ESEGUEtastoF3() override;
    void ESEGUEtastoF4() override;
    void ESEGUEtastoF5() override;
    void ESEGUEtastoF6() override;
    void ESEGUEtastoF8() override;
    void RICHIAMAultimo(const QString& tipo) override;

    bool LEGGEmastro();
    bool LEGGEsottoconto();
    void AZZERAsottoconto();
    void AZZERAmastro();
    void TORNAsceltamastro();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool modoEliminazione() const;
    // The ledger pick list from `inizio`; "" when nothing was chosen, nothing when the window
    // was closed meanwhile.
    std::optional<QString> cercaMastro(const QString& inizio);
    // The sub-account pick list, under the ledger `mastro` (all when empty).
    void cercaSottoconto(const QString& mastro);
};

} // namespace velmo::accounting
