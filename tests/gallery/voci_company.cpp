// The gallery's numerators, accounting interface, users, daily sheet and archive reset in their
// working states.
#include "galleria.h"

#include "company/frmNumeratori.h"
#include "company/frmNuovaazi.h"
#include "company/frmSchegiorn.h"
#include "company/frmUtent.h"
#include "platform/forms.h"

#include <QTabWidget>

using namespace velmo;

namespace {

// The company window on the open company, on tab `pagina`.
QWidget* azienda(int pagina) {
    // Fetched by form name. The origin is set before Show, so whatever runs during Show already
    // finds TABELLA there.
    auto* f = forms::instance<company::frmNuovaazi>(QStringLiteral("frmNuovaazi"));
    f->DA_DOVE = QStringLiteral("TABELLA");
    f->Show();
    // The page is chosen after Show, so this choice is the last one made, whatever tab Show leaves
    // current. Pages count from 0: "anagrafica" passes 0 for the first tab and "altri2" passes 5
    // for the sixth.
    f->ANAGRAFICA->setCurrentIndex(pagina);
    return f;
}

} // namespace

// Building the table stores the lambdas without running them. They create widgets, which need a
// living QApplication, so they must not be called during static initialisation.
static galleria::Voci voci({
    {QStringLiteral("frmNuovaazi"), QStringLiteral("anagrafica"), [](galleria::Campione&) { return azienda(0); }},
    {QStringLiteral("frmNuovaazi"), QStringLiteral("messaggi"), [](galleria::Campione&) { return azienda(1); }},
    {QStringLiteral("frmNuovaazi"), QStringLiteral("colori"), [](galleria::Campione&) { return azienda(2); }},
    {QStringLiteral("frmNuovaazi"), QStringLiteral("parametri"), [](galleria::Campione&) { return azienda(3); }},
    {QStringLiteral("frmNuovaazi"), QStringLiteral("altri1"), [](galleria::Campione&) { return azienda(4); }},
    {QStringLiteral("frmNuovaazi"), QStringLiteral("altri2"), [](galleria::Campione&) { return azienda(5); }},
    {QStringLiteral("frmNumeratori"), QStringLiteral("ricalcolo"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<company::frmNumeratori>(QStringLiteral("frmNumeratori"));
         f->Show();
         // Called directly on the window already shown, with no key or button in between.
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
         // This call is the sole difference from the "utente" entry above, which stops after Show.
         f->PREPARAnuovoutente();
         return f;
     }},
    {QStringLiteral("frmSchegiorn"), QStringLiteral("nuova"),
     [](galleria::Campione&) -> QWidget* {
         auto* f = forms::instance<company::frmSchegiorn>(QStringLiteral("frmSchegiorn"));
         f->Show();
         // The new sheet is started on the shown window, so the picture is of a blank entry.
         f->NUOVAscheda();
         return f;
     }},
});
