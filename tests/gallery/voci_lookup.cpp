// The gallery's pick list.
#include "galleria.h"

#include "articles/codice_articolo.h"
#include "articles/lista.h"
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
         // Headings, widths and field names run in parallel, split at the bar: Codice is CODICE at
         // width 10, Ragione sociale is RAGSOC at width 40. A column added to one must be added to
         // all three.
         f->Intestazionetabella = QStringLiteral("Codice|Ragione sociale");
         f->LUNcampo = {10, 40};
         f->NOMcampi = QStringLiteral("CODICE|RAGSOC");
         f->RITcampo = 0;
         f->setWindowTitle(QStringLiteral("Clienti"));
         // Load comes after the settings, so it finds the query and the columns of this list and
         // not those of the entry that used the window before.
         f->Load();
         f->show();
         return f;
     }},
    // The article list as the searches open it: codes, amounts and stock read whole.
    {QStringLiteral("frmHelpanag"), QStringLiteral("articoli"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = &lookup::helpanag();
         // The same field list goes into the SELECT and into NOMcampi, so the two cannot drift
         // apart.
         const QString campi = articles::VEDElistino(1);
         f->NOMEFORM = QStringLiteral("HELP-ART");
         f->impostaQuery(ctx().DBazienda, QStringLiteral(" SELECT ") + articles::elencoSelect(campi) +
                                              QStringLiteral(" FROM VLM_ART ORDER BY DESCRIZ"));
         // Headings, widths and types come from the articles module, like the field list they must
         // match.
         f->Intestazionetabella = articles::intestazioniArticoli();
         f->LUNcampo = articles::larghezzeArticoli();
         f->NOMcampi = campi;
         f->TIPcampi = articles::tipiArticoli();
         f->RITcampo = 0;
         f->setWindowTitle(articles::didascalia(QStringLiteral("Archivio articoli"), 4));
         f->Load();
         f->show();
         return f;
     }},
});
