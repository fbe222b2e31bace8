// The periodic sales report: the sale rows of a period by article, the analysis of the sales,
// the collections, the window and the print.
#include "archivio_report.h"

#include "platform/forms.h"
#include "reports/frmSTArapven.h"
#include "reports/reports.h"
#include "support/riferimento.h"
#include "reports/vendite_periodo.h"
#include "util/commands.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace velmo::reports {
namespace {

// Seeds a small archive of articles, sale rows and till movements, runs rapportoVendite or the
// starapven() window over it, and compares the lines, totals and printed items with expected text.
// SetUp puts the sales the tests share on 10 March 2026, and filtri() asks for that one day. A
// report's lines pass through righe(), which turns each into one string joined by bars. Several
// tests add rows of their own before they run the report, some of them on 12 March to stay clear
// of the shared ones. The expected figures rest on the articles, prices and settings of SetUp, so
// a change there moves the results of many tests at once.
class VenditePeriodo : public test::ArchivioReport {
protected:
    // The base's SetUp runs first, since the settings and inserts below work on its context and
    // archive. The rows give one case of each kind the analysis tells apart, plus two that must
    // stay out of the report.
    void SetUp() override {
        ArchivioReport::SetUp();
        util::CommandRegistry r;
        registerReports(r);
        registered_ << QStringLiteral("STAMPAinventario") << QStringLiteral("STAMPAsottoscorta")
                    << QStringLiteral("STAMPEvarie") << QStringLiteral("STAMPAschedaarticolo")
                    << QStringLiteral("STAMPARAPperiodico");
        Context& x = ctx();
        x.IVAstandard = QStringLiteral("22");
        // With S the row prices hold the VAT: 12,20 at 22% is 10,00 taxable, and less the
        // article's cost of 5 leaves the 5,00 of profit a copy that the listings show.
        x.PREZZIivacompresa = QStringLiteral("S");
        x.FORMATOquantita = QStringLiteral("0");
        x.CONTOcassa = QStringLiteral("0101");
        x.CONTOpos = QStringLiteral("0103");
        // The window opens with this date in both of its date fields, so the tests that press F5
        // without typing dates get the sales of this day.
        x.DATAlavoro = QDate(2026, 3, 10);
        // The third value comes back as the stock column of the listings and the fourth is the
        // cost taken off the taxable price. The name is told apart from the rows' own text, which
        // is Riga in every row.
        articolo({"A1", "Atlante", 7, 5});
        articolo({"A2", "Botanica", 3, 5});
        // Invoiced, 2 at 12,20 with VAT.
        vendita("vlm_01t", "vlm_01c", 20, "A1", 2, "2026-03-10", "2026-03-10", "15", "");
        // At the counter, in an operation opened on another day.
        vendita("vlm_01t", "vlm_01c", 21, "A1", 1, "2026-03-09", "2026-03-10", "", "");
        // With both an invoice and a delivery note.
        vendita("vlm_01t", "vlm_01c", 22, "A2", 1, "2026-03-10", "2026-03-10", "16", "8");
        // A delivery note, 1 at 24,40.
        vendita("vlm_01tb", "vlm_01cb", 30, "A2", 1, "2026-03-10", "2026-03-10", "", "7", 24.4);
        // Not sales: a booking, and a sale of another day.
        vendita("vlm_01t", "vlm_01c", 23, "A1", 1, "2026-03-10", "2026-03-10", "", "", 12.2, "VP");
        // Both dates lie outside the period here. Operation 21 above has just its header on
        // another day, and is counted because its row is dated the 10th.
        vendita("vlm_01t", "vlm_01c", 24, "A1", 1, "2026-03-01", "2026-03-01", "", "");
        // The first entry fixes the tuple's types for all four. Written as 100 it would make the
        // amount an int, and 30.555 would be cut to 30 without an error. In March the cash account
        // has 100 in D less 20 in a lower-case a, so 80; the 999 of February must stay out of the
        // period.
        for (auto [conto, sezione, importo, data] :
             {std::tuple{"0101", "D", 100.0, "2026-03-10"}, {"0101", "a", 20.0, "2026-03-10"},
              {"0103", "D", 30.555, "2026-03-10"}, {"0101", "D", 999.0, "2026-02-10"}})
            db->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                                       "DATAINS) VALUES (?, 1, 'O', ?, ?, ?, ?)"),
                        {++numero_, QLatin1String(conto), QLatin1String(sezione), importo,
                         QDate::fromString(QLatin1String(data), Qt::ISODate)});
    }
    // The windows are destroyed before the base is torn down, while the archive and context they
    // were opened on are still there.
    void TearDown() override {
        forms::destroyInstances();
        ArchivioReport::TearDown();
    }
    // Writes a sale as one header and its single row number 1, joined by the operation number.
    // data goes to the header and dataop to the row; the report picks rows by the second, and
    // marks with an asterisk a row whose header is dated outside the period. A caller needs a new
    // operation number for each call on the same pair of tables.
    void vendita(const char* testata, const char* righe, qint64 ope, const char* codice, double qua, const char* data,
                 const char* dataop, const char* fat, const char* bolla, double prezzo = 12.2, const char* tqua = "VE") {
        // The table name is put into the text with arg because SQL takes no bound parameter for a
        // table; the values themselves are bound.
        db->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, DATA, FAT, BOLLA) VALUES (?, 'VF', ?, ?, ?)")
                        .arg(QLatin1String(testata)),
                    {ope, QDate::fromString(QLatin1String(data), Qt::ISODate), QLatin1String(fat), QLatin1String(bolla)});
        db->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, DATAOP, "
                                   "MAGA) VALUES (?, 'VF', 1, ?, 'Riga', ?, ?, ?, ?, 'DP')")
                        .arg(QLatin1String(righe)),
                    {ope, QLatin1String(codice), QLatin1String(tqua), qua, prezzo,
                     QDate::fromString(QLatin1String(dataop), Qt::ISODate)});
    }
    // Gives a period of one day with the profit visible, as for a supervisor. Callers keep the
    // result in a variable of their own, since the report can write into the filters it is given,
    // as it does with descrizione2.
    FiltriVendite filtri(bool sintetica) {
        FiltriVendite f;
        f.articoli.dal = f.articoli.al = QDate(2026, 3, 10);
        f.sintetica = sintetica;
        f.supervisore = true;
        return f;
    }
    // The first field is the line's own text and the others are its cells, so cell 0 follows the
    // first bar. The window shows the same cells one place on: celle[4] is its column 5.
    static QStringList righe(const RapportoVendite& r, int colonne = 7) {
        QStringList out;
        // Bars and blanks at the end are stripped, so a line with no cells filled comes out as a
        // bare asterisk. Blank cells in the middle stay, and this is why some expected lines hold
        // single spaces between bars.
        for (const LineaLista& x : r.righe)
            out << QString(x.testo + QLatin1Char('|') + x.celle.mid(0, colonne).join(QLatin1Char('|')))
                       .remove(QRegularExpression(QStringLiteral("[| ]+$")));
        return out;
    }
    // Numbers the till movements of SetUp from 1 to 4, below the operation numbers of the sales.
    qint64 numero_ = 0;
};

// Checks the whole detailed listing line by line. Profit is quantity by taxable price less cost:
// operation 20 gives 2 x (10,00 - 5,00) = 10,00 and the delivery note 1 x (20,00 - 5,00) = 15,00.
TEST_F(VenditePeriodo, DetailedListingAnalysisAndCollections) {
    FiltriVendite f = filtri(false);
    const RapportoVendite r = rapportoVendite(*db, f);
    // Operations 20, 21, 22 and 30; the VP row and the sale of 1 March are not counted as read.
    EXPECT_EQ(r.letti, 4);
    // Operation 22 has both numbers and counts as invoiced, so invoices make 2 + 1 = 3 copies. The
    // copy of operation 21 stands twice, at the counter and among the other dates, but the total
    // takes it once: 3 + 1 + 1 = 5. The POS amount of 30,555 shows as 30,56, and the collections
    // as 80,00 + 30,56 = 110,56.
    EXPECT_EQ(righe(r), (QStringList{
                            "a1|Riga|10/03/2026|20|2|12,20|10,00|7",
                            "a1|Riga|10/03/2026|*21|1|12,20|5,00|7",
                            "a2|Riga|10/03/2026|22|1|12,20|5,00|3",
                            "a2|Riga|10/03/2026|30|1|24,40|15,00|3",
                            "*|Imponibile vendite| | | |60,00",
                            "*|Venduto cli.(ivato)| | | |73,20",
                            "*",
                            "*|Analisi delle vendite",
                            "*|(*) Vendite del periodo richiesto|||1|12,20",
                            "*|ma effettuate in schede di aperte",
                            "*|in date non comprese nella richiesta",
                            "*|Vendite con fattura|||3|36,60",
                            "*|Vendite con DDT|||1|24,40",
                            "*|Vendite al banco|||1|12,20",
                            "*||||-----------|-----------",
                            "*|Totali|||5|73,20",
                            "*",
                            "*|Incassi||||110,56",
                            "*|per cassa||||80,00",
                            "*|con pos ||||30,56",
                        }));
}

// The synthetic listing sums the same rows by article, so the analysis and everything below the
// article lines must come out the same. A2 has two lines there because the sales table and the
// delivery notes table are each summed on their own.
TEST_F(VenditePeriodo, SyntheticAndDetailedListingsAgree) {
    FiltriVendite d = filtri(false), s = filtri(true);
    const RapportoVendite dettagliato = rapportoVendite(*db, d);
    const RapportoVendite sintetico = rapportoVendite(*db, s);
    const AnalisiVendite& a = dettagliato.analisi;
    const AnalisiVendite& b = sintetico.analisi;
    for (auto [x, y] : {std::pair{a.qFattura, b.qFattura}, {a.iFattura, b.iFattura}, {a.qDdt, b.qDdt}, {a.iDdt, b.iDdt},
                        {a.qBanco, b.qBanco}, {a.iBanco, b.iBanco}, {a.qAltreDate, b.qAltreDate},
                        {a.iAltreDate, b.iAltreDate}, {a.qTotale, b.qTotale}, {a.iTotale, b.iTotale}})
        EXPECT_EQ(x, y);
    // One line an article and pass, with the article's totals: its quantity with two decimals
    // whatever the company's quantity format.
    EXPECT_EQ(righe(sintetico).mid(0, 3), (QStringList{"a1|Riga|10/03/2026|  |3,00|36,60|15,00|7",
                                                      "a2|Riga|10/03/2026|  |1,00|12,20|5,00|3",
                                                      "a2|Riga|10/03/2026|  |1,00|24,40|15,00|3"}));
    // The synthetic listing has three article lines and the detailed one four rows, hence the
    // different starting points; from there on both must match to the end.
    EXPECT_EQ(righe(sintetico).mid(3), righe(dettagliato).mid(4));
}

TEST_F(VenditePeriodo, TheSyntheticMarginIsASupervisorsOnly) {
    // The window's user is no supervisor: the margin column of an article's line stays empty, it
    // never shows the sales amount of the article's first row (24,40) meanwhile.
    frmSTArapven& w = starapven();
    w.Show();
    w.chkstasint->setChecked(true);
    QTest::keyClick(w.txtdat1, Qt::Key_F5);
    ASSERT_TRUE(w.ELENCOattivo);
    // An ASSERT, not an EXPECT: topLevelItem returns null past the last line, and the loop below
    // would go through that pointer.
    ASSERT_GE(w.COrpo->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.COrpo->topLevelItem(i)->text(6), QString()) << i;
        EXPECT_FALSE(w.COrpo->topLevelItem(i)->text(5).isEmpty()) << i;
    }
    // A1 sums 2 x 12,20 and 1 x 12,20. The amount is open to this user; just the margin beside it
    // is held back.
    EXPECT_EQ(w.COrpo->topLevelItem(0)->text(5), QStringLiteral("36,60"));
    // A supervisor has the article's margin there.
    FiltriVendite f = filtri(true);
    EXPECT_EQ(rapportoVendite(*db, f).righe[0].celle[5], QStringLiteral("15,00"));
}

TEST_F(VenditePeriodo, ANoteRowTakenInPartCountsItsGoodsOnce) {
    // Delivery note 7 had 2 at 24,40; an invoice (operation 40) took 1 of them row by row: the
    // note's row is left with 1, the row written into the invoice stands for nothing (the note
    // moved the goods), and the report counts the 2 copies once, with the note.
    db->execute(QStringLiteral("UPDATE vlm_01cb SET QUA = 1 WHERE OPERAZIONE = 30"));
    // Links row 1 of operation 40 to row 1 of note 30, with the quantity taken. The report adds
    // this 1 to the 1 left on the note and shows 2 at 24,40, with 2 x 15,00 = 30,00 of profit.
    db->execute(QStringLiteral("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, QUA, "
                               "INTERA, SCRITTA, CODICE) VALUES (40, 'VF', 1, 'VLM_01TB', 30, 1, 'DDTVEN', 1, 0, 1, 'A2')"));
    vendita("vlm_01t", "vlm_01c", 40, "A2", 1, "2026-03-10", "2026-03-10", "17", "", 24.4);
    FiltriVendite f = filtri(false);
    const QStringList r = righe(rapportoVendite(*db, f));
    EXPECT_TRUE(r.contains(QStringLiteral("a2|Riga|10/03/2026|30|2|24,40|30,00|3"))) << r.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("*|Vendite con DDT|||2|48,80")));
    // 3 invoiced, 2 on the note and 1 at the counter. If the row of operation 40 were counted as
    // well, the copies would be 7 and the amount 122,00.
    EXPECT_TRUE(r.contains(QStringLiteral("*|Totali|||6|97,60")));
}

// 55 copies invoiced for 457,32 and 2 of them returned with a credit note for 40,32: the
// analysis of the sales counts the 55 sold, the return stands in its own lines, in both listings.
TEST_F(VenditePeriodo, AReturnWithACreditNoteIsNoSale) {
    const QDate giorno(2026, 3, 12);
    struct Riga {
        qint64 operazione;
        const char *tipo, *fat, *codice;
        double qua, prezzo;
    };
    for (const Riga& r : {Riga{50, "VF", "40", "A1", 51, 8}, Riga{50, "VF", "40", "A2", 4, 12.33},
                          Riga{51, "NC", "3", "A1", 2, 20.16}}) {
        // Operation 50 comes round twice, once for each of its rows. OR IGNORE lets the second
        // pass go on when the header is already there.
        db->execute(QStringLiteral("INSERT OR IGNORE INTO vlm_01t (OPERAZIONE, TIPO, DATA, FAT, BOLLA) VALUES (?, ?, ?, ?, '')"),
                    {r.operazione, QLatin1String(r.tipo), giorno, QLatin1String(r.fat)});
        // The subquery numbers the rows within their operation: no row yet gives 1, so the A2 row
        // of operation 50 gets 2.
        db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, DATAOP, "
                                   "MAGA) VALUES (?, ?, (SELECT COUNT(*) + 1 FROM vlm_01c WHERE OPERAZIONE = ?), ?, 'Riga', "
                                   "'VE', ?, ?, ?, 'DP')"),
                    {r.operazione, QLatin1String(r.tipo), r.operazione, QLatin1String(r.codice), r.qua, r.prezzo, giorno});
    }
    for (const bool sintetica : {false, true}) {
        SCOPED_TRACE(sintetica ? "sintetica" : "dettagliata");
        FiltriVendite f = filtri(sintetica);
        f.articoli.dal = f.articoli.al = giorno;
        const RapportoVendite r = rapportoVendite(*db, f);
        QStringList l = righe(r);
        // Drops the article lines, which differ between the two listings, and keeps the part that
        // starts with an asterisk, which must be the same in both.
        while (!l.isEmpty() && !l.first().startsWith(QLatin1Char('*')))
            l.removeFirst();
        // Cuts the list at the cash line, as nothing was collected on the 12th. When no such line
        // is found indexOf gives -1, and mid then keeps the list to its end, so the comparison
        // covers the whole of it.
        l = l.mid(0, l.indexOf(QStringLiteral("*|per cassa||||0,00")));
        // Taxable amounts at 22%: 408 / 1,22 + 49,32 / 1,22 = 374,85; 40,32 / 1,22 = 33,05.
        EXPECT_EQ(l, (QStringList{"*|Imponibile vendite| | | |374,85", "*|Imponibile resi| | | |33,05",
                                  "*|Venduto cli.(ivato)| | | |457,32", "*|Reso da cliente| | | |40,32", "*",
                                  "*|Analisi delle vendite", "*|Vendite con fattura|||55|457,32",
                                  "*||||-----------|-----------", "*|Totali|||55|457,32"}))
            << l.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.analisi.qTotale, vb::Currency::fromInt(55));
    }
}

// 3 copies of A1 invoiced at 12,20 (10,00 taxable, bought at 5,00) and 1 returned with a credit
// note: the return's line takes back its copy, its amount and its 5,00 of profit, so the
// article stands for the 2 copies kept and their 10,00 of profit; the analysis counts the 3 sold.
TEST_F(VenditePeriodo, AReturnTakesItsCopiesAndProfitBackFromItsArticle) {
    const QDate giorno(2026, 3, 12);
    // As in SetUp, the first entry sets the types, so its quantity is written 3.0 to make the
    // column a double.
    for (auto [operazione, tipo, fat, qua] : {std::tuple{60, "VF", "41", 3.0}, {61, "NC", "4", 1.0}}) {
        db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, DATA, FAT, BOLLA) VALUES (?, ?, ?, ?, '')"),
                    {operazione, QLatin1String(tipo), giorno, QLatin1String(fat)});
        db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, DATAOP, "
                                   "MAGA) VALUES (?, ?, 1, 'A1', 'Riga', 'VE', ?, 12.2, ?, 'DP')"),
                    {operazione, QLatin1String(tipo), qua, giorno});
    }
    // The detailed listing shows the return as a row of its own, with quantity and profit negative
    // and the price positive. The synthetic one nets it: 3 - 1 = 2 copies, 36,60 - 12,20 = 24,40
    // and 15,00 - 5,00 = 10,00.
    const struct Caso {
        bool sintetica;
        QStringList articolo;
    } casi[] = {
        {false, {"a1|Riga|12/03/2026|60|3|12,20|15,00|7", "a1|Riga|12/03/2026|61|-1|12,20|-5,00|7"}},
        {true, {"a1|Riga|12/03/2026|  |2,00|24,40|10,00|7"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sintetica ? "sintetica" : "dettagliata");
        FiltriVendite f = filtri(c.sintetica);
        f.articoli.dal = f.articoli.al = giorno;
        const RapportoVendite r = rapportoVendite(*db, f);
        const QStringList l = righe(r);
        EXPECT_EQ(l.mid(0, int(c.articolo.size())), c.articolo) << l.join(QLatin1Char('\n')).toStdString();
        // Taxable sales and returns stand apart and are not netted: 3 x 10,00 sold and 1 x 10,00
        // returned, while the article's line above already has the return taken off.
        EXPECT_TRUE(l.contains(QStringLiteral("*|Imponibile vendite| | | |30,00")));
        EXPECT_TRUE(l.contains(QStringLiteral("*|Imponibile resi| | | |10,00")));
        EXPECT_EQ(r.analisi.qTotale, vb::Currency::fromInt(3));
        EXPECT_EQ(r.analisi.iTotale, vb::Currency::parse(QStringLiteral("36,60")));
    }
}

// A supplier paid from the till takes money out of the cash account, but it is no collection:
// the report's cash collections stay what customers paid.
TEST_F(VenditePeriodo, ASupplierPaidFromTheTillIsNoCollection) {
    // Both rows belong to operation 900: the supplier's side in D and the till's side in A. Taken
    // as a collection, the second would bring the 80 of cash down to 30. The 20 that SetUp takes
    // off the same account is in an operation with no supplier row.
    for (auto [tclifor, conto, sezione] : {std::tuple{"F", "FORN1", "D"}, {"O", "0101", "A"}})
        db->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, DATAINS) "
                                   "VALUES (900, ?, ?, ?, ?, 50, '2026-03-10')"),
                    {QLatin1String(tclifor) == QLatin1String("F") ? 1 : 2, QLatin1String(tclifor), QLatin1String(conto),
                     QLatin1String(sezione)});
    EXPECT_EQ(TOTALIZZAincassi(*db, QStringLiteral("0101"), QDate(2026, 3, 1), QDate(2026, 3, 31)), vb::Currency::fromInt(80));
    FiltriVendite f = filtri(false);
    const QStringList r = righe(rapportoVendite(*db, f));
    EXPECT_TRUE(r.contains(QStringLiteral("*|per cassa||||80,00"))) << r.join(QLatin1Char('\n')).toStdString();
}

TEST_F(VenditePeriodo, NothingSoldCollectionsStillListed) {
    FiltriVendite f = filtri(false);
    // No article has this code, so no sale row is read. The collections are totalled from an
    // account and two dates, with no article filter among the arguments.
    f.articoli.codice = QStringLiteral("NESSUNO");
    EXPECT_EQ(rapportoVendite(*db, f).letti, 0);
    // From February the 999 comes in: 100 - 20 + 999 = 1079. With no account given the total is
    // zero, not the sum of all accounts.
    EXPECT_EQ(TOTALIZZAincassi(*db, QStringLiteral("0101"), QDate(2026, 2, 1), QDate(2026, 3, 31)), vb::Currency::fromInt(1079));
    EXPECT_EQ(TOTALIZZAincassi(*db, QString(), QDate(2026, 2, 1), QDate(2026, 3, 31)), vb::Currency());
}

TEST_F(VenditePeriodo, ArticleFiltersAndOrder) {
    db->execute(QStringLiteral("UPDATE vlm_art SET CODICEPRO = 'ED2' WHERE CODICE = 'A2'"));
    // Gives code/operation for the article lines, leaving out those of totals and analysis. It
    // takes the filters by reference so that the caller sees what the report writes into them.
    auto codici = [&](FiltriVendite& f) {
        QStringList out;
        // The loop runs over a member of a temporary report. Bound directly like this, the whole
        // report lives until the loop ends; reached through a function returning a reference it
        // might not.
        for (const LineaLista& r : rapportoVendite(*db, f).righe)
            if (r.testo != QLatin1String("*"))
                out << r.testo + QLatin1Char('/') + r.celle[2];
        return out;
    };
    FiltriVendite f = filtri(false);
    f.articoli.produttore = QStringLiteral("ED2");
    EXPECT_EQ(codici(f), (QStringList{"a2/22", "a2/30"}));
    f = filtri(false);
    // Matches the start of the article's name, Botanica, whatever the letter case; it can't be the
    // row's text, which is Riga for both articles.
    f.descrizione = QStringLiteral("bot");
    EXPECT_EQ(codici(f), (QStringList{"a2/22", "a2/30"}));
    // With just the lower description given, the report fills in the upper one with the same text,
    // in the caller's own filters.
    EXPECT_EQ(f.descrizione2, QStringLiteral("bot"));
    // By producer: the article without one first.
    f = filtri(false);
    f.articoli.ordinamento = QStringLiteral("PR");
    db->execute(QStringLiteral("UPDATE vlm_art SET CODICEPRO = 'ZZ' WHERE CODICE = 'A1'"));
    // ED2 comes before ZZ, so A2 leads A1 among the sales. The delivery note's row still comes
    // last: the order holds within each table's pass, not across the two.
    EXPECT_EQ(codici(f), (QStringList{"a2/22", "a1/20", "a1/*21", "a2/30"}));
}

TEST_F(VenditePeriodo, ALongRunTellsItsProgressAndStopsWhenAsked) {
    // Adds 2500 rows in one statement, operations 5001 to 7500. They have no header, and the
    // report counts them all the same.
    db->execute(QStringLiteral("WITH RECURSIVE a(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM a WHERE n < 2500) "
                               "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, DATAOP, "
                               "MAGA) SELECT 5000 + n, 'VF', 1, 'A1', 'Riga', 'VE', 1, 12.2, '2026-03-10', 'DP' FROM a"));
    QList<int> visti;
    // The report calls this with the rows read so far, every 1000 of them. Returning false stops
    // it: 1000 goes on, 2000 does not.
    auto ferma = [&](int letti) {
        visti << letti;
        return letti < 2000;
    };
    FiltriVendite f = filtri(false);
    const RapportoVendite r = rapportoVendite(*db, f, ferma);
    EXPECT_TRUE(r.interrotto);
    // A run that was stopped hands back no lines at all, so a partial listing can't be taken for a
    // whole one; interrotto tells it from a period without sales.
    EXPECT_TRUE(r.righe.empty());
    EXPECT_EQ(visti, (QList<int>{1000, 2000}));
    bool interrotto = false;
    visti.clear();
    // schedaArticoli takes the same kind of callback, but returns just its list, so it reports the
    // stop through the pointer in its last argument.
    EXPECT_TRUE(schedaArticoli(*db, f.articoli, nullptr, ferma, &interrotto).empty());
    EXPECT_TRUE(interrotto);
    // Let go on, the whole run.
    const RapportoVendite tutto = rapportoVendite(*db, f, [](int) { return true; });
    EXPECT_FALSE(tutto.interrotto);
    // The 2500 rows added here and the 4 of SetUp.
    EXPECT_EQ(tutto.letti, 2504);
}

// Every line of the report, on an archive of many kinds of sale rows (discounts, VAT codes,
// variants, house codes, codes in other letter case, rows without their article, other dates,
// both tables), in both listings and several orders and settings, is what it was before the
// report was made faster: kept in dati/vendite_periodo.txt (VELMO_REGISTRA=1 writes it anew).
TEST_F(VenditePeriodo, EveryLineAsItWasOnAVariedArchive) {
    // A fixed seed gives the same archive on every run, which the stored text depends on. Each
    // call of caso moves the sequence on, so adding, removing or reordering a call changes all the
    // data drawn after it.
    quint32 seme = 12345;
    auto caso = [&](quint32 n) {
        // The arithmetic is unsigned and wraps at 32 bits by definition. The result is taken from
        // the upper half, since the low bits of such a generator repeat after a short cycle.
        seme = seme * 1103515245u + 12345u;
        return (seme >> 16) % n;
    };
    // The hundreds of inserts go into one transaction instead of one each; it is committed before
    // the first report runs.
    db::Transaction t(*db);
    for (int i = 1; i <= 30; ++i) {
        const QString codice = QStringLiteral("V%1").arg(i, 2, 10, QLatin1Char('0'));
        // Names run against the codes and repeat after twenty: V01 and V21 are both Voce Y, which
        // gives the order by name some ties. Stock goes from -1 to 3, so zero and negative figures
        // occur. The qPrintable pointers are good until the end of this statement, so articolo has
        // to copy any text it keeps.
        articolo({qPrintable(codice), qPrintable(QStringLiteral("Voce %1").arg(char('Z' - i % 20))), double(i % 5 - 1),
                  3.5 + i % 4, i % 7 == 0 ? "E" : (i % 11 == 0 ? "A" : "D"), false, "", i % 3 ? "ED1" : "ED2"});
        if (i % 4 == 0)
            db->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = ? WHERE CODICE = ?"), {i % 8 ? QStringLiteral("4") : QString(), codice});
        // The same articles that got E or A above: 7, 14, 21, 28, 11 and 22. Each has a last price
        // of its own here, such as 9.25 for V07, with NUMPER 01 for the odd ones.
        if (i % 7 == 0 || i % 11 == 0)
            db->execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, ULTIMOPREZZO) VALUES (?, 'DP', ?, ?)"),
                        {codice, i % 2 ? QStringLiteral("01") : QString(), 2.25 + i});
    }
    qint64 ope = 1000;
    for (int n = 0; n < 400; ++n) {
        const bool bolle = caso(5) == 0;
        const char* testata = bolle ? "vlm_01tb" : "vlm_01t";
        const char* corpo = bolle ? "vlm_01cb" : "vlm_01c";
        ++ope;
        // Headers fall from 1 to 20 March, beyond both ends of the period asked for below. About
        // one operation in six draws a row date 0 to 2 days later, so some rows are in the period
        // while their header is not.
        const QDate data = QDate(2026, 3, 1).addDays(int(caso(20)));
        const QDate dataop = caso(6) == 0 ? data.addDays(int(caso(3))) : data;
        const int f = int(caso(4));
        // f gives an invoice number at 0, a delivery note number at 1 and neither at 2 or 3. The
        // draws in the braces run from left to right, as the language guarantees for a braced
        // list; as plain function arguments their order would be open and the archive could differ
        // between compilers.
        db->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, DATA, FAT, BOLLA, SCODE, CLIFOR, TCLIFOR, NOME) "
                                   "VALUES (?, 'VF', ?, ?, ?, ?, ?, 'C', ?)")
                        .arg(QLatin1String(testata)),
                    {ope, data, f == 0 ? QString::number(ope) : QString(), f == 1 ? QString::number(ope) : QString(),
                     caso(9) == 0 ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("C%1").arg(caso(4)),
                     QStringLiteral("Cliente %1").arg(caso(4))});
        const int righe = 1 + int(caso(4));
        for (int r = 1; r <= righe; ++r) {
            // 31 and 32 make codes with no article behind them. The second draw, for the
            // lower-case V05, happens just when a is 5, so it too is part of the sequence.
            const quint32 a = 1 + caso(32);
            QString codice = a > 30 ? QStringLiteral("NOART%1").arg(a) : QStringLiteral("V%1").arg(a, 2, 10, QLatin1Char('0'));
            if (a == 5 && caso(2) == 0)
                codice = codice.toLower();
            // One row in ten is a -1; of the others one in five is 1.5 and the rest are 1, 2 or 3.
            const double qua = caso(10) == 0 ? -1 : (caso(5) == 0 ? 1.5 : double(1 + caso(3)));
            db->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, SCO1, "
                                       "SCO2, SCO3, SCO4, VARIAZ, NUMPER, DATAOP, MAGA) "
                                       "VALUES (?, 'VF', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(QLatin1String(corpo)),
                        {ope, r, codice, QStringLiteral("Riga %1").arg(a), caso(15) == 0 ? QStringLiteral("VP") : QStringLiteral("VE"),
                         qua, 9.99 + double(caso(400)) / 7.0, caso(3) == 0 ? 10.0 : 0.0, caso(6) == 0 ? 5.5 : 0.0,
                         caso(20) == 0 ? 2.0 : 0.0, caso(30) == 0 ? 1.0 : 0.0, caso(8) == 0 ? 0.37 : 0.0,
                         caso(4) == 0 ? QStringLiteral("01") : QString(), dataop,
                         caso(5) == 0 ? QStringLiteral("M2") : QStringLiteral("DP")});
        }
    }
    t.commit();
    // Lower-case codes were drawn for V05 alone, which belongs to ED1. The articles of ED2 are
    // those with a number divisible by 3, so their codes come in one letter case.
    struct Caso {
        bool sintetica, senzaUtile, supervisore;
        const char* ordinamento;
        const char* codiceStampa;
        const char* ivaCompresa;
        const char* deposito;
        const char* produttore = ""; // a producer whose articles have every code in one way
    };
    const Caso casi[] = {{false, false, true, "", "", "S", ""},    {true, false, true, "", "", "S", ""},
                         {true, false, false, "", "C", "S", ""},  {false, true, false, "PR", "C", "N", ""},
                         {true, true, true, "PR", "", "N", ""},   {true, false, true, "CD", "", "S", "DP"},
                         {false, false, true, "DM", "", "S", ""}, {true, false, true, "DM", "", "N", ""},
                         {true, false, true, "CC", "C", "S", "M2"}, {true, false, true, "", "", "S", "", "ED2"},
                         {true, true, false, "CD", "C", "N", "", "ED2"}, {true, false, true, "PR", "", "S", "M2", "ED2"},
                         {false, false, true, "", "", "S", "", "ED2"}};
    QString tutto;
    for (const Caso& c : casi) {
        // Both settings are written on every pass, before the report is built, so no case inherits
        // them from the one before.
        ctx().TIPOcodicestampa = QLatin1String(c.codiceStampa);
        ctx().PREZZIivacompresa = QLatin1String(c.ivaCompresa);
        FiltriVendite f;
        // The sales and collections of SetUp on 10 March fall in this period too, so a change to
        // them changes the stored text as well.
        f.articoli.dal = QDate(2026, 3, 4);
        f.articoli.al = QDate(2026, 3, 16);
        f.articoli.ordinamento = QLatin1String(c.ordinamento);
        f.articoli.deposito = QLatin1String(c.deposito);
        f.articoli.produttore = QLatin1String(c.produttore);
        f.sintetica = c.sintetica;
        f.senzaUtile = c.senzaUtile;
        f.supervisore = c.supervisore;
        const RapportoVendite r = rapportoVendite(*db, f);
        // A heading for each case, so that a difference in the text can be traced to its settings.
        // Each arg fills the lowest number still open, so the calls must keep the order of the
        // placeholders.
        tutto += QStringLiteral("## %1 %2 %3 '%4' '%5' %6 '%7' '%8': %9 letti\n")
                     .arg(c.sintetica)
                     .arg(c.senzaUtile)
                     .arg(c.supervisore)
                     .arg(QLatin1String(c.ordinamento), QLatin1String(c.codiceStampa), QLatin1String(c.ivaCompresa),
                          QLatin1String(c.deposito), QLatin1String(c.produttore))
                     .arg(r.letti);
        // Takes each line whole, with its tag and all cells and nothing stripped, so it notices
        // more than righe() would.
        for (const LineaLista& x : r.righe)
            tutto += x.testo + QLatin1Char('|') + x.tag + QLatin1Char('|') + x.celle.join(QLatin1Char('|')) + QLatin1Char('\n');
    }
    velmo::testing::confrontaConRiferimento(QStringLiteral(VELMO_REPORTS_DATI "/vendite_periodo.txt"), tutto, 500);
}

TEST_F(VenditePeriodo, WindowAndPrint) {
    frmSTArapven& f = starapven();
    f.Show();
    EXPECT_EQ(f.txtdat1->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(f.txtdat2->text(), QStringLiteral("10/03/2026"));
    QTest::keyClick(f.txtdat1, Qt::Key_F5);
    ASSERT_TRUE(f.ELENCOattivo);
    EXPECT_EQ(f.COrpo->headerItem()->text(5), QStringLiteral("Prezzo Ivato"));
    f.keyBar()->button(9)->click();
    ASSERT_EQ(jobs.size(), 1u);
    const QStringList testi = printing::test::texts(jobs[0].pages[0]);
    for (const char* t : {"Stampa rapporto periodico", "Dal 10/03/2026 al 10/03/2026", "Pre ivato", "Utile Imp."})
        EXPECT_TRUE(testi.contains(QLatin1String(t))) << t;
    std::map<int, QStringList> perY;
    // y 2000 is the height of the first row on the page, here operation 20. Each text is kept with
    // its x, so the test holds the columns' places as well as their contents. The print has the
    // code as A1 where the list shows a1, a two-digit year, and the last two figures padded on the
    // left.
    for (const auto& it : jobs[0].pages[0].items)
        if (it.kind == print::ItemKind::Text && it.y == 2000)
            perY[it.y] << QString::number(it.x) + QLatin1Char(':') + it.text;
    EXPECT_EQ(perY[2000], (QStringList{"100:A1", "1750:Riga", "5050:10/03/26", "6100:20", "6650:2", "7700:12,20",
                                       "8300:     10,00", "9500:           7"}));
    // Leaves the list, so that the dates can be set and a new run started.
    QTest::keyClick(f.COrpo, Qt::Key_Escape);
    f.txtdat1->setText(QStringLiteral("01/01/2020"));
    f.txtdat2->clear();
    // The answer is prepared before the click, because the message box comes up while the click is
    // being handled.
    dlg->expectMsgBox(QStringLiteral("Nessuna selezione."), dialogs::vbOK);
    f.keyBar()->button(5)->click();
    // An empty end date is filled with the start date, so the run covers one day. Nothing was sold
    // on it, and the window stays out of list mode.
    EXPECT_EQ(f.txtdat2->text(), QStringLiteral("01/01/2020"));
    EXPECT_FALSE(f.ELENCOattivo);
}

// Quantities and stock stand in the company's quantity format, in the lines of both listings
// and in the analysis: A1 sold 2 and 1 copies, five copies in all, seven in stock. An article's
// quantity in the synthetic listing keeps at least two decimals.
TEST_F(VenditePeriodo, QuantitiesAndStockInTheCompanysQuantityFormat) {
    struct Caso {
        const char* formato;
        const char *due, *uno, *totale, *giacenza, *articolo;
    } casi[] = {
        {"0", "2", "1", "5", "7", "3,00"},
        {"0.00", "2,00", "1,00", "5,00", "7,00", "3,00"},
        {"0.0000", "2,0000", "1,0000", "5,0000", "7,0000", "3,0000"},
    };
    // One window serves all six runs. The quantity format is changed while it is open, so the test
    // also shows that each run reads the setting anew.
    frmSTArapven& f = starapven();
    f.Show();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.formato);
        ctx().FORMATOquantita = QLatin1String(c.formato);
        for (bool sintetica : {false, true}) {
            SCOPED_TRACE(sintetica ? "synthetic" : "detailed");
            f.chkstasint->setChecked(sintetica);
            QTest::keyClick(f.txtdat1, Qt::Key_F5);
            ASSERT_TRUE(f.ELENCOattivo);
            // Column 4 the quantity, column 7 the stock.
            QStringList a1, totali;
            // value() gives an empty string for a cell a line does not have, so short lines pass
            // through here without an index error.
            for (const LineaLista& l : righeLista(*f.COrpo)) {
                if (l.testo == QLatin1String("a1"))
                    a1 << l.celle.value(3) + QLatin1Char('|') + l.celle.value(6);
                else if (l.celle.value(0) == QLatin1String("Totali"))
                    totali << l.celle.value(3);
            }
            const QString giacenza = QLatin1String(c.giacenza);
            if (sintetica)
                EXPECT_EQ(a1, QStringList{QLatin1String(c.articolo) + QLatin1Char('|') + giacenza});
            else
                EXPECT_EQ(a1, (QStringList{QLatin1String(c.due) + QLatin1Char('|') + giacenza,
                                           QLatin1String(c.uno) + QLatin1Char('|') + giacenza}));
            EXPECT_EQ(totali, QStringList{QLatin1String(c.totale)});
            // The print holds the list's figures.
            if (!sintetica && QLatin1String(c.formato) == QLatin1String("0.00")) {
                // Cleared so that the single job expected below is the one this click prints.
                jobs.clear();
                f.keyBar()->button(9)->click();
                ASSERT_EQ(jobs.size(), 1u);
                // The two rows of A1, the total of the analysis and the stock of A1, in the same
                // form as in the list.
                pdf(jobs[0].pages, QStringLiteral("rapporto_periodico_quantita"),
                    {QStringLiteral("2,00"), QStringLiteral("1,00"), QStringLiteral("5,00"), QStringLiteral("7,00")});
            }
            // Goes back to the filters before the next run, which sets the check box and presses
            // F5 again.
            QTest::keyClick(f.COrpo, Qt::Key_Escape);
            ASSERT_FALSE(f.ELENCOattivo);
        }
    }
}

} // namespace
} // namespace velmo::reports
