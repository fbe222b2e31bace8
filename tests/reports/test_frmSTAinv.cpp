// The inventory window: its two states, its keys and its print.
#include "archivio_report.h"
#include "controllo_stampa.h"

#include "platform/forms.h"
#include "reports/frmSTAinv.h"
#include "reports/reports.h"
#include "util/commands.h"

#include <QHeaderView>
#include <QTest>

#include <map>

#include <gtest/gtest.h>

namespace velmo::reports {
namespace {

// Drives the inventory window from its filters to the list and on to the printed pages, and checks
// how the stock is valued on the way. A test stores its articles first, opens the window through
// apre, makes the list with F5 and prints it with F9; the pages then wait in jobs. The list ends
// with two total lines, one for quantity and one for value, so its item count is the articles plus
// two. Esc leads from the list back to the filters and from there closes the window.
class FinestraInventario : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
    }
    // Opened and active, as a window just opened is on a desktop: the keys reach the box entered.
    frmSTAinv& apre() {
        // The wait is an EXPECT, not an ASSERT, because a function that returns a reference cannot
        // leave early without a value.
        frmSTAinv& f = stainv();
        f.Show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
    // The rows printed on a page: the texts drawn from Y 2000 down, by line.
    static QStringList righe(const print::Page& p) {
        // The map sorts the lines from top to bottom whatever the drawing order; within a line the
        // texts stay in the order drawn. A page with nothing from 2000 down gives an empty list.
        std::map<int, QStringList> perY;
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.y >= 2000)
                perY[it.y] << it.text;
        QStringList out;
        for (const auto& [y, t] : perY)
            out << t.join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(FinestraInventario, FromTheFiltersToTheListAndBack) {
    // The article's 5 copies are split between two stores, 3 and 2, yet the list has one row for
    // it, worth 5 x 12,50 = 62,50.
    articolo({"LIB1", "Atlante", 5, 12.5});
    deposito("LIB1", "DP", 3);
    deposito("LIB1", "M2", 2);
    frmSTAinv& f = apre();
    EXPECT_TRUE(f.parametri->isVisibleTo(&f));
    EXPECT_EQ(f.TIPOprezzo->currentText(), QStringLiteral("Ultimo prezzo di acquisto"));
    EXPECT_EQ(f.txtdata->text(), QStringLiteral("15/12/2026"));
    EXPECT_FALSE(f.keyBar()->button(8)->isEnabled());

    QTest::keyClick(f.txtdes, Qt::Key_F5);
    ASSERT_TRUE(f.LISTAattiva);
    // The window grows to show the list.
    EXPECT_GE(f.width(), f.COrpo->minimumWidth());
    EXPECT_GE(f.height(), f.COrpo->minimumHeight());
    EXPECT_FALSE(f.parametri->isVisibleTo(&f));
    EXPECT_TRUE(f.COrpo->isVisibleTo(&f));
    ASSERT_EQ(f.COrpo->topLevelItemCount(), 3);
    // The list shows the code in small letters, while the print below has it as stored, LIB1.
    EXPECT_EQ(f.COrpo->topLevelItem(0)->text(0), QStringLiteral("lib1"));
    EXPECT_EQ(f.COrpo->topLevelItem(0)->text(6), QStringLiteral("62,50"));
    EXPECT_EQ(f.keyBar()->button(8)->text(), QStringLiteral("F&8 Anteprima di stampa"));
    EXPECT_FALSE(f.keyBar()->button(5)->isEnabled());

    // Sorting by a column leaves the two totals at the foot.
    f.COrpo->header()->sectionClicked(4);
    EXPECT_EQ(f.COrpo->topLevelItem(1)->text(2), QStringLiteral("Totale Quantità"));
    EXPECT_EQ(f.COrpo->topLevelItem(2)->text(2), QStringLiteral("Totale Valore"));
    // Printed as the list holds it, the code as stored.
    QTest::keyClick(f.COrpo, Qt::Key_F9);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const QStringList testi = printing::test::texts(jobs[0].pages[0]);
    EXPECT_TRUE(testi.contains(QStringLiteral("Stampa inventario")));
    EXPECT_TRUE(testi.contains(QStringLiteral("Data di stampa 15/12/2026")));
    // Figures are padded to 8 characters, and the cells without a figure in the total lines hold 8
    // blanks.
    EXPECT_EQ(righe(jobs[0].pages[0]), (QStringList{"LIB1|C-LIB1|Atlante|PZ|       5|   12,50|   62,50",
                                                    "||Totale Quantità||       5|        |        ",
                                                    "||Totale Valore||        |        |   62,50"}));

    QTest::keyClick(f.COrpo, Qt::Key_Escape);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.parametri->isVisibleTo(&f));
    EXPECT_TRUE(f.keyBar()->button(5)->isEnabled());
    QTest::keyClick(f.txtdes, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(FinestraInventario, ANumberWiderThanItsColumnIsPrintedWhole) {
    // 5 x 123456,78 = 617283,90: both figures take 9 characters, one more than the 8 a figure is
    // padded to.
    articolo({"CARO", "Enciclopedia", 5, 123456.78});
    frmSTAinv& f = apre();
    f.ESEGUEtasto(5);
    f.ESEGUEtasto(9);
    ASSERT_EQ(jobs.size(), 1u);
    std::map<QString, int> x;
    for (const auto& it : jobs[0].pages[0].items)
        if (it.kind == print::ItemKind::Text && it.y == 2000)
            x[it.text] = it.x;
    // Checked before the lookups below, because operator[] on a missing text would add it with
    // position 0.
    ASSERT_TRUE(x.count(QStringLiteral("617283,90"))) << "il valore è tagliato";
    ASSERT_TRUE(x.count(QStringLiteral("123456,78")));
    // Both within their columns, in a smaller type, apart from each other.
    EXPECT_GE(x[QStringLiteral("617283,90")], 10150);
    EXPECT_GE(x[QStringLiteral("123456,78")], 9050);
    // Each defect found on the pages becomes a failure of its own, so a single run shows them
    // together.
    for (const QString& d : printing::controllo::difetti(QStringLiteral("Inventario"), jobs[0].pages))
        ADD_FAILURE() << d.toStdString();
}

// "Solo giacenze usato" values the used copies, not the whole stock.
TEST_F(FinestraInventario, UsedStockOnlyValuesTheUsedCopies) {
    articolo({"USA", "Atlante", 10, 2});
    // The last argument is the used copies: 3 of the 10, so the value is 3 x 2,00 = 6,00 and not
    // 20,00.
    deposito("USA", "DP", 10, 3);
    frmSTAinv& f = apre();
    // The entry is looked up by its code, not its position. findText gives -1 when there is none,
    // and the assertion that follows stops the test in that case.
    f.GIAcenza->setCurrentIndex(f.GIAcenza->findText(QStringLiteral("(GU)"), Qt::MatchContains));
    ASSERT_TRUE(f.GIAcenza->currentText().contains(QStringLiteral("(GU)")));
    QTest::keyClick(f.txtdes, Qt::Key_F5);
    ASSERT_TRUE(f.LISTAattiva);
    QTest::keyClick(f.COrpo, Qt::Key_F9);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(righe(jobs[0].pages[0]), (QStringList{"USA|C-USA|Atlante|PZ|       3|    2,00|    6,00",
                                                    "||Totale Quantità||       3|        |        ",
                                                    "||Totale Valore||        |        |    6,00"}));
}

// A 13-digit code, a long house code, a price and a value of ten thousand or more: each whole
// in its column, a blank's width at least from its neighbours.
TEST_F(FinestraInventario, CodesPricesAndValuesStandApartAndWhole) {
    articolo({"9788800000011", "Grammatica italiana per la scuola media", 1234, 18.5});
    // No WHERE is needed: the article just stored is the only one.
    db->execute(QStringLiteral("UPDATE vlm_art SET CODICECASA = 'CC-978880000001'"));
    frmSTAinv& f = apre();
    f.ESEGUEtasto(5);
    f.ESEGUEtasto(9);
    ASSERT_EQ(jobs.size(), 1u);
    // These point into the items of jobs[0], so jobs must not change while they are in use.
    std::vector<const print::Item*> riga;
    for (const auto& it : jobs[0].pages[0].items)
        if (it.kind == print::ItemKind::Text && it.y == 2000 && !it.text.trimmed().isEmpty()) riga.push_back(&it);
    QStringList testi;
    for (const print::Item* it : riga) testi << it->text.trimmed();
    // The description is the one text that may be cut: it ends at "scuola", without "media". The
    // value is 1234 x 18,50 = 22829,00.
    EXPECT_EQ(testi, (QStringList{"9788800000011", "CC-978880000001", "Grammatica italiana per la scuola", "PZ", "1234",
                                  "18,50", "22829,00"}));
    for (const QString& d : printing::controllo::difetti(QStringLiteral("Inventario"), jobs[0].pages))
        ADD_FAILURE() << d.toStdString();
}

TEST_F(FinestraInventario, AtAveragePriceAnArticleWithoutVatCodeIsValuedByItsLoads) {
    articolo({"LIB1", "Atlante", 4, 12.5});
    articolo({"SENZA", "Botanica", 3, 9});
    db->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '' WHERE CODICE = 'SENZA'"));
    // Loaded 2 at 10,00 less 10% and 2 at 6,00: 7,50 on average; a load's price holds no VAT.
    db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, SCO1) VALUES "
                               "(1, 'AM', 1, 'SENZA', 'AM', 2, 10, 10), (1, 'AM', 2, 'SENZA', 'AM', 2, 6, 0)"));
    frmSTAinv& f = apre();
    f.TIPOprezzo->setCurrentIndex(1);
    ASSERT_EQ(f.TIPOprezzo->currentText(), QStringLiteral("Prezzo medio di acquisto"));
    QTest::keyClick(f.txtdes, Qt::Key_F5);
    ASSERT_TRUE(f.LISTAattiva);
    ASSERT_EQ(f.COrpo->topLevelItemCount(), 4);
    EXPECT_EQ(f.COrpo->topLevelItem(1)->text(0), QStringLiteral("senza"));
    // The loads come to 2 x 9,00 + 2 x 6,00 = 30,00 for 4 copies, so 3 in stock are worth 22,50.
    // The article's own price of 9 would give 27,00.
    EXPECT_EQ(f.COrpo->topLevelItem(1)->text(6), QStringLiteral("22,50"));
    // The remaining 50,00 is LIB1, which has no loads and is valued at its own price: 4 x 12,50.
    EXPECT_EQ(f.COrpo->topLevelItem(3)->text(6), QStringLiteral("72,50"));
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(QLatin1Char('\n')).toStdString();
}

// Each valuation reads its own price: the last purchase or one of the five sale lists.
TEST_F(FinestraInventario, EachValuationReadsItsOwnPrice) {
    articolo({"LIB1", "Atlante", 2, 10});
    db->execute(QStringLiteral("UPDATE vlm_art SET PREZZO = 11, PREZZO2 = 12, PREZZO3 = 13, PREZZO4 = 14, PREZZO5 = 15"));
    frmSTAinv& f = apre();
    // Indexed by the entry in the price box, for 2 copies: 2 x 10 for the last purchase, then 2 x
    // 11 up to 2 x 15. The null at 1 skips the average price, which has its own test.
    const char* const valori[] = {"20,00", nullptr, "22,00", "24,00", "26,00", "28,00", "30,00"};
    for (int k = 0; k < 7; ++k) {
        if (!valori[k])
            continue;
        // From the second valuation on, the previous list is still shown and F5 works only from
        // the filters. Without the condition, the first Esc would close the window.
        if (f.LISTAattiva)
            f.ESEGUEtastoESC();
        f.TIPOprezzo->setCurrentIndex(k);
        f.ESEGUEtasto(5);
        ASSERT_TRUE(f.LISTAattiva) << k;
        ASSERT_EQ(f.COrpo->topLevelItemCount(), 3) << k;
        EXPECT_EQ(f.COrpo->topLevelItem(0)->text(6), QLatin1String(valori[k])) << f.TIPOprezzo->currentText().toStdString();
    }
}

// A search without results leaves the window as it was, with F5 still enabled for another try.
TEST_F(FinestraInventario, NothingSelected) {
    articolo({"LIB1", "Atlante", 5, 12.5});
    frmSTAinv& f = apre();
    f.txtdes->setText(QStringLiteral("zzz"));
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    f.ESEGUEtasto(5);
    EXPECT_FALSE(f.LISTAattiva);
    EXPECT_TRUE(f.parametri->isVisibleTo(&f));
    EXPECT_TRUE(f.keyBar()->button(5)->isEnabled());
}

// From Correlazioni F5 still makes the list. From Produttore the same key does nothing, and only
// the button in the key bar works.
TEST_F(FinestraInventario, AfterAComboTheKeysAreTheButtonsOnly) {
    articolo({"LIB1", "Atlante", 5, 12.5});
    frmSTAinv& f = apre();
    f.Correlazioni->setFocus();
    QTest::keyClick(f.Correlazioni, Qt::Key_F5);
    EXPECT_TRUE(f.LISTAattiva);
    QTest::keyClick(f.COrpo, Qt::Key_Escape);
    f.Produttore->setFocus();
    QTest::keyClick(f.Produttore, Qt::Key_F5);
    EXPECT_FALSE(f.LISTAattiva);
    f.keyBar()->button(5)->click();
    EXPECT_TRUE(f.LISTAattiva);
}

TEST_F(FinestraInventario, PagesOfSixtySevenRowsAndAnEmptyReport) {
    // Codes run from A001 to A066. With one copy at 2,00 each, the total value is 132,00.
    for (int i = 1; i <= 66; ++i)
        articolo({QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(), "Libro", 1, 2});
    frmSTAinv& f = apre();
    f.ESEGUEtasto(5);
    ASSERT_EQ(f.COrpo->topLevelItemCount(), 68); // 66 articles and the two totals
    f.ESEGUEtasto(9);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    // The first page takes the 66 articles and the quantity total, so the value total stands alone
    // on the second.
    EXPECT_EQ(righe(jobs[0].pages[0]).size(), 67);
    EXPECT_EQ(righe(jobs[0].pages[1]), QStringList{"||Totale Valore||        |        |  132,00"});
    EXPECT_TRUE(printing::test::texts(jobs[0].pages[1]).contains(QStringLiteral("Pagina 2")));
    // The window and its list have to be gone before the report is called by name, or it would
    // still have rows to print.
    f.Unload();
    forms::destroyInstances();

    // With no list to print the report is its frame alone.
    jobs.clear();
    stampa(QStringLiteral("S"), QStringLiteral("STAINVEN"));
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_TRUE(righe(jobs[0].pages[0]).isEmpty());
    EXPECT_TRUE(printing::test::texts(jobs[0].pages[0]).contains(QStringLiteral("Pagina 1")));
    // An empty report is printed without any message, unlike an empty search in the window.
    EXPECT_TRUE(dlg->messages().isEmpty());
}

} // namespace
} // namespace velmo::reports
