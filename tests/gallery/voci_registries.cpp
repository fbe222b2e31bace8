// The gallery's customers and suppliers.
#include "galleria.h"

#include "registries/frmAnagrafica.h"

using namespace velmo;

static galleria::Voci voci({
    {QStringLiteral("frmClienti"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         registries::frmClienti& f = registries::clienti();
         f.Show();
         return &f;
     }},
    {QStringLiteral("frmFornitori"), QStringLiteral("vuota"),
     [](galleria::Campione&) -> QWidget* {
         registries::frmFornitori& f = registries::fornitori();
         f.Show();
         return &f;
     }},
});
