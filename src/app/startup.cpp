#include "app/startup.h"

#include "app/frmAbout.h"
#include "app/frmLancia.h"
#include "app/frmMain.h"
#include "app/frmLogin.h"
#include "app/launcher_databases.h"
#include "app/riallineatori.h"
#include "company/frmNuovaazi.h"
#include "lookup/ricerca_motore.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/qtapp.h"
#include "sales/cambio_cliente.h"
#include "util/commands.h"
#include "util/installation_settings.h"
#include "yearend/importa_sistema20.h"

#include <QApplication>

namespace velmo::app {

using namespace util;

void registerStartupForms() {
    // The new-company window sets the main window's caption before the sign-in shows it.
    installaFinestraPrincipale();
    forms::registerForm(QStringLiteral("frmLogin"), [] { return new frmLogin; });
    forms::registerForm(QStringLiteral("frmNuovaazi"), [] { return new company::frmNuovaazi; });
    forms::registerForm(QStringLiteral("frmAbout"), [] { return new frmAbout; });
    // A new system database without installation record takes version 2.0's tables.
    setImportazioneSistema(yearend::IMPORTAsistema20);
}

bool preparaDischi() {
    if (files::prepareDrives())
        return true;
    MsgBox(QStringLiteral("Attenzione: impossibile creare la cartella del disco C: in ") + files::drivesRoot() +
               QStringLiteral(". Controllare la cartella indicata da VELMO_DRIVES (deve essere una cartella "
                              "scrivibile)."),
           dialogs::vbCritical);
    return false;
}

int runProgram(int argc, char** argv, const Edition& edition,
               const std::function<void(CommandRegistry&)>& registraComandi) {
    qtapp::Applicazione app(argc, argv);
    qtapp::setupItalian(app);
    qtapp::finestreInPrimoPiano(app);
    setCurrentEdition(edition);
    dialogs::setAppTitle(edition.title);
    if (!preparaDischi())
        return 1;
    setInstallationSettings(InstallationSettings::load(edition, files::appPathWin()));
    registerStartupForms();
    if (registraComandi)
        registraComandi(commands());
    lookup::installaMotoreRicerca();
    sales::impostaCambioCliente(sales::cambioPosting);
    installaRiallineatori();

    frmLancia lancia;
    lancia.Load();
    lancia.Unload();
    return app.exec();
}

} // namespace velmo::app
