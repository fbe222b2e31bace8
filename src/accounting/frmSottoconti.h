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
    bool NUOVO = false;          // the shown row was written by F5

    void ESEGUEtastoESC();
    void ESEGUEtastoF1();
    void ESEGUEtastoF2();
    void ESEGUEtastoF3();
    void ESEGUEtastoF4();
    void ESEGUEtastoF5();
    void ESEGUEtastoF6();
    void ESEGUEtastoF8();
    void ESEGUEtastoF9() { RICHIAMAultimo(QStringLiteral("MOD")); }
    void ESEGUEtastoF11() { RICHIAMAultimo(QStringLiteral("INS")); }
    void RICHIAMAultimo(const QString& tipo);

    bool LEGGEmastro();
    bool LEGGEsottoconto();
    void AZZERAsottoconto();
    void AZZERAmastro();
    void TORNAsceltamastro();

protected:
    void azione(int tasto) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool modoEliminazione() const;
    // The ledger pick list from `inizio`; "" when nothing was chosen.
    QString cercaMastro(const QString& inizio);
    // The sub-account pick list, under the ledger `mastro` (all when empty).
    void cercaSottoconto(const QString& mastro);
};

} // namespace velmo::accounting
