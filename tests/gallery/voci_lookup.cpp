// The gallery's pick list.
#include "galleria.h"

#include "lookup/helpanag.h"
#include "platform/context.h"
#include "platform/forms.h"

using namespace velmo;

static galleria::Voci voci({
    {QStringLiteral("frmHelpanag"), QStringLiteral("clienti"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = &lookup::helpanag();
         f->NOMEFORM = QStringLiteral("HELP-CLI");
         f->MIORS = ctx().DBazienda->openRecordset(QStringLiteral("SELECT CODICE, RAGSOC FROM vlm_cl ORDER BY CODICE"));
         f->Intestazionetabella = QStringLiteral("Codice|Ragione sociale");
         f->LUNcampo = {10, 40};
         f->NOMcampi = QStringLiteral("CODICE|RAGSOC");
         f->RITcampo = 0;
         f->setWindowTitle(QStringLiteral("Clienti"));
         f->Load();
         f->show();
         return f;
     }},
});
