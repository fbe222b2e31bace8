// The system tables of a version 2.0 installation brought into a new system database, with an
// archive file for every imported company.
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/installation_settings.h"
#include "yearend/importa_sistema20.h"

using namespace velmo;
using namespace velmo::testing;

namespace {

// Decodes as UTF-8 because the expected messages hold accented letters, such as "è" and "può".
QString S(const char* s) { return QString::fromUtf8(s); }

// SetUp builds the new system database that receives the import. Each test then decides whether a
// version 2.0 installation exists, by calling installazione20 or leaving it out.
class ImportaSistema20 : public DialogsTest {
protected:
    void SetUp() override {
        resetContext();
        ctx().PERCORSOdati = S("C:\\VELMO");
        ctx().NOMEdbsistema = S("VELMOMAX_SYS.MDB");
        files::makeFolder(S("C:\\VELMO\\Sys"));
        ctx().DBsistema = makeDatabaseAt(S("C:\\VELMO\\Sys\\VELMOMAX_SYS.MDB"), schema::DbKind::System,
                                         util::installationSettings().passwordSistema);
        // Seeds a user whose code the old installation also has, so the import meets a code
        // already taken.
        ctx().DBsistema->execute(S("INSERT INTO sys_ute (codice, DESCRIZIONE) VALUES ('DIZOVU', 'Supervisore nuovo')"));
    }
    // The program path and the context are set through free functions and would outlast the
    // fixture, so both are reset for the next test.
    void TearDown() override {
        DialogsTest::TearDown();
        files::setAppPathWin(QString());
        resetContext();
    }
    // The version 2.0 installation under `radice` ("C:\RURIVUDUV" or "c:\DIZORoze").
    void installazione20(const QString& sistema, const QString& modello) {
        // Cuts at the last backslash: "c:\\DIZORoze\\SYS\\VELMO_SYS.MDB" gives the folder
        // "c:\\DIZORoze\\SYS", which is made before the database in it.
        files::makeFolder(sistema.left(sistema.lastIndexOf(QLatin1Char('\\'))));
        db::DatabasePtr v = makeDatabaseAt(sistema, schema::DbKind::System, util::installationSettings().passwordSistema);
        v->execute(S("INSERT INTO sys_dati_inst (drivedati) VALUES ('C')"));
        // Code and year together name a company's archive folder: '001' and 2019 become 001_2019.
        v->execute(S("INSERT INTO sys_azi (codice, anno, RAGSOC) VALUES ('001', 2019, 'Libreria'), ('002', 2019, 'Cartoleria')"));
        v->execute(S("INSERT INTO sys_ute (codice, DESCRIZIONE) VALUES (NULL, 'Capo'), (NULL, 'Cassa'), ('DIZOVU', 'Vecchio')"));
        v->execute(S("INSERT INTO sys_Form (ID) VALUES ('frmArticoli')"));
        // Plain text instead of a real database is enough, since the test only compares the bytes
        // of the copy with it.
        drives.writeFile(modello, "modello vuoto");
    }
    // As a member it is constructed before SetUp makes the first folder and destroyed after
    // TearDown.
    TempDrives drives;
};

TEST_F(ImportaSistema20, TablesCopiedAndEveryCompanyGetsItsArchive) {
    struct Caso {
        const char* programma;
        const char* sistema;
        const char* modello;
        const char* cartelle;
    };
    // The program path decides where the old installation is looked for: C:\DIZOROZE leads to its
    // own folder, while the network path leads to c:\RURIVUDUV, as C:\VELMO does in the next test.
    // The system path is compared exactly, so its mixed case matters.
    for (const Caso& c : {Caso{"C:\\DIZOROZE", "c:\\DIZORoze\\SYS\\VELMO_SYS.MDB", "C:\\DIZOROZE\\SYS\\VELMOMAX_ARK.MDB",
                               "C:\\DIZOROZE\\DATI\\"},
                          Caso{"\\\\SERVER\\VELMO", "c:\\RURIVUDUV\\SYS\\VELMO_SYS.MDB", "C:\\RURIVUDUV\\SYS\\VELMOMAX_ARK.MDB",
                               "C:\\RURIVUDUV\\DATI\\"}}) {
        SCOPED_TRACE(c.programma);
        files::setAppPathWin(S(c.programma));
        const yearend::PosizioniSistema20 p = yearend::posizioniSistema20(S(c.programma));
        EXPECT_EQ(p.sistema, S(c.sistema));
        installazione20(S(c.sistema), S(c.modello));
        // Company 002 has an archive already: kept after Yes and No.
        const QString esistente = S(c.cartelle) + S("002_2019\\VelmomaxARC.mdb");
        // The text differs from the template's, so the final check can tell a kept archive from an
        // overwritten one.
        drives.writeFile(esistente, "dati della cartoleria");
        // The answers are queued before the import starts. Only company 002 raises the two
        // questions, because 001 has no archive yet.
        dlg->expectMsgBox(S("è gia presente un archivio dati."), dialogs::vbYes);
        dlg->expectMsgBox(S("Azzeramento dei dati attuali presenti nella cartella ") + S(c.cartelle) + S("002_2019"), dialogs::vbNo);
        dlg->expectMsgBox(S("Fase di importazione file di sistema da velmo ver 2.0 eseguita correttamente."), dialogs::vbOK);
        yearend::IMPORTAsistema20();

        db::Database& sys = *ctx().DBsistema;
        EXPECT_EQ(sys.scalar(S("SELECT COUNT(*) FROM sys_dati_inst")).toInt(), 1);
        EXPECT_EQ(sys.scalar(S("SELECT COUNT(*) FROM sys_azi")).toInt(), 2);
        EXPECT_EQ(sys.scalar(S("SELECT COUNT(*) FROM sys_Form")).toInt(), 1);
        // The supervisor already there stays; the old one is not added again, the users without
        // code come over (the first one cannot take the supervisor's code, which is taken).
        EXPECT_EQ(sys.scalar(S("SELECT DESCRIZIONE FROM sys_ute WHERE codice = 'DIZOVU'")).toString(), S("Supervisore nuovo"));
        // One user seeded plus three old ones, less the duplicate DIZOVU, makes 3.
        EXPECT_EQ(sys.scalar(S("SELECT COUNT(*) FROM sys_ute")).toInt(), 3);
        EXPECT_EQ(drives.readFile(S(c.cartelle) + S("001_2019\\VelmomaxARC.mdb")), QByteArray("modello vuoto"));
        EXPECT_EQ(drives.readFile(esistente), QByteArray("dati della cartoleria"));
        // Empties the tables so that the second case can expect the same counts, keeping only the
        // seeded supervisor. IS NOT also matches a NULL code, which <> would leave behind.
        for (const char* t : {"sys_dati_inst", "sys_azi", "sys_ute", "sys_Form"})
            sys.execute(S("DELETE FROM ") + S(t) + S(" WHERE ") + (QLatin1String(t) == QLatin1String("sys_ute") ? S("codice IS NOT 'DIZOVU'") : S("1 = 1")));
    }
}

// No old installation is created here, so the one message expected is the refusal naming the path
// that was tried, and the company table stays empty.
TEST_F(ImportaSistema20, WithoutTheOldSystemDatabaseNothingIsImported) {
    files::setAppPathWin(S("C:\\VELMO"));
    dlg->expectMsgBox(S("non contiene i dati dell'installazione e il database di sistema della versione 2.0 "
                        "(c:\\RURIVUDUV\\SYS\\VELMO_SYS.MDB) non si può aprire."),
                      dialogs::vbOK);
    yearend::IMPORTAsistema20();
    EXPECT_EQ(ctx().DBsistema->scalar(S("SELECT COUNT(*) FROM sys_azi")).toInt(), 0);
}

} // namespace
