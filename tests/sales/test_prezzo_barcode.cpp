// The row price of an article found through an alternative barcode: promotions, the pack's
// price and pieces, and the fallbacks with their messages.
#include "sales/prezzo_barcode.h"
#include "support/archivio_documenti.h"

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

// Runs CALCOLAprezzo on the fixture's archive: a row's fields go in through a PrezzoBarcode, the
// article, its pack and the promotion are rows the tests store beforehand, and price, pieces,
// discount, description and messages come back in the same struct. The stored prices differ from
// the row's 10,00, so a result mostly shows which source was taken. Because the call overwrites
// its input, the tests take new fields from campi before calling it again.
class PrezzoBarcodeTest : public velmo::testing::ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        db().execute(QStringLiteral("UPDATE vlm_art SET BC = '978LIB1', PREZZO3 = 9, PREZZOA = 8 WHERE CODICE = 'LIB1'"));
        // At 12 for 6 pieces the unit price is 2,00. PREZZO3 would give 30 / 6 = 5,00, so a result
        // of 2,00 also shows that the pack's list 3 was not used.
        db().execute(QStringLiteral("INSERT INTO vlm_bca (CODICE, BC, QUANTITA, DESCRIZ, PREZZO, PREZZO3) "
                                    "VALUES ('LIB1', 'PACK6', 6, 'Confezione da 6', 12, 30)"));
    }
    // N1 is the percentage added by kind A; for kind V, N2 is the discount and N3 the number of
    // the price list. The default period ends on the working day set by campi, so a promotion is
    // still valid on its last day.
    void promozione(const char* cod, const QVariant& c3, const QVariant& n1, const QVariant& n2, const QVariant& n3,
                    const char* dal = "01/03/24", const char* al = "14/03/24") {
        db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, C1, C2, C3, N1, N2, N3) VALUES ('PR', ?, ?, ?, ?, ?, ?, ?)"),
                     {QLatin1String(cod), QLatin1String(dal), QLatin1String(al), c3, n1, n2, n3});
    }
    // The price of 10,00 and the discount of 5 are the values that survive when nothing replaces
    // them; txtqua starts empty, so a quantity found afterwards was set by the call.
    PrezzoBarcode campi(const char* promo = "") {
        PrezzoBarcode p;
        p.txtcodart = QStringLiteral("LIB1");
        p.txtbar = QStringLiteral("978LIB1");
        p.txtpre = QStringLiteral("10,00");
        p.TXTSCO1 = QStringLiteral("5");
        p.txtqua = QString();
        p.Txtdes = QStringLiteral("Libro");
        p.BARCODEalternativo = QStringLiteral("PACK6");
        p.CODICEpromozione = QLatin1String(promo);
        p.DATAlavoro = QDate(2024, 3, 14);
        p.FORMATOprezzo = QStringLiteral("0.00");
        return p;
    }
};

TEST_F(PrezzoBarcodeTest, PackGivesItsPiecesAtTheUnitPriceWhateverTheListAndFallsBackWhenUnpriced) {
    PrezzoBarcode p = campi();
    CALCOLAprezzo(db(), p);
    EXPECT_EQ(p.txtqua, QStringLiteral("6"));
    EXPECT_EQ(p.txtpre, QStringLiteral("2,00"));
    EXPECT_EQ(p.Txtdes, QStringLiteral("Confezione da 6"));
    EXPECT_EQ(p.TXTSCO1, QStringLiteral("5"));
    EXPECT_TRUE(p.messaggi.isEmpty());

    // No price on the barcode: the row's price comes back, divided by the pack.
    db().execute(QStringLiteral("UPDATE vlm_bca SET PREZZO = NULL"));
    p = campi();
    // With 18,00 on the row the division by 6 pieces is exact and gives 3,00, a result the pack's
    // usual 2,00 cannot be confused with.
    p.txtpre = QStringLiteral("18,00");
    CALCOLAprezzo(db(), p);
    EXPECT_EQ(p.txtpre, QStringLiteral("3,00"));
    ASSERT_EQ(p.messaggi.size(), 1);
    EXPECT_TRUE(p.messaggi[0].startsWith(QStringLiteral("Attenzione: Prezzo barcode altenativo non inserito")));

    // A pack of 0 pieces counts as one; an article without its own barcode still takes its pack.
    db().execute(QStringLiteral("UPDATE vlm_bca SET PREZZO = 12, QUANTITA = 0"));
    p = campi();
    // With QUANTITA at 0 the divisor becomes 1: the price stays 12,00 and the row gets one piece.
    CALCOLAprezzo(db(), p);
    EXPECT_EQ(p.txtqua, QStringLiteral("1"));
    EXPECT_EQ(p.txtpre, QStringLiteral("12,00"));
    db().execute(QStringLiteral("UPDATE vlm_bca SET QUANTITA = 6"));
    p = campi();
    p.txtbar.clear();
    CALCOLAprezzo(db(), p);
    EXPECT_EQ(p.txtqua, QStringLiteral("6"));
    EXPECT_EQ(p.Txtdes, QStringLiteral("Confezione da 6"));
    EXPECT_EQ(p.txtpre, QStringLiteral("2,00"));
}

TEST_F(PrezzoBarcodeTest, PromotionsByKindValidityAndMissingData) {
    promozione("V3", QStringLiteral("2"), {}, 10, 3);
    // Without a list number the promotion is dropped with a message: the pack's 2,00 and 6 pieces
    // return, but the discount goes to 0 instead of keeping the row's 5.
    promozione("VNULL", QStringLiteral("2"), {}, 10, {});
    // With list 7 the row's 10,00 stays, yet the discount of 10 and the single piece of the
    // promotion still apply, without a message.
    promozione("V7", QStringLiteral("2"), {}, 10, 7);
    // 8 + 25 % is 10,00, the same figure as the row's own price; it is the 33,33 % case that tells
    // the two apart.
    promozione("A25", {}, 25, {}, {});
    promozione("A33", {}, 33.33, {}, {});
    promozione("A0", QStringLiteral("1"), {}, {}, {});
    // It ends the day before the working day. An expired promotion is ignored silently and keeps
    // the discount of 5, while a code that does not exist also ends at the pack's price but leaves
    // a message.
    promozione("SCADUTA", QStringLiteral("2"), {}, 10, 3, "01/03/24", "13/03/24");
    promozione("SENZADATE", QStringLiteral("2"), {}, 10, 3, "", "");

    struct Caso {
        const char* promo;
        QString pre, sco, qua;
        int messaggi;
        const char* formato = "0.00";
    } casi[] = {
        {"V3", QStringLiteral("9,00"), QStringLiteral("10"), QStringLiteral("1"), 0}, // article's list 3, no pack
        {"VNULL", QStringLiteral("2,00"), QStringLiteral("0"), QStringLiteral("6"), 1},
        {"V7", QStringLiteral("10,00"), QStringLiteral("10"), QStringLiteral("1"), 0},
        // 8 + 25 %, 8 + 33,33 % (10,6664): shown with the price's decimals, as any price of the box.
        {"A25", QStringLiteral("10,00"), QStringLiteral("5"), QStringLiteral("1"), 0},
        {"A33", QStringLiteral("10,67"), QStringLiteral("5"), QStringLiteral("1"), 0},
        {"A33", QStringLiteral("10,666"), QStringLiteral("5"), QStringLiteral("1"), 0, "0.000"},
        {"A0", QStringLiteral("2,00"), QStringLiteral("0"), QStringLiteral("6"), 1},
        {"SCADUTA", QStringLiteral("2,00"), QStringLiteral("5"), QStringLiteral("6"), 0},
        {"SENZADATE", QStringLiteral("2,00"), QStringLiteral("5"), QStringLiteral("6"), 0},
        {"NESSUNA", QStringLiteral("2,00"), QStringLiteral("5"), QStringLiteral("6"), 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.promo);
        PrezzoBarcode p = campi(c.promo);
        p.FORMATOprezzo = QLatin1String(c.formato);
        CALCOLAprezzo(db(), p);
        EXPECT_EQ(p.txtpre, c.pre);
        EXPECT_EQ(p.TXTSCO1, c.sco);
        EXPECT_EQ(p.txtqua, c.qua);
        EXPECT_EQ(p.messaggi.size(), c.messaggi) << p.messaggi.join(QLatin1Char('|')).toStdString();
    }

    // Kind A without a purchase price keeps the list price and clears the discount.
    db().execute(QStringLiteral("UPDATE vlm_art SET PREZZOA = NULL WHERE CODICE = 'LIB1'"));
    PrezzoBarcode p = campi("A25");
    CALCOLAprezzo(db(), p);
    EXPECT_EQ(p.txtpre, QStringLiteral("10,00"));
    EXPECT_EQ(p.TXTSCO1, QStringLiteral("0"));
    ASSERT_EQ(p.messaggi.size(), 1);
    EXPECT_TRUE(p.messaggi[0].startsWith(QStringLiteral("Attenzione nell'articolo LIB1 non è indicato")));
}

} // namespace
} // namespace velmo::sales
