// The rules of the sales-document window's fields that need no window.
#include "sales/campi_regole.h"
#include "sales/frmVendite_campo.h"

#include <gtest/gtest.h>

namespace velmo::sales::regole {
namespace {

// The row total while a row is typed: figures whose product no amount holds (5000 copies at a
// pasted 14-digit price) give no total, where the total's overflow ended the program.
TEST(CampiRegole, TheTypedRowTotalNeverOverflows) {
    struct Caso {
        const char *qua, *pre, *sco1;
        // An empty `totale` means that no total is expected. In the first case 2 x 9,5 = 19, less
        // 10% gives 17,1; a price of just a comma gives none.
        std::optional<const char*> totale;
    } casi[] = {
        {"2", "9,5", "10", "17,1"},
        {"5000", "12345678901234", "0", std::nullopt},
        {"99999999", "99999999", "0", std::nullopt},
        {"3", ",", "0", std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.qua) + " x " + c.pre);
        // `colli` and the last three discounts stay empty, as boxes left blank; the discounts are
        // named variables because the call takes their addresses.
        QString qua = QString::fromLatin1(c.qua), colli, pre = QString::fromLatin1(c.pre), s1 = QString::fromLatin1(c.sco1),
                s2, s3, s4;
        std::optional<vb::Currency> t;
        EXPECT_NO_THROW(t = campo::totaleRigaDigitata({qua, colli, pre, {&s1, &s2, &s3, &s4}}));
        // A mismatch ends the test here, so the comparison below never reads a missing expected
        // total.
        ASSERT_EQ(t.has_value(), c.totale.has_value());
        if (t)
            EXPECT_EQ(*t, vb::Currency::parse(QString::fromLatin1(*c.totale)));
    }
}

TEST(CampiRegole, LastFiscalNumberAmountTakenOverColourAndPaddedVariant) {
    // The last number counts the first one in: 501 + 3 x 10 - 1 = 530.
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("501"), QStringLiteral("3"), QStringLiteral("10")), QStringLiteral("530"));
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("10")), QStringLiteral("109"));
    // A zero or empty second figure gives an empty text, not the number before the first.
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("10")), QString());
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("100"), QString(), QStringLiteral("10")), QString());
    // A first number that is not numeric counts as 0: 0 + 2 x 3 - 1 = 5.
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("3")), QStringLiteral("5"));

    // The minus sign is dropped and the decimals stay as typed; text that is no number gives an
    // empty result.
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("-25")), QStringLiteral("25"));
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("-25,50")), QStringLiteral("25,50"));
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("25")), QStringLiteral("25"));
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("abc")), QString());

    // Zero and negative differences are `VERDE`; one cent above zero is already `ROSSO`.
    EXPECT_EQ(coloreDifferenza(QStringLiteral("0,00")), VERDE);
    EXPECT_EQ(coloreDifferenza(QStringLiteral("12,50")), ROSSO);
    EXPECT_EQ(coloreDifferenza(QStringLiteral("0,01")), ROSSO);
    EXPECT_EQ(coloreDifferenza(QStringLiteral("-3,00")), VERDE);

    // Short codes are padded with spaces on the left to five characters; longer ones are kept
    // whole, not cut.
    EXPECT_EQ(varianteRiempita(QStringLiteral("12")), QStringLiteral("   12"));
    EXPECT_EQ(varianteRiempita(QStringLiteral("LOTTO123")), QStringLiteral("LOTTO123"));
}

} // namespace
} // namespace velmo::sales::regole
