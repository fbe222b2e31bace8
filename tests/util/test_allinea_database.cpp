// Schema alignment on fixture archives made from the registry with tables and fields
// removed: what is added, what is left alone, when versions are written, and that nothing
// happens for a user who is not the supervisor.
#include "platform/context.h"
#include "platform/files.h"
#include "schema/create.h"
#include "schema/registry.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/allinea_database.h"
#include "util/installation_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace velmo;
using velmo::util::AGGIUNGEcampo;
using velmo::util::ALLINEAdatabase;

namespace {

const schema::DbKind Archive = schema::DbKind::Archive;
const schema::DbKind System = schema::DbKind::System;

// Tables and fields that older archives lack.
const QStringList kTabelleNuove = {"vlm_alter", "vlm_fidel", "vlm_punti", "vlm_rib", "vlm_acquisiti"};
// Each key is a table and its value the fields taken out of it to make the old archive. Most names
// differ in case from table to table, so they are written as the registry has them.
const std::map<QString, QStringList> kCampiNuovi = {
    {"vlm_dittpara", {"USCON-E", "USCON-M", "USCON-S", "PRECOD"}},
    {"vlm_ditt", {"AVVISANOADO", "APRInote", "AVVIgiac", "ALLInote", "HELPcli", "STAsconto", "HELP1ART"}},
    {"vlm_cl", {"status"}},
    {"vlm_01t", {"IVADIFFERITA", "codnote", "conai_perce", "codSPESEperce", "fidelity1", "fidelity2"}},
    {"vlm_01tb", {"IVADIFFERITA", "codnote", "conai_perce", "codSPESEperce", "fidelity1", "fidelity2"}},
    {"vlm_01m", {"MOVFAT"}},
    {"vlm_01c", {"FIDELITYagg"}},
    {"vlm_fo", {"tipo"}},
    {"vlm_art", {"datains"}},
    {"vlm_01s", {"dESCRIZLOTTO"}},
};

// Indexes that older archives lack, on fields they have.
const std::map<QString, QStringList> kIndiciNuovi = {{"vlm_01m", {"vlm_01m_documento", "vlm_01m_saldo"}},
                                                           {"vlm_01c", {"vlm_01c_usato", "vlm_01c_prenotate", "vlm_01c_busta", "vlm_01c_ordinate"}},
                                                           {"vlm_01cb", {"vlm_01cb_ordinate"}},
                                                           {"vlm_01t", {"vlm_01t_bolla", "vlm_01t_dafatturare"}},
                                                           {"vlm_01tb", {"vlm_01tb_bolla", "vlm_01tb_dafatturare"}}};

// An archive of the older field list: the new tables missing, the new fields and indexes missing,
// and `swift` of vlm_cl with another size than today's.
void creaVecchioArchivio(db::Database& d) {
    // The tables are held by value, so trimming them below leaves the registry itself whole. The
    // expected side of the comparisons, nuovo.mdb, is built from that same registry and has to
    // stay today's schema.
    std::vector<schema::Table> vecchie = velmo::testing::registryTables(Archive);
    for (const QString& t : kTabelleNuove)
        vecchie = velmo::testing::withoutTable(std::move(vecchie), t);
    // An entry whose table the registry does not declare is passed over, so withoutFields is
    // called only for tables that exist there.
    for (const auto& [tabella, campi] : kCampiNuovi)
        if (schema::registry().find(Archive, tabella))
            vecchie = velmo::testing::withoutFields(std::move(vecchie), tabella, campi);
    for (schema::Table& t : vecchie) {
        // Listed indexes go by exact name. vlm_01m_opermoma is treated differently just below: it
        // keeps its name and loses one column, so an alignment that looked at index names alone
        // would take it for current.
        if (const auto i = kIndiciNuovi.find(t.name); i != kIndiciNuovi.end())
            std::erase_if(t.indexes, [&](const schema::Index& x) { return i->second.contains(x.name); });
        // A document's lines were indexed without their row number.
        for (schema::Index& x : t.indexes)
            if (x.name == QLatin1String("vlm_01m_opermoma"))
                x.fields.removeAll(QStringLiteral("NUMRIGA"));
        // swift is made wider than the registry's 10 and the e-mail fields narrower than today's
        // 100. One fixture thus holds both cases: the wider field has to keep its size after the
        // alignment, the narrower ones have to grow.
        if (t.name == QLatin1String("vlm_cl"))
            for (schema::Field& f : t.fields)
                if (f.name == QLatin1String("swift"))
                    f.size = 20;
        // The e-mail of customers and suppliers held 30 characters.
        if (t.name == QLatin1String("vlm_cl") || t.name == QLatin1String("vlm_fo"))
            for (schema::Field& f : t.fields)
                if (f.name.compare(QLatin1String("EMAIL"), Qt::CaseInsensitive) == 0)
                    f.size = 30;
        // Created only after the trimming, so the missing fields and indexes were never in the
        // file, as in an archive that did not have them.
        schema::createTable(d, t);
    }
}

// Names are lower-cased and put in a set, so neither spelling nor position counts. Position has to
// be ignored: a column added to an existing table comes after the old ones, while a new archive
// has it in registry order.
std::set<QString> colonne(db::Database& d, const QString& tabella) {
    std::set<QString> s;
    for (const db::FieldInfo& f : d.fields(tabella))
        s.insert(f.name.toLower());
    return s;
}

// The table's indexes by name, each with its columns.
std::map<QString, QString> indici(db::Database& d, const QString& tabella) {
    // Index names are lower-cased for the key. The value keeps the column order, because an index
    // on A,B serves other searches than one on B,A; the two give "A,B" and "B,A" and compare as
    // different.
    std::map<QString, QString> m;
    // SQLite makes the sqlite_autoindex entries itself for primary keys and unique constraints,
    // with names of its own, so they are left out of the comparison.
    for (db::Recordset rs = d.openRecordset("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                            "AND name NOT LIKE 'sqlite_autoindex%'",
                                            {tabella});
         !rs.EOF_(); rs.MoveNext()) {
        // The columns are read in seqno order, which is their order inside the index; without the
        // ORDER BY the joined text would not be dependable.
        QStringList campi;
        for (db::Recordset c = d.openRecordset("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {rs.field(0).str()});
             !c.EOF_(); c.MoveNext())
            campi << c.field(0).str();
        m[rs.field(0).str().toLower()] = campi.join(u',');
    }
    return m;
}

// A snapshot of the table names, taken before and after a run to show that no table was added or
// removed.
std::set<QString> tabelle(db::Database& d) {
    std::set<QString> s;
    for (const QString& t : d.tableNames())
        s.insert(t.toLower());
    return s;
}

// Runs the alignment on a complete set of databases: company archive, template, system and common.
// The source files are built once per suite in fonti; SetUp copies them to Windows paths under
// this test's own drives, opens them in the context and fills in the few rows the alignment reads.
// A test then changes a version, a table or the user, calls ALLINEAdatabase and looks at the
// databases, the message boxes and the login counter.
class AllineaTest : public velmo::testing::DialogsTest {
protected:
    // The databases are made from the registry once; each test works on copies.
    static void SetUpTestSuite() {
        // The sources lie in a folder of their own, apart from the drives: a TempDrives lives for
        // one test, while these files have to last for the whole suite.
        fonti = new QTemporaryDir;
        auto crea = [](const QString& nome, const QString& password, auto riempi) {
            // Closed before anything copies it, because copia duplicates the file on disk and not
            // an open connection.
            db::DatabasePtr d = db::Database::create(fonti->filePath(nome), password);
            riempi(*d);
            d->close();
        };
        crea("vecchio.mdb", QString(), [](db::Database& d) { creaVecchioArchivio(d); });
        // The template has the same old content as the company archive but carries the archives'
        // password, so copia and apriModello have to pass that password when they open it.
        crea("modello.mdb", util::installationSettings().passwordArchivi,
             [](db::Database& d) { creaVecchioArchivio(d); });
        crea("nuovo.mdb", QString(), [](db::Database& d) { schema::createTables(d, Archive); });
        crea("sys.mdb", QString(), [](db::Database& d) { schema::createTables(d, System); });
        crea("com.mdb", QString(), [](db::Database& d) { schema::createTables(d, schema::DbKind::Common); });
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes its folder with the source databases.
        delete fonti;
        fonti = nullptr;
    }
    // Puts a fresh copy of a source at a Windows path and opens it there. A file already at that
    // place is removed first, because QFile::copy refuses to overwrite. The copy is checked with
    // EXPECT since ASSERT cannot be used in a function that returns a value.
    static db::DatabasePtr copia(const QString& nome, const QString& winPath, const QString& password = {}) {
        const QString host = files::hostPath(winPath);
        QDir().mkpath(QFileInfo(host).absolutePath());
        QFile::remove(host);
        EXPECT_TRUE(QFile::copy(fonti->filePath(nome), host));
        db::OpenOptions o;
        o.password = password;
        return db::Database::open(winPath, o);
    }

    void SetUp() override {
        resetContext();
        Context& c = ctx();
        c.PERCORSOdati = QStringLiteral("C:\\DIZOROZE");
        // These are the versions the program wants. The rows inserted below put the system at 1.5
        // and the common database at 1.1, both current, and the archive at 2.7.0, so by default
        // only the archive is behind. Tests that want a quiet archive set its version to 2.7.8
        // first.
        c.VERSIONEarchivio = QStringLiteral("2.7.8");
        c.VERSIONEsistema = QStringLiteral("1.5");
        c.VERSIONEcomune = QStringLiteral("1.1");
        // The tests that expect an alignment run as this user, written in lower case here and in
        // capitals in sys_ute. ANNA below is the ordinary user.
        c.UTENTEcorrente = QStringLiteral("dizovu");

        c.DBsistema = copia("sys.mdb", QStringLiteral("C:\\DIZOROZE\\SYS\\VELMOMAX_SYS.MDB"));
        c.DBsistema->execute("INSERT INTO INFO (VERSIONE, ANNO_CATA) VALUES ('1.5', '2012')");
        c.DBsistema->execute("INSERT INTO sys_ute (codice, descrizione) VALUES ('DIZOVU', 'DIZOVU')");
        c.DBsistema->execute("INSERT INTO sys_ute (codice, descrizione) VALUES ('ANNA', 'Anna')");
        c.DBsistema->execute("INSERT INTO sys_dati_inst (CARTELLADATI) VALUES ('\\DIZOROZE')");
        c.DBcomune = copia("com.mdb", QStringLiteral("C:\\DIZOROZE\\SYS\\VELMOMAX_COM.MDB"));
        c.DBcomune->execute("INSERT INTO INFO (VERSIONE) VALUES ('1.1')");

        c.DBazienda = copia("vecchio.mdb", QStringLiteral("C:\\DIZOROZE\\DATI\\AZ_2013\\VELMOMAXARC.MDB"));
        c.DBazienda->execute("INSERT INTO vlm_ditt (DITTA, versione) VALUES ('Vecchia', '2.7.0')");
        // The swift value has 15 characters: it fits the old size of 20 but not the registry's 10,
        // so a field cut down to today's size could not hold it unharmed.
        c.DBazienda->execute("INSERT INTO vlm_cl (CODICE, RAGSOC, swift) VALUES ('C1', 'Rossi', 'ABCDEFGHIJKLMNO')");
        // The template is only put in place and closed again; the alignment opens it by itself
        // from this path.
        copia("modello.mdb", percorsoModello(), util::installationSettings().passwordArchivi)->close();

        // Counts how often the alignment asks for the login window, which the tests use as the
        // sign that the system additions ran.
        util::setMostraLogin([this] { ++loginMostrato; });
        nuovo = db::Database::open(fonti->filePath("nuovo.mdb"));
    }
    void TearDown() override {
        // The hook captures this fixture, so it is cleared before the fixture object goes away.
        util::setMostraLogin({});
        resetContext();
        DialogsTest::TearDown();
    }

    static QString percorsoModello() { return QStringLiteral("C:\\DIZOROZE\\SYS\\VELMOMAX_ARK.MDB"); }
    // Opens a new connection to the template at each call, so a test sees what the alignment
    // stored in the file.
    db::DatabasePtr apriModello() {
        db::OpenOptions o;
        o.password = util::installationSettings().passwordArchivi;
        return db::Database::open(percorsoModello(), o);
    }
    QString versioneArchivio() {
        // SetUp inserts a single row in vlm_ditt, so the first value found is the archive's
        // version.
        return ctx().DBazienda->scalar("SELECT versione FROM vlm_ditt").toString();
    }
    QString versioneSistema() { return ctx().DBsistema->scalar("SELECT VERSIONE FROM INFO").toString(); }

    // Every table of the registry has in `d` exactly the columns and indexes of a new archive.
    void comeNuovo(db::Database& d) {
        for (const schema::Table* t : schema::registry().tables(Archive)) {
            SCOPED_TRACE(t->name.toStdString());
            // ASSERT leaves this helper at the first missing table, as there are no columns to
            // compare; the calling test carries on. A table of the archive that the registry does
            // not know goes unnoticed here.
            ASSERT_TRUE(d.tableExists(t->name));
            EXPECT_EQ(colonne(d, t->name), colonne(*nuovo, t->name));
            EXPECT_EQ(indici(d, t->name), indici(*nuovo, t->name));
        }
    }

    static inline QTemporaryDir* fonti = nullptr;
    // Constructed before SetUp runs, so the Windows paths given to copia already lead into this
    // test's folder.
    velmo::testing::TempDrives drives;
    db::DatabasePtr nuovo;
    int loginMostrato = 0;
};

// A single call has to bring both the open company archive and the template on disk up to today's
// schema, keep the old rows, and leave nothing to do for a second call.
TEST_F(AllineaTest, OldArchiveAndTemplateEndWithTheColumnsOfANewArchive) {
    dlg->expectMsgBox("E' stato eseguito un allineamento del database alla versione 2.7.8", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    Context& c = ctx();

    comeNuovo(*c.DBazienda);
    db::DatabasePtr m = apriModello();
    comeNuovo(*m);
    EXPECT_EQ(versioneArchivio(), "2.7.8");
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbOKOnly);

    // Old rows: new text fields Null, existing values and field sizes untouched.
    db::Recordset cl = c.DBazienda->openRecordset("SELECT * FROM vlm_cl");
    EXPECT_TRUE(cl["status"].isNull());
    EXPECT_EQ(cl["RAGSOC"].str(), "Rossi");
    EXPECT_EQ(cl["swift"].str(), "ABCDEFGHIJKLMNO");
    for (const db::FieldInfo& f : c.DBazienda->fields("vlm_cl"))
        if (f.name == QLatin1String("swift")) {
            EXPECT_EQ(f.size, 20);
        }
    EXPECT_EQ(c.DBazienda->scalar("SELECT DITTA FROM vlm_ditt").toString(), "Vecchia");
    // The e-mail fields narrower than today's take the longer addresses; the rows stay.
    for (const char* tabella : {"vlm_cl", "vlm_fo"}) {
        SCOPED_TRACE(tabella);
        for (const db::FieldInfo& f : c.DBazienda->fields(QLatin1String(tabella)))
            if (f.name.compare(QLatin1String("EMAIL"), Qt::CaseInsensitive) == 0)
                EXPECT_EQ(f.size, 100);
        // At 51 characters the address is too long for the old 30 and fits in 100, so storing it
        // and reading it back whole shows that the field really accepts more, beyond what its
        // declared size says.
        const QString lungo = QStringLiteral("amministrazione.fornitori@libreria-esempio-lunga.it");   // 51
        c.DBazienda->execute(QStringLiteral("INSERT INTO %1 (CODICE, EMAIL) VALUES ('MAIL1', ?)").arg(QLatin1String(tabella)),
                             {lungo});
        EXPECT_EQ(c.DBazienda->scalar(QStringLiteral("SELECT EMAIL FROM %1 WHERE CODICE = 'MAIL1'").arg(QLatin1String(tabella)))
                      .toString(),
                  lungo);
        // One character over the limit: 101 against 100 is refused with a JetError, so the widened
        // field still enforces a size.
        EXPECT_THROW(c.DBazienda->execute(QStringLiteral("UPDATE %1 SET EMAIL = ? WHERE CODICE = 'MAIL1'").arg(QLatin1String(tabella)),
                                          {QString(101, QLatin1Char('x'))}),
                     JetError);
    }
    // The loop added a MAIL1 customer, so it is excluded here to reach the original row.
    EXPECT_EQ(c.DBazienda->scalar("SELECT RAGSOC FROM vlm_cl WHERE CODICE <> 'MAIL1'").toString(), "Rossi");

    // The system additions ran: login shown again over a reopened users' list.
    EXPECT_EQ(loginMostrato, 1);
    EXPECT_EQ(c.RSutenti.RecordCount(), 2);
    EXPECT_FALSE(c.RSdatiinstallazione.EOF_());
    EXPECT_EQ(c.ANNOcatalogo, "2012");

    // A second run finds everything current: no message, nothing added.
    dlg->clearCalls();
    ALLINEAdatabase(false, QString());
    EXPECT_TRUE(dlg->calls().empty());
    EXPECT_EQ(loginMostrato, 1);
}

// The tables an older archive lacked are handed, once made and the alignment stored, to what
// rebuilds the records such an archive kept in other ways; the next alignment hands none.
TEST_F(AllineaTest, TheTablesMadeForAnOlderArchiveAreHandedOnOnceStored) {
    std::vector<QStringList> consegnate;
    // The template lacks the same tables and is aligned in the same run, but the hook must receive
    // the company archive only, once, with the tables already in place.
    util::setDopoNuoveTabelle([&](db::Database& d, const QStringList& t) {
        EXPECT_EQ(&d, ctx().DBazienda.get());
        EXPECT_TRUE(d.tableExists(QStringLiteral("vlm_acquisiti")));
        consegnate.push_back(t);
    });
    dlg->expectMsgBox("E' stato eseguito un allineamento del database alla versione 2.7.8", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    ASSERT_EQ(consegnate.size(), 1u);
    // Both lists are sorted before comparing, so the order in which the tables are made is left
    // open.
    QStringList attese = kTabelleNuove;
    attese.sort();
    QStringList avute = consegnate.front();
    avute.sort();
    EXPECT_EQ(avute, attese);
    dlg->clearCalls();
    ALLINEAdatabase(false, QString());
    EXPECT_TRUE(dlg->calls().empty());
    EXPECT_EQ(consegnate.size(), 1u);
    util::setDopoNuoveTabelle({});
}

TEST_F(AllineaTest, NothingHappensForAUserOtherThanTheSupervisor) {
    // The archive is still at 2.7.0 and the run is forced, so there is work waiting and only the
    // user holds it back: forcing does not get past that check.
    ctx().UTENTEcorrente = QStringLiteral("ANNA");
    const auto prima = tabelle(*ctx().DBazienda);
    ALLINEAdatabase(true, QString());
    EXPECT_TRUE(dlg->calls().empty());
    EXPECT_EQ(tabelle(*ctx().DBazienda), prima);
    EXPECT_FALSE(ctx().DBazienda->fieldExists("vlm_cl", "status"));
    EXPECT_EQ(versioneArchivio(), "2.7.0");
    EXPECT_EQ(loginMostrato, 0);
}

TEST_F(AllineaTest, VersionWrittenOnlyWhenEveryAdditionSucceeded) {
    // Without the template one half of the work fails. The archive still gets its fields but keeps
    // version 2.7.0, and that old number is what makes a later run start again.
    files::removeFile(percorsoModello());
    dlg->expectMsgBox("Archivio modello", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    EXPECT_EQ(versioneArchivio(), "2.7.0");
    // What could be added to the archive was added; the next sign-in tries again.
    EXPECT_TRUE(ctx().DBazienda->fieldExists("vlm_cl", "status"));

    // This template is made from the current registry. The second run meets fields the first one
    // already added, has to pass over them, and can now write 2.7.8.
    schema::createDatabase(percorsoModello(), Archive, util::installationSettings().passwordArchivi)->close();
    dlg->expectMsgBox("alla versione 2.7.8", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    EXPECT_EQ(versioneArchivio(), "2.7.8");
}

TEST_F(AllineaTest, ArchiveVersionRules) {
    // A Null version and the unreadable "x" both count as old and are aligned. Versions compare
    // number by number: 2.10.0 is newer than 2.7.8 because 10 is greater than 7, though as text it
    // would sort before. A newer archive brings a warning and keeps its version.
    struct { QVariant memorizzata; bool forzato; const char* messaggio; const char* dopo; } casi[] = {
        {QVariant(), false, "alla versione 2.7.8", "2.7.8"},
        {"x", false, "alla versione 2.7.8", "2.7.8"},
        {"2.8.0", false, "più recente", "2.8.0"},
        {"2.10.0", true, "più recente", "2.10.0"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.messaggio);
        // The cases share one archive, so from the second on its fields are already there and only
        // the stored version tells them apart.
        ctx().DBazienda->execute("UPDATE vlm_ditt SET versione = ?", {k.memorizzata});
        ctx().DBsistema->execute("UPDATE INFO SET VERSIONE = '1.5'");
        dlg->expectMsgBox(k.messaggio, dialogs::vbOK);
        // Forcing reaches the system database even when the archive is too new, so that case has a
        // second message.
        if (k.forzato)
            dlg->expectMsgBox("(sistema) alla versione 1.5", dialogs::vbOK);
        ALLINEAdatabase(k.forzato, QString());
        EXPECT_EQ(versioneArchivio(), k.dopo);
        dlg->expectAllAnswered();
    }
}

TEST_F(AllineaTest, SystemVersionStepsFrom13To14To15) {
    Context& c = ctx();
    // With the archive marked current, the message expected below can come only from the system
    // part.
    c.DBazienda->execute("UPDATE vlm_ditt SET versione = '2.7.8'");
    c.DBsistema->execute("UPDATE INFO SET VERSIONE = '1.3'");
    // Dropped to show that the step to 1.4 makes the table again.
    c.DBsistema->execute("DROP TABLE EVENTI");

    dlg->expectMsgBox("E' stato eseguito un allineamento del database (sistema) alla versione 1.4", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    EXPECT_EQ(versioneSistema(), "1.4");
    EXPECT_TRUE(c.DBsistema->tableExists("EVENTI"));

    ALLINEAdatabase(false, QString());   // silently
    EXPECT_EQ(versioneSistema(), "1.5");

    ALLINEAdatabase(false, QString());   // nothing more
    EXPECT_EQ(versioneSistema(), "1.5");
    // The steps update the existing INFO row; a row inserted at each step would give more than
    // one.
    EXPECT_EQ(c.DBsistema->scalar("SELECT COUNT(*) FROM INFO").toInt(), 1);
}

TEST_F(AllineaTest, MissingInfoTableIsBuiltWithItsFirstRow) {
    Context& c = ctx();
    c.DBazienda->execute("UPDATE vlm_ditt SET versione = '2.7.8'");
    // With no table there is no version to start from; the run builds INFO, gives it a row and
    // stops at 1.4, the first step, leaving 1.5 for a later run.
    c.DBsistema->execute("DROP TABLE INFO");
    dlg->expectMsgBox("(sistema) alla versione 1.4", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    EXPECT_EQ(versioneSistema(), "1.4");
    // INFO was not readable: the catalogue year is unknown and the system additions ran.
    EXPECT_EQ(c.ANNOcatalogo, "NONESISTE");
    EXPECT_EQ(loginMostrato, 1);
}

TEST_F(AllineaTest, ForcedRunOnCurrentDatabasesLowersNothing) {
    Context& c = ctx();
    // The archive is only marked 2.7.8 and still lacks the newer tables and fields. That comeNuovo
    // passes at the end shows that a forced run adds what is missing whatever the stored version
    // says.
    c.DBazienda->execute("UPDATE vlm_ditt SET versione = '2.7.8'");
    dlg->expectMsgBox("alla versione 2.7.8", dialogs::vbOK);
    dlg->expectMsgBox("(sistema) alla versione 1.5", dialogs::vbOK);
    ALLINEAdatabase(true, QString());
    EXPECT_EQ(versioneArchivio(), "2.7.8");
    EXPECT_EQ(versioneSistema(), "1.5");
    comeNuovo(*c.DBazienda);

    // A system database of a newer program: the supervisor is warned, nothing is written.
    c.DBsistema->execute("UPDATE INFO SET VERSIONE = '1.6'");
    dlg->expectMsgBox("il database di sistema è alla versione 1.6", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    EXPECT_EQ(versioneSistema(), "1.6");
}

// The archive at 2.7.0 sets off the run, and the system additions go with it although the system
// version is already 1.5, so columns missing under a current version are still restored.
TEST_F(AllineaTest, SystemAdditionsAddUserAndVersionFields) {
    Context& c = ctx();
    c.DBsistema->execute("UPDATE INFO SET VERSIONE = '1.5'");
    // A system database of an older field list.
    c.DBsistema->execute("ALTER TABLE sys_ute DROP COLUMN ALIMcarta");
    c.DBsistema->execute("ALTER TABLE sys_ute DROP COLUMN scontrinoauto");
    c.DBsistema->execute("ALTER TABLE INFO DROP COLUMN VERSIONEprog");
    dlg->expectMsgBox("alla versione 2.7.8", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    // Only ALIMcarta and scontrinoauto were dropped above; the other three were there from the
    // start and have to remain. The same goes for VERSIONEprog and DATAaggPROG in INFO.
    for (const char* campo : {"ALIMcarta", "regcassa", "tiporegcassa", "scontrinoauto", "portacom"})
        EXPECT_TRUE(c.DBsistema->fieldExists("sys_ute", campo)) << campo;
    EXPECT_TRUE(c.DBsistema->fieldExists("INFO", "VERSIONEprog"));
    EXPECT_TRUE(c.DBsistema->fieldExists("INFO", "DATAaggPROG"));
}

TEST_F(AllineaTest, CatalogueYearMissingRunsSystemAdditions) {
    Context& c = ctx();
    c.DBazienda->execute("UPDATE vlm_ditt SET versione = '2.7.8'");
    // Both versions are current, so the missing year is the only reason left for the system
    // additions to run. They do so without a message, and the login count is what shows it.
    c.DBsistema->execute("ALTER TABLE INFO DROP COLUMN ANNO_CATA");
    ALLINEAdatabase(false, QString());
    EXPECT_EQ(c.ANNOcatalogo, "NONESISTE");
    EXPECT_EQ(loginMostrato, 1);
    EXPECT_TRUE(dlg->calls().empty());
}

TEST_F(AllineaTest, OldCommonDatabaseIsOnlyWarnedAbout) {
    Context& c = ctx();
    c.DBazienda->execute("UPDATE vlm_ditt SET versione = '2.7.8'");
    // 1.0 is older than the wanted 1.1. Unlike the archive and the system database, the common one
    // is not altered: the version read back after the run is still 1.0.
    c.DBcomune->execute("UPDATE INFO SET VERSIONE = '1.0'");
    qputenv("VELMO_INDIRIZZO_AGGIORNAMENTI", "https://esempio.invalid/agg");
    dlg->expectMsgBox("Attenzione: Archivio di sistema VELMO_COM.MDB NON AGGIORNATO. SI CONSIGLIA SCARICARE "
                      "L'AGGIORNAMENTO DAL SITO https://esempio.invalid/agg",
                      dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    // Removed before the second half, which needs the text without an address.
    qunsetenv("VELMO_INDIRIZZO_AGGIORNAMENTI");
    EXPECT_EQ(c.DBcomune->scalar("SELECT VERSIONE FROM INFO").toString(), "1.0");
    EXPECT_TRUE(dlg->lastMessage().endsWith("agg"));

    // Without INFO and without a configured address: the text ends at "SITO ".
    c.DBcomune->execute("DROP TABLE INFO");
    dlg->expectMsgBox("NON AGGIORNATO", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    EXPECT_TRUE(dlg->lastMessage().endsWith("DAL SITO "));
}

TEST_F(AllineaTest, ArchiveWithoutCompanyRowEndsTheRunWithTheError) {
    // The archive version is kept in this row. A row with a Null version counts as an old archive,
    // but no row at all is an error: the run ends before any field is added, as the missing status
    // shows.
    ctx().DBazienda->execute("DELETE FROM vlm_ditt");
    dlg->expectMsgBox("(3021)", dialogs::vbOK);
    ALLINEAdatabase(false, QString());
    EXPECT_FALSE(ctx().DBazienda->fieldExists("vlm_cl", "status"));
}

TEST_F(AllineaTest, AggiungeCampoAddsOneFieldOnce) {
    db::Database& d = *ctx().DBazienda;
    // Type names are taken in any case. "DBDATA" gives a date field, while "DBDATE" is not a known
    // name and adds nothing, without an error; its type of 0 is therefore never compared.
    struct { const char* tipo; int dimensione; const char* campo; bool aggiunto; int jet; } casi[] = {
        {"DBtext", 12, "T1", true, int(schema::JetType::Text)},
        {"DBINTEGER", 0, "I1", true, int(schema::JetType::Integer)},
        {"dbcurrency", 0, "Y1", true, int(schema::JetType::Currency)},
        {"DBBOOLEAN", 0, "B1", true, int(schema::JetType::Boolean)},
        {"DBMEMO", 0, "M1", true, int(schema::JetType::Memo)},
        {"DBDATA", 0, "D1", true, int(schema::JetType::Date)},
        {"DBDATE", 0, "X1", false, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.tipo);
        // The two calls differ only in the case of the last argument, which picks the database, so
        // "ditta" and "DITTA" have to reach the same archive.
        AGGIUNGEcampo("VLM_ALT", k.campo, k.tipo, k.dimensione, "ditta");
        AGGIUNGEcampo("VLM_ALT", k.campo, k.tipo, k.dimensione, "DITTA");   // the second time: nothing
        ASSERT_EQ(d.fieldExists("vlm_alt", k.campo), k.aggiunto);
        for (const db::FieldInfo& f : d.fields("vlm_alt"))
            if (f.name == QLatin1String(k.campo)) {
                EXPECT_EQ(f.jetType, k.jet);
            }
    }
    // Rows added later without a value get 0 in the new number fields.
    d.execute("INSERT INTO vlm_alt (TIP, COD) VALUES ('XX', '1')");
    // A number field added later fills in 0 for a row that does not name it, while the text field
    // stays Null.
    EXPECT_EQ(d.scalar("SELECT I1 FROM vlm_alt WHERE TIP = 'XX'").toInt(), 0);
    EXPECT_TRUE(d.scalar("SELECT T1 FROM vlm_alt WHERE TIP = 'XX'").isNull());

    // An existing field keeps its type and size; a missing table is an error.
    AGGIUNGEcampo("vlm_cl", "swift", "DBTEXT", 10, "DITTA");
    for (const db::FieldInfo& f : d.fields("vlm_cl"))
        if (f.name == QLatin1String("swift")) {
            EXPECT_EQ(f.size, 20);
        }
    // Written out as try and catch because the error number is checked too; ADD_FAILURE is reached
    // only if nothing was thrown.
    try {
        AGGIUNGEcampo("vlm_nessuna", "X", "DBTEXT", 1, "DITTA");
        ADD_FAILURE();
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::ItemNotFound);
    }
    // The template is opened for the one call; PERCORSOdati stays.
    AGGIUNGEcampo("vlm_cl", "status", "DBTEXT", 1, "ARK");
    // A new connection reads the field back, so it was stored in the template file.
    EXPECT_TRUE(apriModello()->fieldExists("vlm_cl", "status"));
    EXPECT_EQ(ctx().PERCORSOdati, "C:\\DIZOROZE");
}

TEST_F(AllineaTest, CreaTabellaBuildsWhereMissingAndLeavesExistingTables) {
    Context& c = ctx();
    db::DatabasePtr m = apriModello();
    // The one-column table differs from the registry's vlm_punti, so any rebuilding or completing
    // of it would show in the columns.
    c.DBazienda->execute("CREATE TABLE vlm_punti (X TEXT)");   // an existing table stays as it is
    // "DITTA" builds the table in the company archive and in the template given as third argument,
    // each judged on its own: here the archive keeps its one-column table while the template gets
    // the full one.
    util::CREAtabella("VLM_PUNTI", "DITTA", m.get(), QString());
    util::CREAtabella("VLM_FIDEL", "DITTA", m.get(), QString());
    // "ARK" works on the template alone, so the company archive is expected to stay without
    // vlm_rib. The "SYS" call further down needs no template and passes a null one.
    util::CREAtabella("VLM_RIB", "ARK", m.get(), QString());
    c.DBsistema->execute("DROP TABLE EVENTI");
    util::CREAtabella("EVENTI", "SYS", nullptr, QString());

    EXPECT_EQ(colonne(*c.DBazienda, "vlm_punti"), std::set<QString>{"x"});
    EXPECT_EQ(colonne(*m, "vlm_punti"), colonne(*nuovo, "vlm_punti"));
    EXPECT_EQ(colonne(*c.DBazienda, "vlm_fidel"), colonne(*nuovo, "vlm_fidel"));
    EXPECT_TRUE(m->tableExists("vlm_rib"));
    EXPECT_FALSE(c.DBazienda->tableExists("vlm_rib"));
    EXPECT_TRUE(c.DBsistema->tableExists("EVENTI"));
    EXPECT_TRUE(dlg->calls().empty());
}

// The field list that older archives receive is wholly in the registry, so a new archive
// has it as well.
TEST(RegistroAllineamento, HoldsTheFieldAdditionsOfOlderVersions) {
    using schema::JetType;
    // Each entry gives table, field, type, size and database. The size counts for text fields
    // only; the 0 of the other types is a filler that is not compared.
    struct { const char* tabella; const char* campo; JetType tipo; int dimensione; schema::DbKind kind; } voci[] = {
        {"vlm_dittpara", "USCON-E", JetType::Integer, 0, Archive}, {"vlm_dittpara", "USCON-M", JetType::Integer, 0, Archive},
        {"vlm_dittpara", "USCON-S", JetType::Integer, 0, Archive}, {"vlm_dittpara", "PRECOD", JetType::Text, 1, Archive},
        {"vlm_cl", "status", JetType::Text, 1, Archive},           {"vlm_01t", "IVADIFFERITA", JetType::Text, 1, Archive},
        {"vlm_01tb", "IVADIFFERITA", JetType::Text, 1, Archive},   {"vlm_01t", "codnote", JetType::Text, 3, Archive},
        {"vlm_01tb", "codnote", JetType::Text, 3, Archive},        {"vlm_pr", "codnote", JetType::Text, 3, Archive},
        {"vlm_01t", "conai_perce", JetType::Currency, 0, Archive}, {"vlm_01t", "codSPESEperce", JetType::Text, 3, Archive},
        {"vlm_01tb", "conai_perce", JetType::Currency, 0, Archive}, {"vlm_01tb", "codSPESEperce", JetType::Text, 3, Archive},
        {"vlm_pc", "datalist", JetType::Date, 0, Archive},         {"vlm_pc", "validofinoal", JetType::Date, 0, Archive},
        {"vlm_01m", "MOVFAT", JetType::Boolean, 0, Archive},       {"vlm_ditt", "AVVISANOADO", JetType::Text, 1, Archive},
        {"vlm_01t", "fidelity1", JetType::Text, 15, Archive},      {"vlm_01tb", "fidelity1", JetType::Text, 15, Archive},
        {"vlm_01t", "fidelity2", JetType::Text, 15, Archive},      {"vlm_01tb", "fidelity2", JetType::Text, 15, Archive},
        {"vlm_cl", "swift", JetType::Text, 10, Archive},           {"vlm_01c", "FIDELITYagg", JetType::Text, 1, Archive},
        {"vlm_01cb", "FIDELITYagg", JetType::Text, 1, Archive},    {"vlm_prc", "FIDELITYagg", JetType::Text, 1, Archive},
        {"vlm_fidel", "CONSENTI", JetType::Text, 1, Archive},      {"vlm_fo", "tipo", JetType::Text, 1, Archive},
        {"vlm_comp", "CALCcolli", JetType::Text, 1, Archive},      {"vlm_ditt", "APRInote", JetType::Text, 1, Archive},
        {"vlm_art", "datains", JetType::Date, 0, Archive},         {"vlm_01s", "dESCRIZLOTTO", JetType::Text, 30, Archive},
        {"vlm_ditt", "AVVIgiac", JetType::Text, 1, Archive},       {"vlm_ditt", "ALLInote", JetType::Text, 1, Archive},
        {"vlm_ditt", "HELPcli", JetType::Text, 1, Archive},        {"vlm_ditt", "STAsconto", JetType::Text, 1, Archive},
        {"vlm_ditt", "HELP1ART", JetType::Text, 1, Archive},
        {"sys_ute", "ALIMcarta", JetType::Text, 2, System},        {"sys_ute", "regcassa", JetType::Text, 1, System},
        {"sys_ute", "tiporegcassa", JetType::Text, 2, System},     {"sys_ute", "scontrinoauto", JetType::Text, 1, System},
        {"sys_ute", "portacom", JetType::Text, 1, System},         {"INFO", "DATAaggPROG", JetType::Text, 12, System},
        {"INFO", "VERSIONEprog", JetType::Text, 12, System},
    };
    for (const auto& v : voci) {
        SCOPED_TRACE(std::string(v.tabella) + "." + v.campo);
        const schema::Table* t = schema::registry().find(v.kind, v.tabella);
        if (!t) {
            // A table whose owner has not declared it yet cannot be checked here.
            GTEST_LOG_(INFO) << "table not declared yet: " << v.tabella;
            continue;
        }
        const schema::Field* f = t->field(v.campo);
        // ASSERT ends the test here, because the next lines read through f.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->type, v.tipo);
        if (v.tipo == JetType::Text)
            EXPECT_EQ(f->size, v.dimensione);
    }
    // The loop above lets an undeclared table pass with a log line; these tables have to be
    // declared, since the alignment makes them in older archives.
    for (const char* nuova : {"vlm_alter", "vlm_fidel", "vlm_punti", "vlm_rib"})
        EXPECT_NE(schema::registry().find(Archive, nuova), nullptr) << nuova;
}

} // namespace
