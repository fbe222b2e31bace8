#pragma once
// frmInsordinipara ("Filtro per inserimento ordini"): the order-entry window shows it modally to
// choose the articles of its list. F5 opens the selection and hands it to the order-entry window
// (Arsfiltro, Adata); Esc closes it without one.
#include "articles/finestra_filtro.h"
#include "ui_frmInsordinipara.h"

namespace velmo::orders {

class frmInsordinipara : public articles::FinestraFiltro, public Ui::frmInsordinipara {
    Q_OBJECT
public:
    frmInsordinipara();

    void ESEGUEfiltro();
    void COLORAcampi() { filtro_->colora(); }
    // "Escludi  le prenotazioni in busta" as it was when the selection was handed over.
    bool escludiBusta() const { return busta_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool busta_ = false;
};

frmInsordinipara& insordinipara();

} // namespace velmo::orders
