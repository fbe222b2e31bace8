// Opening databases: the Jet number of every way an open can fail, passwords, exclusive use
// between two real connections, Windows paths and the journal kept on a network share.
#include "platform/db.h"
#include "schema/registry.h"
#include "support/db_fixture.h"
#include "support/temp_drives.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace velmo;
using velmo::db::Database;
using velmo::db::OpenOptions;
namespace vt = velmo::testing;

namespace {

// The name "t" in lower case and the required-looking pair of fields matter to the tests below:
// WindowsPathsResolveThroughTheDrives asks for the table as "T", and others insert a row with cod
// alone, so n has to stay optional.
schema::Table smallTable()
{
    schema::Table t;
    t.name = QStringLiteral("t");
    t.fields = {schema::text(QStringLiteral("cod"), 10), schema::long_(QStringLiteral("n"))};
    t.primaryKey = {QStringLiteral("cod")};
    return t;
}

// The pointer returned by open is a temporary, dropped at the end of the statement, so a
// successful open leaves no handle with the caller. Zero stands for success, which is why the case
// tables use 0 for opens that must work. An exception other than JetError passes through and fails
// the test.
int openError(const QString& path, const OpenOptions& o)
{
    try {
        Database::open(path, o);
    } catch (const JetError& e) {
        return e.number();
    }
    return 0;
}

// A failed ASSERT returns from this helper alone: the test is marked failed but its caller goes
// on. QFile flushes and closes as f leaves scope, so the bytes are on disk before the caller opens
// the path. Empty bytes still create the file, with length zero.
void writeBytes(const QString& host, const QByteArray& bytes)
{
    QFile f(host);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The path is computed by a function because the fixture's folder exists only once the test body
// runs, while the case table is built earlier.
struct OpenCase {
    const char* situation;
    // Prepares the fixture and returns the path to open.
    std::function<QString(vt::DbFixture&)> setup;
    OpenOptions options;
    // A Jet error number, or 0 when the open must succeed, as openError returns it.
    int expected;
};

class OpenErrors : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenErrors, GivesTheJetNumber)
{
    vt::DbFixture fx;
    const OpenCase& c = GetParam();
    // Runs before the open and may create files or folders as a side effect, so it must stay a
    // statement of its own ahead of the check.
    const QString path = c.setup(fx);
    EXPECT_EQ(openError(path, c.options), c.expected) << c.situation;
}

namespace {
OpenOptions withPassword(const char* pw)
{
    OpenOptions o;
    o.password = QString::fromUtf8(pw);
    return o;
}
} // namespace

// Test names come from the position in this list (case0, case1 and so on), so inserting a case in
// the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Db, OpenErrors,
    ::testing::Values(
        OpenCase{"missing file in an existing folder", [](vt::DbFixture& fx) { return fx.path("manca.mdb"); }, {}, jet::FileNotFound},
        OpenCase{"missing folder", [](vt::DbFixture& fx) { return fx.path("nessuna/cartella.mdb"); }, {}, jet::BadPath},
        OpenCase{"a folder where the file should be",
                 [](vt::DbFixture& fx) {
                     // The parent folder exists, so the expected number is that of a missing file
                     // and not that of a bad path, which belongs to the case above.
                     QDir(fx.dir()).mkdir(QStringLiteral("cartella.mdb"));
                     return fx.path("cartella.mdb");
                 },
                 {}, jet::FileNotFound},
        OpenCase{"a text file",
                 [](vt::DbFixture& fx) {
                     // The line takes 27 bytes in UTF-8 (è takes two), so forty of them make 1080,
                     // more than the 100-byte header of a SQLite file: the refusal has to come
                     // from the content, not from a short read.
                     writeBytes(fx.path("testo.mdb"), QByteArray("questo non è un database\r\n").repeated(40));
                     return fx.path("testo.mdb");
                 },
                 {}, jet::NotADatabase},
        OpenCase{"an empty file",
                 [](vt::DbFixture& fx) {
                     // SQLite itself accepts a zero-length file as a new, empty database, so the
                     // open has to detect this case on its own.
                     writeBytes(fx.path("vuoto.mdb"), {});
                     return fx.path("vuoto.mdb");
                 },
                 {}, jet::NotADatabase},
        OpenCase{"a wrong password",
                 [](vt::DbFixture& fx) {
                     // The stored password differs from the one tried only in its first letter's
                     // case, so passwords must be compared with case.
                     fx.create({smallTable()}, QStringLiteral("pw.mdb"), QStringLiteral("segreta"));
                     return fx.path("pw.mdb");
                 },
                 withPassword("Segreta"), jet::NotValidPassword},
        OpenCase{"no password for a protected file",
                 [](vt::DbFixture& fx) {
                     fx.create({smallTable()}, QStringLiteral("pw.mdb"), QStringLiteral("segreta"));
                     return fx.path("pw.mdb");
                 },
                 {}, jet::NotValidPassword},
        OpenCase{"the right password",
                 [](vt::DbFixture& fx) {
                     fx.create({smallTable()}, QStringLiteral("pw.mdb"), QStringLiteral("segreta"));
                     return fx.path("pw.mdb");
                 },
                 withPassword("segreta"), 0},
        OpenCase{"any password for a file without one",
                 [](vt::DbFixture& fx) {
                     // A password given for an unprotected file is ignored, not refused.
                     // PasswordChangeAndRemoval relies on the same rule after it removes a
                     // password.
                     fx.create({smallTable()}, QStringLiteral("libero.mdb"));
                     return fx.path("libero.mdb");
                 },
                 withPassword("qualsiasi"), 0}),
    [](const ::testing::TestParamInfo<OpenCase>& i) { return "case" + std::to_string(i.index); });

// Two real connections on one file: who holds it and who asks decide the number.
struct ExclusiveCase {
    // An exclusive holder gives OpenedExclusively whatever the asker wants; a shared holder gives
    // FileInUse only to an asker that wants the file for itself.
    const char* situation;
    bool holderExclusive;
    bool askerExclusive;
    int expected;
};

class ExclusiveUse : public ::testing::TestWithParam<ExclusiveCase> {};

TEST_P(ExclusiveUse, IsRefusedAtOnce)
{
    const ExclusiveCase& c = GetParam();
    vt::DbFixture fx;
    // The creating connection is closed first, so that the holder opened below is the one user of
    // the file.
    fx.create({smallTable()}, QStringLiteral("a.mdb"))->close();
    OpenOptions holderOptions;
    holderOptions.exclusive = c.holderExclusive;
    auto holder = Database::open(fx.path("a.mdb"), holderOptions);
    // SQLite takes its file locks at the first access rather than when the connection is opened,
    // so this read makes the holder really use the file.
    holder->scalar(QStringLiteral("SELECT count(*) FROM t"));

    OpenOptions askerOptions;
    askerOptions.exclusive = c.askerExclusive;
    QElapsedTimer timer;
    // Started after the holder is ready, so the elapsed time covers the asker's attempt and not
    // the setup.
    timer.start();
    EXPECT_EQ(openError(fx.path("a.mdb"), askerOptions), c.expected) << c.situation;
    EXPECT_LT(timer.elapsed(), 2000) << "the opener must not wait the whole busy timeout";

    // Once the holder lets go, the file opens.
    holder->close();
    // The same options now succeed, which shows that the refusal came from the holder and that the
    // refused attempt left nothing behind that blocks the file.
    EXPECT_EQ(openError(fx.path("a.mdb"), askerOptions), 0) << c.situation;
}

INSTANTIATE_TEST_SUITE_P(
    Db, ExclusiveUse,
    ::testing::Values(ExclusiveCase{"shared open of a file held exclusively", true, false, jet::OpenedExclusively},
                      ExclusiveCase{"exclusive open of a file held exclusively", true, true, jet::OpenedExclusively},
                      ExclusiveCase{"exclusive open of a file in shared use", false, true, jet::FileInUse},
                      ExclusiveCase{"shared open of a file in shared use", false, false, 0}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

// The exclusive mode must not lock out its own connection: an insert outside a transaction and an
// update inside one both go through, taking n from 1 to 2.
TEST(DbOpen, ExclusiveHolderKeepsWorking)
{
    vt::DbFixture fx;
    fx.create({smallTable()}, QStringLiteral("a.mdb"))->close();
    OpenOptions o;
    o.exclusive = true;
    auto db = Database::open(fx.path("a.mdb"), o);
    db->execute(QStringLiteral("INSERT INTO t (cod, n) VALUES (?, ?)"), {QStringLiteral("A"), 1});
    db->beginTrans();
    db->execute(QStringLiteral("UPDATE t SET n = n + 1"));
    db->commitTrans();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT n FROM t")).toInt(), 2);
}

// FAIL is reached only if create returns normally; the expected path is the JetError, whose number
// is then checked.
TEST(DbOpen, CreateRefusesAnExistingFile)
{
    vt::DbFixture fx;
    fx.create({smallTable()}, QStringLiteral("a.mdb"));
    try {
        Database::create(fx.path("a.mdb"));
        FAIL() << "created over an existing file";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::DatabaseExists);
    }
}

// Reopening uses default options, without create. A zero-length file would give NotADatabase
// there, as the case table above expects, so 0 proves that the first open wrote a real database.
TEST(DbOpen, CreateOptionMakesAMissingFileAndItReopens)
{
    vt::DbFixture fx;
    OpenOptions o;
    o.create = true;
    Database::open(fx.path("nuovo.mdb"), o)->close();
    EXPECT_EQ(openError(fx.path("nuovo.mdb"), {}), 0) << "a created file is a database, not an empty file";
}

TEST(DbOpen, ReadOnlyRefusesWrites)
{
    vt::DbFixture fx;
    fx.create({smallTable()}, QStringLiteral("a.mdb"))->close();
    OpenOptions o;
    o.readOnly = true;
    auto db = Database::open(fx.path("a.mdb"), o);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    try {
        // The row would be valid for the table, so the read-only mode is what refuses it; the
        // count above shows that reading still works.
        db->execute(QStringLiteral("INSERT INTO t (cod) VALUES ('x')"));
        FAIL();
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::ReadOnly);
    }
}

TEST(DbOpen, PasswordChangeAndRemoval)
{
    vt::DbFixture fx;
    auto db = fx.create({smallTable()}, QStringLiteral("a.mdb"), QStringLiteral("vecchia"));
    EXPECT_TRUE(db->hasPassword());
    try {
        db->setPassword(QStringLiteral("sbagliata"), QStringLiteral("nuova"));
        FAIL() << "changed with a wrong old password";
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::NotValidPassword);
    }
    // Giving the old password again also shows that the refused change above left it in force.
    db->setPassword(QStringLiteral("vecchia"), QStringLiteral("nuova"));
    db->close();
    EXPECT_EQ(openError(fx.path("a.mdb"), withPassword("vecchia")), jet::NotValidPassword);
    auto again = Database::open(fx.path("a.mdb"), withPassword("nuova"));
    // An empty new password removes the protection, after which the last open succeeds with an
    // unrelated password.
    again->setPassword(QStringLiteral("nuova"), {});
    EXPECT_FALSE(again->hasPassword());
    again->close();
    EXPECT_EQ(openError(fx.path("a.mdb"), withPassword("qualsiasi")), 0);
}

TEST(DbOpen, PasswordIsKeptAsASaltedHash)
{
    vt::DbFixture fx;
    // Both files are closed before their bytes are read: with a WAL journal, closing the last
    // connection moves the logged pages into the main file.
    fx.create({smallTable()}, QStringLiteral("a.mdb"), QStringLiteral("segreta"))->close();
    fx.create({smallTable()}, QStringLiteral("b.mdb"), QStringLiteral("segreta"))->close();
    QFile a(fx.path("a.mdb")), b(fx.path("b.mdb"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray ba = a.readAll(), bb = b.readAll();
    EXPECT_FALSE(ba.contains("segreta"));
    // Each call opens its own connection, with the right password, to read the stored hash.
    auto hashOf = [&](const char* f) {
        return Database::open(fx.path(f), withPassword("segreta"))->scalar(QStringLiteral("SELECT hash FROM __velmo_security")).toByteArray();
    };
    EXPECT_NE(hashOf("a.mdb"), hashOf("b.mdb")) << "the same password must hash differently in two files";
}

TEST(DbOpen, AHashKeepsTheCostItWasMadeWith)
{
    vt::DbFixture fx;
    // The file is made at cost 3 and opened after the setting has become 10000. If the check used
    // the current setting instead of the cost stored with the hash, the right password would be
    // refused.
    db::setPasswordHashIterations(3);
    fx.create({smallTable()}, QStringLiteral("a.mdb"), QStringLiteral("segreta"))->close();
    db::setPasswordHashIterations(10000);
    EXPECT_EQ(openError(fx.path("a.mdb"), withPassword("segreta")), 0);
    EXPECT_EQ(openError(fx.path("a.mdb"), withPassword("segreto")), jet::NotValidPassword);
}

TEST(DbOpen, WindowsPathsResolveThroughTheDrives)
{
    vt::TempDrives drives;
    // The host folder has to exist first: a path in a missing folder gives BadPath, as the last
    // check of this test shows.
    QDir().mkpath(drives.host(QStringLiteral("C:\\Dati")));
    const QString win = QStringLiteral("C:\\Dati\\ARCHIVIO.MDB");
    vt::makeDatabaseAt(win, {smallTable()})->close();
    // Another spelling of the same path finds the same file.
    auto db = Database::open(QStringLiteral("c:\\dati\\archivio.mdb"));
    // The host path follows the spelling on disk, while name() keeps the spelling the caller
    // passed.
    EXPECT_EQ(db->hostPath(), drives.host(win));
    EXPECT_EQ(db->name(), QStringLiteral("c:\\dati\\archivio.mdb"));
    EXPECT_TRUE(db->tableExists(QStringLiteral("T")));
    EXPECT_EQ(openError(QStringLiteral("C:\\Dati\\ALTRO.MDB"), {}), jet::FileNotFound);
    EXPECT_EQ(openError(QStringLiteral("C:\\Manca\\ALTRO.MDB"), {}), jet::BadPath);
}

// WAL relies on shared memory between the processes using the file, which does not work across a
// network file system, so a share needs the rollback journal.
TEST(DbOpen, JournalIsWalOnDiskAndRollbackOnAShare)
{
    vt::TempDrives drives;
    drives.addShare(QStringLiteral("server"), QStringLiteral("dati"));
    QDir().mkpath(drives.host(QStringLiteral("C:\\Locale")));
    auto local = vt::makeDatabaseAt(QStringLiteral("C:\\Locale\\A.MDB"), {smallTable()});
    auto share = vt::makeDatabaseAt(QStringLiteral("\\\\server\\dati\\A.MDB"), {smallTable()});
    EXPECT_EQ(local->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(share->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    // synchronous belongs to the connection and is not stored in the file, so it is read through
    // the connections that were just opened.
    EXPECT_EQ(share->scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2) << "FULL";
    EXPECT_EQ(local->scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2) << "FULL";
}
