#pragma once
// frmSTAscheart ("Filtro per consultazione schede articolo"): the article card report. The
// filter panel chooses the articles, the parties, the period and the movement kind; F5 lists
// every valid movement with the totals by movement type in place of the panel; F8 previews
// and F9 prints the list, F10 with or without each movement's description.
#include "reports/rapporto_articoli.h"
#include "reports/scheda_articolo.h"
#include "ui_frmSTAscheart.h"

namespace velmo::reports {

class frmSTAscheart : public RapportoArticoli, public Ui::frmSTAscheart {
    Q_OBJECT
public:
    frmSTAscheart();
    void ELABORAdati() override;

protected:
    void caricaFinestra() override;
    void AZZERAdati() override;
};

frmSTAscheart& stascheart();

} // namespace velmo::reports
