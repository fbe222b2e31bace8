// The article-activity report: each article once with its counters, variant lines, the window
// and the print.
#include "archivio_report.h"

#include "platform/forms.h"
#include "reports/attivita_articoli.h"
#include "reports/frmSTArapporto.h"
#include "reports/reports.h"
#include "util/commands.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace velmo::reports {
namespace {

class AttivitaArticoli : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
        articolo({"LIB", "Libro di storia", 9, 12, "D", false, "", "", 20});
        contatori("vlm_01s", "LIB", "DP", "", 0, 10, 1, 6, 1);
        contatori("vlm_01s", "LIB", "M2", "", 0, 5, 0, 2, 0);
        articolo({"MAG", "Maglia", 3, 0, "A"});
        contatori("vlm_01s", "MAG", "DP", "", 0, 4, 0, 1, 0);
        contatori("vlm_01e", "MAG", "DP", "ROSSO", 2, 3, 0, 1, 0, 30, 15);
        contatori("vlm_01e", "MAG", "M2", "ROSSO", 1, 1, 0, 0, 0, 30, 15);
        contatori("vlm_01e", "MAG", "DP", "BLU", 0, 0, 0, 0, 0, 30, 15);
        articolo({"FERMO", "Fermo", 4, 1});
        contatori("vlm_01s", "FERMO", "DP", "", 4, 0, 0, 0, 0);
        articolo({"NULLA", "Nulla", 0, 1});
    }
    void contatori(const char* tabella, const char* codice, const char* maga, const char* numper, double giacenza,
                   double acquisto, double resoa, double venduto, double recli, double listino = 0, double ultimo = 0) {
        const bool variante = QLatin1String(tabella) == QLatin1String("vlm_01e");
        db->execute(QStringLiteral("INSERT INTO %1 (CODICE, MAGA, NUMPER, GIACENZA, ACQUISTO, RESOA, VENDUTO, RECLI%2) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?%3)")
                        .arg(QLatin1String(tabella), variante ? QStringLiteral(", LISTINO, ULTIMOPREZZO") : QString(),
                             variante ? QStringLiteral(", ?, ?") : QString()),
                    variante ? QVariantList{QLatin1String(codice), QLatin1String(maga), QLatin1String(numper), giacenza,
                                            acquisto, resoa, venduto, recli, listino, ultimo}
                             : QVariantList{QLatin1String(codice), QLatin1String(maga), QLatin1String(numper), giacenza,
                                            acquisto, resoa, venduto, recli});
    }
    static QStringList testo(const std::vector<LineaLista>& righe) {
        QStringList out;
        for (const LineaLista& r : righe)
            out << r.testo + QLatin1Char('[') + r.tag + QStringLiteral("] ") + r.celle.join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(AttivitaArticoli, EachArticleOnceAndItsVariants) {
    EXPECT_EQ(testo(rapportoArticoli(*db, {})),
              // FERMO has stock but no movement on its counters: not listed.
              (QStringList{"lib[LIB] C-LIB|Libro di storia|14|168,00|7|140,00|80,00|9|108,00",
                           "mag[MAG] C-MAG|Maglia", "mag[MAG] ROSSO||4|60,00|1|30,00|15,00|3|45,00"}));
    // The chosen store's counters, and its stock as they add up (10 loaded, 1 returned to the
    // supplier, 6 sold, 1 brought back: 4 at 12,00), not the article's 9 in all stores; the
    // margin 5 x 20 + 48 - 9 x 12. The store row's own GIACENZA (0) is moved by no posting.
    FiltriScheda f;
    f.deposito = QStringLiteral("DP");
    f.codice = QStringLiteral("LIB");
    EXPECT_EQ(testo(rapportoArticoli(*db, f)), QStringList{"lib[LIB] C-LIB|Libro di storia|9|108,00|5|100,00|40,00|4|48,00"});
    f.deposito = QStringLiteral("M2");
    f.codice = QStringLiteral("MAG");
    EXPECT_TRUE(rapportoArticoli(*db, f).empty()); // no store row of MAG in M2
}

// In a year carried over the opening stock stands in the stock, bought last year: it is no
// profit. The margin is what was sold less what the sold copies cost (opening stock and
// purchases less what is left, at the cost price): nothing sold, nothing earned.
TEST_F(AttivitaArticoli, TheOpeningStockOfAYearCarriedOverIsNoProfit) {
    struct Caso {
        const char* codice;
        double iniziale, acquisto, venduto, giacenza;
        const char* riga;
    } casi[] = {
        {"RIP1", 10, 0, 0, 10, "rip1[RIP1] C-RIP1|Riporto|0|0,00|0|0,00|0,00|10|70,00"},
        {"RIP2", 48, 0, 0, 48, "rip2[RIP2] C-RIP2|Riporto|0|0,00|0|0,00|0,00|48|336,00"},
        // 10 carried over, 5 bought, 8 sold at 12,00: 8 x (12 - 7).
        {"RIP3", 10, 5, 8, 7, "rip3[RIP3] C-RIP3|Riporto|5|35,00|8|96,00|40,00|7|49,00"},
    };
    int n = 0;
    for (const Caso& c : casi) {
        articolo({c.codice, "Riporto", c.giacenza, 7, "D", false, "", "", 12});
        contatori("vlm_01s", c.codice, "DP", "", 0, c.acquisto, 0, c.venduto, 0);
        db->execute(QStringLiteral("UPDATE vlm_01s SET GIAINI = ? WHERE CODICE = ?"), {c.iniziale, QLatin1String(c.codice)});
        db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, TQUA, NUMRIG, CODICE, MAGA, QUA, PREZZO, OPE_AP) "
                                   "VALUES (-9999, 'GI', 'GI', ?, ?, 'DP', ?, 7, 0)"),
                    {++n, QLatin1String(c.codice), c.iniziale});
    }
    // A variant carried over: 4 at 15,00, nothing moved.
    articolo({"MAGR", "Maglia", 4, 0, "A"});
    contatori("vlm_01s", "MAGR", "DP", "", 0, 0, 0, 0, 0);
    contatori("vlm_01e", "MAGR", "DP", "VERDE", 4, 0, 0, 0, 0, 30, 15);
    db->execute(QStringLiteral("UPDATE vlm_01s SET GIAINI = 4 WHERE CODICE = 'MAGR'"));
    db->execute(QStringLiteral("UPDATE vlm_01e SET GIAINI = 4 WHERE CODICE = 'MAGR'"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        for (const char* deposito : {"", "DP"}) {
            FiltriScheda f;
            f.codice = QLatin1String(c.codice);
            f.deposito = QLatin1String(deposito);
            EXPECT_EQ(testo(rapportoArticoli(*db, f)), QStringList{QLatin1String(c.riga)}) << deposito;
        }
    }
    FiltriScheda f;
    f.codice = QStringLiteral("MAGR");
    EXPECT_EQ(testo(rapportoArticoli(*db, f)),
              (QStringList{"magr[MAGR] C-MAGR|Maglia", "magr[MAGR] VERDE||0|0,00|0|0,00|0,00|4|60,00"}));
}

TEST_F(AttivitaArticoli, AStoreChosenInTheWindowShowsThatStoresStock) {
    db->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('DE', 'M2', 'Negozio')"));
    frmSTArapporto& f = starapporto();
    f.Show();
    f.TXTCODICE->setText(QStringLiteral("LIB"));
    f.deposito->setEditText(QStringLiteral("Negozio --(M2)"));
    QTest::keyClick(f.TXTCODICE, Qt::Key_F5);
    ASSERT_TRUE(f.ELENCOattivo);
    ASSERT_EQ(f.COrpo->topLevelItemCount(), 1);
    // Loaded 5 and sold 2 in M2: 3 at 12,00 there, not the article's 9; the margin 2 x 20 +
    // 36 - 5 x 12.
    QStringList celle;
    for (int c = 3; c <= 9; ++c)
        celle << f.COrpo->topLevelItem(0)->text(c);
    EXPECT_EQ(celle, (QStringList{"5", "60,00", "2", "40,00", "16,00", "3", "36,00"}));
}

TEST_F(AttivitaArticoli, WindowAndPrint) {
    frmSTArapporto& f = starapporto();
    f.Show();
    EXPECT_FALSE(f.keyBar()->button(10)->isEnabled());
    EXPECT_EQ(f.ORDINAMENTO->currentText(), QStringLiteral("P E R    D E S C R I Z I O N E"));
    QTest::keyClick(f.TXTCODICE, Qt::Key_F5);
    ASSERT_TRUE(f.ELENCOattivo);
    ASSERT_EQ(f.COrpo->topLevelItemCount(), 3);
    f.keyBar()->button(9)->click();
    ASSERT_EQ(jobs.size(), 1u);
    std::map<int, QStringList> perY;
    for (const auto& it : jobs[0].pages[0].items)
        if (it.kind == print::ItemKind::Text && it.y >= 1750)
            perY[it.y] << QString::number(it.x) + QLatin1Char(':') + it.text;
    EXPECT_EQ(perY[1750], (QStringList{"100:Codice", "1400:Codicecasa", "3100:Descrizione", "5700:Acquisto", "6650:Valore",
                                       "8080:Venduto", "9300:Valore", "10500:Utile"}));
    EXPECT_EQ(perY[2000], (QStringList{"100:lib", "1400:C-LIB", "3100:Libro di storia", "5700:14", "6650:168,00", "8080:7",
                                       "8700:    140,00", "9700:       80,00"}));
    const QStringList testi = printing::test::texts(jobs[0].pages[0]);
    EXPECT_TRUE(testi.contains(QStringLiteral("Stampa rapporto articolo")));
    QTest::keyClick(f.COrpo, Qt::Key_Escape);
    f.TXTCODICE->setText(QStringLiteral("NULLA"));
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    f.keyBar()->button(5)->click();
    EXPECT_FALSE(f.ELENCOattivo);
}

} // namespace
} // namespace velmo::reports
