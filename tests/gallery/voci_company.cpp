// The gallery's numerators, accounting interface, users, daily sheet and archive reset in their
// working states.
#include "galleria.h"

#include "company/frmNumeratori.h"
#include "company/frmSchegiorn.h"
#include "company/frmUtent.h"
#include "platform/forms.h"

using namespace velmo;

static galleria::Voci voci({
    {QStringLiteral("frmNumeratori"), QStringLiteral("ricalcolo"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<company::frmNumeratori>(QStringLiteral("frmNumeratori"));
         f->Show();
         f->RICALCOLAnumeratori();
         return f;
     }},
    {QStringLiteral("frmUtent"), QStringLiteral("utente"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<company::frmUtent>(QStringLiteral("frmUtent"));
         f->Show();
         return f;
     }},
    {QStringLiteral("frmUtent"), QStringLiteral("nuovo"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<company::frmUtent>(QStringLiteral("frmUtent"));
         f->Show();
         f->PREPARAnuovoutente();
         return f;
     }},
    {QStringLiteral("frmSchegiorn"), QStringLiteral("nuova"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<company::frmSchegiorn>(QStringLiteral("frmSchegiorn"));
         f->Show();
         f->NUOVAscheda();
         return f;
     }},
});
