/*
 * Checks two validations used while typing master data: the check digit of an Italian VAT number
 * and the town that belongs to a postcode. The first needs no database. The second reads the table
 * comuni of the common database, which CapTest creates next to the archive and puts into the
 * context before a lookup can run.
 */
#include "fixture.h"
#include "lookup/controlli.h"
#include "lookup/towns_seed.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::lookup;

namespace {

// The last digit must complete the sum of the others to a multiple of ten, where digits in even
// places count double, less 9 when above 9. For 12345678903 the odd places give 25 and the even
// ones 4+8+3+7+0 = 22, together 47, so the check digit is 3. An empty number passes, since the
// field may be left blank.
TEST(Verificapartitaiva, ValidAndInvalidNumbers) {
    struct Caso {
        const char* piva;
        bool valida;
    } casi[] = {
        {"", true},
        {"00000000000", true},      // sum 0, check digit 0
        {"12345678903", true},
        {"01114601006", true},
        {"00743110157", true},
        {"12345678901", false},     // wrong check digit
        {"12345678900", false},     // ends in 0 but expects 3
        {"1234567890", false},      // 10 digits
        {"123456789031", false},    // 12 digits
        {"1234567890A", false},
        {"12345 78903", false},
        {"-2345678903", false},
        {"1234567,903", false},
        {"02345678900", false},
        {"10000000008", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Verificapartitaiva(QString::fromLatin1(c.piva)), c.valida) << c.piva;
}

TEST(Verificapartitaiva, ExpectedCheckDigitZeroNeedsZero) {
    // Digits summing to a multiple of ten: only a final 0 is valid.
    EXPECT_TRUE(Verificapartitaiva(QStringLiteral("10000000090")));
    EXPECT_FALSE(Verificapartitaiva(QStringLiteral("10000000091")));
}

// Tries 11 places with 9 other digits each, 99 numbers. Doubling maps the ten digits to ten
// different values, so one changed digit always changes the sum modulo ten.
TEST(Verificapartitaiva, AnySingleDigitChangeIsCaught) {
    const QString valida = QStringLiteral("01114601006");
    for (int i = 0; i < 11; ++i)
        for (char d = '0'; d <= '9'; ++d) {
            QString p = valida;
            // Putting the same digit back gives the valid number again, which must not be expected
            // to fail.
            if (p[i] == QLatin1Char(d))
                continue;
            p[i] = QLatin1Char(d);
            EXPECT_FALSE(Verificapartitaiva(p)) << p.toStdString();
        }
}

class CapTest : public test::LookupTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since it fills the context that receives the common
        // database below.
        LookupTest::SetUp();
        files::makeFolder(QStringLiteral("C:\\VELMO\\SYS"));
        comune = schema::createDatabase(QStringLiteral("C:\\VELMO\\SYS\\VELMOMAX_COM.MDB"), schema::DbKind::Common);
        ctx().DBcomune = comune;
    }
    void TearDown() override {
        comune.reset();
        LookupTest::TearDown();
    }
    // Takes variants so that a test can store a Null town or province; the two give different
    // answers.
    void riga(const QVariant& cap, const QVariant& comune_, const QVariant& sigla) {
        comune->execute(QStringLiteral("INSERT INTO comuni (CAP, COMUNE, SIGLA) VALUES (?, ?, ?)"), {cap, comune_, sigla});
    }
    db::DatabasePtr comune;
};

TEST_F(CapTest, PostcodeGivesTownAndProvince) {
    riga(QStringLiteral("20121"), QStringLiteral("MILANO"), QStringLiteral("MI"));
    riga(QStringLiteral("38020"), QStringLiteral("Cis"), QStringLiteral("TN"));
    riga(QStringLiteral("38020"), QStringLiteral("Livo"), QStringLiteral("TN"));
    riga(QStringLiteral("99999"), QStringLiteral("SENZA"), QVariant());
    riga(QStringLiteral("88888"), QVariant(), QStringLiteral("XX"));
    riga(QStringLiteral("00100"), QStringLiteral("Ro\"ma'"), QStringLiteral("RM"));
    struct Caso {
        const char* cap;
        const char* atteso;
    } casi[] = {
        {"20121", "MILANO --(MI)"},
        {"38020", "Cis --(TN)"},      // shared postcode: the first town
        {"99999", "SENZA --()"},      // no province
        {"88888", ""},                // no town
        {"00100", "Ro\"ma' --(RM)"},
        {"", ""},
        {"12345", ""},
        {"20121' OR '1'='1", ""},
    };
    // The last case has quotes in the code. It is compared as plain text and matches no row, so
    // the answer is empty.
    for (const auto& c : casi)
        EXPECT_EQ(CONTROLLACAP(QString::fromUtf8(c.cap)), QString::fromUtf8(c.atteso)) << c.cap;
}

TEST_F(CapTest, FreshCommonDatabaseHoldsTheItalianTowns) {
    // The result is the number of rows written, which is why the second call below must return 0.
    const int n = seedTowns(*comune);
    EXPECT_GT(n, 8000);
    EXPECT_EQ(CONTROLLACAP(QStringLiteral("20121")), QStringLiteral("Milano --(MI)"));
    EXPECT_EQ(CONTROLLACAP(QStringLiteral("20100")), QStringLiteral("Milano --(MI)"));
    EXPECT_EQ(CONTROLLACAP(QStringLiteral("00118")), QStringLiteral("Roma --(RM)"));
    EXPECT_EQ(CONTROLLACAP(QStringLiteral("47121")), QStringLiteral("Forlì --(FC)"));
    EXPECT_EQ(CONTROLLACAP(QStringLiteral("10011")), QStringLiteral("Agliè --(TO)"));
    // A second call on a filled table writes nothing.
    EXPECT_EQ(seedTowns(*comune), 0);
}

} // namespace
