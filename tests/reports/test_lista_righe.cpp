// A report list shown through its model (ListaRighe): what clicks on its column headers do to
// its lines, and what the print and the click on a line take from them, is what an item list
// does with the same lines and columns.
#include "archivio_report.h"

#include "platform/forms.h"
#include "reports/frmSTArapven.h"
#include "reports/lista_report.h"
#include "reports/reports.h"
#include "util/commands.h"

#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "support/disegno_uguale.h"

#include <functional>

namespace velmo::reports {
namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Each line as "text|tag|cells".
QStringList scritte(const std::vector<LineaLista>& righe) {
    QStringList out;
    for (const LineaLista& r : righe)
        out << r.testo + u'|' + r.tag + u'|' + r.celle.join(u'|');
    return out;
}

std::vector<ColonnaTwip> colonne() {
    return {{S("Codice"), 1500}, {S("Descrizione"), 3400}, {S("Data"), 1100}, {S("Q.tà"), 1000, true},
            {S("Importo"), 1250, true}, {QString(), 0}};
}

// Lines of every kind a sort meets: texts equal but for case or accents, empty cells, lines
// short of cells, equal keys (their order kept), a "*" line with a tag among the others, and
// the foot of totals without tags.
std::vector<LineaLista> righe() {
    return {{S("b2"), S("B2"), {S("Botanica"), S("10/03/2026"), S("2"), S("24,40"), S("x")}},
            {S("a1"), S("A1"), {S("atlante"), S("09/03/2026"), S("10"), S("9,00")}},
            {S("A1"), S("a1"), {S("Atlante"), S(""), S("1"), S("12,20"), S("y")}},
            {S("è1"), S("È1"), {S("Èlite")}},
            {S("e1"), S("E1"), {S("elite"), S("10/03/2026"), S("1"), S("12,20")}},
            {S("*"), S("Z9"), {S("Zoologia"), S("01/03/2026"), S("-1"), S("-5,00"), S("")}},
            {S("c3"), S("C3"), {S("Atlante"), S("10/03/2026"), S("2"), S("24,40"), S("x")}},
            {S("d4"), S("D4"), {}},
            {S("Totale"), QString(), {S(""), S(""), S("16"), S("77,00")}},
            {S("*"), QString(), {S("Analisi delle vendite")}},
            {QString(), QString(), {S(" "), S(" ")}},
            {S("*"), QString(), {S("Totali"), QString(), S("16"), S("77,00")}}};
}

class ListaRigheTest : public test::ArchivioReport {
protected:
};

TEST_F(ListaRigheTest, HeaderClicksSortAsTheItemList) {
    QTreeWidget elenco;
    ListaRighe lista;
    preparaLista(elenco, colonne());
    riempieLista(elenco, righe());
    lista.mostra(colonne(), righe());
    EXPECT_EQ(scritte(righeLista(lista)), scritte(righeLista(elenco)));
    for (int c = 0; c < elenco.columnCount(); ++c) {
        EXPECT_EQ(lista.headerItem()->text(c), elenco.headerItem()->text(c)) << c;
        EXPECT_EQ(lista.columnWidth(c), elenco.columnWidth(c)) << c;
    }
    // Each click flips the one direction flag; each sort starts from the order the last left.
    int versoElenco = 0, versoLista = 0;
    for (int colonna : {1, 1, 2, 0, 4, 3, 3, 5, 1, 2, 2}) {
        ordinaLista(elenco, colonna, versoElenco);
        ordinaLista(static_cast<QTreeView&>(lista), colonna, versoLista);
        ASSERT_EQ(versoLista, versoElenco);
        ASSERT_EQ(scritte(righeLista(lista)), scritte(righeLista(elenco))) << "colonna " << colonna;
        for (int i = 0; i < elenco.topLevelItemCount(); ++i)
            ASSERT_EQ(tagRiga(lista, i), tagRiga(*elenco.topLevelItem(i))) << i;
    }
    // The foot stays at the foot, in its order.
    EXPECT_EQ(scritte(righeLista(lista)).mid(9), scritte(righe()).mid(9));
}

TEST_F(ListaRigheTest, TheSalesReportHandsThePrintItsLinesAsShown) {
    registraReport();
    ctx().IVAstandard = S("22");
    ctx().PREZZIivacompresa = S("S");
    ctx().DATAlavoro = QDate(2026, 3, 10);
    for (const auto& [codice, descrizione] : {std::pair{"A1", "Atlante"}, {"B2", "botanica"}, {"C3", "Chimica"}})
        articolo({codice, descrizione, 4, 5});
    int ope = 100;
    for (const auto& [codice, qua, prezzo] :
         {std::tuple{"A1", 2.0, 12.2}, {"B2", 1.0, 30.5}, {"C3", 3.0, 7.0}, {"A1", 1.0, 12.2}}) {
        ++ope;
        db->execute(S("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, FAT) VALUES (?, 'VF', '2026-03-10', '')"), {ope});
        db->execute(S("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, DATAOP, MAGA) "
                      "VALUES (?, 'VF', 1, ?, (SELECT DESCRIZ FROM vlm_art WHERE CODICE = ?), 'VE', ?, ?, '2026-03-10', "
                      "'DP')"),
                    {ope, S(codice), S(codice), qua, prezzo});
    }
    frmSTArapven& f = starapven();
    f.Show();
    f.chkstasint->setChecked(true);
    QTest::keyClick(f.txtdat1, Qt::Key_F5);
    ASSERT_TRUE(f.ELENCOattivo);
    // The same lines in an item list, sorted by the same clicks.
    QTreeWidget elenco;
    std::vector<ColonnaTwip> c;
    for (int i = 0; i < f.COrpo->columnCount(); ++i)
        c.push_back({f.COrpo->headerItem()->text(i)});
    preparaLista(elenco, c);
    riempieLista(elenco, righeLista(*f.COrpo));
    int verso = 0;
    for (int colonna : {4, 4, 1, 1}) {
        f.COrpo->header()->sectionClicked(colonna);
        ordinaLista(elenco, colonna, verso);
        ASSERT_EQ(f.ORDINEcolonna, verso);
        ASSERT_EQ(scritte(righeLista(*f.COrpo)), scritte(righeLista(elenco))) << colonna;
    }
    // Last by description, ascending: "botanica" between "Atlante" and "Chimica".
    EXPECT_EQ(f.COrpo->topLevelItem(0)->text(1), S("Atlante"));
    EXPECT_EQ(f.COrpo->topLevelItem(1)->text(1), S("botanica"));
    // The print lays out the lines in that order.
    f.keyBar()->button(9)->click();
    ASSERT_EQ(jobs.size(), 1u);
    const QStringList testi = printing::test::texts(jobs[0].pages[0]);
    const auto atlante = testi.indexOf(S("Atlante")), botanica = testi.indexOf(S("botanica"));
    ASSERT_GE(atlante, 0);
    ASSERT_GE(botanica, 0);
    EXPECT_LT(atlante, botanica);
    // A click on a line shows its detail.
    dlg->expectMsgBox(righeLista(*f.COrpo)[0].tag, dialogs::vbOK);
    const QRect r0 = f.COrpo->visualRect(f.COrpo->model()->index(0, 1));
    QTest::mouseClick(f.COrpo->viewport(), Qt::LeftButton, {}, r0.center());
}

// The list draws its cells as the style draws them, in every state a shop meets: texts left and
// right, with trailing blanks, accents and the euro, empty and missing cells, texts too wide for
// their column (cut with the ellipsis) or on two lines, a selected line, the current one with
// the focus, a hidden column, scrolled, the window not active.
TEST_F(ListaRigheTest, CellsDrawnAsTheStyleDrawsThem) {
    QWidget finestra;
    auto* lay = new QVBoxLayout(&finestra);
    auto* lista = new ListaRighe(&finestra);
    lay->addWidget(lista);
    finestra.resize(900, 420);
    std::vector<LineaLista> l = righe();
    l.push_back({S("f5"), S("F5"), {S("Città d'arte   "), S("31/12/2026"), S("  3 "), S("1.234,50 €"), S("z")}});
    l.push_back({S("g6"), S("G6"), {S("Una descrizione lunga che la colonna non tiene intera, tagliata in fondo"),
                                     S("01/01/2027"), S("12345678901234567890"), S("0,00")}});
    l.push_back({S("h7"), S("H7"), {S("Due\nrighe"), S(""), S("1")}});
    for (int i = 0; i < 60; ++i)
        l.push_back({S("r%1").arg(i), S("R%1").arg(i),
                     {S("Riga %1 àèìòù").arg(i), S("%1/02/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                      QString::number(i * 7 - 30), S("%1,%2").arg(i * 13).arg(i % 100, 2, 10, QLatin1Char('0'))}});
    lista->mostra(colonne(), l);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    struct Stato {
        const char* nome;
        std::function<void()> imposta;
    } stati[] = {
        {"come si apre", [] {}},
        {"colonna stretta", [&] { lista->setColumnWidth(1, 90); }},
        {"riga scelta e corrente", [&] {
             lista->setFocus();
             lista->setCurrentIndex(lista->model()->index(2, 0));
         }},
        {"colonna nascosta", [&] { lista->setColumnHidden(2, true); }},
        {"in fondo", [&] { lista->scrollToBottom(); }},
        {"riga tagliata corrente", [&] { lista->setCurrentIndex(lista->model()->index(13, 0)); }},
        {"senza fuoco", [&] { lista->clearFocus(); }},
        {"finestra non attiva", [&] {
             QWidget altra;
             altra.show();
             altra.activateWindow();
             QCoreApplication::processEvents();
             EXPECT_EQ(velmo::testing::differenzaDalloStile(*lista), QString());
         }},
    };
    for (const Stato& s : stati) {
        s.imposta();
        QCoreApplication::processEvents();
        EXPECT_EQ(velmo::testing::differenzaDalloStile(*lista), QString()) << s.nome;
    }
}

} // namespace
} // namespace velmo::reports
