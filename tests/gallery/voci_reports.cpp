// The gallery's stock reports: the inventory window with its filters, and with the list of the
// sample company's articles.
#include "galleria.h"

#include "reports/frmSTAinv.h"

using namespace velmo;

static galleria::Voci voci({
    {QStringLiteral("frmSTAinv"), QStringLiteral("filtri"),
     [](galleria::Campione&) -> QWidget* {
         reports::frmSTAinv& f = reports::stainv();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmSTAinv"), QStringLiteral("lista"),
     [](galleria::Campione&) -> QWidget* {
         reports::frmSTAinv& f = reports::stainv();
         f.Show();
         f.GIAcenza->setCurrentIndex(0);
         f.ESEGUEtasto(5);
         return &f;
     }},
});
