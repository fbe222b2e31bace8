// The packaging-levy totals that follow the rows of levied articles.
#include "archivio_prova.h"

#include "posting/aggiorna_conai.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;

class AggiornaConai : public ArchivioPosting {};

// Each case adds a row to a header with known totals, then reverses the same row through the same
// recordset. The second call has to work from the totals the first one left, or the start would
// not come back.
TEST_F(AggiornaConai, RowsAddAndReversalsTakeBackWeightAndLevyAtTheHeadersRate) {
    // The levy is the added weight times the rate over 100. In the first case 3 x 0.5 = 1.5 takes
    // the weight from 1 to 2.5, and 1.5 x 10 / 100 = 0.15 takes the levy from 2 to 2.15.
    struct Caso {
        const char* nome;
        QVariant rate, peso0, levy0;
        const char* qta;
        const char* pesoUnitario;
        const char* peso, *levy;  // after adding; reversing gives the start back
    } casi[] = {
        {"3 pieces of 0.5 at rate 10", 10, 1, 2, "3", "0.5", "2.5", "2.15"},
        {"no rate: weight only", 0, 1, 2, "3", "0.5", "2.5", "2"},
        {"an article without weight counts 1 a piece", 10, 0, 0, "4", "1", "4", "0.4"},
    };
    int op = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++op;
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, PESOCONAI, CONAI) VALUES (?, 'VF', ?, 0)"),
                     {op, c.peso0});
        db().execute(QStringLiteral("UPDATE vlm_01t SET CONAI = ?, TCONAI = ? WHERE OPERAZIONE = ?"), {c.rate, c.levy0, op});
        db::Recordset t = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = ?"), {op});
        posting::AGGIORNAconai(false, eur(c.qta), eur(c.pesoUnitario), t);
        // Read through a second recordset, so the check sees what was stored and not what t holds.
        db::Recordset dopo = db().openRecordset(QStringLiteral("SELECT PESOCONAI, TCONAI FROM vlm_01t WHERE OPERAZIONE = ?"), {op});
        EXPECT_EQ(dopo[QStringLiteral("PESOCONAI")].cur(), eur(c.peso));
        EXPECT_EQ(dopo[QStringLiteral("TCONAI")].cur(), eur(c.levy));
        posting::AGGIORNAconai(true, eur(c.qta), eur(c.pesoUnitario), t);
        db::Recordset indietro = db().openRecordset(QStringLiteral("SELECT PESOCONAI, TCONAI FROM vlm_01t WHERE OPERAZIONE = ?"), {op});
        EXPECT_EQ(indietro[QStringLiteral("PESOCONAI")].cur(), vb::Currency::fromVariant(c.peso0));
        EXPECT_EQ(indietro[QStringLiteral("TCONAI")].cur(), vb::Currency::fromVariant(c.levy0));
    }
}
