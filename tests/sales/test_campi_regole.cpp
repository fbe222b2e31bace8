// The rules of the sales-document window's fields that need no window.
#include "sales/campi_regole.h"
#include "sales/frmVendite_campo.h"

#include <gtest/gtest.h>

namespace velmo::sales::regole {
namespace {

TEST(CampiRegole, ATypedCharacterFollowsTheFieldsCommaRule) {
    struct Caso {
        const char* prima;
        int cursore;
        int selInizio, selLungo;
        bool modificabile;
        char carattere;
        Virgola virgola;
        const char* dopo;
        bool cambiato;
    } casi[] = {
        {"12", 2, 0, 0, true, '.', Virgola::Libera, "12,", true},       // a full stop is the decimal comma
        {"12", 0, 0, 0, true, '5', Virgola::Libera, "5", true},         // at the start it replaces the value
        {"12", 1, 0, 0, true, '5', Virgola::Libera, "152", true},       // in the middle it is inserted
        // A second comma is kept, for the box's rule to refuse "1,5," when the box is left: it
        // was dropped in silence, and "1,2,3" became 1,23.
        {"1,5", 3, 0, 0, true, ',', Virgola::Una, "1,5,", true},
        {"1,5", 3, 0, 0, true, '.', Virgola::Una, "1,5,", true},
        {"1,5", 3, 0, 0, true, ',', Virgola::Libera, "1,5,", true},     // parcels and first discount accept it
        {"10", 2, 0, 0, true, '.', Virgola::Spazio, "10 ", true},       // discounts 2 to 4: a blank
        {"10", 2, 0, 0, true, ',', Virgola::Spazio, "10 ", true},
        {"1,5", 0, 0, 3, true, ',', Virgola::Una, ",", true},           // a new value starts over
        {"12", 0, 0, 0, false, '5', Virgola::Libera, "12", false},      // locked: nothing changes
        {"123", 3, 1, 2, true, '9', Virgola::Libera, "19", true},       // the selection is replaced
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.prima) + " + " + k.carattere);
        const Battitura b = digitaNumerico(QString::fromLatin1(k.prima), k.cursore, k.selInizio, k.selLungo,
                                           k.modificabile, QLatin1Char(k.carattere), k.virgola);
        EXPECT_EQ(b.testo, QString::fromLatin1(k.dopo));
        EXPECT_EQ(b.cambiato, k.cambiato);
    }
}

// The row total while a row is typed: figures whose product no amount holds (5000 copies at a
// pasted 14-digit price) give no total, where the total's overflow ended the program.
TEST(CampiRegole, TheTypedRowTotalNeverOverflows) {
    struct Caso {
        const char *qua, *pre, *sco1;
        std::optional<const char*> totale;
    } casi[] = {
        {"2", "9,5", "10", "17,1"},
        {"5000", "12345678901234", "0", std::nullopt},
        {"99999999", "99999999", "0", std::nullopt},
        {"3", ",", "0", std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.qua) + " x " + c.pre);
        QString qua = QString::fromLatin1(c.qua), colli, pre = QString::fromLatin1(c.pre), s1 = QString::fromLatin1(c.sco1),
                s2, s3, s4;
        std::optional<vb::Currency> t;
        EXPECT_NO_THROW(t = campo::totaleRigaDigitata({qua, colli, pre, {&s1, &s2, &s3, &s4}}));
        ASSERT_EQ(t.has_value(), c.totale.has_value());
        if (t)
            EXPECT_EQ(*t, vb::Currency::parse(QString::fromLatin1(*c.totale)));
    }
}

TEST(CampiRegole, LastFiscalNumberAmountTakenOverColourAndPaddedVariant) {
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("501"), QStringLiteral("3"), QStringLiteral("10")), QStringLiteral("530"));
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("10")), QStringLiteral("109"));
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("10")), QString());
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("100"), QString(), QStringLiteral("10")), QString());
    EXPECT_EQ(ultimoNumeroFiscale(QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("3")), QStringLiteral("5"));

    EXPECT_EQ(importoDaDifferenza(QStringLiteral("-25")), QStringLiteral("25"));
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("-25,50")), QStringLiteral("25,50"));
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("25")), QStringLiteral("25"));
    EXPECT_EQ(importoDaDifferenza(QStringLiteral("abc")), QString());

    EXPECT_EQ(coloreDifferenza(QStringLiteral("0,00")), VERDE);
    EXPECT_EQ(coloreDifferenza(QStringLiteral("12,50")), ROSSO);
    EXPECT_EQ(coloreDifferenza(QStringLiteral("0,01")), ROSSO);
    EXPECT_EQ(coloreDifferenza(QStringLiteral("-3,00")), VERDE);

    EXPECT_EQ(varianteRiempita(QStringLiteral("12")), QStringLiteral("   12"));
    EXPECT_EQ(varianteRiempita(QStringLiteral("LOTTO123")), QStringLiteral("LOTTO123"));
}

} // namespace
} // namespace velmo::sales::regole
