#pragma once
// The publishers' registry (vlm_pro): name, address, contacts and what the publisher's
// articles take as defaults (suppliers, discount categories, VAT code, variant type, last
// article code generated). A supplier replaced here can be carried into the publisher's
// articles and their open order lines.
#include "registries/frmRegistro.h"

class QCheckBox;
class QComboBox;

namespace velmo::registries {

class frmProduttori : public frmRegistro {
    Q_OBJECT
public:
    explicit frmProduttori(QWidget* parent = nullptr);

    bool CODICEautomatico = false;
    bool NUOVOproduttore = false;

    QLineEdit *Txtdescriz, *txtvia, *TXTCAP, *txtcitta, *TXTPROV, *Txtpiva, *txtcf, *TXTSET, *TXTTELefono, *TXTfax,
        *txtinternet, *Txtemail, *TXTRESP, *TXTTELRESP, *TXTCELRESP, *txtnote, *Txtultimo, *TXTSCO1, *TXTSCO2, *TXTSCO3;
    QComboBox *iva, *Fornitore, *fornitore2, *TIPOvarianti;
    QCheckBox* chkprofor;

    std::vector<TastoRegistro> tastiRegistro() override;
    void VISUALIZZAproduttore();
    // Writes the window into the shown publisher; false when a check refused it (nothing written).
    bool SALVAproduttore();
    void AZZERAdati();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void mostra() override { VISUALIZZAproduttore(); }
    QString inesistente() const override { return QStringLiteral("Attenzione: Produttore inesistente."); }
    std::pair<QString, QString> chiave() const override { return {QStringLiteral("vlm_pro"), QStringLiteral("CODICE")}; }

private:
    void ESEGUEtastoF1(bool tutti);
    void ESEGUEtastoF3();
    void ESEGUEtastoF5();
    // Moves the publisher's articles of supplier `vecchio` to `nuovo`, with their open order
    // lines; the number of articles moved.
    int SOSTITUISCEfornitore(const QString& vecchio, const QString& nuovo);
    QString creaFornitore();
};

} // namespace velmo::registries
