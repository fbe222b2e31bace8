#pragma once
// frmCausaliCont, the accounting causal editor: code, description, invoice flag and up to
// seven template rows (kind of account, account or none, side) of a causal (vlm_alt rows of
// the kind in COSA_RICHIAMO, "CC"). The rows are edited in the list and its row editor and
// reach the archive only when the causal is saved.
#include "accounting/cornice.h"
#include "ui_frmCausaliCont.h"

class QComboBox;
class QTreeWidgetItem;

namespace velmo::accounting {

class frmCausaliCont : public EditorContabile, public Ui::frmCausaliCont {
    Q_OBJECT
public:
    explicit frmCausaliCont(QWidget* parent = nullptr);

    bool MODIFICA = false;   // a causal is shown
    bool NUOVAriga = false;  // F6 appends a row instead of changing the edited one
    int RIGAcorrente = 0;    // position (from 1) of the row picked last

    // The hidden lists of every customer, supplier and sub-account, filled at load.
    QComboBox* CLIenti = nullptr;
    QComboBox* Fornitori = nullptr;
    QComboBox* SOTTOconti = nullptr;

    void ESEGUEtastoESC() override;
    void ESEGUEtastoF1() override;
    void ESEGUEtastoF3() override;
    void ESEGUEtastoF4() override;
    void ESEGUEtastoF5() override;
    void ESEGUEtastoF6() override;
    void ESEGUEtastoF8() override;
    void RICHIAMAultimo(const QString& tipo) override;

    bool MOSTRAcausale();
    void TORNAricerca();
    void RIEMPIconti();
    void MOSTRAriga();
    void CONTROLLAconto();
    void COnti_Click(QTreeWidgetItem* riga);
    void CONTO_Change();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void rigaInLista(QTreeWidgetItem* riga, bool nuova);
    bool cambiaConto_ = false;
};

} // namespace velmo::accounting
