// The article report list in its three modes, its sorting and its three prints.
#include "archivio_report.h"

#include "platform/forms.h"
#include "reports/frmStasottosco.h"
#include "reports/reports.h"
#include "util/commands.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace velmo::reports {
namespace {

// Owns the recordset that the list window reads through a pointer. The window does not keep it
// alive, so the fixture has to see that it outlives every window using it.
class ListaArticoli : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
    }
    // Windows go first because they still point at selezione; the recordset goes next, while the
    // database it was opened on is still there; the base is taken down last.
    void TearDown() override {
        forms::destroyInstances();
        selezione.reset();
        ArchivioReport::TearDown();
    }
    // The selection as the article-report filter opens it: one record per article and store.
    frmStasottosco& apre(const char* modo, OpzioniArticoli o = {}, const QString& dove = {}) {
        // Replacing the recordset destroys the previous one, so a window opened earlier must be
        // unloaded before another call. The inner join leaves out articles without a store row and
        // repeats those with several. Text passed in dove is placed between the join and ORDER BY,
        // so it needs its own leading space and WHERE.
        selezione.emplace(db->openRecordset(
            QStringLiteral("SELECT vlm_art.CODICE, vlm_art.CODICECASA, vlm_art.DESCRIZ, vlm_art.VOLUME, vlm_art.UM, "
                           "vlm_art.GIACENZA, vlm_01s.SCORTA, vlm_01s.DTULVEN, vlm_01s.ULTIMOPREZZO, vlm_art.PREZZOA, "
                           "vlm_art.CODICEPRO, vlm_art.CODICEFO, vlm_art.PREZZO, vlm_art.PREZZO2, vlm_art.PREZZO3, "
                           "vlm_art.PREZZO4, vlm_art.PREZZO5, vlm_art.DESCRIZ1, vlm_art.DESCRIZ2, vlm_art.DESCRIZ3 "
                           "FROM vlm_01s INNER JOIN vlm_art ON vlm_01s.CODICE = vlm_art.CODICE") +
            dove + QStringLiteral(" ORDER BY vlm_art.DESCRIZ, vlm_01s.MAGA")));
        // The window receives a selection standing on its last record, yet the lists expected
        // below begin from the first one.
        selezione->MoveLast();
        frmStasottosco& f = stasottosco();
        // Mode, selection and options must all be in place before Show, which fills the list from
        // them.
        f.COSA_RICHIAMO = QLatin1String(modo);
        f.RS_FILTRO = &*selezione;
        f.OPZIONI = o;
        f.Show();
        return f;
    }
    static QStringList intestazioni(const frmStasottosco& f) {
        QStringList out;
        for (int c = 0; c < f.LIsta->columnCount(); ++c)
            out << f.LIsta->headerItem()->text(c);
        return out;
    }
    // Each row becomes "text[tag] cells", the cells joined by bars. Two bars in a row mean an
    // empty cell, so missing values are compared as well.
    static QStringList righe(const frmStasottosco& f) {
        QStringList out;
        for (const LineaLista& r : righeLista(*f.LIsta))
            out << r.testo + QLatin1Char('[') + r.tag + QStringLiteral("] ") + r.celle.join(QLatin1Char('|'));
        return out;
    }
    // The texts printed on a page from Y 2000 down, line by line, each as "X:text".
    static QStringList stampate(const print::Page& p, bool conX = false) {
        // The map puts the lines in order of Y, but texts on the same line stay in the order they
        // were printed. Starting from 2000 leaves the page heading out.
        std::map<int, QStringList> perY;
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.y >= 2000)
                perY[it.y] << (conX ? QString::number(it.x) + QLatin1Char(':') : QString()) + it.text;
        QStringList out;
        for (const auto& [y, t] : perY)
            out << t.join(QLatin1Char('|'));
        return out;
    }
    // The assignments go into the statement as they are, so strings in campi carry their own
    // quotes; the code is bound and matched exactly.
    void arricchisce(const char* codice, const char* campi) {
        db->execute(QStringLiteral("UPDATE vlm_art SET %1 WHERE CODICE = ?").arg(QLatin1String(campi)), {QLatin1String(codice)});
    }
    std::optional<db::Recordset> selezione;
};

// The mode is given in lower case here and in capitals in the next test; both open the
// below-minimum list.
TEST_F(ListaArticoli, BelowMinimumInTwoStoresAndItsPrint) {
    articolo({"Stor2", "STORIA", 3, 7.5});
    arricchisce("Stor2", "VOLUME = '2'");
    // The two stores hold 1 and 2 with minimums 5 and 4. The list shows 3 on both rows, since the
    // quantity is read from the article and only the minimum from the store.
    deposito("Stor2", "DP", 1, 0, 5);
    deposito("Stor2", "M2", 2, 0, 4);
    articolo({"GEO", "GEOGRAFIA", -2, 0});
    // A volume longer than three letters is cut, so "Primo" is shown as "/Pri"; a NULL unit gives
    // an empty cell.
    arricchisce("GEO", "VOLUME = 'Primo', UM = NULL");
    deposito("GEO", "DP", -2, 0, 1);
    frmStasottosco& f = apre("sc");
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Lista articoli sottoscorta"));
    EXPECT_EQ(intestazioni(f), (QStringList{"Codice", "Codicecasa", "Descrizione", "Um", "Giacenza", "Scorta  ", "Prezzo A."}));
    // The first column is in lower case while the tag keeps the code as it was written; the print
    // below shows Stor2 and GEO, as in the tag. The store DP comes before M2 because the query
    // orders equal descriptions by store.
    EXPECT_EQ(righe(f), (QStringList{"geo[GEO] C-GEO|GEOGRAFIA /Pri||-2|1|0,00", "stor2[Stor2] C-Stor2|STORIA /2|PZ|3|5|7,50",
                                     "stor2[Stor2] C-Stor2|STORIA /2|PZ|3|4|7,50"}));

    // Sorted by the description, descending on the first click: the print follows the list.
    f.LIsta->header()->sectionClicked(2);
    EXPECT_EQ(f.ORDINEinverso, 1);
    f.STAMPAlista(QStringLiteral("S"));
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    // Numbers are filled with spaces on the left, quantities to 8 characters and prices to 10. The
    // two STORIA rows keep their order, 5 before 4, even in the descending sort, and the missing
    // unit is still printed as an empty text at its X.
    EXPECT_EQ(stampate(jobs[0].pages[0], true),
              (QStringList{"100:Stor2|1500:C-Stor2|3200:STORIA /2|7600:PZ|8000:       3|8800:       5|9920:      7,50",
                           "100:Stor2|1500:C-Stor2|3200:STORIA /2|7600:PZ|8000:       3|8800:       4|9920:      7,50",
                           "100:GEO|1500:C-GEO|3200:GEOGRAFIA /Pri|7600:|8000:      -2|8800:       1|9920:      0,00"}));
    const QStringList testi = printing::test::texts(jobs[0].pages[0]);
    for (const char* t : {"Stampa articoli sottoscorta", "Data di stampa 15/12/2026", "Pagina 1", "Libreria Norvane srl",
                          "Giac.", "Scorta", "Prezzo A"})
        EXPECT_TRUE(testi.contains(QLatin1String(t))) << t;
    // A second click reverses the direction.
    f.LIsta->header()->sectionClicked(0);
    // The direction belongs to the window and not to the column: this click is the first on column
    // 0, yet it sorts ascending because the previous click on column 2 was descending.
    EXPECT_EQ(f.ORDINEinverso, 0);
    EXPECT_EQ(f.LIsta->topLevelItem(0)->text(0), QStringLiteral("geo"));
}

TEST_F(ListaArticoli, SixtyEightRowsOnTheFirstPageSixtySevenOnTheNext) {
    for (int i = 1; i <= 69; ++i) {
        // Articolo holds bare pointers, so the bytes need a name that lasts through both calls
        // below. Zero filling makes codes of equal length, A001 to A069.
        const QByteArray c = QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
        articolo({c.constData(), "Libro", 1, 2});
        deposito(c.constData(), "DP", 1, 0, 5);
    }
    frmStasottosco& f = apre("SC");
    f.STAMPAlista(QStringLiteral("S"));
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    // Sixty-nine rows are one more than the first page holds, so exactly one must pass to the
    // second.
    EXPECT_EQ(stampate(jobs[0].pages[0]).size(), 68);
    EXPECT_EQ(stampate(jobs[0].pages[1]).size(), 1);
    EXPECT_TRUE(printing::test::texts(jobs[0].pages[1]).contains(QStringLiteral("Pagina 2")));
    // Rows of every page in the same type.
    for (const auto& p : jobs[0].pages)
        for (const auto& it : p.items)
            if (it.kind == print::ItemKind::Text && it.y >= 2000)
                EXPECT_EQ(it.font().size, 10);
}

TEST_F(ListaArticoli, ArticleListWithPriceOrLastSale) {
    // The supplier code comes before the producer code in Articolo, while the list shows them the
    // other way round: ED1, then FO1.
    articolo({"ART", "ATLANTE", 1, 1, "D", false, "FO1", "ED1", 18.5});
    deposito("ART", "DP", 1);
    // There is no WHERE, so the date goes to every store row present. NUOVO is added afterwards
    // and for that reason has no last sale.
    db->execute(QStringLiteral("UPDATE vlm_01s SET DTULVEN = '2026-11-03'"));
    articolo({"NUOVO", "BOTANICA", 1, 1, "D", false, "", "ED2", 9});
    deposito("NUOVO", "DP", 1);
    struct Caso {
        const char* data;
        const char* titolo;
        QStringList righe;
    } casi[] = {
        {"", "Prezzo", {"art[ART] C-ART|ATLANTE|PZ|ED1|FO1|18,50", "nuovo[NUOVO] C-NUOVO|BOTANICA|PZ|ED2||9,00"}},
        {"31/12/1999", "Prezzo", {"art[ART] C-ART|ATLANTE|PZ|ED1|FO1|18,50", "nuovo[NUOVO] C-NUOVO|BOTANICA|PZ|ED2||9,00"}},
        {"  /  /    ", "Prezzo", {"art[ART] C-ART|ATLANTE|PZ|ED1|FO1|18,50", "nuovo[NUOVO] C-NUOVO|BOTANICA|PZ|ED2||9,00"}},
        {"01/01/2026", "Ult.Vend", {"art[ART] C-ART|ATLANTE|PZ|ED1|FO1|03/11/2026", "nuovo[NUOVO] C-NUOVO|BOTANICA|PZ|ED2||"}},
    };
    // An empty date, the blank input mask and 31/12/1999 all leave the price in the last column;
    // 01/01/2026 turns it into the last sale. NUOVO then stays in the list with an empty cell
    // instead of being dropped.
    for (const Caso& c : casi) {
        OpzioniArticoli o;
        o.dataVendita = QLatin1String(c.data);
        frmStasottosco& f = apre("AA", o);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Lista articoli"));
        EXPECT_EQ(intestazioni(f).last(), QLatin1String(c.titolo)) << c.data;
        EXPECT_EQ(righe(f), c.righe) << c.data;
        // The next apre replaces the recordset this window points at, so the window is closed
        // first.
        f.Unload();
    }
    frmStasottosco& f = apre("AA");
    f.STAMPAlista(QStringLiteral("S"));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(stampate(jobs[0].pages[0], true).first(),
              QStringLiteral("100:ART|1500:C-ART|3250:ATLANTE|8000:PZ|8400:ED1|9300:FO1|10100:   18,50"));
    EXPECT_TRUE(printing::test::texts(jobs[0].pages[0]).contains(QStringLiteral("Stampa anagrafica articoli")));
}

TEST_F(ListaArticoli, PriceListsAndAdditionalDescriptions) {
    articolo({"Lib", "ATLANTE", 1, 1, "D", false, "", "", 18.5});
    arricchisce("Lib", "PREZZO2 = 12.5, DESCRIZ2 = 'Con carte mute'");
    deposito("Lib", "DP", 1);
    // The purchase price column is expected to show this 8 and not the article's PREZZOA, which is
    // 1.
    db->execute(QStringLiteral("UPDATE vlm_01s SET ULTIMOPREZZO = 8"));
    OpzioniArticoli o;
    // The second flag brings in "Listino 2" and the sixth the purchase price; lists whose flag is
    // off get no column.
    o.listini = {false, true, false, false, false, true};
    o.piuRighe = true;
    frmStasottosco& f = apre("LI", o);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Consultazione listini"));
    EXPECT_EQ(intestazioni(f), (QStringList{"Codice", "Codicecasa", "Descrizione", "Listino 2", "Pre. Acq."}));
    // DESCRIZ2 is the one additional description filled in, so a single extra row follows, with
    // the same code and tag but no house code and no prices.
    EXPECT_EQ(righe(f), (QStringList{"Lib[Lib] C-Lib|ATLANTE|     12,50|      8,00",
                                     "Lib[Lib] |     Con carte mute     ||"}));
    f.STAMPAlista(QStringLiteral("S"));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(stampate(jobs[0].pages[0], true),
              (QStringList{"100:Lib|1500:C-Lib|3200:ATLANTE|7200:     12,50|8700:      8,00",
                           "100:Lib|1500:|3200:     Con carte mute     |7200:|8700:"}));
    const QStringList testi = printing::test::texts(jobs[0].pages[0]);
    EXPECT_TRUE(testi.contains(QStringLiteral("List. 2")));
    EXPECT_TRUE(testi.contains(QStringLiteral("Pr acq.")));
    // The shared list printer's company block: VAT number, tax code, then the telephone line;
    // six lines 250 apart would put the last across the box's foot (Y 1500), so they close up.
    QStringList ditta;
    // Holds the lower edge of the last company line, its Y plus the height of its type, to be
    // compared with the foot of the box at 1500.
    long ultima = 0;
    for (const auto& it : jobs[0].pages[0].items)
        if (it.kind == print::ItemKind::Text && it.x == 100 && it.y >= 700 && it.y < 1500) {
            ditta << it.text;
            ultima = it.y + long(print::textHeight(it.font()));
        }
    // The count is settled first because the three lines are read by index below.
    ASSERT_EQ(ditta.size(), 3) << ditta.join(u'|').toStdString();
    EXPECT_EQ(ditta[0], QStringLiteral("Partita Iva IT01234567890"));
    EXPECT_EQ(ditta[1], QStringLiteral("Codice Fiscale 01234567890"));
    EXPECT_TRUE(ditta[2].startsWith(QStringLiteral("Tel")));
    EXPECT_LE(ultima, 1500);
}

TEST_F(ListaArticoli, AnotherModeListsNothingAndPrintsNothing) {
    articolo({"ART", "ATLANTE", 1, 1});
    deposito("ART", "DP", 1);
    // An unknown mode still opens the window, but the list stays empty although the selection has
    // a record.
    frmStasottosco& f = apre("XX");
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Articolo sottoscorta"));
    EXPECT_EQ(f.LIsta->topLevelItemCount(), 0);
    dlg->expectMsgBox(QStringLiteral("FRMSTASOTTOSCO, COSA NON PREVISTO"), dialogs::vbOK);
    // The key is sent to the list, where the focus would be, so this also checks that the window
    // receives keys pressed there. F9 must answer with the message announced above and print
    // nothing.
    QTest::keyClick(f.LIsta, Qt::Key_F9);
    EXPECT_TRUE(jobs.empty());
    QTest::keyClick(f.LIsta, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

} // namespace
} // namespace velmo::reports
