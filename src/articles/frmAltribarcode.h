#pragma once
// frmAltribarcode, "Codici a barre alternativi": the alternative barcodes of the article on
// screen in the article editor (vlm_bca), each with its quantity, description, five prices and
// variant. Opened modally from the editor's "Altri barcode" button with TIPOART and CODICEart
// set; it returns nothing and enables the editor again when it closes.
#include "platform/forms.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace Ui {
class frmAltribarcode;
}

class QLineEdit;
class QTableWidget;

namespace velmo::articles {

class frmAltribarcode : public Form {
    Q_OBJECT
public:
    frmAltribarcode();
    ~frmAltribarcode() override;

    // --- set by the caller -------------------------------------------------------------
    void setCODICEart(const QString& codice); // writes the code into txtCodice
    QString TIPOART;                          // the article's type code, compared letter for letter
    // The article editor the window reads and enables again (the editor's instance when unset).
    QPointer<QWidget> EDITORE;

    // --- controls ----------------------------------------------------------------------
    QLineEdit *txtCodice = nullptr, *Txtbc = nullptr, *Txtcod = nullptr, *Txtdes = nullptr, *TXTUM = nullptr,
              *Txtiva = nullptr, *txtlist1 = nullptr, *txtnewbc = nullptr, *txtqua = nullptr, *TXTPRE = nullptr,
              *TXTPRE2 = nullptr, *TXTPRE3 = nullptr, *TXTPRE4 = nullptr, *TXTPRE5 = nullptr, *txtgen1 = nullptr,
              *TXTGEN2 = nullptr;
    QTableWidget* ALTRIBARCODE = nullptr;
    QPushButton* CMD(int tasto) const { return keyButton(tasto); }

    // --- state ---------------------------------------------------------------------------
    bool modoElenco() const { return modo_; }   // a listed barcode is open
    bool tastiAttivi() const { return tasti_; } // false while the barcode field has the focus
    QString barcodeSelezionato() const { return selezionato_; }

    // --- operations ----------------------------------------------------------------------
    void PREPARAlista();
    void CARICAlista();
    void AZZERAinserimento();
    void CARICAbarcode(int riga);
    void SALVAbarcode();
    void ELIMINAbarcode();
    void GENERAbarcode();
    void RIPRISTINAcolori();
    void ESEGUEtastoESC();
    void ESEGUEtastoF3();
    void ESEGUEtastoF4();
    void ESEGUEtastoF5();
    void ESEGUEtastoF9();
    void ESEGUEtastoF11();

    // --- field events --------------------------------------------------------------------
    void txtnewbc_Change();
    void txtnewbc_GotFocus();
    void txtnewbc_LostFocus();
    bool txtnewbc_KeyDown(int tasto);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* editore() const;
    QString codiceArticolo() const;
    void impostaTasti(std::initializer_list<int> accesi, std::initializer_list<int> spenti);
    void abilitaInserimento(bool on);

    bool modo_ = false;
    bool tasti_ = true;
    QString selezionato_;
    std::unique_ptr<Ui::frmAltribarcode> ui_;
    std::unique_ptr<forms::Campi> campi_;
    std::unique_ptr<forms::Tasti> tabellaTasti_;
};

} // namespace velmo::articles
