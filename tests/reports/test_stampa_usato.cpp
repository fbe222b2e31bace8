// The used-book stock of a class: the summary text the bookings window builds, and its print.
#include "archivio_report.h"

#include "reports/reports.h"
#include "reports/stampe_varie.h"
#include "util/commands.h"

#include <gtest/gtest.h>

#include <map>

namespace velmo::reports {
namespace {

// The title is padded or cut to exactly 40 characters (the true argument allows the cut), so the
// figure always starts at the same column: voce(1, "A", 1) is "-_-1", two blanks, "A" with 39
// blanks, two blanks, "1". An entry carries no end mark; the caller appends "-X-" and the count
// after the last one.
QString voce(int n, const QString& titolo, int giacenza) {
    return QStringLiteral("-_-") + QString::number(n) + QStringLiteral("  ") + titolo.leftJustified(40, QLatin1Char(' '), true) +
           QStringLiteral("  ") + QString::number(giacenza);
}

// Prints a summary through the shared STAmpe call and leaves the drawn pages in jobs, where the
// tests read texts back by their X and Y. Only SummaryLines skips the print and checks the
// splitting of the summary alone.
class StampaUsato : public test::ArchivioReport {
protected:
    void SetUp() override {
        ArchivioReport::SetUp();
        registraReport();
    }
    void stampaUsato(const QString& riepilogo, const char* scuola, const char* classe, const char* sezione) {
        // The SELECT below has no filter, so the table is emptied first: the recordset then holds
        // just this call's row, also when one test prints twice.
        db->execute(QStringLiteral("DELETE FROM vlm_01t"));
        db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, SCUOLA, CLASSE, SEZIONE) VALUES (1, 'VP', ?, ?, ?)"),
                    {QLatin1String(scuola), QLatin1String(classe), QLatin1String(sezione)});
        db::Recordset rs = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01t"));
        // One recordset serves for all three the call takes. It brings school, class and section
        // for the title block, while the book lines travel apart from it, in riepilogo.
        print::STAmpe(QStringLiteral("S"), QStringLiteral("STAUSATO"), QString(), 1, QStringLiteral("VENPRE"), &rs, &rs,
                         &rs, ctx().STAMPANTEcorrente, QStringLiteral("V"), QStringLiteral("0"), QString(), false, false,
                         riepilogo, nullptr);
    }
};

// Marker, number and the blanks after it fall away, and title and figure stay as they were spaced.
// A summary with only its end mark and an empty one both give no rows; so does an entry that "-X-"
// never closes, even though the entry itself is well formed.
TEST_F(StampaUsato, SummaryLines) {
    struct Caso {
        QString riepilogo;
        QStringList righe;
    } casi[] = {
        {voce(1, QStringLiteral("Grammatica"), 3) + QStringLiteral("-X-1"),
         {QStringLiteral("Grammatica").leftJustified(40) + QStringLiteral("  3")}},
        {voce(1, QStringLiteral("A"), 1) + voce(2, QStringLiteral("B"), 2) + voce(3, QStringLiteral("C"), 3) +
             QStringLiteral("-X-3"),
         {QStringLiteral("A").leftJustified(40) + QStringLiteral("  1"), QStringLiteral("B").leftJustified(40) + QStringLiteral("  2"),
          QStringLiteral("C").leftJustified(40) + QStringLiteral("  3")}},
        {QStringLiteral("-X-0"), {}},
        {QString(), {}},
        {voce(1, QStringLiteral("Senza fine"), 1), {}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(righeUsato(c.riepilogo), c.righe) << c.riepilogo.toStdString();
}

TEST_F(StampaUsato, TitleBlockAndPages) {
    QString riepilogo;
    // Rows stand 250 apart from Y 2100, so the 56th is at 2100 + 55 * 250 = 15850 and the 57th
    // opens the second page, with four rows left for it.
    for (int i = 1; i <= 60; ++i)
        riepilogo += voce(i, QStringLiteral("Titolo %1").arg(i), i);
    riepilogo += QStringLiteral("-X-60");
    stampaUsato(riepilogo, "RMMM001", "2", "B");
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 2u); // the lines below the body box go on a second page
    const auto titolo = aX(jobs[0].pages[0], 6000);
    EXPECT_EQ(titolo.at(200), QStringLiteral("Stampa giacenze usato "));
    EXPECT_EQ(titolo.at(450), QStringLiteral("Data di stampa 15/12/2026"));
    EXPECT_EQ(titolo.at(700), QStringLiteral("Scuola RMMM001"));
    EXPECT_EQ(titolo.at(950), QStringLiteral("Classe 2   Sezione B"));
    const auto righe = aX(jobs[0].pages[0], 100);
    EXPECT_EQ(righe.at(1900), QStringLiteral("Titolo") + QString(34, QLatin1Char(' ')) + QStringLiteral("Giacenza"));
    // The blank after the number matters: without it "Titolo 1" would match "Titolo 10" as well.
    EXPECT_TRUE(righe.at(2100).startsWith(QStringLiteral("Titolo 1 ")));
    EXPECT_TRUE(righe.at(2350).startsWith(QStringLiteral("Titolo 2 ")));
    const auto seconda = aX(jobs[0].pages[1], 100);
    EXPECT_TRUE(seconda.at(2100).startsWith(QStringLiteral("Titolo 57 ")));
    EXPECT_TRUE(seconda.at(1900).startsWith(QStringLiteral("Titolo")));

    // No school and class "0": the title and the date alone.
    jobs.clear();
    stampaUsato(QStringLiteral("-X-0"), "", "0", "");
    ASSERT_EQ(jobs.size(), 1u);
    const auto solo = aX(jobs[0].pages[0], 6000);
    // Counts the texts at X 6000, so a school or class line printed with an empty value would fail
    // here too.
    EXPECT_EQ(solo.size(), 2u);
    EXPECT_TRUE(dlg->messages().isEmpty());
}

// A title with its school too long for the row: the stock figure still stands on the row, the
// title cut before it; a row that fits stands as it is.
TEST_F(StampaUsato, ALongTitleGivesWayToItsStockFigure) {
    const QString lungo = QStringLiteral("Grammatica italiana per la scuola secondaria di primo grado - Istituto "
                                         "Comprensivo Statale Leonardo da Vinci di San Giovanni in Persiceto");
    // Here the title follows the number with no blanks between, and is not cut to 40 as voce would
    // do.
    const QString riepilogo = QStringLiteral("-_-1") + lungo + QStringLiteral("   17") + voce(2, QStringLiteral("Atlante"), 4) +
                              QStringLiteral("-X-2");
    stampaUsato(riepilogo, "RMMM001", "2", "B");
    ASSERT_EQ(jobs.size(), 1u);
    const print::Page& p = jobs[0].pages[0];
    std::map<int, QStringList> righe;
    // The band takes in the first two rows, at 2100 and 2350, and stops short of a third at 2600.
    // A row that was cut shows as two texts, title and figure, and one that fits as a single text.
    for (const auto& it : p.items)
        if (it.kind == print::ItemKind::Text && it.y >= 2100 && it.y < 2600) righe[it.y] << it.text;
    ASSERT_EQ(righe[2100].size(), 2) << righe[2100].join(u'|').toStdString();
    EXPECT_TRUE(lungo.startsWith(righe[2100][0].trimmed())) << righe[2100][0].toStdString();
    EXPECT_EQ(righe[2100][1], QStringLiteral("17"));
    EXPECT_EQ(righe[2350], QStringList{QStringLiteral("Atlante").leftJustified(40) + QStringLiteral("  4")});
    // Measured with each text's own font and without its padding, since trailing blanks may run
    // past the edge unseen.
    for (const auto& it : p.items)
        if (it.kind == print::ItemKind::Text) EXPECT_LE(it.x + print::textWidth(it.font(), it.text.trimmed()), 11130) << qPrintable(it.text);
}

// All three recordsets are null and the summary is empty, so whatever stands on the page was found
// by the printing code, not handed over by the caller.
TEST_F(StampaUsato, TheSharedListPrinterDrawsTheOpenOperationsItself) {
    print::STAmpe(QStringLiteral("S"), QStringLiteral("STASOSPESI"), QString(), 1, QStringLiteral("STASOSPESI"), nullptr,
                     nullptr, nullptr, ctx().STAMPANTEcorrente, QStringLiteral("V"), QStringLiteral("0"), QString(), false,
                     false, QString(), nullptr);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(pos(jobs[0].pages[0], QStringLiteral("Stampa operazioni sospese -Pagina 1")), QStringLiteral("6000,200"));
    EXPECT_TRUE(dlg->messages().isEmpty());
}

} // namespace
} // namespace velmo::reports
