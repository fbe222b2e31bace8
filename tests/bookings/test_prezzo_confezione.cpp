// The price of an article typed as one of its pack barcodes, in the sales-and-bookings entry.
#include "counter/banco_prezzi.h"
#include "platform/context.h"
#include "support/db_fixture.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace velmo;

namespace {

class PrezzoConfezione : public ::testing::Test {
protected:
    void SetUp() override {
        resetContext();
        ctx().FORMATOprezzo = QStringLiteral("0.00");
        arc = fixture.create(schema::DbKind::Archive);
        // An article without an own barcode, sold also in packs of 6 and of 4 (the second
        // without its own price).
        arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, PREZZO2) "
                                    "VALUES ('QUAD', 'Quaderno', 1.5, 1.4)"));
        arc->execute(QStringLiteral("INSERT INTO vlm_bca (CODICE, BC, QUANTITA, DESCRIZ, PREZZO) VALUES "
                                    "('QUAD', '2000000000015', 6, 'Quaderni conf. 6', 8.4), "
                                    "('QUAD', '2000000000022', 4, 'Quaderni conf. 4', 0)"));
    }
    void TearDown() override { resetContext(); }
    counter::CampiPrezzo campi(const QString& barcode) {
        counter::CampiPrezzo c;
        c.TXTCODART = QStringLiteral("QUAD");
        c.BARCODEalternativo = barcode;
        c.LIStino = QStringLiteral("Listino 1");
        c.txtbar = QString(); // the article has no barcode of its own
        c.txtpre = QStringLiteral("1,50");
        c.TXTSCO1 = QStringLiteral("0");
        c.TXTQUA = QStringLiteral("1");
        c.Txtdes = QStringLiteral("Quaderno");
        return c;
    }
    velmo::testing::DbFixture fixture;
    db::DatabasePtr arc;
    velmo::testing::ScriptedDialogsScope dlg;
};

TEST_F(PrezzoConfezione, APackOfAnArticleWithoutOwnBarcodeIsSoldAsThePack) {
    counter::CampiPrezzo c = campi(QStringLiteral("2000000000015"));
    counter::CALCOLAprezzo(*arc, c, QDate(2026, 9, 1));
    EXPECT_EQ(c.TXTQUA, QStringLiteral("6"));
    EXPECT_EQ(c.txtpre, QStringLiteral("1,40"));
    EXPECT_EQ(c.Txtdes, QStringLiteral("Quaderni conf. 6"));
    EXPECT_TRUE(dlg->messages().isEmpty());

    // A pack without its own price: told, then the article's price spread over the pack.
    counter::CampiPrezzo senza = campi(QStringLiteral("2000000000022"));
    dlg->expectMsgBox(QStringLiteral("Prezzo barcode altenativo non inserito"), dialogs::vbOK);
    counter::CALCOLAprezzo(*arc, senza, QDate(2026, 9, 1));
    EXPECT_EQ(senza.TXTQUA, QStringLiteral("4"));
    EXPECT_EQ(senza.txtpre, QStringLiteral("0,38"));
}

} // namespace
