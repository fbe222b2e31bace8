#include "adoptions/scambio.h"

#include "adoptions/esporta_importa.h"
#include "adoptions/frmSTAins.h"
#include "adoptions/stampa_adozioni.h"
#include "platform/printer_run.h"
#include "util/commands.h"

namespace velmo::adoptions {

void registraScambioAdozioni(app::CommandRegistry& r) {
    r.addProcedure(QStringLiteral("ESPORTAadozioni"), [](const app::Richiesta&) { ESPORTAadozioni(); });
    r.addProcedure(QStringLiteral("IMPORTAadozioni"), [](const app::Richiesta&) { IMPORTAadozioni(); });
    forms::registerForm(QStringLiteral("frmSTAins"), [] { return new frmSTAins(); });
    r.addForm(QStringLiteral("frmSTAins"));
    printing::registerPrintModule(QStringLiteral("STAMPAadozioni"), &STAMPAadozioniFinestra);
    printing::registerPrintModule(QStringLiteral("STAMPAinsegnanti"), &STAMPAinsegnanti);
}

} // namespace velmo::adoptions
