// The column description a recordset keeps per query text: it must follow the table when the
// table changes, and a name found without folding case must find the column the folded name finds.
#include "platform/db.h"
#include "schema/create.h"
#include "schema/registry.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>

using namespace velmo;
namespace vt = velmo::testing;

namespace {

std::vector<schema::Table> tables()
{
    schema::Table art;
    art.name = QStringLiteral("art");
    art.fields = {schema::text(QStringLiteral("cod"), 10), schema::currency(QStringLiteral("prezzo"))};
    schema::Table mov;
    mov.name = QStringLiteral("mov");
    mov.fields = {schema::text(QStringLiteral("cod"), 10), schema::long_(QStringLiteral("q"))};
    return {art, mov};
}

class DbRecordsetColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = fx.create(tables());
        db->execute(QStringLiteral("INSERT INTO art (cod, prezzo) VALUES ('A', 2.5)"));
        db->execute(QStringLiteral("INSERT INTO mov (cod, q) VALUES ('A', 7)"));
    }
    vt::DbFixture fx;
    db::DatabasePtr db;
};

TEST_F(DbRecordsetColumns, AQueryReadAgainFollowsTheTableAfterAFieldIsAdded)
{
    const QString sql = QStringLiteral("SELECT * FROM art WHERE cod = ?");
    {
        auto rs = db->openRecordset(sql, {QStringLiteral("A")});
        EXPECT_FALSE(rs.hasField(QStringLiteral("nota")));
    }
    schema::addField(*db, QStringLiteral("art"), schema::text(QStringLiteral("nota"), 20));
    db->execute(QStringLiteral("UPDATE art SET nota = 'nuova'"));
    auto rs = db->openRecordset(sql, {QStringLiteral("A")});
    ASSERT_TRUE(rs.hasField(QStringLiteral("NOTA")));
    EXPECT_EQ(rs[QStringLiteral("nota")].str(), QStringLiteral("nuova"));
    EXPECT_EQ(rs[QStringLiteral("prezzo")].cur(), vb::Currency::parse(QStringLiteral("2,5")));
    // Editing goes through the new description too: the row read back holds every field.
    rs.Edit();
    rs.set(QStringLiteral("Nota"), QStringLiteral("cambiata"));
    rs.Update();
    EXPECT_EQ(rs[QStringLiteral("NOTA")].str(), QStringLiteral("cambiata"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT nota FROM art")).toString(), QStringLiteral("cambiata"));
}

TEST_F(DbRecordsetColumns, NamesFindTheSameColumnWhateverTheirCaseAndEachTimeTheQueryIsOpened)
{
    // "cod" is in both tables: the bare name is the first one, the qualified names each their own.
    const QString sql = QStringLiteral("SELECT mov.cod, art.cod, q FROM mov, art");
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        db->execute(QStringLiteral("UPDATE mov SET cod = 'M'"));
        auto rs = db->openRecordset(sql);
        ASSERT_FALSE(rs.EOF_());
        for (const char* nome : {"Q", "q"})
            EXPECT_EQ(rs[QLatin1String(nome)].toInt(), 7) << nome;
        for (const char* nome : {"mov.cod", "MOV.COD", "cod", "COD"})
            EXPECT_EQ(rs[QLatin1String(nome)].str(), QStringLiteral("M")) << nome;
        for (const char* nome : {"art.cod", "ART.cod"})
            EXPECT_EQ(rs[QLatin1String(nome)].str(), QStringLiteral("A")) << nome;
        EXPECT_EQ(rs.fieldNames(), (QStringList{QStringLiteral("mov.cod"), QStringLiteral("art.cod"), QStringLiteral("q")}));
        EXPECT_FALSE(rs.hasField(QStringLiteral("prezzo")));
    }
}

} // namespace
