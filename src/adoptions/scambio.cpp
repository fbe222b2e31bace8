/*
 * Registers the adoption exchange commands, the frmSTAins form and the two print modules under the
 * names used to call them.
 */
#include "adoptions/scambio.h"

#include "adoptions/esporta_importa.h"
#include "adoptions/frmSTAins.h"
#include "adoptions/stampa_adozioni.h"
#include "platform/printer_run.h"
#include "util/commands.h"

namespace velmo::adoptions {

void registraScambioAdozioni(util::CommandRegistry& r) {
    r.addProcedure(QStringLiteral("ESPORTAadozioni"), [](const util::Richiesta&) { ESPORTAadozioni(); });
    r.addProcedure(QStringLiteral("IMPORTAadozioni"), [](const util::Richiesta&) { IMPORTAadozioni(); });
    // The same text names the factory here and the form command below, so both must change
    // together.
    forms::registerForm(QStringLiteral("frmSTAins"), [] { return new frmSTAins(); });
    r.addForm(QStringLiteral("frmSTAins"));
    print::registerPrintModule(QStringLiteral("STAMPAadozioni"), &STAMPAadozioniFinestra);
    print::registerPrintModule(QStringLiteral("STAMPAinsegnanti"), &STAMPAinsegnanti);
}

} // namespace velmo::adoptions
