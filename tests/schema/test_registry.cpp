// The registry of tables, and databases made from it.
#include "schema/create.h"
#include "schema/registry.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::schema;
namespace vt = velmo::testing;

namespace {

// One text field "cod" of size 5 is enough for these tests: the size tells the table's own field
// from one an extension brings under the same name.
Table simple(const QString& name, DbKind kind)
{
    Table t;
    t.name = name;
    t.kind = kind;
    t.fields = {text(QStringLiteral("cod"), 5)};
    return t;
}

} // namespace

// The kind is part of the key. "vlm_art" is registered under Archive and under Catalogue, and each
// lookup must return the table of the kind asked for.
TEST(Registry, FindsTablesByKindWithoutCase)
{
    Registry r;
    r.add(simple(QStringLiteral("vlm_art"), DbKind::Archive));
    r.add(simple(QStringLiteral("vlm_art"), DbKind::Catalogue));
    r.add(simple(QStringLiteral("sys_ute"), DbKind::System));
    ASSERT_NE(r.find(DbKind::Archive, QStringLiteral("VLM_ART")), nullptr);
    EXPECT_EQ(r.find(DbKind::Archive, QStringLiteral("VLM_ART"))->kind, DbKind::Archive);
    EXPECT_EQ(r.find(DbKind::Catalogue, QStringLiteral("vlm_art"))->kind, DbKind::Catalogue);
    // Null although the name is registered twice: neither of those tables is of the System kind.
    EXPECT_EQ(r.find(DbKind::System, QStringLiteral("vlm_art")), nullptr);
    EXPECT_EQ(r.tables(DbKind::Archive).size(), 1u);
    EXPECT_EQ(r.all().size(), 3u);
    const Table* t = r.find(DbKind::System, QStringLiteral("sys_ute"));
    // An ASSERT because the next line reads through the pointer; a missing field then ends the
    // test instead of crashing it.
    ASSERT_NE(t->field(QStringLiteral("COD")), nullptr);
    EXPECT_EQ(t->field(QStringLiteral("COD"))->size, 5);
    EXPECT_EQ(t->field(QStringLiteral("nessuno")), nullptr);
}

// One extension comes before its table and one after it, and both must be in place once applied.
// The first also brings a "COD" of size 99, which clashes with the table's own "cod" when case is
// ignored.
TEST(Registry, ExtensionsAddMissingFieldsOnce)
{
    Registry r;
    // An extension may be declared before the table it extends.
    r.extend(DbKind::Archive, QStringLiteral("VLM_ART"), {currency(QStringLiteral("prezzo")), text(QStringLiteral("COD"), 99)});
    r.add(simple(QStringLiteral("vlm_art"), DbKind::Archive));
    r.extend(DbKind::Archive, QStringLiteral("vlm_art"), {zero(long_(QStringLiteral("qta")))});
    r.applyExtensions();
    r.applyExtensions(); // nothing pending: no second copy
    const Table* t = r.find(DbKind::Archive, QStringLiteral("vlm_art"));
    // One field of the table plus "prezzo" and "qta" make 3. A fourth would mean that "COD" was
    // added beside "cod" or that the second call added its fields again.
    ASSERT_EQ(t->fields.size(), 3u);
    EXPECT_EQ(t->field(QStringLiteral("cod"))->size, 5) << "a field already present is left as it is";
    EXPECT_EQ(t->field(QStringLiteral("prezzo"))->type, JetType::Currency);
    EXPECT_TRUE(t->field(QStringLiteral("qta"))->zeroDefault);
}

// Carries only the kind under test; the database itself comes from a DbFixture inside the test
// body.
class EveryKind : public ::testing::TestWithParam<DbKind> {};

// Gives each run a readable suffix in place of a number. The enum value is the index into the
// array, so the names must stand in the order of DbKind, and a new kind needs its name here before
// it joins the list of values. GoogleTest wants the suffixes distinct and made of letters and
// digits.
std::string kindName(const ::testing::TestParamInfo<DbKind>& i)
{
    static const char* const names[] = {"System", "Common", "Archive", "Catalogue", "Varia", "Adoptions", "Pictures"};
    return names[int(i.param)];
}

// Every declared table of every database kind is created, and the file gives back each
// declared field with its Jet type and size.
TEST_P(EveryKind, DeclarationsMakeAWorkingDatabase)
{
    vt::DbFixture fx;
    auto db = fx.create(GetParam());
    for (const Table* t : registry().tables(GetParam())) {
        ASSERT_TRUE(db->tableExists(t->name)) << t->name.toStdString();
        const auto fields = db->fields(t->name);
        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(fields.size(), t->fields.size()) << t->name.toStdString();
        // Fields are compared by position, so a file with the right fields in another order fails
        // too.
        for (size_t i = 0; i < fields.size(); ++i) {
            const Field& f = t->fields[i];
            EXPECT_EQ(fields[i].name, f.name) << t->name.toStdString();
            EXPECT_EQ(fields[i].jetType, int(f.type)) << t->name.toStdString() << "." << f.name.toStdString();
            // Size is compared for text fields alone. A declared size of 5 must read back as 5,
            // and one declared without a size, held as 0, as 255.
            if (f.type == JetType::Text)
                EXPECT_EQ(fields[i].size, f.size > 0 ? f.size : 255) << t->name.toStdString() << "." << f.name.toStdString();
        }
        // Each declared table takes a row with every field left to its default.
        db->scalar(QStringLiteral("SELECT * FROM \"%1\" LIMIT 1").arg(t->name));
    }
}

// Only the kinds listed here are tested; one added to DbKind has to be added to this list as well.
INSTANTIATE_TEST_SUITE_P(Schema, EveryKind,
                         ::testing::Values(DbKind::System, DbKind::Common, DbKind::Archive, DbKind::Catalogue,
                                           DbKind::Varia, DbKind::Adoptions, DbKind::Pictures),
                         kindName);

TEST(CreateTables, AddsMissingTablesAndLeavesExistingOnesAlone)
{
    const auto all = vt::registryTables(DbKind::System);
    ASSERT_FALSE(all.empty());
    const Table& first = all.front();
    // With two fields or more, the table still has one left after its last field is taken away.
    ASSERT_GE(first.fields.size(), 2u);
    vt::DbFixture fx;
    // An older file: the first table lacks its last field, the last table is missing.
    auto older = vt::withoutFields(all, first.name, {first.fields.back().name});
    // With a single table, the last one would also be the first, and dropping it would remove the
    // very table whose missing field is checked below.
    if (all.size() > 1)
        older = vt::withoutTable(older, all.back().name);
    auto db = fx.create(older);
    // Confirms the starting state, so that the same check after createTables shows the table was
    // left alone and not that the setup failed.
    EXPECT_FALSE(db->fieldExists(first.name, first.fields.back().name));
    createTables(*db, DbKind::System);
    for (const Table& t : all)
        EXPECT_TRUE(db->tableExists(t.name)) << t.name.toStdString();
    EXPECT_FALSE(db->fieldExists(first.name, first.fields.back().name)) << "an existing table stays as it is";
}

TEST(CreateDatabase, RefusesAnExistingFileAndKeepsThePassword)
{
    vt::DbFixture fx;
    // Closed at once, so the second call meets a finished file on disk and not one still open
    // here.
    createDatabase(fx.path("sys.mdb"), DbKind::System, QStringLiteral("pw"))->close();
    try {
        createDatabase(fx.path("sys.mdb"), DbKind::System);
        // Reached only if the second call throws nothing. FAIL leaves the test there, so the
        // password check below runs only after the expected refusal.
        FAIL();
    } catch (const JetError& e) {
        EXPECT_EQ(e.number(), jet::DatabaseExists);
    }
    db::OpenOptions o;
    o.password = QStringLiteral("pw");
    // Opened after the refused call, which gave no password: the file must still be the first one,
    // with "pw" on it.
    EXPECT_TRUE(db::Database::open(fx.path("sys.mdb"), o)->hasPassword());
}

// The lines that settle a document are found through an index, not by reading the journal.
TEST(CreateDatabase, TheSettlingLinesOfADocumentAreFoundByIndex)
{
    vt::DbFixture fx;
    auto db = fx.create(DbKind::Archive);
    QStringList piano;
    // SQLite answers EXPLAIN QUERY PLAN with the steps it would take, without running the query,
    // so the empty journal does not matter. The values 7 and "C" only fill the placeholders.
    for (db::Recordset rs = db->openRecordset(QStringLiteral(
             "EXPLAIN QUERY PLAN SELECT IMPORTODOC FROM vlm_01m WHERE (OPEMAGACOLLE = ? AND TCLIFOR = ?) "
             "AND IFNULL(OPEMAGACOLLE, 0) <> 0 ORDER BY OPERAZIONE, NUMRIGA"),
             {7, QStringLiteral("C")});
         !rs.EOF_(); rs.MoveNext())
        piano << rs[QStringLiteral("detail")].str();
    // The steps are joined because the index may be named in any of them; on failure the whole
    // plan is printed.
    EXPECT_TRUE(piano.join(u'|').contains(QStringLiteral("USING INDEX vlm_01m_opemagacolle"))) << piano.join(u'|').toStdString();
}
