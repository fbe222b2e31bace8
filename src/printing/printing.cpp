/*
 * Fills the platform's tables that map a name to a window factory or a layout function, then
 * installs the print entry and the printer chooser. The strings are the lookup keys:
 * findPrintModule goes by the same text that registerPrintModule stores, so a changed string has
 * to change wherever the layout is asked for.
 */
#include "printing/printing.h"

#include "platform/forms.h"
#include "platform/printer_run.h"
#include "printing/frmAnteprima.h"
#include "printing/frmSELstamodulo.h"
#include "printing/frmparametri.h"
#include "printing/stampa_ddt.h"
#include "printing/stampa_fatture.h"
#include "printing/stampa_ordini.h"
#include "printing/stampa_prenotazioni_carico.h"
#include "printing/stampa_ricevuta.h"
#include "printing/stampa_ricevute.h"

namespace velmo::printing {

using namespace print;

void registerPrinting() {
    forms::registerForm(QStringLiteral("frmAnteprima"), [] { return new frmAnteprima; });
    forms::registerForm(QStringLiteral("frmSELstamodulo"), [] { return new frmSELstamodulo; });
    forms::registerForm(QStringLiteral("frmparametri"), [] { return new frmparametri; });
    // This layout and STAMPAricprenot register only when no module holds their name yet, so one
    // put there earlier stays in place. The other layouts register without that test.
    if (!findPrintModule(QStringLiteral("STAMPAfatture")))
        registerPrintModule(QStringLiteral("STAMPAfatture"), &STAMPAfatture);
    registerPrintModule(QStringLiteral("STAMPAddt"), &STAMPAddt);
    registerPrintModule(QStringLiteral("STAMPAricevuta"), &STAMPAricevuta);
    registerPrintModule(QStringLiteral("STAMPAcarico"), &STAMPAcarico);
    registerPrintModule(QStringLiteral("STAMPArichfiscale"), &STAMPArichfiscale);
    registerPrintModule(QStringLiteral("STAMPAordini"), &STAMPAordini);
    registerPrintModule(QStringLiteral("STAMPAprenot"), &STAMPAprenot);
    if (!findPrintModule(QStringLiteral("STAMPAricprenot")))
        registerPrintModule(QStringLiteral("STAMPAricprenot"), &STAMPAricprenot);
    setPrintEntry(eseguiStampa);
    setPrinterChooser(CAMBIAstampanteFinestra);
}

} // namespace velmo::printing
