// Figures of the purchase entry row without the window: the sale prices computed from the
// purchase price and the text of a lot.
#include "archivio_prova.h"

#include "platform/context.h"
#include "purchases/riga_acquisto.h"

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using velmo::testing::ArchivioPosting;

// The calculation takes its price format and the choice between prices with and without VAT from
// the shared context, not from its argument, so the fixture and the tests set these before calling
// it.
class PrezziVenditaTest : public ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        ctx().FORMATOprezzo = QStringLiteral("0.00");
        ctx().ANNOcorrente = QStringLiteral("2026");
    }
};

TEST_F(PrezziVenditaTest, EachSalePriceFollowsTheNetPurchasePriceWithSurchargeMarkUpAndVat) {
    // Each case gives the VAT choice, the purchase price, two discounts, the surcharge and the
    // mark-ups of the first two sale prices, followed by those two prices as they must come out.
    struct Caso {
        const char* nome;
        const char* ivaCompresa;
        const char *prezzo, *sco1, *sco2, *mag, *ric1, *ric2;
        const char *lis1, *lis2; // after
    } casi[] = {
        // 12,50 + 10% = 13,75 on every price, the mark-up 0 or not.
        {"surcharge, prices without VAT", "N", "12,50", "", "", "10", "0", "", "13,75", "13,75"},
        // 12,20 / 1,22 = 10, + 30% = 13, + 22% = 15,86; price 2 has neither: kept.
        {"mark-up, prices with VAT", "S", "12,20", "", "", "0", "30", "0", "15,86", "7,00"},
        // 100 less 10% less 5% = 85,50, + 20% = 102,60.
        {"discounts in cascade", "N", "100", "10", "5", "", "20", "", "102,60", "7,00"},
        // A discount of 100 leaves nothing to mark up.
        {"full discount", "N", "100", "100", "", "", "20", "", "0,00", "7,00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx().PREZZIivacompresa = QLatin1String(c.ivaCompresa);
        PrezziVendita p;
        p.txtpre = QLatin1String(c.prezzo);
        p.sconti[0] = QLatin1String(c.sco1);
        p.sconti[1] = QLatin1String(c.sco2);
        p.Txtiva = QStringLiteral("22");
        p.txtmag = QLatin1String(c.mag);
        p.ricarichi[0] = QLatin1String(c.ric1);
        p.ricarichi[1] = QLatin1String(c.ric2);
        // Every sale price starts at 7,00, so one that the calculation leaves alone can be told
        // from one it worked out. With neither surcharge nor mark-up a price is left alone.
        for (QString& l : p.listini)
            l = QStringLiteral("7,00");
        ASSERT_TRUE(CALCOLAprezzivendita(p));
        EXPECT_EQ(p.listini[0], QLatin1String(c.lis1));
        // Boxes passed in as empty texts must come back filled, whether or not their figure had a
        // part in the result.
        EXPECT_EQ(p.listini[1], QLatin1String(c.lis2));
        // Empty boxes are filled with 0.
        EXPECT_FALSE(p.txtmag.isEmpty());
        for (const QString& t : p.ricarichi)
            EXPECT_FALSE(t.isEmpty());
        for (const QString& t : p.sconti)
            EXPECT_FALSE(t.isEmpty());
    }
}

TEST_F(PrezziVenditaTest, APurchasePriceThatIsNoFigureOrZeroChangesNothing) {
    ctx().PREZZIivacompresa = QStringLiteral("N");
    // A lone comma and a word are no figure, and 0,00 is as good as no price. The call returns
    // false before writing anything back: the sale price stays at 15,00 despite the mark-up of 30,
    // and the empty boxes are not filled with 0 as they are after a calculation.
    for (const char* prezzo : {"", ",", "abc", "0", "0,00"}) {
        SCOPED_TRACE(prezzo);
        PrezziVendita p;
        p.txtpre = QLatin1String(prezzo);
        p.Txtiva = QStringLiteral("22");
        p.ricarichi[0] = QStringLiteral("30");
        p.listini[0] = QStringLiteral("15,00");
        EXPECT_FALSE(CALCOLAprezzivendita(p));
        EXPECT_EQ(p.listini[0], QLatin1String("15,00"));
        EXPECT_TRUE(p.txtmag.isEmpty());
        EXPECT_TRUE(p.sconti[0].isEmpty());
    }
}

// Years are cut to two digits. A missing date leaves blanks between the slashes, eight characters
// like a real one, and an empty note still leaves its separator at the end.
TEST(TestoLotto, DatesAsDayMonthYearAndBlanksForAMissingOne) {
    EXPECT_EQ(testoLottoAcquisto(QDate(2026, 1, 10), QDate(2027, 6, 30), QStringLiteral("Primo lotto")),
              QLatin1String("Prod:10/01/26 - Scad:30/06/27 - Primo lotto"));
    EXPECT_EQ(testoLottoAcquisto(QDate(2026, 1, 10), QDate(), QString()), QLatin1String("Prod:10/01/26 - Scad:  /  /   - "));
}

} // namespace
} // namespace velmo::purchases
