#pragma once
// frmSTAinv ("Filtro per stampa inventario"): the filters of the inventory and, after F5, the
// inventory list in their place, previewed (F8) or printed (F9); Esc goes back to the filters,
// and from them closes the window.
#include "platform/finestra_elenco.h"
#include "reports/inventario.h"
#include "ui_frmSTAinv.h"

namespace velmo::reports {

class CampiFiltro;

class frmSTAinv : public forms::FinestraElenco, public Ui::frmSTAinv {
    Q_OBJECT
public:
    frmSTAinv();

    int ORDINEcolonna = 0;
    QString CODICEgiacenza;

    void SELEZIONAarticoli();

protected:
    void caricaFinestra() override;
    void Form_Unload() override;
    void ELABORA() override { SELEZIONAarticoli(); }
    void filtriMostrati() override;
    // Enter and the function keys as the filter panel says (its fields turn them on and off).
    bool tastiAttivi() const override;
    QWidget* campoIniziale() override { return txtdes; }

private:
    void statoLista(std::shared_ptr<const RigheDifferite> righe);
    CampiFiltro* campi_ = nullptr;
};

frmSTAinv& stainv();

} // namespace velmo::reports
