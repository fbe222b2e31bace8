// SQL quoting and saved window positions.
#include "platform/context.h"
#include "platform/db.h"
#include "schema/create.h"
#include "support/temp_drives.h"
#include "util/module1.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::util;

namespace {

// A single quote inside the text is doubled and a double quote passes unchanged. A null QString
// gives the empty literal '' and not SQL NULL, so a comparison built from it stays valid SQL.
TEST(RACCHIUDEvirgolette, GivesOneSqliteLiteral) {
    EXPECT_EQ(RACCHIUDEvirgolette(QStringLiteral("AB")), QStringLiteral("'AB'"));
    EXPECT_EQ(RACCHIUDEvirgolette(QString()), QStringLiteral("''"));
    EXPECT_EQ(RACCHIUDEvirgolette(QStringLiteral("L'isola")), QStringLiteral("'L''isola'"));
    EXPECT_EQ(RACCHIUDEvirgolette(QStringLiteral("a\"b")), QStringLiteral("'a\"b'"));
}

TEST(RACCHIUDEvirgolette, TheLiteralFindsExactlyTheTextItQuotes) {
    velmo::testing::TempDrives drives;
    auto d = db::Database::create(QDir(drives.root()).filePath(QStringLiteral("q.db")));
    d->execute(QStringLiteral("CREATE TABLE t (v TEXT)"));
    const QString values[] = {QStringLiteral("L'isola"), QStringLiteral("x' OR '1'='1"), QStringLiteral("\"doppie\""),
                              QStringLiteral("''"), QString::fromUtf8("città")};
    // Stored through a bound parameter, so the table holds the exact text whatever the quoting
    // does; only the lookups below depend on the literal.
    for (const QString& v : values)
        d->execute(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {v});
    for (const QString& v : values) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM t WHERE v = ") + RACCHIUDEvirgolette(v);
        // Each value is in the table once. If the quote in x' OR '1'='1 ended the literal early,
        // the condition would hold for all five rows and the count would be 5.
        EXPECT_EQ(d->scalar(sql).toInt(), 1) << v.toStdString();
        EXPECT_EQ(d->scalar(QStringLiteral("SELECT v FROM t WHERE v = ") + RACCHIUDEvirgolette(v)).toString(), v);
    }
}

// One system database in a temporary folder holds the saved positions. The context is global, so
// it is reset on both sides of a test. The folder is declared before the database pointer, so the
// pointer is destroyed first.
class WindowPositions : public ::testing::Test {
protected:
    void SetUp() override {
        resetContext();
        sys = schema::createDatabase(QDir(drives.root()).filePath(QStringLiteral("sys.mdb")), schema::DbKind::System);
        ctx().DBsistema = sys;
        ctx().UTENTEcorrente = QStringLiteral("ANNA");
    }
    void TearDown() override { resetContext(); }
    // CARICAposizioneform restores nothing until DBazienda is set, while SALVAposizioneform works
    // without it.
    void openCompany() { ctx().DBazienda = sys; }   // any open archive will do
    // Counts the rows of every window and user, which tells a rewritten row from an added one.
    int rows() { return sys->scalar(QStringLiteral("SELECT COUNT(*) FROM sys_Form")).toInt(); }

    velmo::testing::TempDrives drives;
    db::DatabasePtr sys;
};

TEST_F(WindowPositions, AWindowComesBackWhereItsUserLeftIt) {
    openCompany();
    QWidget w;
    w.setGeometry(10, 20, 300, 200);
    CARICAposizioneform(w, QStringLiteral("CLIENTI"));
    EXPECT_EQ(w.geometry(), QRect(10, 20, 300, 200));   // never closed: design position

    // The widget is never shown, so it has no window frame and pos() agrees with the corner of
    // geometry().
    w.move(40, 60);
    w.resize(500, 400);
    SALVAposizioneform(w, QStringLiteral("CLIENTI"));
    // Sizes are stored at 15 units to the pixel: a width of 500 is kept as 7500.
    EXPECT_EQ(sys->scalar(QStringLiteral("SELECT Width FROM sys_Form WHERE ID = 'CLIENTI'")).toDouble(), 500.0 * 15);

    QWidget again;
    again.setGeometry(0, 0, 100, 100);
    CARICAposizioneform(again, QStringLiteral("clienti"));   // identifiers compare without case
    EXPECT_EQ(again.pos(), QPoint(40, 60));
    EXPECT_EQ(again.size(), QSize(500, 400));

    // Saving again rewrites the same row.
    again.move(5, 6);
    SALVAposizioneform(again, QStringLiteral("CLIENTI"));
    EXPECT_EQ(rows(), 1);

    // Another user has a position of their own.
    ctx().UTENTEcorrente = QStringLiteral("BRUNO");
    QWidget other;
    other.setGeometry(1, 2, 30, 40);
    // The saved row belongs to ANNA, so BRUNO's window keeps the geometry it was given.
    CARICAposizioneform(other, QStringLiteral("CLIENTI"));
    EXPECT_EQ(other.geometry(), QRect(1, 2, 30, 40));
    SALVAposizioneform(other, QStringLiteral("CLIENTI"));
    EXPECT_EQ(rows(), 2);
}

TEST_F(WindowPositions, NothingIsRestoredBeforeACompanyIsOpenButPositionsAreSaved) {
    QWidget w;
    w.setGeometry(40, 60, 500, 400);
    SALVAposizioneform(w, QStringLiteral("newlogin"));
    EXPECT_EQ(rows(), 1);
    QWidget again;
    again.setGeometry(0, 0, 100, 100);
    CARICAposizioneform(again, QStringLiteral("newlogin"));
    EXPECT_EQ(again.geometry(), QRect(0, 0, 100, 100));
    openCompany();
    // The row saved before the company was open is the one found now.
    CARICAposizioneform(again, QStringLiteral("newlogin"));
    EXPECT_EQ(again.geometry(), QRect(40, 60, 500, 400));
}

TEST_F(WindowPositions, AnEmptyIdentifierIsSavedAsGen) {
    openCompany();
    QWidget w;
    w.setGeometry(40, 60, 500, 400);
    QString id;
    // The identifier is passed as a variable because the call writes the name it used back into
    // it.
    SALVAposizioneform(w, id);
    EXPECT_EQ(id, QStringLiteral("gen"));
    QWidget again;
    again.setGeometry(0, 0, 100, 100);
    // Loading does not turn an empty identifier into gen, so the row just saved is not found by
    // it.
    CARICAposizioneform(again, QString());
    EXPECT_EQ(again.geometry(), QRect(0, 0, 100, 100));
    CARICAposizioneform(again, id);
    EXPECT_EQ(again.geometry(), QRect(40, 60, 500, 400));
}

TEST_F(WindowPositions, AnOlderTableWithoutUserColumnSharesOnePositionPerWindow) {
    sys->execute(QStringLiteral("DROP TABLE sys_Form"));
    // Without a user column the row is found by ID alone, so BRUNO gets the position ANNA saved.
    sys->execute(QStringLiteral("CREATE TABLE sys_Form (ID TEXT, Top REAL, \"Left\" REAL, Height REAL, Width REAL)"));
    openCompany();
    QWidget w;
    w.setGeometry(40, 60, 500, 400);
    SALVAposizioneform(w, QStringLiteral("ARTICOLI"));
    EXPECT_EQ(rows(), 1);
    ctx().UTENTEcorrente = QStringLiteral("BRUNO");
    QWidget again;
    again.setGeometry(0, 0, 100, 100);
    CARICAposizioneform(again, QStringLiteral("ARTICOLI"));
    EXPECT_EQ(again.geometry(), QRect(40, 60, 500, 400));
}

TEST_F(WindowPositions, ErrorsAreSilent) {
    // With a company open, the load is not stopped early for want of one and has to cope with the
    // missing table.
    openCompany();
    sys->execute(QStringLiteral("DROP TABLE sys_Form"));
    QWidget w;
    w.setGeometry(40, 60, 500, 400);
    SALVAposizioneform(w, QStringLiteral("X"));
    CARICAposizioneform(w, QStringLiteral("X"));
    EXPECT_EQ(w.geometry(), QRect(40, 60, 500, 400));
    // Clears only the context's pointer; the fixture still holds its own. Both calls must now
    // return quietly with no system database, leaving the window where it was.
    ctx().DBsistema.reset();
    SALVAposizioneform(w, QStringLiteral("X"));
    CARICAposizioneform(w, QStringLiteral("X"));
    EXPECT_EQ(w.geometry(), QRect(40, 60, 500, 400));
}

} // namespace
