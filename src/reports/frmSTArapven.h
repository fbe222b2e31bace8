#pragma once
// frmSTArapven ("Filtro per consultazione rapporto vendite"): the periodic sales report. F5 lists
// the sale rows of the period by article (one line a row, or one an article with "Stampa
// sintetica"), the totals by movement type, the analysis of the sales and the collections;
// F8 previews and F9 prints the list.
#include "reports/rapporto_articoli.h"
#include "reports/vendite_periodo.h"
#include "ui_frmSTArapven.h"

namespace velmo::reports {

class frmSTArapven : public RapportoArticoli, public Ui::frmSTArapven {
    Q_OBJECT
public:
    frmSTArapven();
    void ELABORAdati() override;

protected:
    void caricaFinestra() override;
    void AZZERAdati() override;
};

frmSTArapven& starapven();

} // namespace velmo::reports
