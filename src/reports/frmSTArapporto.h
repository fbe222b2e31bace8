#pragma once
// frmSTArapporto ("Filtro per consultazione rapporto articoli"): the article-activity report.
// F5 lists the chosen articles' purchases, sales, margin and stock in place of the filters;
// F8 previews and F9 prints the list.
#include "reports/attivita_articoli.h"
#include "reports/rapporto_articoli.h"
#include "ui_frmSTArapporto.h"

namespace velmo::reports {

class frmSTArapporto : public RapportoArticoli, public Ui::frmSTArapporto {
    Q_OBJECT
public:
    frmSTArapporto();
    void ELABORAdati() override;

protected:
    void caricaFinestra() override;
    void AZZERAdati() override;
    void filtriMostrati() override;
};

frmSTArapporto& starapporto();

} // namespace velmo::reports
