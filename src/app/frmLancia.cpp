/*
 * Runs the start-up, from the edition's constants to the login window. Form_Load fills the
 * context, then APREdatabase settles the folders and opens the databases; after that come the date
 * format, the executable version and the first user. The order matters because each step reads
 * context values left by earlier ones. A check that fails shows a message and ends the program
 * through programEnd.
 */
#include "app/frmLancia.h"

#include "app/launcher_databases.h"
#include "app/launcher_folders.h"
#include "app/launcher_setup.h"
#include "app/launcher_supervisor.h"
#include "app/launcher_versions.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "util/edition.h"

#include <QCoreApplication>

namespace velmo::app {

using namespace util;

namespace {

const QString CRLF = QStringLiteral("\r\n");

void eventiInSospeso() { QCoreApplication::processEvents(); }

// The file test handed as an argument to the functions that work out and check the folders.
bool fileExists(const QString& p) { return files::fileExists(p); }

// The user declined the set-up: the system database is picked with the file dialog.
void sceltaDatabaseSistema() {
    Context& c = ctx();
    dialogs::FileDialogRequest req;
    req.defaultExt = QStringLiteral("VELMOMAXARC");
    req.filter = QStringLiteral("File dati (*.MDB)|*.MDB|");
    req.filterIndex = 1;
    req.fileName = QStringLiteral("VELMOMAX_SYS.MDB");
    const ChosenSystemDb chosen = evaluateChosenSystemDb(dialogs::provider().fileOpen(req), fileExists);
    // The refused outcomes have no break: the switch relies on programEnd not returning, since a
    // return would run on into the next case.
    switch (chosen.outcome) {
    case ChosenSystemDb::Outcome::Empty:
        eventiInSospeso();
        MsgBox(QStringLiteral("Nessun file selezionato."));
        programEnd();
    case ChosenSystemDb::Outcome::NotInSys:
        MsgBox(QStringLiteral("Attenzione : Il file selezionato o il percorso del file non è valido (") + chosen.path +
               QStringLiteral(") ."));
        eventiInSospeso();
        programEnd();
    case ChosenSystemDb::Outcome::Missing:
        MsgBox(QStringLiteral("Percorso selezionato (") + chosen.path + QStringLiteral(") non valido."));
        programEnd();
    case ChosenSystemDb::Outcome::Accepted:
        // With "D:\DATI" as the data folder and the Velmomax names, the common database becomes
        // "D:\DATI\SYS\VELMOMAX_COM.MDB". The user folder is replaced as well.
        c.PERCORSOdati = chosen.dataFolder;
        c.PERCORSOdbcomune = chosen.dataFolder + QStringLiteral("\\SYS\\") + c.NOMEdbcomune;
        c.PERCORSOutente = chosen.dataFolder;
        break;
    }
}

} // namespace

frmLancia::frmLancia(QWidget* parent) : Form(QStringLiteral("frmLancia"), parent) {
    setWindowTitle(QStringLiteral("Velmo"));
}

// Needs the database names, the product word and PERCORSOutente already in the context, because
// the folder plan is derived from them.
void frmLancia::APREdatabase(const Edition& e) {
    Context& c = ctx();
    c.DBannoprec1.reset();
    c.DBannoprec2.reset();
    c.DBannoprec3.reset();
    impostaColoriIniziali();

    const QString exeFolder = files::appPathWin();
    const FolderPlan plan = deriveFolders(exeFolder, c.PERCORSOutente,
                                          {c.NOMEdbsistema, c.NOMEdbcomune, c.PRODOTTOprogramma, e.installFolderRurivuduv},
                                          fileExists);
    c.PERCORSOdati = plan.PERCORSOdati;
    c.PERCORSOprogramma = plan.PERCORSOprogramma;
    c.PERCORSOdbcomune = plan.PERCORSOdbcomune;
    c.AVVIOrete = plan.networkStart;

    bool mancante = installationMissing(plan, c.PERCORSOutente, fileExists);
    if (mancante) {
        // Before any set-up, the folder recorded in the marker file gets a chance: if
        // markedInstallation accepts it, it replaces the planned data folder and no question is
        // asked.
        if (const auto marcata = markedInstallation(files::readFirstLine(markerFile(false)), c.NOMEdbsistema, fileExists)) {
            c.PERCORSOdati = *marcata;
            c.PERCORSOdbcomune = *marcata + QStringLiteral("\\SYS\\") + c.NOMEdbcomune;
            mancante = false;
        }
    }
    bool sceltoDaDialogo = false;
    if (mancante && !e.setupAsks) {
        CREAinstallazione(exeFolder, e);
    } else if (mancante) {
        // The second button, No, is the default, so a plain Enter leads to the file dialog and
        // creates no folders.
        const int risposta = MsgBox(
            QStringLiteral("Attenzione: Non è stata individuata la cartella di VELMOmax.") + CRLF + CRLF +
                QStringLiteral("Operazioni possibili:") + CRLF + QStringLiteral("1 -Creare le cartelle necessarie al programma") +
                CRLF + QStringLiteral("2 -Cercare nella rete la cartella del programma") + CRLF + CRLF +
                QStringLiteral("Si vuole procedere con la creazione delle cartelle ?"),
            dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
        eventiInSospeso();
        if (risposta == dialogs::vbYes) {
            CREAinstallazione(exeFolder, e);
        } else {
            sceltaDatabaseSistema();
            sceltoDaDialogo = true;
        }
    }
    // Runs after any set-up, when PERCORSOdati is final, and is skipped for a folder picked in the
    // dialog.
    if (!sceltoDaDialogo && e.expdatiMarker)
        CONTROLLAexpdati(c.PERCORSOdati);

    // Only the main window reads it (the catalogue's folder): a root that cannot be written
    // does not stop the start.
    files::writeLine(markerFile(c.AVVIOrete), c.PERCORSOdati);

    // Comes last, once the plan, the marker, the set-up or the dialog has settled the paths.
    apriDatabaseSistema();
}

void frmLancia::Form_Load() {
    const Edition& e = currentEdition();
    Context& c = ctx();

    c.DATAversione = e.DATAversione;
    c.VERSIONEprogramma = e.VERSIONEprogramma;
    c.NOMEarchiviomodello = e.NOMEarchiviomodello;
    c.NOMEdbcomune = e.NOMEdbcomune;
    c.NOMEdbsistema = e.NOMEdbsistema;
    c.PRODOTTOprogramma = e.PRODOTTOprogramma;
    c.PERCORSOutente.clear();
    c.PERCORSOprogramma.clear();

    // The override is one line, put in upper case. A file that cannot be read leaves the folder
    // empty, the same as having no override.
    if (!e.userFolderFile.isEmpty() && files::fileExists(e.userFolderFile))
        c.PERCORSOutente = files::readFirstLine(e.userFolderFile).value_or(QString()).toUpper();

    APREdatabase(e);

    c.DATAlavoro = today();
    if (!formatoDataAccettato(c.DATAlavoro, shortDateFormat())) {
        MsgBox(QStringLiteral("Attenzione : Impostare dal pannello di controllo la data nel formato GG/MM/AAAA."));
        programEnd();
    }

    try {
        c.RSdatiinstallazione = c.DBsistema->openRecordset(SQL_DATI_INST);
    } catch (const JetError&) {
        // Still open from the opening of the databases.
    }

    frmVersione_Load(e);
    // An edition without a version file skips both the check and the record. Where the file does
    // not exist, versioneAccettata receives an empty optional and decides on that.
    if (!e.versionFile.isEmpty()) {
        const auto recorded = files::fileExists(e.versionFile) ? files::readFirstLine(e.versionFile) : std::nullopt;
        if (!versioneAccettata(recorded, c.VERSIONEeseguibile)) {
            MsgBox(QStringLiteral("Attenzione: Versione eseguibile incompatibile. ") + CRLF +
                   QStringLiteral("Eseguire aggiornamento programma per l'utente ") + c.UTENTEcorrente);
            eventiInSospeso();
            programEnd();
        }
        // Reached only after acceptance, so a refused start leaves the earlier version on record.
        files::writeLine(e.versionFile, c.VERSIONEeseguibile);
    }

    // BOF and EOF together mean that the recordset has no rows; the first user is then created
    // before the login window appears.
    if (c.RSutenti.BOF() && c.RSutenti.EOF_())
        CREAUTENTE();

    if (Form* login = forms::instance(QStringLiteral("frmLogin")))
        login->Show();
}

} // namespace velmo::app
