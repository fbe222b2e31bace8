#pragma once
// frmInsordinipara ("Filtro per inserimento ordini"): the order-entry window shows it modally to
// choose the articles of its list. F5 opens the selection and hands it to the order-entry window
// (Arsfiltro, Adata); Esc closes it without one.
#include "platform/forms.h"
#include "ui_frmInsordinipara.h"

namespace velmo::orders {

class frmInsordinipara : public Form, public Ui::frmInsordinipara {
    Q_OBJECT
public:
    frmInsordinipara();

    bool filtroTesto = false;   // one of the text boxes has the focus: Enter and the F-keys act

    void ESEGUEtastoF5();
    void ESEGUEtastoESC();
    void ESEGUEfiltro();
    void COLORAcampi();
    // "Escludi  le prenotazioni in busta" as it was when the selection was handed over.
    bool escludiBusta() const { return busta_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool busta_ = false;
};

frmInsordinipara& insordinipara();

} // namespace velmo::orders
