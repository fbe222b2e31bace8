#pragma once
// The schools' registry (vlm_sc): name, address, contacts, ministry code, course, headmaster,
// zone and type, and the book voucher and coupons of each of the five classes. The acquisition
// dialog opens it ("NUOVASCUOLA") to create a school and reads its code from INSSCUOLA.
#include "registries/frmRegistro.h"

#include <array>

class QComboBox;

namespace velmo::registries {

class frmScuole : public frmRegistro {
    Q_OBJECT
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString DA_AZZERARE READ daAzzerare WRITE setDA_AZZERARE)
public:
    explicit frmScuole(QWidget* parent = nullptr);

    QString DA_DOVE;
    bool NUOVOrecord = false;
    bool CODICEautomatico = false;

    QLineEdit *Txtdescriz, *txtcodmin, *txtvia, *TXTCAP, *txtcitta, *TXTPROV, *Txtemail, *txtcorso, *txtinternet,
        *TXTTELefono, *TXTTEL2, *TXTTEL3, *TXTfax, *Txtpreside, *TXTTELRESP, *TXTCELRESP;
    QComboBox *ZONA, *tiposcuola;
    std::array<QLineEdit*, 5> txtbuono{}, txtced{};

    std::vector<TastoRegistro> tastiRegistro() override;
    void MOSTRAscuola();
    void AZZERAmaschera();
    bool SALVAscuola();

    QString daAzzerare() const { return {}; }
    void setDA_AZZERARE(const QString& v);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void mostra() override { MOSTRAscuola(); }
    QString inesistente() const override { return QStringLiteral("Attenzione: scuola isesistente."); }
    std::pair<QString, QString> chiave() const override { return {QStringLiteral("vlm_sc"), QStringLiteral("CODICEISTI")}; }

private:
    void CERCAscuola(bool tutte);
    void INSERISCEscuola();
    void ELIMINAscuola();
};

} // namespace velmo::registries
