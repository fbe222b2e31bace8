// Statements: the Jet numbers of failing statements, text compared without case (accented
// letters too), LIKE, the Jet functions, and bound values that stay data.
#include "platform/db.h"
#include "schema/registry.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>

using namespace velmo;
namespace vt = velmo::testing;

namespace {

// Builds the two-table schema that the tests below run on. The lengths are small on purpose of the
// length cases: six characters for cod and twenty for nome, so changing either moves the boundary
// that StatementErrors and TextAsLongAsItsFieldIsAccepted sit on.
std::vector<schema::Table> tables()
{
    schema::Table clienti;
    clienti.name = QStringLiteral("clienti");
    schema::Field req = schema::text(QStringLiteral("obbligo"), 10);
    // The default lets the many inserts that leave obbligo out succeed although the field is
    // required; only an explicit NULL, as in the required-field case, reaches the FieldRequired
    // error.
    req.defaultValue = QStringLiteral("x");
    req.required = true;
    clienti.fields = {schema::text(QStringLiteral("cod"), 6), schema::text(QStringLiteral("nome"), 20),
                      schema::memo(QStringLiteral("note")), schema::zero(schema::long_(QStringLiteral("qta"))), req};
    clienti.primaryKey = {QStringLiteral("cod")};
    // Not unique, unlike the one on citta. In SQL its name is clienti_nome, the table name put in
    // front, which the ordering test relies on in its INDEXED BY clause.
    clienti.indexes = {schema::Index{QStringLiteral("nome"), {QStringLiteral("nome")}, false}};
    schema::Table citta;
    citta.name = QStringLiteral("citta");
    citta.fields = {schema::text(QStringLiteral("nome"), 30)};
    // The last argument makes the index unique. Since citta has no primary key, this index is what
    // turns 'città' and 'CITTÀ' in one insert into a duplicate key.
    citta.indexes = {schema::Index{QStringLiteral("nome"), {QStringLiteral("nome")}, true}};
    return {clienti, citta};
}

// Runs f and turns its outcome into a number that can be compared: the JetError's own number, or 0
// when nothing was thrown. Other exception types are not caught, so they reach gtest and fail the
// test.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const JetError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

// Shared base of the plain and the parameterized tests. A new fixture object is built for each
// test, so SetUp starts again from the same two rows and a test may delete or change them freely.
class DbSql : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = fx.create(tables());
        // Several tests depend on these exact rows: the count of 2, the single 'Rossi', and
        // 'Città' as the accented name. The codes also fix the order, C1 before C2.
        db->execute(QStringLiteral("INSERT INTO clienti (cod, nome) VALUES ('C1', 'Rossi'), ('C2', 'Città')"));
    }
    // Counts the rows of clienti that satisfy a condition. The condition is joined to the SQL as
    // text, with p filling its placeholders in order; the default "1" is true for any row and so
    // counts the whole table.
    int count(const QString& where = QStringLiteral("1"), const QVariantList& p = {})
    {
        return db->scalar(QStringLiteral("SELECT count(*) FROM clienti WHERE ") + where, p).toInt();
    }
    vt::DbFixture fx;
    // Declared after fx so that it is destroyed first: the tests' own pointer to the database goes
    // before the fixture that created it.
    db::DatabasePtr db;
};

struct StatementCase {
    // Printed when a check fails, because the generated test names carry just an index such as
    // case3.
    const char* situation;
    const char* sql;
    QVariantList params;
    int expected;
};

// Deriving from DbSql gives every case the seeded tables, while the gtest interface adds GetParam;
// DbSql itself stays usable with TEST_F.
class StatementErrors : public DbSql, public ::testing::WithParamInterface<StatementCase> {};

TEST_P(StatementErrors, GiveTheJetNumberAndWriteNothing)
{
    const StatementCase& c = GetParam();
    const int before = count();
    EXPECT_EQ(errorOf([&] { db->execute(QString::fromUtf8(c.sql), c.params); }), c.expected) << c.situation;
    EXPECT_EQ(count(), before) << c.situation;
    // The row count can't show an update that was partly written, so the original name is looked
    // for too. In the many-rows case 'Rossi' would grow from 5 to 26 characters, over the limit of
    // 20, and must still be 'Rossi' afterwards.
    EXPECT_EQ(count(QStringLiteral("nome = 'Rossi'")), 1) << c.situation;
}

// Unknown columns expect TooFewParameters because Jet takes a name it can't resolve for a
// parameter without a value. The length cases sit over the limits: the long name has 23 characters
// for a field of 20, and "ÀÈÌÒÙÉ7" has 7 for a field of 6.
INSTANTIATE_TEST_SUITE_P(
    Db, StatementErrors,
    ::testing::Values(
        StatementCase{"duplicate key", "INSERT INTO clienti (cod) VALUES (?)", {QStringLiteral("C1")}, jet::DuplicateKey},
        StatementCase{"duplicate key in another case", "INSERT INTO clienti (cod) VALUES (?)", {QStringLiteral("c1")}, jet::DuplicateKey},
        StatementCase{"duplicate key with an accented capital", "INSERT INTO citta (nome) VALUES ('città'), ('CITTÀ')", {}, jet::DuplicateKey},
        StatementCase{"unknown column in a query", "SELECT nessuno FROM clienti", {}, jet::TooFewParameters},
        StatementCase{"unknown column in an update", "UPDATE clienti SET nessuno = 1", {}, jet::TooFewParameters},
        StatementCase{"unknown column in an insert", "INSERT INTO clienti (nessuno) VALUES (1)", {}, jet::TooFewParameters},
        StatementCase{"a double-quoted text is a name, not a literal", "SELECT count(*) FROM clienti WHERE nome = \"Rossi\"", {}, jet::TooFewParameters},
        StatementCase{"unknown table", "SELECT * FROM nessuna", {}, jet::TableNotFound},
        StatementCase{"table exists", "CREATE TABLE clienti (x)", {}, jet::TableExists},
        StatementCase{"field exists", "ALTER TABLE clienti ADD COLUMN NOME TEXT", {}, jet::FieldExists},
        StatementCase{"text longer than its field", "INSERT INTO clienti (cod, nome) VALUES ('C3', ?)", {QStringLiteral("Un nome molto più lungo")}, jet::FieldTooSmall},
        StatementCase{"one text too long among many rows", "UPDATE clienti SET nome = nome || ' con un seguito lungo'", {}, jet::FieldTooSmall},
        StatementCase{"too long by one accented letter", "INSERT INTO clienti (cod) VALUES (?)", {QStringLiteral("ÀÈÌÒÙÉ7")}, jet::FieldTooSmall},
        StatementCase{"Null in a required field", "INSERT INTO clienti (cod, obbligo) VALUES ('C3', NULL)", {}, jet::FieldRequired},
        StatementCase{"fewer parameters than placeholders", "INSERT INTO clienti (cod, nome) VALUES (?, ?)", {QStringLiteral("C3")}, jet::TooFewParameters},
        StatementCase{"undefined function", "SELECT NESSUNA(nome) FROM clienti", {}, jet::UndefinedFunction}),
    [](const ::testing::TestParamInfo<StatementCase>& i) { return "case" + std::to_string(i.index); });

TEST_F(DbSql, TextAsLongAsItsFieldIsAccepted)
{
    // Six accented letters are 12 bytes in UTF-8 but six characters, so this insert passes only if
    // the length is measured in characters.
    db->execute(QStringLiteral("INSERT INTO clienti (cod) VALUES (?)"), {QStringLiteral("ÀÈÌÒÙÉ")});
    // The lower-case spelling finds the row, so equality on the key column folds accented letters
    // as well.
    EXPECT_EQ(count(QStringLiteral("cod = ?"), {QStringLiteral("àèìòùé")}), 1);
}

TEST_F(DbSql, BoundTextStaysData)
{
    // Texts that would change the statement if they were pasted into it: a closing quote, a second
    // statement, a double-quoted name, the LIKE wildcards and a backslash.
    const QStringList nasty = {QStringLiteral("O'Brien"), QStringLiteral("x'; DROP TABLE clienti; --"),
                               QStringLiteral("\"virgolette\""), QStringLiteral("%_"), QStringLiteral("a\\b")};
    int n = 0;
    for (const QString& v : nasty) {
        // The codes N1 to N5 keep the primary key distinct; the text itself goes into note, a memo
        // field, and not into the short ones.
        db->execute(QStringLiteral("INSERT INTO clienti (cod, note) VALUES (?, ?)"), {QStringLiteral("N%1").arg(++n), v});
        // The value is bound twice, once to store and once to search, so it has to survive both
        // trips unchanged to be found and to compare equal.
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT note FROM clienti WHERE note = ?"), {v}).toString(), v);
    }
    EXPECT_TRUE(db->tableExists(QStringLiteral("clienti")));
    EXPECT_EQ(count(), 2 + int(nasty.size()));
}

struct Pair {
    const char* a;
    const char* b;
    bool equal;
};

// Checks equality as SQL sees it: a is stored in nome and b is bound in the condition.
class Collation : public DbSql, public ::testing::WithParamInterface<Pair> {};

TEST_P(Collation, ComparesWithoutCaseForEveryLetter)
{
    const Pair& p = GetParam();
    // The seeded 'Città' has to go first, or it would be counted as well: the pair "città" /
    // "CITTÀ" would give 2 instead of 1, and "Città " / "città" 1 instead of 0.
    db->execute(QStringLiteral("DELETE FROM clienti"));
    db->execute(QStringLiteral("INSERT INTO clienti (cod, nome) VALUES ('X', ?)"), {QString::fromUtf8(p.a)});
    EXPECT_EQ(count(QStringLiteral("nome = ?"), {QString::fromUtf8(p.b)}), p.equal ? 1 : 0) << p.a << " / " << p.b;
}

// Case is ignored, but accents, length and a trailing space still count: "è" differs from both "e"
// and "é", and "Città " from "città".
INSTANTIATE_TEST_SUITE_P(Db, Collation,
                         ::testing::Values(Pair{"À", "à", true}, Pair{"È", "è", true}, Pair{"città", "CITTÀ", true},
                                           Pair{"PERCHÉ", "perché", true}, Pair{"Ærø", "æRØ", true}, Pair{"ABC", "abc", true},
                                           Pair{"a", "à", false}, Pair{"e", "é", false}, Pair{"è", "é", false},
                                           Pair{"abc", "abcd", false}, Pair{"Città ", "città", false}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

// Complements the equality cases: "a" and "à" are different texts, yet they must sort as
// neighbours.
TEST_F(DbSql, OrderPutsAccentedLettersBesideTheirLetter)
{
    db->execute(QStringLiteral("DELETE FROM clienti"));
    const QStringList names = {QStringLiteral("f"), QStringLiteral("E1"), QStringLiteral("d"), QStringLiteral("è"),
                               QStringLiteral("e2"), QStringLiteral("Z"), QStringLiteral("à"), QStringLiteral("B")};
    int n = 0;
    for (const QString& s : names)
        db->execute(QStringLiteral("INSERT INTO clienti (cod, nome) VALUES (?, ?)"), {QString::number(++n), s});
    QStringList got;
    for (auto rs = db->openRecordset(QStringLiteral("SELECT nome FROM clienti ORDER BY nome")); !rs.EOF_(); rs.MoveNext())
        got << rs[QStringLiteral("nome")].str();
    // Comparing bytes would give B, E1, Z, d, e2, f, à, è. Here è ranks with the e's and, being
    // one letter long, comes before E1 and e2.
    EXPECT_EQ(got, (QStringList{QStringLiteral("à"), QStringLiteral("B"), QStringLiteral("d"), QStringLiteral("è"),
                                QStringLiteral("E1"), QStringLiteral("e2"), QStringLiteral("f"), QStringLiteral("Z")}));
    // The index on the column gives the same order.
    got.clear();
    // INDEXED BY makes SQLite reject the statement if it can't use that index, so the rows can't
    // quietly come from a plain scan of the table.
    for (auto rs = db->openRecordset(QStringLiteral("SELECT nome FROM clienti INDEXED BY clienti_nome WHERE nome > '' ORDER BY nome"));
         !rs.EOF_(); rs.MoveNext())
        got << rs[QStringLiteral("nome")].str();
    // The two ends are enough to tell the orders apart: by bytes the first would be B and the last
    // è.
    EXPECT_EQ(got.first(), QStringLiteral("à"));
    EXPECT_EQ(got.last(), QStringLiteral("Z"));
}

struct LikeCase {
    // A nullptr here is bound as SQL Null.
    const char* text;
    const char* pattern;
    const char* escape; // nullptr: no ESCAPE clause
    int expected;       // 1, 0, or -1 for Null
};

// SQLite's built-in LIKE folds only ASCII letters, so a case such as "CITTÀ" against "%à" needs
// the database's own folding.
class Like : public DbSql, public ::testing::WithParamInterface<LikeCase> {};

TEST_P(Like, FoldsCaseOfEveryLetter)
{
    const LikeCase& c = GetParam();
    const QString sql = c.escape ? QStringLiteral("SELECT ? LIKE ? ESCAPE ?") : QStringLiteral("SELECT ? LIKE ?");
    // The order follows the placeholders: text, pattern, then the escape character if there is
    // one. An empty QVariant stands for Null.
    QVariantList p{c.text ? QVariant(QString::fromUtf8(c.text)) : QVariant(), QString::fromUtf8(c.pattern)};
    if (c.escape)
        p << QString::fromUtf8(c.escape);
    const QVariant v = db->scalar(sql, p);
    // Null needs its own branch, since toInt on a null value gives 0 and would pass for "no
    // match".
    if (c.expected < 0)
        EXPECT_TRUE(v.isNull()) << c.text << " LIKE " << c.pattern;
    else
        EXPECT_EQ(v.toInt(), c.expected) << c.text << " LIKE " << c.pattern;
}

// The underscore takes one character, not one byte, so "_BC" matches "àbc". In "banana" the
// pattern "%an%na" splits as b, an, a, na. After the escape "!" a wildcard is an ordinary
// character, so "a!_b" matches "a_b" but not "axb".
INSTANTIATE_TEST_SUITE_P(Db, Like,
                         ::testing::Values(LikeCase{"Città di Castello", "citt%", nullptr, 1},
                                           LikeCase{"CITTÀ", "%à", nullptr, 1},
                                           LikeCase{"città", "CITTÀ", nullptr, 1},
                                           LikeCase{"città", "%a", nullptr, 0},
                                           LikeCase{"ÆNIMA", "æ%", nullptr, 1},
                                           LikeCase{"abc", "a_c", nullptr, 1},
                                           LikeCase{"àbc", "_BC", nullptr, 1},
                                           LikeCase{"abc", "a_", nullptr, 0},
                                           LikeCase{"", "%", nullptr, 1},
                                           LikeCase{"banana", "%an%na", nullptr, 1},
                                           LikeCase{"50%", "50!%", "!", 1},
                                           LikeCase{"500", "50!%", "!", 0},
                                           LikeCase{"a_b", "a!_b", "!", 1},
                                           LikeCase{"axb", "a!_b", "!", 0},
                                           LikeCase{nullptr, "%", nullptr, -1}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(DbSql, LikeOnAColumnFindsAccentedCapitals)
{
    EXPECT_EQ(count(QStringLiteral("nome LIKE ?"), {QStringLiteral("CITT%")}), 1);
    // Leaves just 'Rossi'. If À and à were not folded together, 'Città' would be counted too and
    // the result would be 2.
    EXPECT_EQ(count(QStringLiteral("nome NOT LIKE ?"), {QStringLiteral("%À")}), 1);
}

struct FunctionCase {
    const char* expr;
    // A null QVariant means that the expression must give Null.
    QVariant expected;
};

class JetFunctions : public DbSql, public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(JetFunctions, GiveTheJetResult)
{
    const FunctionCase& c = GetParam();
    const QVariant v = db->scalar(QStringLiteral("SELECT ") + QString::fromUtf8(c.expr));
    if (c.expected.isNull())
        EXPECT_TRUE(v.isNull()) << c.expr;
    else
        EXPECT_EQ(v.toString(), c.expected.toString()) << c.expr;
}

// VAL reads a decimal point while CSTR writes a decimal comma. VAL also separates Null, which
// stays Null, from text without a leading number, which gives 0.
INSTANTIATE_TEST_SUITE_P(Db, JetFunctions,
                         ::testing::Values(FunctionCase{"UCASE('città')", QStringLiteral("CITTÀ")},
                                           FunctionCase{"LCASE('PERCHÉ')", QStringLiteral("perché")},
                                           FunctionCase{"UCASE(NULL)", QVariant()},
                                           FunctionCase{"NZ(NULL, 5)", 5},
                                           FunctionCase{"NZ(NULL)", 0},
                                           FunctionCase{"NZ(3, 5)", 3},
                                           FunctionCase{"VAL('12abc')", 12},
                                           FunctionCase{"VAL(' 1.5 kg')", 1.5},
                                           FunctionCase{"VAL('')", 0},
                                           FunctionCase{"VAL('abc')", 0},
                                           FunctionCase{"VAL(NULL)", QVariant()},
                                           FunctionCase{"CSTR(2.5)", QStringLiteral("2,5")},
                                           FunctionCase{"CSTR(2024)", QStringLiteral("2024")},
                                           FunctionCase{"'A' || CSTR(7)", QStringLiteral("A7")},
                                           FunctionCase{"IIF(1 > 0, 'sì', 'no')", QStringLiteral("sì")}),
                         [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(DbSql, ValOrdersNumbersInText)
{
    db->execute(QStringLiteral("DELETE FROM clienti"));
    int n = 0;
    for (const char* s : {"10", "9", "100/A", "2"})
        db->execute(QStringLiteral("INSERT INTO clienti (cod, nome) VALUES (?, ?)"), {QString::number(++n), QString::fromUtf8(s)});
    QStringList got;
    for (auto rs = db->openRecordset(QStringLiteral("SELECT nome FROM clienti ORDER BY VAL(nome)")); !rs.EOF_(); rs.MoveNext())
        got << rs[QStringLiteral("nome")].str();
    // VAL reads "100/A" as 100 and puts it last; sorted as text the list would be 10, 100/A, 2, 9.
    EXPECT_EQ(got, (QStringList{QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100/A")}));
}

TEST_F(DbSql, ExecuteCountsChangedRowsAndPreparedStatementsAreReused)
{
    EXPECT_EQ(db->execute(QStringLiteral("UPDATE clienti SET qta = qta + 1")), 2);
    EXPECT_EQ(db->execute(QStringLiteral("UPDATE clienti SET qta = 0 WHERE cod = ?"), {QStringLiteral("nessuno")}), 0);
    EXPECT_EQ(db->execute(QStringLiteral("CREATE TABLE altra (x)")), 0);
    // Neither statement is acquired, so the second prepare of the same text may return the same
    // pointer. The next test shows that a held statement is not shared this way.
    sqlite3_stmt* a = db->prepare(QStringLiteral("SELECT nome FROM clienti WHERE cod = ?"));
    sqlite3_stmt* b = db->prepare(QStringLiteral("SELECT nome FROM clienti WHERE cod = ?"));
    EXPECT_EQ(a, b);
    // A reused statement starts with no leftover binding.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT nome FROM clienti WHERE cod = ?"), {QStringLiteral("C1")}).toString(), QStringLiteral("Rossi"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT nome FROM clienti WHERE cod = ?"), {QStringLiteral("C2")}).toString(), QStringLiteral("Città"));
}

// A statement held while its rows are stepped stays whole however the cache is used meanwhile:
// the same text prepared again gets a statement of its own, and a cleared cache finalizes the
// held one only when it is let go.
TEST_F(DbSql, AHeldStatementOutlivesTheCacheUntilReleased)
{
    // Walks the connection's list of open statements and compares addresses only, so it can be
    // asked about a finalized one. A later prepare could reuse that address, so ask right after
    // the release, before preparing anything else.
    auto vivo = [&](sqlite3_stmt* st) {
        for (sqlite3_stmt* s = sqlite3_next_stmt(db->handle(), nullptr); s; s = sqlite3_next_stmt(db->handle(), s))
            if (s == st)
                return true;
        return false;
    };
    const QString sql = QStringLiteral("SELECT nome FROM clienti ORDER BY cod");
    sqlite3_stmt* tenuto = db->acquire(sql);
    // Stops on the first row, C1, so that the held statement has a position to lose in the steps
    // that follow.
    ASSERT_EQ(sqlite3_step(tenuto), SQLITE_ROW);
    EXPECT_NE(db->prepare(sql), tenuto);
    EXPECT_EQ(db->scalar(sql).toString(), QStringLiteral("Rossi"));
    db->clearStatementCache();
    // An ASSERT, because the lines below would otherwise read from a finalized statement.
    ASSERT_TRUE(vivo(tenuto));
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tenuto, 0))), QStringLiteral("Rossi"));
    // The second step gives C2 and the third finds no more rows: neither the scalar on the same
    // text nor the cleared cache has rewound the held statement.
    EXPECT_EQ(sqlite3_step(tenuto), SQLITE_ROW);
    EXPECT_EQ(sqlite3_step(tenuto), SQLITE_DONE);
    db->release(tenuto);
    // The cache was cleared while this statement was held, so there is nowhere to return it and
    // the release finalizes it.
    EXPECT_FALSE(vivo(tenuto));
    // A statement the cache still holds goes back to it, ready for the next use.
    sqlite3_stmt* ancora = db->acquire(sql);
    db->release(ancora);
    EXPECT_TRUE(vivo(ancora));
    EXPECT_EQ(db->prepare(sql), ancora);
}

TEST_F(DbSql, ScalarOfNoRowIsNull)
{
    // Tests isValid and not isNull: a QVariant can be null and still valid when it has a type, and
    // the result for no row must have none.
    EXPECT_FALSE(db->scalar(QStringLiteral("SELECT nome FROM clienti WHERE cod = 'nessuno'")).isValid());
}
