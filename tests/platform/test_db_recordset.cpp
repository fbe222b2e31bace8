// Recordsets: moving, reading by name, editing, adding and deleting on the rows a query read.
#include "platform/db.h"
#include "platform/log.h"
#include "schema/registry.h"
#include "support/db_fixture.h"
#include "support/temp_drives.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace velmo;
namespace vt = velmo::testing;

namespace {

// Three key shapes for the write paths: art has a counter as its key plus a unique code, mov has
// no key at all, and ord has a key of two fields with a separate counter. The zero() fields are
// stored as 0 when a new row leaves them out; prezzo has no such default and stays null.
std::vector<schema::Table> tables()
{
    schema::Table art;
    art.name = QStringLiteral("art");
    art.fields = {schema::counter(QStringLiteral("id")), schema::text(QStringLiteral("cod"), 10),
                  schema::text(QStringLiteral("des"), 30), schema::zero(schema::long_(QStringLiteral("qta"))),
                  schema::currency(QStringLiteral("prezzo"))};
    art.primaryKey = {QStringLiteral("id")};
    // The last argument makes the index unique, which FailedUpdateKeepsTheBufferAndWritesNothing
    // relies on to get DuplicateKey.
    art.indexes = {schema::Index{QStringLiteral("cod"), {QStringLiteral("cod")}, true}};
    schema::Table mov;
    mov.name = QStringLiteral("mov");
    mov.fields = {schema::text(QStringLiteral("cod"), 10), schema::long_(QStringLiteral("q"))};
    // A counter beside a key of two fields: numbered by the file after the row is in.
    schema::Table ord;
    ord.name = QStringLiteral("ord");
    ord.fields = {schema::text(QStringLiteral("a"), 5), schema::text(QStringLiteral("b"), 5),
                  schema::counter(QStringLiteral("num")), schema::zero(schema::long_(QStringLiteral("q")))};
    ord.primaryKey = {QStringLiteral("a"), QStringLiteral("b")};
    return {art, mov, ord};
}

// Turns an expected failure into a number that can be compared, with 0 for no error. Only JetError
// is caught; anything else escapes and fails the test.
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

// Each test gets a fresh file with the same few rows, so the tests may change or delete them
// freely.
class DbRecordset : public ::testing::Test {
protected:
    // The counter gives A, B and C the ids 1, 2 and 3. C has no row in mov, so an inner join of
    // the two tables gives two rows, not three.
    void SetUp() override
    {
        db = fx.create(tables());
        for (const char* c : {"A", "B", "C"})
            db->execute(QStringLiteral("INSERT INTO art (cod, des) VALUES (?, ?)"),
                        {QString::fromLatin1(c), QStringLiteral("Articolo ") + QString::fromLatin1(c)});
        db->execute(QStringLiteral("INSERT INTO mov (cod, q) VALUES ('A', 1), ('B', 2)"));
    }
    // Leaves the recordset past its last row, so a caller must move before reading again. It needs
    // at least one row, because MoveFirst raises NoCurrentRecord on an empty recordset.
    QStringList codes(db::Recordset& rs)
    {
        QStringList out;
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
            out << rs[QStringLiteral("cod")].str();
        return out;
    }
    vt::DbFixture fx;
    // Declared after fx so that it is destroyed first, releasing the connection before the fixture
    // that made the file goes.
    db::DatabasePtr db;
};

TEST_F(DbRecordset, MovesLikeDao)
{
    // A recordset opens on its first row, so the checks start without a MoveFirst.
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM art ORDER BY cod"));
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.BOF());
    EXPECT_FALSE(rs.EOF_());
    EXPECT_EQ(rs[QStringLiteral("cod")].str(), QStringLiteral("A"));
    EXPECT_EQ(rs.absolutePosition(), 0);
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_EQ(rs[QStringLiteral("COD")].str(), QStringLiteral("C"));
    // From C, the third of three rows, one step reaches EOF, which is a valid place to stand, with
    // position -1. A further step or a read there is the error.
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF_());
    EXPECT_EQ(rs.absolutePosition(), -1);
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), jet::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { (void)rs[QStringLiteral("cod")]; }), jet::NoCurrentRecord);
    // The refused MoveNext left the position at EOF, so one step back lands on C, the last row.
    rs.MovePrevious();
    EXPECT_EQ(rs[QStringLiteral("cod")].str(), QStringLiteral("C"));
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.BOF());
    EXPECT_FALSE(rs.EOF_());
    EXPECT_EQ(errorOf([&] { rs.MovePrevious(); }), jet::NoCurrentRecord);
    rs.MoveLast();
    EXPECT_EQ(rs.absolutePosition(), 2);
    rs.setAbsolutePosition(1);
    EXPECT_EQ(rs[QStringLiteral("cod")].str(), QStringLiteral("B"));
    // Positions count from 0, so three rows allow 0 to 2 and 3 is out of range.
    EXPECT_EQ(errorOf([&] { rs.setAbsolutePosition(3); }), jet::InvalidArgument);
}

// BOF and EOF hold together only when there are no rows. Even MoveFirst and MoveLast fail then, so
// callers have to test for an empty recordset before moving.
TEST_F(DbRecordset, EmptyRecordsetIsAtBothEnds)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM art WHERE cod = ?"), {QStringLiteral("nessuno")});
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.EOF_());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { rs.MoveFirst(); }), jet::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.MoveLast(); }), jet::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.Edit(); }), jet::NoCurrentRecord);
}

TEST_F(DbRecordset, FieldsAreFoundByNameWithoutCase)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT cod, des AS Descrizione FROM art"));
    EXPECT_EQ(rs[QStringLiteral("DESCRIZIONE")].str(), QStringLiteral("Articolo A"));
    EXPECT_TRUE(rs.hasField(QStringLiteral("Cod")));
    // Once a column has an alias, the name it has in the table no longer finds it.
    EXPECT_FALSE(rs.hasField(QStringLiteral("des")));
    EXPECT_EQ(rs.fieldNames(), (QStringList{QStringLiteral("cod"), QStringLiteral("Descrizione")}));
    EXPECT_EQ(rs.field(0).str(), QStringLiteral("A"));
    EXPECT_EQ(errorOf([&] { (void)rs[QStringLiteral("des")]; }), jet::ItemNotFound);
    // Two columns take the indexes 0 and 1; an index out of range gives the same error as an
    // unknown name.
    EXPECT_EQ(errorOf([&] { (void)rs.field(2); }), jet::ItemNotFound);
}

TEST_F(DbRecordset, FieldsOfAJoinAreFoundAsTableDotField)
{
    // Both tables have a field cod, so the two columns need the table name to be told apart, while
    // des, found in art alone, keeps its short name.
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM art INNER JOIN mov ON mov.cod = art.cod ORDER BY art.cod"));
    EXPECT_EQ(rs[QStringLiteral("ART.DES")].str(), QStringLiteral("Articolo A"));
    EXPECT_EQ(rs[QStringLiteral("mov.q")].toInt(), 1);
    EXPECT_EQ(rs[QStringLiteral("Mov.Cod")].str(), QStringLiteral("A"));
    EXPECT_TRUE(rs.fieldNames().contains(QStringLiteral("art.cod")));
    EXPECT_TRUE(rs.fieldNames().contains(QStringLiteral("mov.cod")));
    EXPECT_TRUE(rs.fieldNames().contains(QStringLiteral("des"))) << "a name of one table only stays plain";
    // The table prefix is checked too: q exists in the result, but it belongs to mov.
    EXPECT_EQ(errorOf([&] { (void)rs[QStringLiteral("art.q")]; }), jet::ItemNotFound);
}

TEST_F(DbRecordset, EditWritesOnlyTheFieldsSet)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM art WHERE cod = ?"), {QStringLiteral("B")});
    ASSERT_TRUE(rs.updatable());
    // A posting changes a field meanwhile: the edit must not write it back.
    db->execute(QStringLiteral("UPDATE art SET qta = 7 WHERE cod = 'B'"));
    // The recordset was read while qta was still 0. Writing the whole row back would replace the 7
    // with that stale value, so Update must write des alone.
    rs.Edit();
    rs.set(QStringLiteral("des"), QStringLiteral("Nuova"));
    EXPECT_EQ(rs[QStringLiteral("des")].str(), QStringLiteral("Nuova")) << "the edit buffer reads back";
    rs.Update();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT des FROM art WHERE cod = 'B'")).toString(), QStringLiteral("Nuova"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT qta FROM art WHERE cod = 'B'")).toInt(), 7);
    EXPECT_EQ(rs[QStringLiteral("qta")].toInt(), 7) << "the row is read back after the update";
    // Exactly one row changed, so the update was aimed at the current row and not at the table.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM art WHERE des = 'Nuova'")).toInt(), 1);
}

TEST_F(DbRecordset, AddNewLeavesUnsetFieldsToTheirDefaults)
{
    auto rs = db->openTable(QStringLiteral("art"));
    rs.MoveFirst();
    rs.AddNew();
    rs.set(QStringLiteral("cod"), QStringLiteral("D"));
    // Before Update a field not set reads as null, even one with a default; the default shows only
    // after the row is written, as qta does below.
    EXPECT_TRUE(rs[QStringLiteral("des")].isNull());
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs[QStringLiteral("cod")].str(), QStringLiteral("A")) << "the current row stays where it was";
    rs.MoveLast();
    EXPECT_EQ(rs[QStringLiteral("cod")].str(), QStringLiteral("D"));
    // SetUp used the ids 1 to 3, so the new row gets 4, and the recordset shows it without a
    // Requery.
    EXPECT_EQ(rs[QStringLiteral("id")].toInt(), 4) << "the counter numbers the row";
    EXPECT_EQ(rs[QStringLiteral("qta")].value(), QVariant(0));
    EXPECT_TRUE(rs[QStringLiteral("prezzo")].isNull());
}

TEST_F(DbRecordset, WrittenRowsReadAsTheFileHoldsThem)
{
    // No row has a = 'x' yet, so the recordset starts empty and holds just the rows added through
    // it.
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM ord WHERE a = 'x' ORDER BY b"));
    for (const char* b : {"1", "2"}) {
        rs.AddNew();
        rs.set(QStringLiteral("a"), QStringLiteral("x"));
        rs.set(QStringLiteral("b"), QString::fromLatin1(b));
        rs.Update();
    }
    rs.MoveFirst();
    EXPECT_EQ(rs[QStringLiteral("num")].toInt(), 1) << "the number the file gave the row after it was in";
    EXPECT_EQ(rs[QStringLiteral("q")].value(), QVariant(0)) << "the default";
    rs.MoveNext();
    EXPECT_EQ(rs[QStringLiteral("num")].toInt(), 2);
    // A number given as text is stored as a number, and read back so; the counter stays.
    rs.Edit();
    rs.set(QStringLiteral("q"), QStringLiteral("7"));
    rs.Update();
    // The text "7" was set, so reading back a value that is not a string shows that it came from
    // the file and not from the edit buffer.
    EXPECT_NE(rs[QStringLiteral("q")].value().metaType().id(), QMetaType::QString);
    EXPECT_EQ(rs[QStringLiteral("q")].toInt(), 7);
    EXPECT_EQ(rs[QStringLiteral("num")].toInt(), 2);
    // A row changed by another statement meanwhile is read back whole with the edit.
    db->execute(QStringLiteral("UPDATE ord SET num = 20 WHERE b = '2'"));
    // The recordset still holds num = 2 here. Only q is written, and reading the whole row back
    // after the write is what brings in the 20.
    rs.Edit();
    rs.set(QStringLiteral("q"), 8);
    rs.Update();
    EXPECT_EQ(rs[QStringLiteral("num")].toInt(), 20);
}

// Writes of the same query's rows share their statement by the fields they set: other fields,
// or the same ones set in another order, are other writes, each value in its own field.
TEST_F(DbRecordset, EachWriteSetsTheFieldsItWasGiven)
{
    // Opens a new recordset at each call, so it shows what the file holds rather than what the
    // writing recordset remembers. A null price is shown as "-" to tell it from zero.
    auto righe = [&] {
        QStringList r;
        auto rs = db->openRecordset(QStringLiteral("SELECT cod, des, qta, prezzo FROM art WHERE cod >= 'D' ORDER BY id"));
        for (; !rs.EOF_(); rs.MoveNext())
            r << rs[QStringLiteral("cod")].str() + u'|' + rs[QStringLiteral("des")].str() + u'|' +
                     rs[QStringLiteral("qta")].str() + u'|' + (rs[QStringLiteral("prezzo")].isNull() ? QStringLiteral("-") : rs[QStringLiteral("prezzo")].str());
        return r;
    };
    // Fields and values are paired by position, and a null field name ends a shorter list. The
    // second entry has the same fields as the first in reverse order: binding its values in the
    // first one's order would swap "Due" and "E".
    const struct {
        const char* campi[3];
        const char* valori[3];
    } scritture[] = {{{"cod", "des", nullptr}, {"D", "Uno", nullptr}},
                     {{"des", "cod", nullptr}, {"Due", "E", nullptr}},
                     {{"cod", "qta", "prezzo"}, {"F", "3", "2,5"}},
                     {{"cod", "des", nullptr}, {"G", "Quattro", nullptr}},
                     {{"prezzo", "qta", "cod"}, {"1,25", "5", "H"}}};
    // The second round repeats the same writes after every combination of fields has been used
    // once, so it also covers statements kept from the first round.
    for (int giro = 0; giro < 2; ++giro) {
        // Leaves A, B and C in place and frees the codes D to H; without it the second round would
        // break the unique index on cod.
        db->execute(QStringLiteral("DELETE FROM art WHERE cod >= 'D'"));
        for (const auto& w : scritture) {
            // No row has the code Z, so the recordset starts empty and the added row is its only
            // one, though that row does not match the condition either.
            auto rs = db->openRecordset(QStringLiteral("SELECT * FROM art WHERE cod = 'Z'"));
            rs.AddNew();
            for (int i = 0; i < 3 && w.campi[i]; ++i)
                rs.set(QLatin1String(w.campi[i]), QString::fromLatin1(w.valori[i]));
            // AddNew does not make the new row current, so a MoveFirst has to follow before it can
            // be edited.
            rs.Update();
            // The row as stored, edited in place through the same kind of write.
            rs.MoveFirst();
            rs.Edit();
            // F and H were added without des; it reads as empty text, so the stored result is just
            // "*".
            rs.set(QStringLiteral("des"), rs[QStringLiteral("des")].str() + u'*');
            rs.Update();
            EXPECT_TRUE(rs[QStringLiteral("des")].str().endsWith(u'*'));
        }
        // For example, F was given "3" and "2,5" as text and comes back as 3 and 2,5, while rows
        // that set no qta show the default 0 and those that set no price show "-".
        EXPECT_EQ(righe(), (QStringList{QStringLiteral("D|Uno*|0|-"), QStringLiteral("E|Due*|0|-"),
                                        QStringLiteral("F|*|3|2,5"), QStringLiteral("G|Quattro*|0|-"),
                                        QStringLiteral("H|*|5|1,25")}))
            << "giro " << giro;
    }
}

TEST_F(DbRecordset, AddNewOnAnEmptyRecordset)
{
    // mov has no primary key, and the query finds nothing: neither stops a row from being added.
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM mov WHERE cod = 'Z'"));
    rs.AddNew();
    rs.set(QStringLiteral("cod"), QStringLiteral("Z"));
    rs.set(QStringLiteral("q"), 9);
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.MoveFirst();
    EXPECT_EQ(rs[QStringLiteral("q")].toInt(), 9);
}

TEST_F(DbRecordset, UpdateWithoutEditAndCancel)
{
    auto rs = db->openTable(QStringLiteral("art"));
    // set, Update and CancelUpdate all need an Edit or AddNew to be open, and give the same error
    // without one.
    EXPECT_EQ(errorOf([&] { rs.Update(); }), jet::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.set(QStringLiteral("des"), 1); }), jet::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.CancelUpdate(); }), jet::UpdateWithoutEdit);
    rs.Edit();
    rs.set(QStringLiteral("des"), QStringLiteral("Annullata"));
    rs.CancelUpdate();
    // After the cancel the field reads from the row again, not from the dropped buffer.
    EXPECT_EQ(rs[QStringLiteral("des")].str(), QStringLiteral("Articolo A"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM art WHERE des = 'Annullata'")).toInt(), 0);
    // Moving drops an edit that was not saved.
    rs.Edit();
    rs.set(QStringLiteral("des"), QStringLiteral("Persa"));
    // The move itself raises no error; the loss of the edit shows only at the next Update.
    rs.MoveNext();
    EXPECT_EQ(errorOf([&] { rs.Update(); }), jet::UpdateWithoutEdit);
}

TEST_F(DbRecordset, FailedUpdateKeepsTheBufferAndWritesNothing)
{
    auto rs = db->openTable(QStringLiteral("art"));
    rs.Edit();
    rs.set(QStringLiteral("cod"), QStringLiteral("b")); // B exists: the unique index ignores case
    EXPECT_EQ(errorOf([&] { rs.Update(); }), jet::DuplicateKey);
    // No new Edit is called after the failed Update: this set works only because the buffer is
    // still open. The text has 46 characters against the 30 that des allows.
    rs.set(QStringLiteral("des"), QStringLiteral("Un testo decisamente troppo lungo per il campo"));
    // This code would be accepted by itself, so finding no row with it shows that the failure on
    // des stopped the whole write.
    rs.set(QStringLiteral("cod"), QStringLiteral("E"));
    EXPECT_EQ(errorOf([&] { rs.Update(); }), jet::FieldTooSmall);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM art WHERE cod = 'E'")).toInt(), 0);
    rs.CancelUpdate();
    rs.AddNew();
    // 22 characters against the 10 of cod: the length is checked for an added row as for an edited
    // one.
    rs.set(QStringLiteral("cod"), QStringLiteral("Un codice troppo lungo"));
    EXPECT_EQ(errorOf([&] { rs.Update(); }), jet::FieldTooSmall);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM art")).toInt(), 3);
}

TEST_F(DbRecordset, DeleteInALoopRemovesEveryRow)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM art ORDER BY cod"));
    rs.MoveFirst();
    while (!rs.EOF_()) {
        // The position stays on the deleted row, which can no longer be read, until the loop moves
        // on. If Delete moved to the next row by itself, the MoveNext below would skip every other
        // row.
        rs.Delete();
        EXPECT_EQ(errorOf([&] { (void)rs[QStringLiteral("cod")]; }), jet::RecordDeleted);
        rs.MoveNext();
    }
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.BOF());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM art")).toInt(), 0);
}

TEST_F(DbRecordset, DeletedRowsAreSkipped)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM art ORDER BY cod"));
    rs.MoveNext();
    // B is gone from the count and from the moves: C now has position 1 instead of 2, and a step
    // back from it lands on A.
    rs.Delete(); // B
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(codes(rs), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    rs.MoveLast();
    EXPECT_EQ(rs.absolutePosition(), 1);
    rs.MovePrevious();
    EXPECT_EQ(rs[QStringLiteral("cod")].str(), QStringLiteral("A"));
    // A row deleted by someone else cannot be edited.
    db->execute(QStringLiteral("DELETE FROM art WHERE cod = 'A'"));
    // Edit works on the row in memory and does not notice that it is gone from the file; the error
    // comes at Update, when there is no row left to write.
    rs.Edit();
    rs.set(QStringLiteral("des"), QStringLiteral("x"));
    EXPECT_EQ(errorOf([&] { rs.Update(); }), jet::RecordDeleted);
}

TEST_F(DbRecordset, RequeryReadsAgainFromTheFirstRow)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM art ORDER BY cod"));
    rs.MoveLast();
    db->execute(QStringLiteral("INSERT INTO art (cod) VALUES ('0')"));
    // The rows were read when the recordset was opened, so an insert made elsewhere is not counted
    // until Requery.
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 4);
    // Requery drops the old position on the last row; "0" sorts before "A", so the new row is the
    // first.
    EXPECT_EQ(rs[QStringLiteral("cod")].str(), QStringLiteral("0"));
}

TEST_F(DbRecordset, ReadingAJoinOrASubQueryLeavesTheLogClean)
{
    // The log is where real failures are looked for: a query that reads well writes nothing there.
    vt::TempDrives drives;
    // Any earlier log is removed, so the file existing later means that this test's queries wrote
    // to it.
    QFile::remove(log::logFile());
    for (const char* sql : {"SELECT art.cod, mov.q FROM art JOIN mov ON mov.cod = art.cod ORDER BY art.cod",
                            "SELECT * FROM (SELECT cod FROM art)"}) {
        // Opened twice so that the second opening, which may find something remembered from the
        // first, is held to the same rule.
        for (int volta = 0; volta < 2; ++volta) {
            auto rs = db->openRecordset(QString::fromLatin1(sql));
            EXPECT_FALSE(rs.EOF_()) << sql;
        }
    }
    EXPECT_FALSE(QFile::exists(log::logFile()));
    // Jet takes a name it cannot resolve for a parameter without a value, hence this number for
    // the unknown column.
    EXPECT_EQ(errorOf([&] { db->openRecordset(QStringLiteral("SELECT nulla FROM art JOIN mov ON mov.cod = art.cod")); }),
              jet::TooFewParameters);
    EXPECT_TRUE(QFile::exists(log::logFile())) << "a query that fails is still logged";
}

TEST_F(DbRecordset, RowsOfSeveralTablesAreReadOnly)
{
    // A row of a join or a group does not stand for one row of one table, so there is no single
    // row to write to. Edit, AddNew and Delete each refuse at once, without waiting for Update.
    auto join = db->openRecordset(QStringLiteral("SELECT art.cod, mov.q FROM art JOIN mov ON mov.cod = art.cod ORDER BY art.cod"));
    EXPECT_EQ(join.RecordCount(), 2);
    EXPECT_FALSE(join.updatable());
    EXPECT_EQ(errorOf([&] { join.Edit(); }), jet::ReadOnly);
    EXPECT_EQ(errorOf([&] { join.AddNew(); }), jet::ReadOnly);
    EXPECT_EQ(errorOf([&] { join.Delete(); }), jet::ReadOnly);
    auto grouped = db->openRecordset(QStringLiteral("SELECT cod, SUM(q) AS tot FROM mov GROUP BY cod"));
    EXPECT_FALSE(grouped.updatable());
    auto sub = db->openRecordset(QStringLiteral("SELECT * FROM (SELECT cod FROM art)"));
    EXPECT_FALSE(sub.updatable());
    EXPECT_EQ(sub.RecordCount(), 3);
    // This row gets the highest id, 4, but the lowest code. If a key column were put in front of
    // the selected ones, ORDER BY 1 would sort by that id and A would come first instead of 0.
    db->execute(QStringLiteral("INSERT INTO art (cod) VALUES ('0')"));
    for (const char* sql : {"SELECT cod, des FROM art ORDER BY 1", "SELECT des, cod FROM art ORDER BY 2, des LIMIT 10"}) {
        auto byNumber = db->openRecordset(QString::fromLatin1(sql));
        EXPECT_EQ(byNumber[QStringLiteral("cod")].str(), QStringLiteral("0")) << "ORDER BY a column number keeps its meaning: " << sql;
    }
}

TEST_F(DbRecordset, ComputedColumnsCannotBeSet)
{
    // The key id is not among the selected columns, yet the recordset is updatable, so the row is
    // identified without the query naming its key.
    auto rs = db->openRecordset(QStringLiteral("SELECT cod, qta * 2 AS doppio FROM art WHERE cod = 'A'"));
    ASSERT_TRUE(rs.updatable());
    rs.Edit();
    EXPECT_EQ(errorOf([&] { rs.set(QStringLiteral("doppio"), 4); }), jet::FieldNotUpdatable);
    // The refused set leaves the edit open, so other fields can still be set and saved.
    rs.set(QStringLiteral("cod"), QStringLiteral("A1"));
    rs.Update();
    // The row no longer matches cod = 'A', but it stays current and readable, since an update does
    // not run the query again.
    EXPECT_EQ(rs[QStringLiteral("cod")].str(), QStringLiteral("A1"));
}

TEST_F(DbRecordset, ClosedRecordsetIsInvalid)
{
    // A recordset that was never opened gives the same error as one that was closed.
    db::Recordset none;
    EXPECT_EQ(errorOf([&] { (void)none.EOF_(); }), jet::ObjectInvalid);
    auto rs = db->openTable(QStringLiteral("art"));
    rs.Close();
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), jet::ObjectInvalid);
    auto rs2 = db->openTable(QStringLiteral("art"));
    db->close();
    EXPECT_EQ(rs2[QStringLiteral("cod")].str(), QStringLiteral("A")) << "the rows read stay readable";
    // Edit and set work in memory, so they succeed with the database closed; Update needs the
    // connection and is the first to fail.
    rs2.Edit();
    rs2.set(QStringLiteral("des"), QStringLiteral("x"));
    EXPECT_EQ(errorOf([&] { rs2.Update(); }), jet::ObjectInvalid);
}

TEST_F(DbRecordset, UnknownTableInOpenTable)
{
    // The error comes from openTable itself, with a number of its own for a missing table.
    EXPECT_EQ(errorOf([&] { db->openTable(QStringLiteral("nessuna")); }), jet::TableNotFound);
}
