// The launcher from the program's start to the login window, on temporary drives.
#include "app/frmLancia.h"
#include "app/launcher_databases.h"
#include "app/startup.h"
#include "app/templates.h"
#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/edition.h"
#include "util/installation_settings.h"
#include "util/password_hash.h"
#include "util/pwdcripta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::app;
using namespace velmo::util;
using velmo::testing::TempDrives;

namespace {

// The marker files and the message texts are compared exactly, so the line breaks count as part of
// the expected value.
const QString CRLF = QStringLiteral("\r\n");
// SetUp fills this folder with the shipped files and makes it the program folder. It has no SYS
// folder, so a first start from here does not find an installation and asks the question.
const QString SETUP = QStringLiteral(R"(D:\SETUP)");
// A fragment of the set-up question. The expectations match on part of the text: the message
// really begins with "Attenzione: " and goes on with the list of possible operations, which the
// first test compares in full.
const QString QUESTION = QStringLiteral("Non è stata individuata la cartella di VELMOmax.");

// The shipped files, made once for the whole test program.
QString templatesFolder() {
    // Being static, the folder lasts until the program exits, so the copies taken from it by later
    // tests still find their sources.
    static QTemporaryDir dir;
    // The lambda runs on the first call and its result is kept, so makeTemplates is paid for once.
    // The databases get the passwords of a default InstallationSettings; a test that changes a
    // database password therefore no longer matches them.
    static const QString path = [] {
        makeTemplates(dir.path(), Edition::Velmomax, InstallationSettings{});
        return dir.path();
    }();
    return path;
}

// Each test gets fresh drives with the shipped files in D:\SETUP, a fixed clock and an accepted
// date format. The tests queue the expected dialog answers, call start() or restart(), and then
// look at the context, the files and the database rows left behind.
class Startup : public velmo::testing::DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        setCurrentEdition(Edition::Velmomax);
        setInstallationSettings(InstallationSettings{});
        registerStartupForms();
        // These tests end where the login window is shown; the window itself is tested in test_login*.
        forms::registerForm(QStringLiteral("frmLogin"), [] { return new Form(QStringLiteral("frmLogin")); });
        // The format the launcher accepts; with d/M/yyyy it ends the start.
        setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        // A fixed time makes the stored values predictable: 5 March 2013 at 09:30:15 gives the
        // working date, and the texts 05/03/2013 and 09:30:15 in the supervisor's row.
        setClock([] { return QDateTime(QDate(2013, 3, 5), QTime(9, 30, 15)); });
        drives.addDrive(QLatin1Char('D'));
        shipTo(SETUP);
        files::setAppPathWin(SETUP);
    }
    // The context, program folder, clock, date format and settings are shared by the whole
    // process, so they are put back for the next test. The context goes first, while the temporary
    // drives still exist: drives is a member and is destroyed after TearDown has returned.
    void TearDown() override {
        resetContext();
        files::setAppPathWin(QString());
        setClock({});
        setShortDateFormat(QString());
        setInstallationSettings(InstallationSettings{});
        DialogsTest::TearDown();
    }

    // Puts the shipped files (and a stand-in for the executable) into a Windows folder.
    void shipTo(const QString& folder, const QStringList& leaveOut = {}) {
        const QDir from(templatesFolder());
        const Edition& e = Edition::Velmomax;
        // The names come from the edition and are compared with leaveOut case-sensitively, so a
        // caller must spell a file as the edition does, for example velmo_sys.MDX.
        for (const QString& name : {e.NOMEarchiviomodello, e.NOMEdbsistema, e.NOMEdbcomune, e.cleanArchiveTemplate,
                                    e.cleanSystemTemplate}) {
            if (leaveOut.contains(name))
                continue;
            QFile f(from.filePath(name));
            // A failed ASSERT leaves just this helper, not the test that called it; the macro also
            // requires the function to return void.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            drives.writeFile(files::joinWin(folder, name), f.readAll());
        }
        // The start needs the file to exist so that it can be copied; a few bytes of text are
        // enough, since the tests do not run it.
        if (!leaveOut.contains(e.executableFile))
            drives.writeFile(files::joinWin(folder, e.executableFile), "programma");
    }
    // An installation whose data folder is `data`: the databases in its SYS folder.
    void installAt(const QString& data) {
        // For X:\VELMO this writes X:\VELMO\SYS\VELMOMAX_SYS.MDB and its two companions. It makes
        // no EXPdati folder and no marker file, and some tests depend on that absence.
        const QDir from(templatesFolder());
        for (const QString& name : {QStringLiteral("VELMOMAX_SYS.MDB"), QStringLiteral("VELMOMAX_COM.MDB"),
                                    QStringLiteral("VELMOMAX_ARK.MDB")}) {
            QFile f(from.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            drives.writeFile(data + QStringLiteral("\\SYS\\") + name, f.readAll());
        }
    }

    // Runs the launcher; true when it reached its end without ending the program.
    bool start() {
        // The form lives just for this call, but the context it filled stays, so a test can read
        // ctx() afterwards. ProgramEnded is how an ended program shows itself here; in that case
        // Unload is skipped.
        frmLancia lancia;
        try {
            lancia.Load();
        } catch (const ProgramEnded&) {
            return false;
        }
        lancia.Unload();
        return true;
    }
    // Starts again from a fresh context, as a new run of the program.
    bool restart() {
        // Drives, program folder and settings are kept, as on a computer where the program is run
        // twice. The form instances must go too, or loginShown() could report the login window of
        // an earlier start.
        resetContext();
        forms::destroyInstances();
        return start();
    }

    QString text(const QString& winPath) const { return QString::fromLatin1(drives.readFile(winPath)); }
    // The null check matters: a start that stopped early may have left no login form at all.
    bool loginShown() const {
        Form* f = forms::existing(QStringLiteral("frmLogin"));
        return f && f->isVisible();
    }
    // Needs an open system database, so it is called after a start that succeeded.
    int users() { return ctx().DBsistema->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_ute")).toInt(); }

    // Drive C: is used without being added here; the other drives and the share are added by the
    // code that needs them.
    TempDrives drives;
};

TEST_F(Startup, FirstStartSetsTheInstallationUpAndShowsTheLogin) {
    // The answers are queued before the start because the dialogs come up while Load() is running.
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(start());

    // The question: Yes and No, information icon, No as default, the program's title.
    const auto& q = dlg->calls().front();
    EXPECT_EQ(q.text, QStringLiteral("Attenzione: Non è stata individuata la cartella di VELMOmax.") + CRLF + CRLF +
                          QStringLiteral("Operazioni possibili:") + CRLF +
                          QStringLiteral("1 -Creare le cartelle necessarie al programma") + CRLF +
                          QStringLiteral("2 -Cercare nella rete la cartella del programma") + CRLF + CRLF +
                          QStringLiteral("Si vuole procedere con la creazione delle cartelle ?"));
    EXPECT_EQ(q.flags, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
    EXPECT_EQ(dlg->calls().size(), 1u);

    // Folders and copies.
    for (const char* folder : {R"(C:\DIZOROZE)", R"(C:\DIZOROZE\SYS)", R"(C:\DIZOROZE\DATI)", R"(C:\DIZOROZE\EXPdati)"})
        EXPECT_TRUE(files::folderExists(QString::fromUtf8(folder))) << folder;
    // Set-up puts the three databases both in the data folder and in its SYS folder. The ones in
    // SYS are those the program works with, as PERCORSOdbcomune below shows.
    for (const char* file : {R"(C:\DIZOROZE\VELMOMAX_ARK.MDB)", R"(C:\DIZOROZE\VELMOMAX_SYS.MDB)",
                             R"(C:\DIZOROZE\VELMOMAX_COM.MDB)", R"(C:\DIZOROZE\SYS\VELMOMAX_ARK.MDB)",
                             R"(C:\DIZOROZE\SYS\VELMOMAX_SYS.MDB)", R"(C:\DIZOROZE\SYS\VELMOMAX_COM.MDB)",
                             R"(C:\DIZOROZE\velmomax)"})
        EXPECT_TRUE(files::fileExists(QString::fromUtf8(file))) << file;
    EXPECT_EQ(text(QStringLiteral(R"(C:\DIZOROZE\EXPdati\com)")), QStringLiteral("ccc") + CRLF);
    // The marker holds the data folder without a drive letter after a first set-up. A later start
    // reads this file to find the installation again.
    EXPECT_EQ(text(QStringLiteral(R"(C:\CART_VELMO)")), QStringLiteral(R"(\dizoroze)") + CRLF);
    EXPECT_EQ(text(QStringLiteral(R"(C:\VERvelmo.velmomax)")), QStringLiteral("2.0.3") + CRLF);

    // Working context.
    const Context& c = ctx();
    // The same text as in the marker, with no drive letter. Starting from the installed folder
    // gives a path with one, which the next test checks.
    EXPECT_EQ(c.PERCORSOdati, QStringLiteral(R"(\dizoroze)"));
    EXPECT_EQ(c.PERCORSOdbcomune, QStringLiteral(R"(\dizoroze\SYS\VELMOMAX_COM.MDB)"));
    EXPECT_EQ(c.PERCORSOprogramma, QString());
    EXPECT_EQ(c.PERCORSOutente, QString());
    EXPECT_FALSE(c.AVVIOrete);
    // Taken from the fixture's clock, not from the computer's date.
    EXPECT_EQ(c.DATAlavoro, QDate(2013, 3, 5));
    EXPECT_EQ(c.DATAversione, QStringLiteral("15/02/2013"));
    EXPECT_EQ(c.VERSIONEprogramma, QStringLiteral("2.3.5"));
    EXPECT_EQ(c.NOMEarchiviomodello, QStringLiteral("VELMOMAX_ARK.MDB"));
    EXPECT_EQ(c.PRODOTTOprogramma, QStringLiteral("VELMO"));
    EXPECT_EQ(c.VERSIONEeseguibile, QStringLiteral("2.0.3"));
    EXPECT_EQ(c.VERSIONEarchivio, QStringLiteral("2.7.8"));
    EXPECT_EQ(c.VERSIONEsistema, QStringLiteral("1.5"));
    EXPECT_EQ(c.VERSIONEcomune, QStringLiteral("1.1"));
    EXPECT_EQ(c.ANNOcatalogo, QString());
    EXPECT_EQ(c.COLOREinput, 14795002);
    EXPECT_EQ(c.COLOREvoci, 8454143);
    EXPECT_EQ(c.COLOREvocifisse, 12648384);
    EXPECT_EQ(c.COLOREstampasfondo, 16777215);
    EXPECT_EQ(c.COLOREresofornitore, 16044735);
    EXPECT_EQ(c.COLOREddt, 0xC08000); // the delivery notes' keys, as an unset field gives them
    EXPECT_FALSE(c.APERTURAesclusiva);
    // An ASSERT, because the queries below go through DBsistema and would use a null pointer if it
    // were not open.
    ASSERT_TRUE(c.DBsistema && c.DBcomune);
    EXPECT_FALSE(c.DBannoprec1);

    // The installation record completed.
    db::Recordset inst = c.DBsistema->openRecordset(QStringLiteral("SELECT * FROM sys_dati_inst"));
    // The fields below belong to the first row, so the test stops here if there is none.
    ASSERT_EQ(inst.RecordCount(), 1);
    EXPECT_EQ(inst[QStringLiteral("drivedati")].str(), QStringLiteral("C"));
    EXPECT_EQ(inst[QStringLiteral("CARTELLADATI")].str(), QStringLiteral(R"(\dizoroze)"));
    // The field does not hold a plain N; it has to go through PWDdecripta before it can be
    // compared.
    EXPECT_EQ(PWDdecripta(inst[QStringLiteral("network")].str(), QString(), false), QStringLiteral("N"));

    // The supervisor.
    ASSERT_EQ(users(), 1);
    db::Recordset u = c.DBsistema->openRecordset(QStringLiteral("SELECT * FROM sys_ute"));
    EXPECT_EQ(u[QStringLiteral("codice")].str(), QStringLiteral("DIZOVU"));
    EXPECT_EQ(u[QStringLiteral("descrizione")].str(), QStringLiteral("DIZOVU"));
    EXPECT_EQ(u[QStringLiteral("supervisor")].str(), QStringLiteral("S"));
    EXPECT_EQ(u[QStringLiteral("passcanc")].str(), QStringLiteral("S"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(u[QStringLiteral("ab%1").arg(i)].str(), QStringLiteral("S")) << i;
    // Empty because the default settings give no initial supervisor password; a later test sets
    // one.
    EXPECT_EQ(u[QStringLiteral("password")].str(), QString());
    // An empty text and Null are different values in the database. REGCASSA must be an empty text,
    // hence the two checks, while drivearchivi must stay Null.
    EXPECT_FALSE(u[QStringLiteral("REGCASSA")].isNull());
    EXPECT_EQ(u[QStringLiteral("REGCASSA")].str(), QString());
    EXPECT_TRUE(u[QStringLiteral("drivearchivi")].isNull());
    EXPECT_EQ(u[QStringLiteral("ultimolog")].str(), QStringLiteral("05/03/2013"));
    EXPECT_EQ(u[QStringLiteral("uora")].str(), QStringLiteral("09:30:15"));
    EXPECT_EQ(text(QStringLiteral(R"(C:\UTENTEVELMO.TXT)")), QStringLiteral("DIZOVU") + CRLF);
    // The users' list kept open shows it.
    ASSERT_FALSE(c.RSutenti.EOF_());
    EXPECT_EQ(c.RSutenti[QStringLiteral("codice")].str(), QStringLiteral("DIZOVU"));

    EXPECT_TRUE(loginShown());
}

TEST_F(Startup, TheInstalledProgramStartsWithoutQuestionAndKeepsTheFirstDataFolder) {
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(start());
    // Different text is put in the file so that a second writing of the user's code would show.
    drives.writeFile(QStringLiteral(R"(C:\UTENTEVELMO.TXT)"), "altro");

    // The program folder is now the installed one, so the launcher can tell the installation from
    // where it runs, without the question.
    files::setAppPathWin(QStringLiteral(R"(C:\DIZOROZE)"));
    ASSERT_TRUE(restart());
    EXPECT_EQ(dlg->messages().size(), 1);   // only the first start's question
    // The two paths differ in letter case, and QString compares case-sensitively, so they have to
    // be matched exactly as written.
    EXPECT_EQ(ctx().PERCORSOdati, QStringLiteral(R"(c:\DIZOroze)"));
    EXPECT_EQ(ctx().PERCORSOprogramma, QStringLiteral(R"(c:\DIZORoze)"));
    // The marker is rewritten with the new form of the path, while CARTELLADATI in the
    // installation record, checked below, keeps the value of the first start.
    EXPECT_EQ(text(QStringLiteral(R"(C:\CART_VELMO)")), QStringLiteral(R"(c:\DIZOroze)") + CRLF);
    EXPECT_EQ(users(), 1);
    EXPECT_EQ(text(QStringLiteral(R"(C:\UTENTEVELMO.TXT)")), QStringLiteral("altro"));   // not written again
    EXPECT_EQ(ctx().DBsistema->scalar(QStringLiteral("SELECT CARTELLADATI FROM sys_dati_inst")).toString(),
              QStringLiteral(R"(\dizoroze)"));
    EXPECT_TRUE(loginShown());
}

TEST_F(Startup, TheSecondStartFromTheSameFolderFindsTheInstallationTheMarkerNames) {
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(start());
    // This company exists just in the installed database. Finding it after the restart proves that
    // the same database was opened and not a new copy of the shipped one.
    ctx().DBsistema->execute(QStringLiteral("INSERT INTO sys_azi (codice, anno, ragsoc) VALUES ('A01', 2013, 'Libreria')"));

    // Started again from the same folder (not an installation folder): straight to the login.
    ASSERT_TRUE(restart());
    // The calls add up over restarts, so a count still at one means that the second start asked
    // nothing.
    EXPECT_EQ(dlg->calls().size(), 1u);
    EXPECT_EQ(ctx().PERCORSOdati, QStringLiteral(R"(\dizoroze)"));
    EXPECT_EQ(ctx().PERCORSOdbcomune, QStringLiteral(R"(\dizoroze\SYS\VELMOMAX_COM.MDB)"));
    EXPECT_EQ(ctx().RSaziende.RecordCount(), 1);
    EXPECT_EQ(text(QStringLiteral(R"(C:\CART_VELMO)")), QStringLiteral(R"(\dizoroze)") + CRLF);
    EXPECT_TRUE(loginShown());

    // A marker naming a folder without a system database is no installation: the question again.
    drives.writeFile(QStringLiteral(R"(C:\CART_VELMO)"), "C:\\ALTROVE\r\n");
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(restart());
    EXPECT_EQ(dlg->calls().size(), 2u);
}

TEST_F(Startup, SettingUpAgainKeepsTheInstallationsUsersAndCompanies) {
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(start());
    // The row and the altered com file below are the traces to look for: a set-up that copied the
    // shipped files over the existing ones would lose both.
    ctx().DBsistema->execute(QStringLiteral("INSERT INTO sys_azi (codice, anno, ragsoc) VALUES ('A01', 2013, 'Libreria')"));
    drives.writeFile(QStringLiteral(R"(C:\DIZOROZE\EXPdati\com)"), "ccc-vecchio");
    // Without the marker the installation is not found again: the set-up runs over it.
    files::removeFile(QStringLiteral(R"(C:\CART_VELMO)"));

    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(restart());
    // One user, not two: the supervisor is not added again when the table already has one.
    EXPECT_EQ(users(), 1);
    EXPECT_EQ(ctx().DBsistema->scalar(QStringLiteral("SELECT ragsoc FROM sys_azi")).toString(), QStringLiteral("Libreria"));
    EXPECT_EQ(ctx().RSaziende.RecordCount(), 1);
    EXPECT_EQ(text(QStringLiteral(R"(C:\DIZOROZE\EXPdati\com)")), QStringLiteral("ccc-vecchio"));
}

TEST_F(Startup, AMissingShippedFileStopsTheSetUpWhereItIsNeeded) {
    // A folder of its own, because SetUp has already put the complete set of files in D:\SETUP.
    const QString folder = QStringLiteral(R"(D:\INCOMPLETO)");
    shipTo(folder, {QStringLiteral("velmo_sys.MDX")});
    files::setAppPathWin(folder);
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    // Follows the Yes to the question: the set-up begins and stops when it comes to the file that
    // was left out.
    dlg->expectMsgBox(QStringLiteral("file di sistema non trovato"), dialogs::vbOK);
    EXPECT_FALSE(start());
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione : file di sistema non trovato.") + CRLF +
                                      QStringLiteral(R"((verificare che nella cartella D:\INCOMPLETO siano presenti i file : )") +
                                      CRLF + QStringLiteral("?_ARK, ?_COM, ?_sys, ?_ARK.MDX, ?_sys.MDX)"));
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly);
    // Steps before the missing file were done, the later ones not.
    EXPECT_TRUE(files::fileExists(QStringLiteral(R"(C:\DIZOROZE\SYS\VELMOMAX_SYS.MDB)")));
    EXPECT_FALSE(files::fileExists(QStringLiteral(R"(C:\DIZOROZE\SYS\VELMOMAX_COM.MDB)")));
    EXPECT_FALSE(loginShown());
}

TEST_F(Startup, DecliningTheSetUpLetsTheUserPickTheSystemDatabase) {
    drives.addDrive(QLatin1Char('X'));
    installAt(QStringLiteral(R"(X:\VELMO)"));
    // Not a database at all. It can still be chosen, because the launcher takes the folder from
    // the choice and opens VELMOMAX_SYS.MDB there.
    drives.writeFile(QStringLiteral(R"(X:\VELMO\SYS\COPIA.MDB)"), "qualsiasi");
    struct Case {
        QString chosen;
        QString message;   // empty: the start goes on
    };
    // In order: the dialog cancelled, a file outside the SYS folder, a file in SYS that does not
    // exist, and an existing file in SYS. The case that succeeds comes last, since a completed
    // start can leave a marker that lets the next one skip the question.
    const Case cases[] = {
        {QString(), QStringLiteral("Nessun file selezionato.")},
        {QStringLiteral(R"(x:\velmo\copia.mdb)"),
         QStringLiteral(R"(Attenzione : Il file selezionato o il percorso del file non è valido (X:\VELMO\COPIA.MDB) .)")},
        {QStringLiteral(R"(x:\velmo\sys\manca.mdb)"), QStringLiteral(R"(Percorso selezionato (X:\VELMO\SYS\MANCA.MDB) non valido.)")},
        {QStringLiteral(R"(x:\velmo\sys\copia.mdb)"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        // Calls are counted from zero for each case, so that entry 0 is the question and entry 1
        // the file dialog.
        dlg->clearCalls();
        dlg->expectMsgBox(QUESTION, dialogs::vbNo);
        dlg->expectFile(c.chosen);
        if (!c.message.isEmpty())
            dlg->expectMsgBox(c.message, dialogs::vbOK);
        const bool went = restart();
        EXPECT_EQ(went, c.message.isEmpty());
        const auto& req = dlg->calls()[1].file;
        EXPECT_EQ(req.defaultExt, QStringLiteral("VELMOMAXARC"));
        EXPECT_EQ(req.filter, QStringLiteral("File dati (*.MDB)|*.MDB|"));
        EXPECT_EQ(req.fileName, QStringLiteral("VELMOMAX_SYS.MDB"));
        if (!c.message.isEmpty()) {
            EXPECT_EQ(dlg->lastMessage(), c.message);
            continue;
        }
        // The chosen path in capitals, less the file name and the SYS folder:
        // x:\velmo\sys\copia.mdb gives X:\VELMO.
        EXPECT_EQ(ctx().PERCORSOdati, QStringLiteral(R"(X:\VELMO)"));
        EXPECT_EQ(ctx().PERCORSOutente, QStringLiteral(R"(X:\VELMO)"));
        EXPECT_EQ(ctx().PERCORSOdbcomune, QStringLiteral(R"(X:\VELMO\SYS\VELMOMAX_COM.MDB)"));
        EXPECT_EQ(QFileInfo(ctx().DBsistema->hostPath()).fileName(), QStringLiteral("VELMOMAX_SYS.MDB"));
        EXPECT_FALSE(files::exists(QStringLiteral(R"(X:\VELMO\EXPdati)")));   // not checked after the dialog
        EXPECT_TRUE(loginShown());
    }
}

TEST_F(Startup, WorkstationOverrideAndNetworkStart) {
    drives.addDrive(QLatin1Char('E'));
    installAt(QStringLiteral(R"(E:\DATI)"));
    // Just the first line counts, and it is turned into capitals: e:\dati becomes E:\DATI and the
    // second line has no effect.
    drives.writeFile(QStringLiteral(R"(C:\CARTutente.velmomax)"), "e:\\dati\r\naltro\r\n");
    QDir().mkpath(drives.host(QStringLiteral(R"(E:\DATI\EXPdati)")));   // the folder without its marker
    ASSERT_TRUE(start());   // no question
    EXPECT_EQ(ctx().PERCORSOutente, QStringLiteral(R"(E:\DATI)"));
    EXPECT_EQ(ctx().PERCORSOdati, QStringLiteral(R"(E:\DATI)"));
    EXPECT_TRUE(files::fileExists(QStringLiteral(R"(E:\DATI\EXPdati\com)")));

    // An empty override file is no override.
    QFile::remove(drives.host(QStringLiteral(R"(C:\CARTutente.velmomax)")));
    drives.writeFile(QStringLiteral(R"(C:\CARTutente.velmomax)"), "");
    ASSERT_TRUE(restart());   // the marker of the last start names the installation: no question
    // The two paths part here: no override folder any more, while the data folder is still E:\DATI
    // because the marker names it.
    EXPECT_EQ(ctx().PERCORSOutente, QString());
    EXPECT_EQ(ctx().PERCORSOdati, QStringLiteral(R"(E:\DATI)"));
    // Removed so that the network start below is decided by the program folder alone.
    QFile::remove(drives.host(QStringLiteral(R"(C:\CARTutente.velmomax)")));

    // From a share: the data folder is the share and the program folder's name.
    drives.addShare(QStringLiteral("srv"), QStringLiteral("share"));
    installAt(QStringLiteral(R"(\\srv\share\dizoroze)"));
    // From \\srv\share\progs\dizoroze the share \\srv\share and the last folder dizoroze are kept
    // and progs is dropped, which gives \\srv\share\dizoroze.
    files::setAppPathWin(QStringLiteral(R"(\\srv\share\progs\dizoroze)"));
    ASSERT_TRUE(restart());
    EXPECT_TRUE(ctx().AVVIOrete);
    EXPECT_EQ(ctx().PERCORSOdati, QStringLiteral(R"(\\srv\share\dizoroze)"));
    // A network start records its folder in a marker of its own, apart from C:\CART_VELMO.
    EXPECT_EQ(text(QStringLiteral(R"(C:\CART_VELMO.NET)")), QStringLiteral(R"(\\srv\share\dizoroze)") + CRLF);
    EXPECT_TRUE(loginShown());
}

TEST_F(Startup, VersionFileCases) {
    const QString file = QStringLiteral(R"(C:\VERvelmo.velmomax)");
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(start());
    files::setAppPathWin(QStringLiteral(R"(C:\DIZOROZE)"));

    // The file must agree with the program's 2.0.3. The longer 2.0.3-X counts as a different
    // version, so the start ends and the file is not corrected.
    drives.writeFile(file, "2.0.3-X\r\n");
    dlg->expectMsgBox(QStringLiteral("Versione eseguibile incompatibile"), dialogs::vbOK);
    EXPECT_FALSE(restart());
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione: Versione eseguibile incompatibile. ") + CRLF +
                                      QStringLiteral("Eseguire aggiornamento programma per l'utente "));
    EXPECT_EQ(drives.readFile(file), QByteArray("2.0.3-X\r\n"));   // left as it was
    EXPECT_FALSE(loginShown());

    drives.writeFile(file, "2.0.3\r\n");
    ASSERT_TRUE(restart());
    EXPECT_EQ(drives.readFile(file), QByteArray("2.0.3\r\n"));

    // A missing file is not a mismatch: it is written again with the program's version and the
    // start goes on.
    QFile::remove(drives.host(file));
    ASSERT_TRUE(restart());
    EXPECT_EQ(drives.readFile(file), QByteArray("2.0.3\r\n"));
}

TEST_F(Startup, AShortDateFormatEndsTheStart) {
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    // With this format 5 March 2013 would read 5/3/2013 instead of 05/03/2013. The set-up question
    // is still expected, so both answers are queued.
    setShortDateFormat(QStringLiteral("d/M/yyyy"));
    dlg->expectMsgBox(QStringLiteral("Attenzione : Impostare dal pannello di controllo la data nel formato GG/MM/AAAA."),
                      dialogs::vbOK);
    EXPECT_FALSE(start());
    EXPECT_FALSE(loginShown());
}

TEST_F(Startup, DatabasesThatCannotBeOpenedAreNamedAndEndTheStart) {
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(start());
    files::setAppPathWin(QStringLiteral(R"(C:\DIZOROZE)"));
    const QString com = QStringLiteral(R"(C:\DIZOROZE\SYS\VELMOMAX_COM.MDB)");
    const QString sys = QStringLiteral(R"(C:\DIZOROZE\SYS\VELMOMAX_SYS.MDB)");
    // Kept so that the good database can be put back once the damaged one has been tried.
    const QByteArray comBytes = drives.readFile(com);
    // The first start leaves its databases open in the context for the test to read; they are let
    // go before the file is removed.
    resetContext();

    // Missing common database.
    QFile::remove(drives.host(com));
    dlg->expectMsgBox(QStringLiteral("non è stato trovato"), dialogs::vbOK);
    EXPECT_FALSE(restart());
    // The path is in the launcher's own spelling, not in that of the constant above.
    EXPECT_TRUE(dlg->lastMessage().contains(QStringLiteral(R"(c:\DIZORoze\SYS\VELMOMAX_COM.MDB)"))) << dlg->lastMessage().toStdString();

    // Not a database.
    drives.writeFile(com, QByteArray(4096, 'x'));
    dlg->expectMsgBox(QStringLiteral("non è un database valido"), dialogs::vbOK);
    EXPECT_FALSE(restart());
    // With the good file back, the next failure can come just from the changed password.
    drives.writeFile(com, comBytes);

    // Another password than the installation's.
    InstallationSettings other;
    other.passwordSistema = QStringLiteral("ALTRA");
    setInstallationSettings(other);
    dlg->expectMsgBox(QStringLiteral("password del database"), dialogs::vbOK);
    EXPECT_FALSE(restart());
    EXPECT_TRUE(dlg->lastMessage().contains(QStringLiteral(R"(c:\DIZOroze\Sys\VELMOMAX_SYS.MDB)"))) << dlg->lastMessage().toStdString();
    setInstallationSettings(InstallationSettings{});

    // Held exclusively by another program.
    {
        db::OpenOptions o;
        // The default password, with which the shipped databases were made; the holder has to open
        // the file properly in order to lock it.
        o.password = InstallationSettings{}.passwordSistema;
        o.exclusive = true;
        db::DatabasePtr holder = db::Database::open(drives.host(sys), o);
        dlg->expectMsgBox(QStringLiteral("Attenzione: Programma già aperto."), dialogs::vbOK);
        EXPECT_FALSE(restart());
        EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione: Programma già aperto."));
    }
    // After all the failures a normal start works again, so none of them left the installation
    // damaged.
    EXPECT_TRUE(restart());
}

TEST_F(Startup, AnEmptyInstallationRecordIsNotStartedFrom) {
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(start());
    ctx().DBsistema->execute(QStringLiteral("DELETE FROM sys_dati_inst"));
    files::setAppPathWin(QStringLiteral(R"(C:\DIZOROZE)"));

    // With no import function set, the launcher reports the empty record and ends.
    dlg->expectMsgBox(QStringLiteral("non contiene i dati dell'installazione"), dialogs::vbOK);
    EXPECT_FALSE(restart());

    int imported = 0;
    // With a function set, it is called once in place of the message. This one fills in nothing,
    // so the start ends all the same.
    setImportazioneSistema([&] { ++imported; });
    EXPECT_FALSE(restart());
    EXPECT_EQ(imported, 1);
    // The function holds a reference to the local counter, so it must be taken away before the
    // test returns.
    setImportazioneSistema({});
    EXPECT_FALSE(loginShown());
}

TEST_F(Startup, TheListsKeptOpenAreInTheirOrder) {
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(start());
    // Valid until restart() resets the context, and not used after that.
    db::Database& sys = *ctx().DBsistema;
    // The codes run against the names: sorting by code would put AA, Bruno, first, and a
    // case-sensitive sort by name would put Bruno before anna.
    sys.execute(QStringLiteral("INSERT INTO sys_ute (codice, descrizione) VALUES ('ZZ', 'anna'), ('AA', 'Bruno')"));
    // Code and year are joined as text: A10 + 2013 comes before A1 + 2014.
    sys.execute(QStringLiteral("INSERT INTO sys_azi (codice, anno, ragsoc) VALUES "
                               "('A1', 2014, 'Uno'), ('A10', 2013, 'Dieci'), ('A2', 2013, 'Due'), ('a1', 2013, 'Altro')"));
    files::setAppPathWin(QStringLiteral(R"(C:\DIZOROZE)"));
    ASSERT_TRUE(restart());
    QStringList users, companies;
    // The loop moves the context's own list, taken by reference, and relies on the start having
    // left it on its first row.
    for (db::Recordset& rs = ctx().RSutenti; !rs.EOF_(); rs.MoveNext())
        users << rs[QStringLiteral("descrizione")].str();
    for (db::Recordset& rs = ctx().RSaziende; !rs.EOF_(); rs.MoveNext())
        companies << rs[QStringLiteral("ragsoc")].str();
    EXPECT_EQ(users, (QStringList{QStringLiteral("anna"), QStringLiteral("Bruno"), QStringLiteral("DIZOVU")}));
    // The joined keys are A102013, a12013, A12014 and A22013. Compared without regard to case they
    // give Dieci, Altro, Uno, Due.
    EXPECT_EQ(companies, (QStringList{QStringLiteral("Dieci"), QStringLiteral("Altro"), QStringLiteral("Uno"),
                                      QStringLiteral("Due")}));
}

TEST_F(Startup, TheSupervisorsInitialPasswordComesFromTheSettings) {
    InstallationSettings s;
    s.passwordSupervisore = QStringLiteral("Iniziale1");
    // Set before the first start, because that is when the supervisor is created.
    setInstallationSettings(s);
    dlg->expectMsgBox(QUESTION, dialogs::vbYes);
    ASSERT_TRUE(start());
    const QString stored = ctx().DBsistema->scalar(QStringLiteral("SELECT password FROM sys_ute")).toString();
    // The database holds a hash and not the password, so it is tested through passwordMatches,
    // which must also tell capitals from small letters.
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("Iniziale1")));
    EXPECT_FALSE(passwordMatches(stored, QStringLiteral("iniziale1")));
}

TEST_F(Startup, SettingsFileBesideTheProgramAndEnvironment) {
    drives.writeFile(files::joinWin(SETUP, QStringLiteral("velmomax.ini")),
                     "[database]\nsistema=S1\ncomune=C1\n[supervisore]\npassword_iniziale=P1\n");
    // The same setting is given in the file and in the environment with different values; the
    // environment must win.
    qputenv("VELMO_PWD_COMUNE", "C2");
    const InstallationSettings s = InstallationSettings::load(Edition::Velmomax, SETUP);
    // Cleared straight after the load, so that the second load below, and later tests, do not see
    // it.
    qunsetenv("VELMO_PWD_COMUNE");
    EXPECT_EQ(s.passwordSistema, QStringLiteral("S1"));
    EXPECT_EQ(s.passwordComune, QStringLiteral("C2"));
    // Neither the file nor the environment names this password, so the default stays: a partial
    // file replaces just what it contains.
    EXPECT_EQ(s.passwordArchivi, QStringLiteral("RUBE"));
    EXPECT_EQ(s.passwordCataloghi, QStringLiteral("HSJB.NFBA"));
    EXPECT_EQ(s.passwordImmagini, QStringLiteral("BRISOLEN"));
    EXPECT_EQ(s.passwordSupervisore, QStringLiteral("P1"));
    EXPECT_EQ(s.databasePassword(schema::DbKind::Archive), QStringLiteral("RUBE"));
    // A folder without a settings file is no error; the defaults apply.
    const InstallationSettings none = InstallationSettings::load(Edition::Velmomax, QStringLiteral(R"(D:\ALTROVE)"));
    EXPECT_EQ(none.passwordSistema, QStringLiteral("FEMU"));
    EXPECT_EQ(none.passwordComune, QStringLiteral("LUNTA"));
    EXPECT_EQ(none.passwordSupervisore, QString());
}

TEST_F(Startup, TheShippedDatabasesHoldTheirTablesAndFirstRows) {
    const QDir dir(templatesFolder());
    const InstallationSettings s;
    db::OpenOptions o;
    // One options object serves for all the databases, so the password has to be changed before
    // each one is opened.
    o.password = s.passwordSistema;
    auto sys = db::Database::open(dir.filePath(QStringLiteral("velmo_sys.MDX")), o);
    for (const char* t : {"sys_ute", "sys_azi", "sys_Form", "sys_dati_inst", "INFO", "EVENTI"})
        EXPECT_TRUE(sys->tableExists(QString::fromUtf8(t))) << t;
    EXPECT_EQ(sys->scalar(QStringLiteral("SELECT VERSIONE FROM INFO")).toString(), QStringLiteral("1.5"));
    // One installation row but no users: the first start completes that row and adds the
    // supervisor to the empty table.
    EXPECT_EQ(sys->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_dati_inst")).toInt(), 1);
    EXPECT_EQ(sys->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_ute")).toInt(), 0);

    o.password = s.passwordComune;
    auto com = db::Database::open(dir.filePath(QStringLiteral("VELMOMAX_COM.MDB")), o);
    EXPECT_EQ(com->scalar(QStringLiteral("SELECT VERSIONE FROM INFO")).toString(), QStringLiteral("1.1"));
    for (const char* t : {"comuni", "IMG1024", "IMG800", "IMG640"})
        EXPECT_TRUE(com->tableExists(QString::fromUtf8(t))) << t;
    EXPECT_EQ(com->scalar(QStringLiteral("SELECT DimensioneMatrice FROM IMG1024")).toInt(), 0);

    o.password = s.passwordArchivi;
    auto ark = db::Database::open(dir.filePath(QStringLiteral("VELMO_ARK.MDX")), o);
    // The names come from the schema itself, so a table added there is checked without changing
    // this test.
    for (const schema::Table* t : schema::registry().tables(schema::DbKind::Archive))
        EXPECT_TRUE(ark->tableExists(t->name)) << t->name.toStdString();

    o.password = QStringLiteral("sbagliata");
    try {
        db::Database::open(dir.filePath(QStringLiteral("VELMOMAX_ARK.MDB")), o);
        // Reached if the wrong password is accepted; without it the test would pass in silence
        // when nothing is thrown.
        ADD_FAILURE() << "opened with another password";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::NotValidPassword);
    }
}

} // namespace

// The very first step: a drives root where drive C cannot be made is told and the start stops;
// an existing empty root gets its drive C and the start goes on to the set-up.
TEST_F(Startup, TheDrivesRootIsPreparedOrTheStartStopsWithAMessage) {
    // Kept so that the fixture's own value can be put back at the end; the variable belongs to the
    // whole process.
    const QByteArray prima = qgetenv("VELMO_DRIVES");
    // An ordinary file used as the root: a folder cannot be made inside it, so preparing drive C
    // must fail.
    const QString file = drives.root() + QStringLiteral("/non-una-cartella");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    qputenv("VELMO_DRIVES", QFile::encodeName(file));
    dlg->expectMsgBox(QStringLiteral("Attenzione: impossibile creare la cartella del disco C: in ") + file,
                      dialogs::vbOK);
    EXPECT_FALSE(preparaDischi());
    // Makes sure the message was really shown before the second half, which expects no dialog.
    dlg->expectAllAnswered();

    const QString vuota = drives.root() + QStringLiteral("/vuota");
    ASSERT_TRUE(QDir().mkpath(vuota));
    qputenv("VELMO_DRIVES", QFile::encodeName(vuota));
    EXPECT_TRUE(preparaDischi());
    EXPECT_TRUE(QFileInfo(vuota + QStringLiteral("/c")).isDir());
    // Still the one call of the failed attempt: preparing the empty root showed nothing.
    EXPECT_TRUE(dlg->calls().size() == 1u);
    qputenv("VELMO_DRIVES", prima);
}
