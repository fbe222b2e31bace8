#pragma once
// The print parameters: copies and layout per kind of document, label type, the VAT summary on
// quotes, copies on reprints, and the text for invoices with deferred VAT.
#include "platform/forms.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velmo::db {
class Recordset;
}

namespace velmo::printing {

class frmparametri : public Form {
    Q_OBJECT
public:
    explicit frmparametri(QWidget* parent = nullptr);

    QLineEdit *txtric, *txtfat, *txtnc, *txtddt, *txtsag, *txtpre, *txtacq, *txtprev;
    QCheckBox* CHKAPPLICAsempre;
    QComboBox *MODULOFATTURA, *MODULOprenotazione, *moduloricevuta, *moduloddt, *modulosaggi, *MODULOelenchi,
        *MODULOfiscale, *Modulopreveven, *MODULOordini, *ETIChetta;
    QCheckBox* chkstaiva;
    QLineEdit* txtDESIVA;

    void CMDF2_Click(); // Auto
    void CMDF4_Click(); // Save
    void CMDESC_Click();

    // The working parameters reloaded after a save (the settings loader; tests replace it).
    static std::function<void(db::Recordset& ditta, db::Recordset& dittapara)>& ricaricaParametri();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// The text a layout combo of the window shows for a stored layout code.
QString testoModuloParametri(const QString& combo, const QString& code);

} // namespace velmo::printing
