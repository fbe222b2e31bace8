// The generic customer, supplier and out-of-stock article of every company archive.
#include "platform/context.h"
#include "posting/verifica_anagrafiche.h"
#include "support/db_fixture.h"

#include <gtest/gtest.h>

using namespace velmo;

namespace {

// The code under test finds its database through the global context, not through a parameter, so
// the fixture has to put an archive there before each test.
class VerificaAnagrafiche : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test may have left in the context before the new archive goes in.
        resetContext();
        ctx().DBazienda = fixture.create(schema::DbKind::Archive);
    }
    // Runs before the members are destroyed, so the context lets go of the archive while the
    // fixture that created it still exists.
    void TearDown() override { resetContext(); }
    QVariant valore(const QString& sql) { return ctx().DBazienda->scalar(sql); }
    int conta(const QString& tabella) {
        return valore(QStringLiteral("SELECT COUNT(*) FROM ") + tabella).toInt();
    }
    velmo::testing::DbFixture fixture;
};

TEST_F(VerificaAnagrafiche, ANewArchiveGetsTheThreeRecords) {
    posting::VERIFICAanagrafichegenerali();
    EXPECT_EQ(valore(QStringLiteral("SELECT RAGSOC FROM vlm_cl WHERE CODICE = 'CL-GE'")).toString(),
              QStringLiteral("Cliente generico"));
    EXPECT_EQ(valore(QStringLiteral("SELECT RAGSOC FROM vlm_fo WHERE CODICE = 'GEN'")).toString(),
              QStringLiteral("Fornitore generico"));
    EXPECT_EQ(valore(QStringLiteral("SELECT DESCRIZ FROM vlm_art WHERE CODICE = 'FM'")).toString(),
              QStringLiteral("Fuori magazzino"));
    // Only the key and the description: every other field keeps its default.
    EXPECT_TRUE(valore(QStringLiteral("SELECT CITTA FROM vlm_cl WHERE CODICE = 'CL-GE'")).isNull());
    EXPECT_EQ(valore(QStringLiteral("SELECT SALDO FROM vlm_cl WHERE CODICE = 'CL-GE'")).toDouble(), 0.0);
}

// The customer is already there under a code in small letters and with another name. It must be
// recognised as CL-GE, so it's neither doubled nor renamed, and a second run adds nothing either.
TEST_F(VerificaAnagrafiche, ExistingRecordsAreLeftAsTheyAre) {
    ctx().DBazienda->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('cl-ge', 'Clienti vari')"));
    posting::VERIFICAanagrafichegenerali();
    posting::VERIFICAanagrafichegenerali();
    EXPECT_EQ(conta(QStringLiteral("vlm_cl")), 1);
    EXPECT_EQ(conta(QStringLiteral("vlm_fo")), 1);
    EXPECT_EQ(conta(QStringLiteral("vlm_art")), 1);
    EXPECT_EQ(valore(QStringLiteral("SELECT RAGSOC FROM vlm_cl")).toString(), QStringLiteral("Clienti vari"));
}

// The records are written in order and not undone together: with the supplier table gone the call
// throws, but the customer added before it remains.
TEST_F(VerificaAnagrafiche, ADatabaseErrorReachesTheCaller) {
    ctx().DBazienda->execute(QStringLiteral("DROP TABLE vlm_fo"));
    EXPECT_THROW(posting::VERIFICAanagrafichegenerali(), JetError);
    EXPECT_EQ(conta(QStringLiteral("vlm_cl")), 1); // the customer came first
    // With no database open at all, the caller gets the same kind of error.
    ctx().DBazienda.reset();
    EXPECT_THROW(posting::VERIFICAanagrafichegenerali(), JetError);
}

} // namespace
