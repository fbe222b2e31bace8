#pragma once
// frmInsgiacenzepara ("Filtro per variazione giacenze"): the stock variation window shows it
// modally to choose the articles of its list. F5 hands the selection to that window (Arsfiltro);
// Esc, or F5 with nothing asked, closes it without one.
#include "articles/finestra_filtro.h"
#include "ui_frmInsgiacenzepara.h"

namespace velmo::stock {

class frmInsgiacenzepara : public articles::FinestraFiltro, public Ui::frmInsgiacenzepara {
    Q_OBJECT
public:
    frmInsgiacenzepara();

    void ELABORAfiltro();
    void IMPOSTAcolori() { filtro_->colora(); }

protected:
    void Form_Load() override;
    void Form_Activate() override;

};

frmInsgiacenzepara& insgiacenzepara();

} // namespace velmo::stock
