#pragma once
// frmfidelity, "Fidelity Card": the registry of the shop's fidelity cards (vlm_fidel), and for
// the open card the unloading of points (panel "Scarico punti") and the view of its points.
#include "registries/frmRegistro.h"

class QCheckBox;
class QGroupBox;
class QTreeWidget;

namespace velmo::fidelity {

class frmfidelity : public registries::frmRegistro {
    Q_OBJECT
public:
    explicit frmfidelity(QWidget* parent = nullptr);

    QLineEdit *txtCodice, *Txtdescriz, *txtvia, *TXTCAP, *txtcitta, *TXTTELefono, *Txtemail, *TXTcell, *txtdarilasc,
        *txtdascade, *TXTDATA, *TXTpunti, *txtnote;
    QCheckBox* CHKconsenti;
    QGroupBox *ANAGRAFICA, *ALTRIDATI, *frmpunti;
    QTreeWidget* COrpo;

    bool NUOVAcartaInserita = false; // F5 has just added the open card's row

    std::vector<TastoRegistro> tastiRegistro() override;
    void CARICAscheda();
    void SALVAscheda();
    void AZZERAscheda();
    void NUOVAscheda();
    void ELIMINAscheda();
    void VISUALIZZApunti();
    void SCARICApunti();
    void ESEGUEtastoESC();
    void ESEGUEtastoF7();
    void ESEGUEtastoF8();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void mostra() override { CARICAscheda(); }
    QString inesistente() const override { return QStringLiteral("Attenzione: Codice inesistente."); }
    std::pair<QString, QString> chiave() const override {
        return {QStringLiteral("vlm_fidel"), QStringLiteral("FIDELITY")};
    }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool nelPannello(QWidget* w) const;
};

} // namespace velmo::fidelity
