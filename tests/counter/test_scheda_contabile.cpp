// The accounting card of a counter sale and what it has already collected: which lines show,
// their sides and labels, the totals, the summary, and the amount still due.
#include "counter/incasso_banco.h"
#include "counter/scheda_contabile.h"
#include "posting/incasso_vendita.h"

#include "fixture_banco.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::counter;
using namespace velmo::posting;
using velmo::counter::test::euro;
using velmo::dialogs::vbOK;

namespace {

class SchedaTest : public velmo::counter::test::BancoTest {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        v.operazione = 41;
        arc->execute("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, OPERCO, TOTALEL) "
                     "VALUES (41, 'VF', 'CL-GE', 'C', '2024-03-14', 120, 100)");
        arc->execute("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVA6, TOTIMP6, TOTIVA6) "
                     "VALUES (41, 120, 'VF', '22', 72, 15.84, '4', 11.70, 0.46)");   // 100,00 in two buckets
        // The sale entry: customer, revenue (no section yet), VAT (no date yet).
        riga(120, 1, "CL-GE", "C", "100.00", "D");
        riga(120, 2, "0501", "O", "83.70", "");
        riga(120, 3, "0301", "O", "16.30", "A", "S", QVariant());
    }
    VenditaAperta v;

    void riga(qint32 op, int n, const QString& conto, const QString& tipo, const char* importo, const QString& sezione,
              const QString& vis = "S", const QVariant& datains = QStringLiteral("2024-03-15"), qint64 collegata = 0,
              const QString& documento = {}, qint64 opermoma = 41) {
        arc->execute("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                     "DESCRIZIONE, DATAINS, ORA, UTENTE, DAVISUALIZZARE, OPEMAGACOLLE, DOCUMENTO) "
                     "VALUES (?, ?, ?, 'VF', ?, ?, ?, ?, ?, ?, '1899-12-30T10:05:00', 'MARIO', ?, ?, ?)",
                     {op, n, opermoma, tipo, conto, sezione, euro(importo).toVariant(), "Riga " + conto, datains, vis,
                      collegata, documento});
    }
    static QStringList testi(const SchedaContabile& s) {
        QStringList t;
        for (const RigaScheda& r : s.righe)
            t << QStringList{r.operazione, r.dataOra, r.conto, r.descrizione, r.sezione, r.importo, r.utente, r.chiave}.join('|');
        return t;
    }
};

TEST_F(SchedaTest, CardListsSaleAndCollectionLinesWithLabelsAndSummary) {
    riga(121, 1, "CL-GE", "C", "60.00", "A");
    riga(121, 2, "0101", "O", "50.00", "D");   // cash
    riga(121, 3, "0103", "O", "10.00", "D");   // card: no label
    riga(122, 1, "0101", "O", "99.00", "D", "N");   // hidden
    riga(122, 2, "0101", "O", "0.00", "D");         // zero

    const QStringList prima = {valore("SELECT COUNT(*) FROM vlm_01m WHERE DATAINS IS NULL OR SEZIONE = ''").toString()};
    auto s = CARICAmovimenti(*arc, v, "CL-GE", "", false);
    ASSERT_TRUE(s);
    EXPECT_EQ(testi(*s), (QStringList{
                             "121|15/03/24  10:05|0103|Riga 0103|Dare|10,00|MARIO|",
                             "121|15/03/24  10:05|0101|Riga 0101 (cassa)|Dare|50,00|MARIO|",
                             "120|14/03/24  10:05|0301|Riga 0301 (iva)|Avere|16,30|MARIO|",
                             "120|15/03/24  10:05|0501|Riga 0501 (merce)|Avere|83,70|MARIO|",
                             "||Riepilogo|Tot.avere 100,00   Tot.dare 60,00||||",
                             "||| NS CREDITO  ||40,00||",
                         }));
    EXPECT_EQ(s->TXTTOTDEB, QStringLiteral("100,00"));
    EXPECT_EQ(s->TXTTOTCRE, QStringLiteral("60,00"));
    EXPECT_EQ(s->TXTTOTOPE, QStringLiteral("100,00"));
    EXPECT_EQ(s->DIFFERENZA, euro("40.00"));
    // Loading shows without writing.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM vlm_01m WHERE DATAINS IS NULL OR SEZIONE = ''").toString(), prima.first());
    EXPECT_EQ(vb::Currency::fromVariant(valore("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 41")), vb::Currency());

    // F8 stores what it showed.
    auto s2 = CARICAmovimenti(*arc, v, "CL-GE", "", true);
    ASSERT_TRUE(s2);
    EXPECT_EQ(s2->DIFFERENZA, euro("40.00"));
    EXPECT_EQ(vb::Currency::fromVariant(valore("SELECT DIFFERENZA FROM vlm_01t WHERE OPERAZIONE = 41")), euro("40.00"));
    EXPECT_EQ(valore("SELECT SEZIONE FROM vlm_01m WHERE OPERAZIONE = 120 AND NUMRIGA = 2").toString(), QStringLiteral("A"));
    EXPECT_EQ(valore("SELECT DATAINS FROM vlm_01m WHERE OPERAZIONE = 120 AND NUMRIGA = 3").toDate(), QDate(2024, 3, 14));
}

TEST_F(SchedaTest, VoucherCouponsAndLinkedPaymentsCloseTheSale) {
    arc->execute("UPDATE vlm_01t SET TOTALEB = 15, NUMEROBUONO = 'b15', BUONO = 'S', DATACONSBUONO = '2024-03-20', "
                 "VALCEDVERSATI = 5, USATOCONTABILIZZATO = 's', TOTALEAU = 20");
    riga(130, 1, "CL-GE", "C", "60.00", "A", "S", QStringLiteral("2024-03-16"), 41, {}, 0);   // linked payment
    riga(131, 1, "CL-GE", "C", "1.00", "A", "S", QStringLiteral("2024-03-16"), 99, {}, 0);    // another sale's
    auto s = CARICAmovimenti(*arc, v, "CL-GE", "", false);
    ASSERT_TRUE(s);
    const QStringList t = testi(*s);
    EXPECT_EQ(t.first(), QStringLiteral("130|16/03/24  10:05|CL-GE|Riga CL-GE (cassa)|Dare|60,00|mario|130"));
    EXPECT_TRUE(t.contains("|||Buono libro  Num. B15 consegnato il 20/03/2024|Dare|15||")) << t.join('\n').toStdString();
    EXPECT_TRUE(t.contains("|||Valore delle cedole|Dare|5||"));
    EXPECT_EQ(t.last(), QStringLiteral("|||CHIUSO ||0,00||"));   // 100 against 60 + 15 + 5 + 20
    EXPECT_FALSE(t.join('\n').contains("131|"));

    // Not delivered and without number.
    arc->execute("UPDATE vlm_01t SET NUMEROBUONO = NULL, BUONO = 'N'");
    EXPECT_TRUE(testi(*CARICAmovimenti(*arc, v, "CL-GE", "", false)).contains("|||Buono libro  da consegnare|Dare|15||"));
}

TEST_F(SchedaTest, NoAccountingLinesNoCard) {
    arc->execute("DELETE FROM vlm_01m");
    EXPECT_FALSE(CARICAmovimenti(*arc, v, "CL-GE", "", true));
}

// What is due is the sale as its header stores it: its total, less the copies of earlier sales it
// took back, less what it collected; the cash paid out of the drawer for a used copy bought is
// nothing the sale collected.
TEST_F(SchedaTest, CollectedAmountsAndWhatIsStillDue) {
    arc->execute("UPDATE vlm_01t SET STORNO_AV = 5 WHERE OPERAZIONE = 41");
    Incassato r = CALCOLAincassato(*arc, v, true);
    EXPECT_FALSE(r.giaIncassato);
    EXPECT_EQ(r.txtstorno, euro("5.00"));
    EXPECT_EQ(r.txtdaincass, euro("95.00"));
    EXPECT_EQ(r.txtpagato, euro("95.00"));

    // 80,00 collected in cash and by card, 12,00 paid out for a used copy.
    arc->execute("UPDATE vlm_01t SET PAGATO = 80 WHERE OPERAZIONE = 41");
    riga(121, 2, "0101", "O", "50.00", "D");
    riga(122, 2, "0103", "O", "30.00", "D");
    riga(123, 2, "0101", "O", "12.00", "A");
    r = CALCOLAincassato(*arc, v, true);
    EXPECT_TRUE(r.giaIncassato);
    EXPECT_EQ(r.incassato, euro("80.00"));
    EXPECT_EQ(r.txtvepa, euro("100.00"));
    EXPECT_EQ(r.txtstorno, euro("5.00"));
    EXPECT_EQ(r.txtdaincass, euro("80.00"));
    EXPECT_EQ(r.txtpagato, euro("15.00"));
    EXPECT_EQ(r.txtresto, euro("15.00"));
    EXPECT_FALSE(r.chiusa);

    // Settled in full: F2 says so, the collection step does not.
    arc->execute("UPDATE vlm_01t SET PAGATO = 95 WHERE OPERAZIONE = 41");
    dlg->expectMsgBox("Attenzione: Operazione già chiusa.", vbOK);
    EXPECT_TRUE(CALCOLAincassato(*arc, v, true).chiusa);
    EXPECT_TRUE(CALCOLAincassato(*arc, v, false).chiusa);

    // More collected than due: negative.
    arc->execute("UPDATE vlm_01t SET PAGATO = 115 WHERE OPERAZIONE = 41");
    EXPECT_EQ(CALCOLAincassato(*arc, v, false).txtpagato, euro("-20.00"));
}

// What the sale collected is what its collection lines put on the cash and card accounts, the
// header's paid amount short of them or not: 95,00 collected by the lines closes the 95,00 due
// (F2 says so) though the header records nothing; the used copy's payout is none of it.
TEST_F(SchedaTest, WhatWasCollectedIsReadFromTheCollectionsLines) {
    arc->execute("UPDATE vlm_01t SET STORNO_AV = 5, PAGATO = 0 WHERE OPERAZIONE = 41");
    riga(121, 1, "CL-GE", "C", "60.00", "A");
    riga(121, 2, "0101", "O", "60.00", "D");
    riga(122, 1, "CL-GE", "C", "35.00", "A");
    riga(122, 2, "0103", "O", "35.00", "D");
    arc->execute("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                 "DESCRIZIONE, TIPORIGA) VALUES (123, 1, 41, 'VF', 'O', '0101', 'A', 12, 'Acquisto usato', 'P'), "
                 "(123, 2, 41, 'VF', 'O', '0401', 'D', 12, 'Acquisto usato', 'P')");
    dlg->expectMsgBox("Attenzione: Operazione già chiusa.", vbOK);
    const Incassato r = CALCOLAincassato(*arc, v, true);
    dlg->expectAllAnswered();
    EXPECT_TRUE(r.giaIncassato);
    EXPECT_EQ(r.incassato, euro("95.00"));
    EXPECT_EQ(r.txtdaincass, euro("95.00"));
    EXPECT_TRUE(r.txtpagato.isZero());
    EXPECT_TRUE(r.chiusa);
    EXPECT_TRUE(daIncassare(*arc, v).isZero());
    // 20,00 of it given back to the drawer by a collection taken back: 20,00 is due again.
    riga(124, 2, "0101", "O", "20.00", "A");
    EXPECT_EQ(CALCOLAincassato(*arc, v, false).txtpagato, euro("20.00"));
}

} // namespace
