// Order entry's "Solo articoli sottoscorta": a store is below its minimum by the stock the
// postings moved there, not by the store row's own figure, which no posting moves.
#include "ordini_prova.h"

#include "orders/frmInsordini.h"
#include "orders/frmInsordinipara.h"
#include "orders/orders.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "schema/registry.h"
#include "util/commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QTableWidget>

namespace velmo::testing {
namespace {

using orders::frmInsordini;
using orders::frmInsordinipara;

class Sottoscorta : public FinestraOrdini<frmInsordini> {
protected:
    void SetUp() override {
        FinestraOrdini::SetUp();
        articoloOrdini(QStringLiteral("LIB1"), QStringLiteral("Grammatica"));
        articoloOrdini(QStringLiteral("LIB2"), QStringLiteral("Geografia"));
        articoloOrdini(QStringLiteral("LIB3"), QStringLiteral("Storia"));
        // Minimum 5, 10 brought in by hand: above it.
        deposito(QStringLiteral("LIB1"), QStringLiteral("DP"), 10, 5);
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, TEST_ACQU) "
                                    "VALUES (-9999, 'VG', 1, 'LIB1', 'VG', 10, 'DP', 'N')"));
        // Minimum 3, a load of 6 posted: above it, though the store row's own figure says 1.
        deposito(QStringLiteral("LIB2"), QStringLiteral("DP"), 1, 3);
        db().execute(QStringLiteral("UPDATE vlm_01s SET ACQUISTO = 6 WHERE CODICE = 'LIB2'"));
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) "
                                    "VALUES (70, 'AM', 1, 'LIB2', 'AM', 6, 'DP')"));
        // Minimum 4, an opening stock of 2, of which 1 sold: below it, though the row says 9.
        deposito(QStringLiteral("LIB3"), QStringLiteral("DP"), 9, 4);
        db().execute(QStringLiteral("UPDATE vlm_01s SET VENDUTO = 1 WHERE CODICE = 'LIB3'"));
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA) VALUES "
                                    "(-9999, 'GI', 2, 'LIB3', 'GI', 2, 'DP'), (71, 'VF', 1, 'LIB3', 'VE', 1, 'DP')"));
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = CASE CODICE WHEN 'LIB1' THEN 10 WHEN 'LIB2' THEN 6 "
                                    "ELSE 1 END"));
        apri(orders::insordini());
    }
};

TEST_F(Sottoscorta, OnlyTheStoresBelowTheirMinimumByWhatThePostingsMoved) {
    dlg->onModal<frmInsordinipara>(QStringLiteral("frmInsordinipara"), [](frmInsordinipara& p) {
        p.ChKsottoscorta->setChecked(true);
        p.keyBar()->button(5)->click();
        if (p.isVisible())
            p.keyBar()->button(0)->click();
    });
    f->keyBar()->button(4)->click();
    ASSERT_TRUE(f->FILtrato);
    ASSERT_EQ(f->COrpo->rowCount(), 1);
    EXPECT_EQ(f->cella(1, 0), QStringLiteral("LIB3"));
}

} // namespace
} // namespace velmo::testing
