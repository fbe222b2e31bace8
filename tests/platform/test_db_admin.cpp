// Transactions, table and field definitions, attach and compaction.
#include "platform/db.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/temp_drives.h"
#include "schema/create.h"
#include "schema/registry.h"
#include "support/db_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

using namespace velmo;
using schema::JetType;
namespace vt = velmo::testing;

namespace {

// Builds a two-field table: a ten-character text key `cod` and a Long `n` wrapped in
// `schema::zero`. Rows inserted with `cod` alone rely on that wrapper, and other tests count on
// exactly two fields, so a field added here changes the sizes they expect.
schema::Table table(const QString& name)
{
    schema::Table t;
    t.name = name;
    t.fields = {schema::text(QStringLiteral("cod"), 10), schema::zero(schema::long_(QStringLiteral("n")))};
    t.primaryKey = {QStringLiteral("cod")};
    return t;
}

// Turns a failure into a number that EXPECT_EQ can compare. 0 stands for "nothing was thrown", so
// a call that unexpectedly succeeds shows up as a mismatch with the expected code. Only JetError
// is caught: any other exception leaves the function and fails the test by itself.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const JetError& e) {
        return e.number();
    }
    return 0;
}

// The table name is pasted into the SQL text, because a bound parameter cannot stand for a table.
// Pass plain names only.
int rows(db::Database& db, const QString& table)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
}

} // namespace

// --- transactions -----------------------------------------------------------------------------

class DbTransactions : public ::testing::Test {
protected:
    // The file has a fixed name so that a test can open a second connection to it through
    // `fx.path("a.mdb")`.
    void SetUp() override { db = fx.create({table(QStringLiteral("t"))}, QStringLiteral("a.mdb")); }
    // Gives only the key and leaves `n` to its default. A `cod` already present raises
    // DuplicateKey, which some tests provoke on purpose.
    void insert(const char* cod) { db->execute(QStringLiteral("INSERT INTO t (cod) VALUES (?)"), {QString::fromLatin1(cod)}); }
    // Sorted by key, so the list compares equal whatever the order of the insertions.
    QStringList codes()
    {
        QStringList out;
        for (auto rs = db->openRecordset(QStringLiteral("SELECT cod FROM t ORDER BY cod")); !rs.EOF_(); rs.MoveNext())
            out << rs[QStringLiteral("cod")].str();
        return out;
    }
    // Declared before `db` and therefore destroyed after it: this pointer to the connection is
    // released while the fixture still exists.
    vt::DbFixture fx;
    db::DatabasePtr db;
};

// Writes in three ways inside one transaction, a direct insert, an update of every row and a
// recordset's AddNew/Update, to show that the recordset works in the same transaction as the
// statements. The recordset is still open when the rollback comes.
TEST_F(DbTransactions, RollbackTakesEverythingBack)
{
    db->beginTrans();
    insert("A");
    db->execute(QStringLiteral("UPDATE t SET n = n + 5"));
    auto rs = db->openTable(QStringLiteral("t"));
    rs.AddNew();
    rs.set(QStringLiteral("cod"), QStringLiteral("B"));
    rs.Update();
    db->rollback();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rows(*db, QStringLiteral("t")), 0);
}

// The second connection is opened before the transaction starts and reads while it is pending. The
// read must give 0 rather than fail or wait, so a writer does not stop readers.
TEST_F(DbTransactions, CommitIsSeenByAnotherConnectionOnlyAfterwards)
{
    auto other = db::Database::open(fx.path("a.mdb"));
    db->beginTrans();
    insert("A");
    EXPECT_EQ(rows(*other, QStringLiteral("t")), 0) << "uncommitted rows are not visible elsewhere";
    db->commitTrans();
    EXPECT_EQ(rows(*other, QStringLiteral("t")), 1);
}

// How each of the two levels ends, and the keys that must be left, in the order `codes()` gives
// them.
struct NestingCase {
    const char* situation;
    bool commitInner;
    bool commitOuter;
    QStringList expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// `::testing::Test` base beside the one that DbTransactions already has.
class Nesting : public DbTransactions, public ::testing::WithParamInterface<NestingCase> {};

// A is written at the outer level, B at the inner one, and C at the outer one again once the inner
// has ended. With the inner rolled back and the outer committed, only B is lost and A, C remain.
// With the inner committed and the outer rolled back, B goes too: an inner commit is final only
// when the outer level commits.
TEST_P(Nesting, InnerLevelsAreTheirOwn)
{
    const NestingCase& c = GetParam();
    db->beginTrans();
    insert("A");
    db->beginTrans();
    insert("B");
    EXPECT_TRUE(db->inTransaction());
    c.commitInner ? db->commitTrans() : db->rollback();
    EXPECT_TRUE(db->inTransaction()) << "the outer level is still open";
    // Written after the inner level has closed, so it also shows that an inner rollback leaves the
    // outer level usable.
    insert("C");
    c.commitOuter ? db->commitTrans() : db->rollback();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(codes(), c.expected) << c.situation;
}

// The tests are named by index because gtest accepts only letters, digits and underscores in a
// parameter's name, while the situations contain spaces. The situation is printed with the failure
// instead.
INSTANTIATE_TEST_SUITE_P(
    Db, Nesting,
    ::testing::Values(
        NestingCase{"both committed", true, true, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
        NestingCase{"inner rolled back", false, true, {QStringLiteral("A"), QStringLiteral("C")}},
        NestingCase{"outer rolled back", true, false, {}},
        NestingCase{"both rolled back", false, false, {}}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

// `db::Transaction` begins on construction and rolls back when its scope ends without `commit()`,
// here because an exception passes through it.
TEST_F(DbTransactions, RaiiRollsBackOnEveryWayOut)
{
    try {
        db::Transaction t(*db);
        insert("A");
        // Throws, so the commit below is not reached and `t` is destroyed while its transaction is
        // still open.
        insert("A"); // duplicate key
        t.commit();
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::DuplicateKey);
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rows(*db, QStringLiteral("t")), 0) << "the first row went back with the second";
    {
        // A second transaction on the same connection proves that the first one was closed
        // completely, and that destruction after a commit takes nothing back.
        db::Transaction t(*db);
        insert("B");
        t.commit();
    }
    EXPECT_EQ(codes(), QStringList{QStringLiteral("B")});
}

// Ending a transaction that was never begun is an error with its own number, not a call without
// effect.
TEST_F(DbTransactions, CommitOrRollbackWithoutBegin)
{
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), jet::NoTransaction);
    EXPECT_EQ(errorOf([&] { db->rollback(); }), jet::NoTransaction);
}

TEST_F(DbTransactions, AWriteTransactionHoldsOffOtherWriters)
{
    // BEGIN IMMEDIATE: the second workstation cannot start writing while the first one is in
    // its test-and-set. Its busy wait is cut short here so the test stays quick.
    auto other = db::Database::open(fx.path("a.mdb"));
    db->beginTrans();
    insert("A");
    sqlite3_busy_timeout(other->handle(), 50);
    EXPECT_EQ(errorOf([&] { other->beginTrans(); }), jet::Locked);
    // The refused begin must not count as an open level. If it did, the `beginTrans` below would
    // open an inner level, and its single commit would leave B unwritten for the other connection.
    EXPECT_FALSE(other->inTransaction());
    db->commitTrans();
    other->beginTrans();
    other->execute(QStringLiteral("INSERT INTO t (cod) VALUES ('B')"));
    other->commitTrans();
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// --- table and field definitions --------------------------------------------------------------

struct TypeCase {
    // The definition to create, and the size that `fields()` must report for it: the declared
    // length for Text, 0 for the other types listed below.
    schema::Field field;
    int size;
};

class FieldTypes : public ::testing::TestWithParam<TypeCase> {};

// Each type goes through both ways of making a field, creation with the table and a later
// addition, since both must store enough to give back the same type and size. Index 0 is the
// filler `k`, 1 the created field, 2 the added one.
TEST_P(FieldTypes, ComeBackFromTheFile)
{
    vt::DbFixture fx;
    schema::Table t;
    t.name = QStringLiteral("t");
    t.fields = {schema::text(QStringLiteral("k"), 5), GetParam().field};
    auto db = fx.create({t});
    // Created with the table and added later: both give back type and size.
    schema::addField(*db, QStringLiteral("t"), [&] {
        // Works on a copy with another name, because the table already holds a field called by the
        // original one.
        schema::Field f = GetParam().field;
        f.name += QStringLiteral("_2");
        return f;
    }());
    // Asked with a capital T although the table was created as `t`: names are matched without
    // regard to case.
    const auto fields = db->fields(QStringLiteral("T"));
    ASSERT_EQ(fields.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(fields[i].jetType, int(GetParam().field.type)) << fields[i].name.toStdString() << " " << fields[i].declaredType.toStdString();
        EXPECT_EQ(fields[i].size, GetParam().size) << fields[i].name.toStdString();
    }
    EXPECT_TRUE(db->fieldExists(QStringLiteral("t"), GetParam().field.name.toUpper()));
}

// The last case wraps a currency in `schema::zero`, to check that a default value does not change
// the type read back.
INSTANTIATE_TEST_SUITE_P(
    Db, FieldTypes,
    ::testing::Values(TypeCase{schema::text(QStringLiteral("testo"), 40), 40}, TypeCase{schema::memo(QStringLiteral("note")), 0},
                      TypeCase{schema::boolean(QStringLiteral("flag")), 0}, TypeCase{schema::byte_(QStringLiteral("b")), 0},
                      TypeCase{schema::integer(QStringLiteral("i")), 0}, TypeCase{schema::long_(QStringLiteral("l")), 0},
                      TypeCase{schema::counter(QStringLiteral("c")), 0}, TypeCase{schema::single(QStringLiteral("s")), 0},
                      TypeCase{schema::double_(QStringLiteral("d")), 0}, TypeCase{schema::currency(QStringLiteral("m")), 0},
                      TypeCase{schema::date(QStringLiteral("g")), 0}, TypeCase{schema::binary(QStringLiteral("bin")), 0},
                      TypeCase{schema::zero(schema::currency(QStringLiteral("tot"))), 0}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

// Two tables that differ only in the type of their key `id`. In SQLite an INTEGER PRIMARY KEY is
// an alias of the rowid and numbers a Null by itself, so the definitions must keep a counter key
// and a Long key apart, both when read back and when a row arrives without a key.
TEST(DbDefinitions, CounterKeyIsRecognised)
{
    vt::DbFixture fx;
    schema::Table t;
    t.name = QStringLiteral("t");
    t.fields = {schema::counter(QStringLiteral("id")), schema::long_(QStringLiteral("n"))};
    t.primaryKey = {QStringLiteral("id")};
    schema::Table u;
    u.name = QStringLiteral("u");
    u.fields = {schema::long_(QStringLiteral("id")), schema::long_(QStringLiteral("n"))};
    u.primaryKey = {QStringLiteral("id")};
    auto db = fx.create({t, u});
    EXPECT_EQ(db->fields(QStringLiteral("t"))[0].jetType, int(JetType::Counter));
    EXPECT_EQ(db->fields(QStringLiteral("u"))[0].jetType, int(JetType::Long));
    // A Long key is a real key: Null is refused, not numbered.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("INSERT INTO u (n) VALUES (1)")); }), jet::FieldRequired);
    // Neither row gives an `id`, so the counter assigns 1 and 2.
    db->execute(QStringLiteral("INSERT INTO t (n) VALUES (1), (2)"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT max(id) FROM t")).toInt(), 2);
}

// SQLite numbers only a rowid key on its own, so a counter beside a two-field text key needs
// support of its own. The rows get 1 and 2, then 10 is given explicitly and kept, and the next
// automatic number is 11: numbering goes on from the highest value rather than from the count of
// rows.
TEST(DbDefinitions, CounterOutsideTheKeyNumbersRows)
{
    vt::DbFixture fx;
    schema::Table t;
    t.name = QStringLiteral("t");
    t.fields = {schema::text(QStringLiteral("a"), 5), schema::text(QStringLiteral("b"), 5), schema::counter(QStringLiteral("num"))};
    t.primaryKey = {QStringLiteral("a"), QStringLiteral("b")};
    auto db = fx.create({t});
    db->execute(QStringLiteral("INSERT INTO t (a, b) VALUES ('x', '1'), ('x', '2')"));
    db->execute(QStringLiteral("INSERT INTO t (a, b, num) VALUES ('y', '1', 10)"));
    db->execute(QStringLiteral("INSERT INTO t (a, b) VALUES ('y', '2')"));
    QList<int> nums;
    for (auto rs = db->openRecordset(QStringLiteral("SELECT num FROM t ORDER BY a, b")); !rs.EOF_(); rs.MoveNext())
        nums << rs[QStringLiteral("num")].toInt();
    EXPECT_EQ(nums, (QList<int>{1, 2, 10, 11}));
}

// The existing names are given in other case, `T` for `t` and `COD` for `cod`, and still collide.
// On a missing table `fields()` throws, while `fieldExists()` simply answers false, so a caller
// can ask without checking the table first.
TEST(DbDefinitions, CreateAndAddRefuseWhatExists)
{
    vt::DbFixture fx;
    auto db = fx.create({table(QStringLiteral("t"))});
    EXPECT_EQ(errorOf([&] { schema::createTable(*db, table(QStringLiteral("T"))); }), jet::TableExists);
    EXPECT_EQ(errorOf([&] { schema::addField(*db, QStringLiteral("t"), schema::long_(QStringLiteral("COD"))); }), jet::FieldExists);
    EXPECT_EQ(errorOf([&] { schema::addField(*db, QStringLiteral("nessuna"), schema::long_(QStringLiteral("x"))); }), jet::TableNotFound);
    EXPECT_EQ(errorOf([&] { db->fields(QStringLiteral("nessuna")); }), jet::TableNotFound);
    EXPECT_FALSE(db->fieldExists(QStringLiteral("nessuna"), QStringLiteral("cod")));
    EXPECT_FALSE(db->fieldExists(QStringLiteral("t"), QStringLiteral("nessuno")));
}

// Two rows exist before the fields are added. Plain fields read Null on them, the field wrapped in
// `schema::zero` reads zero, the boolean reads false and the counter gives each row a number.
TEST(DbDefinitions, AddedFieldsReadNullOnOldRowsExceptCounters)
{
    vt::DbFixture fx;
    auto db = fx.create({table(QStringLiteral("t"))});
    db->execute(QStringLiteral("INSERT INTO t (cod) VALUES ('A'), ('B')"));
    schema::addField(*db, QStringLiteral("t"), schema::text(QStringLiteral("nuovo"), 5));
    schema::addField(*db, QStringLiteral("t"), schema::date(QStringLiteral("giorno")));
    schema::Field req = schema::text(QStringLiteral("obbligo"), 5);
    // Even a required field can be added to a table that has rows: those rows read Null in it.
    req.required = true;
    schema::addField(*db, QStringLiteral("t"), req);
    schema::addField(*db, QStringLiteral("t"), schema::zero(schema::currency(QStringLiteral("tot"))));
    schema::addField(*db, QStringLiteral("t"), schema::boolean(QStringLiteral("flag")));
    schema::addField(*db, QStringLiteral("t"), schema::counter(QStringLiteral("num")));
    auto rs = db->openTable(QStringLiteral("t"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        EXPECT_TRUE(rs[QStringLiteral("nuovo")].isNull());
        EXPECT_TRUE(rs[QStringLiteral("giorno")].isNull());
        EXPECT_TRUE(rs[QStringLiteral("obbligo")].isNull());
        EXPECT_EQ(rs[QStringLiteral("tot")].value().value<vb::Currency>(), vb::Currency());
        EXPECT_EQ(rs[QStringLiteral("flag")].value(), QVariant(false));
    }
    // DISTINCT counts leave out Nulls, so 2 proves both that each old row has a number and that
    // the numbers differ.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(DISTINCT num) FROM t")).toInt(), 2) << "old rows are numbered";
    // The added Text(5) keeps its size.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("UPDATE t SET nuovo = 'troppo lungo'")); }), jet::FieldTooSmall);
    // The refused update changed neither row.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM t WHERE nuovo IS NULL")).toInt(), 2);
}

TEST(DbDefinitions, TableNamesHideThePrivateTables)
{
    vt::DbFixture fx;
    schema::Table c;
    c.name = QStringLiteral("Contatori");
    c.fields = {schema::counter(QStringLiteral("id"))};
    c.primaryKey = {QStringLiteral("id")};
    auto db = fx.create({table(QStringLiteral("b")), c, table(QStringLiteral("a"))}, {}, QStringLiteral("pw"));
    db->execute(QStringLiteral("INSERT INTO Contatori DEFAULT VALUES")); // fills sqlite_sequence
    // Sorted without regard to case: in plain byte order `Contatori` would come before `a`.
    // SQLite's own sqlite_sequence table, which now exists, must not be listed.
    EXPECT_EQ(db->tableNames(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Contatori")}));
    EXPECT_TRUE(db->tableExists(QStringLiteral("CONTATORI")));
    EXPECT_FALSE(db->tableExists(QStringLiteral("nessuna")));
}

// What a file holds is asked of it again whenever its tables change, at this workstation or at
// another, and whenever a change is taken back, whole or to a savepoint: the file's version then
// goes back to a number it has again with other tables.
TEST(DbDefinitions, TablesAndFieldsFollowEveryChangeOfTheFile)
{
    vt::DbFixture fx;
    auto db = fx.create({table(QStringLiteral("t"))}, QStringLiteral("a.mdb"));
    auto altra = db::Database::open(fx.path("a.mdb"));
    // These questions come before the other connection changes anything, so that an answer
    // remembered from here would show up as wrong below.
    EXPECT_FALSE(db->tableExists(QStringLiteral("nuova")));
    EXPECT_FALSE(db->fieldExists(QStringLiteral("t"), QStringLiteral("extra")));
    schema::createTable(*altra, table(QStringLiteral("nuova")));
    schema::addField(*altra, QStringLiteral("t"), schema::long_(QStringLiteral("extra")));
    EXPECT_TRUE(db->tableExists(QStringLiteral("NUOVA")));
    EXPECT_TRUE(db->fieldExists(QStringLiteral("t"), QStringLiteral("EXTRA")));
    // `cod`, `n` and the `extra` added by the other connection.
    EXPECT_EQ(db->fields(QStringLiteral("t")).size(), 3u);

    // With one level the rollback undoes the whole transaction. With two it goes back to a
    // savepoint while the outer transaction stays open.
    for (const int livelli : {1, 2}) {
        SCOPED_TRACE(livelli);
        const QString presa = QStringLiteral("presa%1").arg(livelli), dopo = QStringLiteral("dopo%1").arg(livelli);
        for (int i = 0; i < livelli; ++i)
            db->beginTrans();
        schema::createTable(*db, table(presa));
        // Asking inside the transaction gives the connection a chance to remember `presa`, which
        // the rollback then takes away.
        EXPECT_TRUE(db->tableExists(presa));
        EXPECT_EQ(db->fields(presa).size(), 2u);
        db->rollback();
        // Creating `dopo` straight after the rollback, with no question in between, brings the
        // file's schema version back to the number it had with `presa`. A check that compared only
        // that number would still find `presa` here.
        schema::createTable(*db, table(dopo));
        EXPECT_FALSE(db->tableExists(presa));
        EXPECT_EQ(errorOf([&] { db->fields(presa); }), jet::TableNotFound);
        EXPECT_TRUE(db->tableExists(dopo));
        // With one level the rollback has already ended the transaction and `dopo` was written on
        // its own. With two, the outer level must be committed before the other connection can see
        // it.
        if (livelli == 2)
            db->commitTrans();
        EXPECT_FALSE(altra->tableExists(presa));
        EXPECT_TRUE(altra->tableExists(dopo));
    }
}

// --- attach -----------------------------------------------------------------------------------

class DbAttach : public ::testing::Test {
protected:
    // Leaves two files: `a.mdb`, open and without a password, and `b.mdb`, protected by one and
    // holding two rows. The different table names make it plain which file a statement reaches.
    void SetUp() override
    {
        db = fx.create({table(QStringLiteral("locale"))}, QStringLiteral("a.mdb"));
        auto other = fx.create({table(QStringLiteral("remota"))}, QStringLiteral("b.mdb"), QStringLiteral("chiave"));
        other->execute(QStringLiteral("INSERT INTO remota (cod, n) VALUES ('X', 1), ('Y', 2)"));
    }
    vt::DbFixture fx;
    db::DatabasePtr db;
};

TEST_F(DbAttach, StatementsSpanBothFiles)
{
    db->attach(fx.path("b.mdb"), QStringLiteral("ext"), QStringLiteral("chiave"));
    // `execute` returns the number of rows affected, here the two copied from the attached file.
    EXPECT_EQ(db->execute(QStringLiteral("INSERT INTO locale (cod, n) SELECT cod, n FROM ext.remota")), 2);
    EXPECT_TRUE(db->tableExists(QStringLiteral("ext.remota")));
    EXPECT_TRUE(db->fieldExists(QStringLiteral("ext.remota"), QStringLiteral("N")));
    // A recordset on the attached table edits the attached file.
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM ext.remota WHERE cod = 'x'"));
    // The condition asks for 'x' while the stored key is 'X', so the row is found only because
    // text compares without regard to case. The Edit below needs that row to be current.
    ASSERT_TRUE(rs.updatable());
    rs.Edit();
    rs.set(QStringLiteral("n"), 42);
    rs.Update();
    db->detach(QStringLiteral("ext"));
    EXPECT_EQ(errorOf([&] { db->scalar(QStringLiteral("SELECT count(*) FROM ext.remota")); }), jet::TableNotFound);
    // Reads `b.mdb` through a connection of its own, after the detach, to prove that the 42 went
    // into that file and not into `locale`.
    db::OpenOptions o;
    o.password = QStringLiteral("chiave");
    EXPECT_EQ(db::Database::open(fx.path("b.mdb"), o)->scalar(QStringLiteral("SELECT n FROM remota WHERE cod = 'X'")).toInt(), 42);
}

struct AttachCase {
    const char* situation;
    const char* file;
    const char* alias;
    const char* password;
    int expected;
};

class AttachErrors : public DbAttach, public ::testing::WithParamInterface<AttachCase> {};

// Every refused attach must give its own number and leave the connection as it was, whether the
// file, the password or the alias is at fault.
TEST_P(AttachErrors, LeaveNothingAttached)
{
    const AttachCase& c = GetParam();
    // Made for every case, though only "not a database" attaches it. At 1500 bytes it is longer
    // than SQLite's 100-byte header, so it is refused for its content and not for being too short.
    QFile garbage(fx.path("rotto.mdb"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray("niente di buono").repeated(100));
    garbage.close();
    EXPECT_EQ(errorOf([&] { db->attach(fx.path(c.file), QString::fromLatin1(c.alias), QString::fromLatin1(c.password)); }),
              c.expected)
        << c.situation;
    // SQLite lists each open database of the connection here. One row means that only the main
    // file is left.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM pragma_database_list")).toInt(), 1) << c.situation;
}

// Each case has a single thing wrong. In the last one the file and the password are good, so the
// refusal can come only from the alias.
INSTANTIATE_TEST_SUITE_P(Db, AttachErrors,
                         ::testing::Values(AttachCase{"wrong password", "b.mdb", "ext", "sbagliata", jet::NotValidPassword},
                                           AttachCase{"missing file", "manca.mdb", "ext", "", jet::FileNotFound},
                                           AttachCase{"missing folder", "no/manca.mdb", "ext", "", jet::BadPath},
                                           AttachCase{"not a database", "rotto.mdb", "ext", "", jet::NotADatabase},
                                           AttachCase{"alias that is not a plain name", "b.mdb", "x; DROP TABLE locale", "chiave", jet::InvalidArgument}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

// --- compaction -------------------------------------------------------------------------------

TEST(DbCompact, KeepsDataAndPasswordAndShrinksTheFile)
{
    vt::DbFixture fx;
    auto db = fx.create({table(QStringLiteral("t"))}, QStringLiteral("a.mdb"), QStringLiteral("pw"));
    {
        // One transaction around the 3000 inserts avoids a commit for each row.
        db::Transaction tr(*db);
        for (int i = 0; i < 3000; ++i)
            db->execute(QStringLiteral("INSERT INTO t (cod, n) VALUES (?, ?)"), {QStringLiteral("C%1").arg(i), i});
        tr.commit();
    }
    // Keeps `n` from 0 to 99, that is 100 rows. The deleted rows leave free pages behind, which
    // are the space that compaction gives back.
    db->execute(QStringLiteral("DELETE FROM t WHERE n >= 100"));
    // Moves what is still in the write-ahead log into the main file. Without it the size taken
    // below could leave out pages not yet copied there, and the comparison would mean little.
    db->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 before = QFileInfo(fx.path("a.mdb")).size();
    // Opened before the compaction on a row that survives the delete (C5 has `n` = 5), to be
    // edited after it.
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM t WHERE cod = 'C5'"));
    db->compact();
    EXPECT_TRUE(db->isOpen());
    EXPECT_LT(QFileInfo(fx.path("a.mdb")).size(), before);
    EXPECT_EQ(rows(*db, QStringLiteral("t")), 100);
    // The connection and its recordsets keep working on the compacted file.
    rs.Edit();
    rs.set(QStringLiteral("n"), 555);
    rs.Update();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT n FROM t WHERE cod = 'C5'")).toInt(), 555);
    db->close();
    // A wrong password must still be refused: the compacted file has to be protected as the first
    // one was, not written in clear.
    db::OpenOptions wrong;
    wrong.password = QStringLiteral("altra");
    EXPECT_EQ(errorOf([&] { db::Database::open(fx.path("a.mdb"), wrong); }), jet::NotValidPassword);
    db::OpenOptions right;
    right.password = QStringLiteral("pw");
    EXPECT_EQ(rows(*db::Database::open(fx.path("a.mdb"), right), QStringLiteral("t")), 100);
    // Looks at the whole folder, because a temporary copy would lie beside the database under a
    // name containing "compact".
    const QStringList left = QDir(fx.dir()).entryList(QDir::Files);
    for (const QString& f : left)
        EXPECT_FALSE(f.contains(QLatin1String("compact"))) << "temporary file left: " << f.toStdString();
}

TEST(DbCompact, RefusedWhileAnotherConnectionUsesTheFile)
{
    vt::DbFixture fx;
    auto db = fx.create({table(QStringLiteral("t"))}, QStringLiteral("a.mdb"));
    db->execute(QStringLiteral("INSERT INTO t (cod) VALUES ('A')"));
    auto other = db::Database::open(fx.path("a.mdb"));
    // SQLite puts off reading a file until it is needed, so a query makes sure that this
    // connection has really begun to use it.
    other->scalar(QStringLiteral("SELECT count(*) FROM t"));
    EXPECT_EQ(errorOf([&] { db->compact(); }), jet::FileInUse);
    EXPECT_TRUE(db->isOpen()) << "the connection is given back";
    EXPECT_EQ(rows(*db, QStringLiteral("t")), 1);
    // The refusal must leave the other connection working as well.
    EXPECT_EQ(rows(*other, QStringLiteral("t")), 1);
    db->beginTrans();
    // `other` is still open, yet the error is Generic and not FileInUse: the open transaction is
    // what decides here.
    EXPECT_EQ(errorOf([&] { db->compact(); }), jet::Generic) << "not inside a transaction";
    db->rollback();
}

// The source stays open and usable through all three calls. A target that exists is refused
// instead of overwritten, and a missing folder is reported, not created.
TEST(DbCompact, CompactToWritesACopy)
{
    vt::DbFixture fx;
    auto db = fx.create({table(QStringLiteral("t"))}, QStringLiteral("a.mdb"));
    db->execute(QStringLiteral("INSERT INTO t (cod) VALUES ('A')"));
    db->compactTo(fx.path("copia.mdb"));
    EXPECT_EQ(rows(*db::Database::open(fx.path("copia.mdb")), QStringLiteral("t")), 1);
    EXPECT_EQ(errorOf([&] { db->compactTo(fx.path("copia.mdb")); }), jet::DatabaseExists);
    EXPECT_EQ(errorOf([&] { db->compactTo(fx.path("no/copia.mdb")); }), jet::BadPath);
}

// --- what a failure says ----------------------------------------------------------------------

// What the user reads of a failure: another workstation's lock says what to do, with no
// engine number; any other failure keeps its number, alone or inside a sentence.
TEST(ErroreDatabase, TheLockOfAnotherWorkstationIsToldWithoutTheEngineNumber)
{
    const JetError occupato(jet::Locked, QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."));
    const JetError doppio(jet::DuplicateKey, QStringLiteral("Valore duplicato nell'indice o nella chiave primaria."));
    EXPECT_EQ(erroreDatabase(occupato), occupato.description());
    EXPECT_EQ(dettaglioErrore(occupato), occupato.description());
    // The two functions differ in form: `erroreDatabase` gives a sentence of its own, with a
    // capital and a colon, while `dettaglioErrore` starts in lower case so that it can follow
    // other words.
    EXPECT_EQ(erroreDatabase(doppio), QStringLiteral("Errore 3022: Valore duplicato nell'indice o nella chiave primaria."));
    EXPECT_EQ(dettaglioErrore(doppio), QStringLiteral("errore 3022 Valore duplicato nell'indice o nella chiave primaria."));
}

// Checks both sides of each failure: the exception carries the Italian text for the user, and the
// engine's own English message is found in the log.
TEST_F(DbTransactions, AFailureSpeaksItalianAndItsDetailGoesToTheLog)
{
    // Put in place before any failure, so that the log is written under the temporary drives. The
    // last check of the test confirms it.
    vt::TempDrives drives;
    auto other = db::Database::open(fx.path("a.mdb"));
    db->beginTrans();
    insert("A");
    // Cuts the wait for the lock to 50 ms. `db` keeps its transaction open through all the cases,
    // so the wait could not end in success.
    sqlite3_busy_timeout(other->handle(), 50);
    // An action that must fail, the text the user gets and a piece of the engine's message to look
    // for in the log. The first action runs on the blocked connection, the other two inside the
    // open transaction, which a failed statement does not end.
    struct Caso {
        std::function<void()> azione;
        QString italiano;
        QString dettaglio;
    } casi[] = {
        {[&] { other->execute(QStringLiteral("INSERT INTO t (cod) VALUES ('B')")); },
         QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."), QStringLiteral("database is locked")},
        {[&] { db->execute(QStringLiteral("INSERT INTO t (cod) VALUES ('A')")); },
         QStringLiteral("Valore duplicato nell'indice o nella chiave primaria."), QStringLiteral("UNIQUE constraint failed")},
        {[&] { db->execute(QStringLiteral("SELECT nulla FROM t")); },
         QStringLiteral("Campo sconosciuto o parametri insufficienti."), QStringLiteral("no such column: nulla")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dettaglio.toStdString());
        try {
            c.azione();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const JetError& e) {
            EXPECT_EQ(e.description(), c.italiano);
        }
        // Opened again for each case, to read what the latest failure has added. The three details
        // are different texts, so an earlier entry cannot satisfy a later case.
        QFile log(velmo::log::logFile());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(c.dettaglio));
    }
    db->rollback();
    EXPECT_TRUE(velmo::log::logFile().startsWith(files::drivesRoot()));
}
