// The page-drawing object: the recorded display list, its back ends (PDF read back with
// pdftotext) and the print run's primitives and page services.
#include "platform/context.h"
#include "platform/printer.h"
#include "platform/printer_run.h"
#include "printing/pdf_stampa.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

using namespace velmo;
using namespace velmo::print;

namespace {

// One line per item, so a whole page compares at once and a difference reads plainly.
QString describe(const Item& it) {
    switch (it.kind) {
    case ItemKind::Text:
        return QStringLiteral("T %1,%2 %3/%4%5 %6 '%7'")
            .arg(it.x)
            .arg(it.y)
            .arg(it.font().name)
            .arg(it.font().size)
            .arg(it.font().bold ? QStringLiteral("/B") : QString())
            .arg(it.color().name(), it.text);
    case ItemKind::Line:
        return QStringLiteral("L %1,%2-%3,%4 %5").arg(it.x).arg(it.y).arg(it.x2).arg(it.y2).arg(it.color().name());
    case ItemKind::Box:
        return QStringLiteral("B %1,%2-%3,%4 %5").arg(it.x).arg(it.y).arg(it.x2).arg(it.y2).arg(it.color().name());
    case ItemKind::FilledBox:
        return QStringLiteral("F %1,%2-%3,%4 %5 %6")
            .arg(it.x)
            .arg(it.y)
            .arg(it.x2)
            .arg(it.y2)
            .arg(it.color().name(), it.fill().name());
    case ItemKind::Picture:
        return QStringLiteral("P %1,%2-%3,%4").arg(it.x).arg(it.y).arg(it.x2).arg(it.y2);
    }
    return {};
}

QStringList describe(const Page& p) {
    QStringList out;
    for (const auto& it : p.items) out << describe(it);
    return out;
}

// Captures what EndDoc sends to a device.
struct Capture {
    Capture() {
        setOutputSink([this](const Job& job, QString*) {
            jobs.push_back(job);
            return true;
        });
    }
    ~Capture() { setOutputSink({}); }
    std::vector<Job> jobs;
};

// A small invoice-like document: heading, a customer line, rules, a frame and a second page.
void drawFixture(Printer& p) {
    p.font = Font{QStringLiteral("Arial"), 14, true};
    p.CurrentX = 1000;
    p.CurrentY = 500;
    p.Print(QStringLiteral("FATTURA N. 12"));
    p.font.size = 10;
    p.font.bold = false;
    p.ForeColor = QColor(0, 0, 128);
    p.CurrentX = 1000;
    p.CurrentY = 1000;
    p.Print(QStringLiteral("Spett. Libreria Rossi"));
    p.Line(500, 1400, 11000, 1400, Qt::black);
    p.Box(500, 1500, 11000, 3000, Qt::black);
    p.FilledBox(600, 1600, 2000, 1900, Qt::black, QColor(220, 220, 220));
    p.NewPage();
    p.font.name = QStringLiteral("Courier New");
    p.ForeColor = Qt::black;
    p.CurrentX = 1000;
    p.CurrentY = 500;
    p.Print(QStringLiteral("Pagina 2"));
}

QString pdftotext() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")); }

} // namespace

TEST(Printer, RecordsTheDisplayListExactlyWithPageBreaks) {
    Capture cap;
    Printer p(QStringLiteral("Ufficio"));
    drawFixture(p);
    // A new page just before the end leaves no blank sheet.
    p.NewPage();
    ASSERT_TRUE(p.EndDoc());
    ASSERT_EQ(cap.jobs.size(), 1u);
    const Job& job = cap.jobs[0];
    EXPECT_EQ(job.settings.deviceName, QStringLiteral("Ufficio"));
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(describe(job.pages[0]),
              (QStringList{QStringLiteral("T 1000,500 Arial/14/B #000000 'FATTURA N. 12'"),
                           QStringLiteral("T 1000,1000 Arial/10 #000080 'Spett. Libreria Rossi'"),
                           QStringLiteral("L 500,1400-11000,1400 #000000"),
                           QStringLiteral("B 500,1500-11000,3000 #000000"),
                           QStringLiteral("F 600,1600-2000,1900 #000000 #dcdcdc")}));
    EXPECT_EQ(describe(job.pages[1]), QStringList{QStringLiteral("T 1000,500 Courier New/10 #000000 'Pagina 2'")});
    EXPECT_EQ(job.pages[0].width, A4WidthTwips);
    EXPECT_EQ(job.pages[0].height, A4HeightTwips);
}

// The texts drawn in one font and colour share one style, whatever copy of the font's name they
// were given; an item changed afterwards, or a copy given a whole text, changes alone and keeps
// the rest (a picture's copy its picture).
TEST(Printer, TextsShareTheirStyleAndAnItemChangesAlone) {
    Printer p;
    p.font = Font{QStringLiteral("Arial"), 10};
    p.Print(QStringLiteral("uno"));
    p.font.name = QString::fromUtf8("Arial");
    p.Print(QStringLiteral("due"));
    p.ForeColor = QColor(0, 0, 128);
    p.Print(QStringLiteral("tre"));
    const std::vector<Item>& v = p.currentPage().items;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(&v[0].style(), &v[1].style());
    EXPECT_NE(&v[1].style(), &v[2].style());
    EXPECT_EQ(v[2].color(), QColor(0, 0, 128));

    Item copia = v[0];
    copia.setFont(Font{QStringLiteral("Arial"), 8});
    copia.setWholeText(QStringLiteral("uno intero"));
    EXPECT_EQ(v[0].font().size, 10);
    EXPECT_TRUE(v[0].wholeText().isNull());
    EXPECT_EQ(copia.font().size, 8);
    EXPECT_EQ(copia.color(), v[0].color());
    EXPECT_EQ(copia.wholeText(), QStringLiteral("uno intero"));

    QImage rosso(4, 4, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    p.PaintPicture(rosso, 100, 100, 400, 400);
    const Item quadro = p.currentPage().items.back();
    Item altro = quadro;
    altro.setWholeText(QStringLiteral("x"));
    EXPECT_EQ(altro.picture(), rosso);
    EXPECT_EQ(quadro.picture(), rosso);
    EXPECT_TRUE(quadro.wholeText().isNull());
}

TEST(Printer, PrintMovesToTheNextLineAndMeasuresInTwips) {
    Printer p;
    p.font = Font{QStringLiteral("Courier New"), 12};
    p.CurrentX = 700;
    p.CurrentY = 300;
    const double h = p.TextHeight();
    p.Print(QStringLiteral("riga"));
    EXPECT_EQ(p.CurrentX, 0);
    EXPECT_DOUBLE_EQ(p.CurrentY, 300 + h);
    // A 12-point line is somewhat taller than 240 twips; a monospaced text grows with its length.
    EXPECT_GT(h, 200);
    EXPECT_LT(h, 400);
    EXPECT_NEAR(p.TextWidth(QStringLiteral("WWWWWWWWWW")), 2 * p.TextWidth(QStringLiteral("WWWWW")), 2);
    p.font.size = 24;
    EXPECT_GT(p.TextWidth(QStringLiteral("abc")), 1.8 * textWidth(Font{QStringLiteral("Courier New"), 12}, QStringLiteral("abc")));
}

TEST(Printer, OrientationSwapsThePageAndClsEmptiesIt) {
    Printer p;
    p.setOrientation(2);
    EXPECT_EQ(p.Width, A4HeightTwips);
    EXPECT_EQ(p.Height, A4WidthTwips);
    EXPECT_EQ(p.currentPage().width, A4HeightTwips);
    p.setOrientation(2);
    EXPECT_EQ(p.Width, A4HeightTwips);
    p.setOrientation(1);
    EXPECT_EQ(p.Width, A4WidthTwips);
    p.Print(QStringLiteral("x"));
    p.Cls();
    EXPECT_TRUE(p.currentPage().isEmpty());
    EXPECT_EQ(p.CurrentY, 0);
}

TEST(Printer, PictureTakesItsOwnSizeInTwips) {
    Printer p;
    QImage img(96, 48, QImage::Format_RGB32); // one inch by half an inch at 96 dpi
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    p.PaintPicture(img, 130, 130);
    p.PaintPicture(img, 0, 0, 500, 200);
    EXPECT_EQ(describe(p.currentPage()), (QStringList{QStringLiteral("P 130,130-1570,850"), QStringLiteral("P 0,0-500,200")}));
}

TEST(Printer, EndDocSendsNothingForAnEmptyDocumentAndReportsARefusal) {
    {
        Capture cap;
        Printer p(QStringLiteral("Ufficio"));
        p.NewPage();
        EXPECT_TRUE(p.EndDoc());
        EXPECT_TRUE(cap.jobs.empty());
    }
    setOutputSink([](const Job&, QString* error) {
        *error = QStringLiteral("carta esaurita");
        return false;
    });
    Printer p(QStringLiteral("Ufficio"));
    p.Copies = 3;
    p.Print(QStringLiteral("x"));
    EXPECT_FALSE(p.EndDoc());
    EXPECT_EQ(p.error(), QStringLiteral("carta esaurita"));
    setOutputSink({});
}

TEST(Printer, InstalledPrintersEndWithThePdfPseudoPrinter) {
    velmo::testing::ScriptedDialogsScope dlg;
    dlg->setPrinters({{QStringLiteral("Ufficio"), true}, {QStringLiteral("Magazzino"), false}});
    EXPECT_EQ(installedPrinters(),
              (QStringList{QStringLiteral("Ufficio"), QStringLiteral("Magazzino"), pdfPrinterName()}));
    EXPECT_EQ(findPrinter(QStringLiteral("magazzino")), QStringLiteral("Magazzino"));
    EXPECT_EQ(findPrinter(QStringLiteral("Cantina")), QString());
    EXPECT_EQ(findPrinter(QString()), QString());
}

// A job that names no printer goes to the system's default one, and its failure names that
// printer; with no default either, the failure says so.
TEST(Printer, AJobWithoutAPrinterGoesToTheDefaultAndItsFailureNamesIt) {
    velmo::testing::ScriptedDialogsScope dlg;
    setOutputSink({});
    const QString assente = QStringLiteral("Ufficio velmo di prova");
    dlg->setPrinters({{QStringLiteral("Magazzino"), false}, {assente, true}});
    EXPECT_EQ(defaultPrinter(), assente);
    EXPECT_EQ(printerForMessage(QString()), QStringLiteral("predefinita ") + assente);
    EXPECT_EQ(printerForMessage(QStringLiteral("Magazzino")), QStringLiteral("Magazzino"));
    Printer p;
    p.Print(QStringLiteral("x"));
    EXPECT_FALSE(p.EndDoc());
    EXPECT_EQ(p.error(), QStringLiteral("la stampante %1 non è disponibile").arg(assente));

    dlg->setPrinters({{QStringLiteral("Magazzino"), false}});
    EXPECT_EQ(printerForMessage(QString()), QStringLiteral("predefinita"));
    Printer q;
    q.Print(QStringLiteral("x"));
    EXPECT_FALSE(q.EndDoc());
    EXPECT_EQ(q.error(), QStringLiteral("nessuna stampante scelta e nessuna stampante predefinita nel sistema"));
}

TEST(Printer, PdfPseudoPrinterAsksForAFileAndWritesIt) {
    velmo::testing::TempDrives drives;
    velmo::testing::ScriptedDialogsScope dlg;
    dlg->expectFile(QStringLiteral("C:\\stampe\\fattura.pdf"));
    drives.writeFile(QStringLiteral("C:\\stampe\\vuoto"), {});
    Printer p(pdfPrinterName());
    drawFixture(p);
    ASSERT_TRUE(p.EndDoc()) << p.error().toStdString();
    const QByteArray pdf = drives.readFile(QStringLiteral("C:\\stampe\\fattura.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));

    // Cancelling the file name is no failure to report.
    dlg->expectFile(QString());
    Printer q(pdfPrinterName());
    q.Print(QStringLiteral("x"));
    EXPECT_FALSE(q.EndDoc());
    EXPECT_TRUE(q.error().isEmpty());
}

TEST(Printer, PdfHoldsTheTextsOfEveryPageWhereTheyWereDrawn) {
    if (pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fixture.pdf"));
    Printer p;
    drawFixture(p);
    QString error;
    ASSERT_TRUE(writePdf(file, p.pages(), &error)) << error.toStdString();

    QProcess text;
    text.start(pdftotext(), {file, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("FATTURA N. 12")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Spett. Libreria Rossi")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Pagina 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Pagina 2")));

    // Positions: twips become points (1 point = 20 twips) on an A4 page.
    QProcess box;
    box.start(pdftotext(), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    ASSERT_TRUE(box.waitForFinished(20000));
    const QString html = QString::fromUtf8(box.readAllStandardOutput());
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const auto pm = page.match(html);
    ASSERT_TRUE(pm.hasMatch());
    EXPECT_NEAR(pm.captured(1).toDouble(), A4WidthTwips / 20.0, 1.0);
    EXPECT_NEAR(pm.captured(2).toDouble(), A4HeightTwips / 20.0, 1.0);
    const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Spett\\.<"));
    const auto wm = word.match(html);
    ASSERT_TRUE(wm.hasMatch()) << html.left(2000).toStdString();
    // A printer starts a quarter inch (360 twips) in from the corner, the page at its own size.
    EXPECT_NEAR(wm.captured(1).toDouble(), (360 + 1000) / 20.0, 1.0);
    EXPECT_NEAR(wm.captured(2).toDouble(), (360 + 1000) / 20.0, 3.0);
}

// Every text reaches the paper in its own type, at its place a quarter inch in from the corner,
// while the drawing ends an eighth of an inch from the sheet's right edge or sooner; a drawing that
// reaches further moves left, down to an eighth of an inch from the left edge, and only then is
// reduced.
TEST(Printer, PdfPlacesThePageAtItsOwnSizeWhereTheSheetHoldsIt) {
    // The sheet as the PDF writer has it (A4 of 8,27 inches), less an eighth of an inch.
    const double fine = QPageSize(QPageSize::A4).size(QPageSize::Inch).width() * 1440 - 180;
    const struct {
        int destra;    // where the page's drawing ends (twips)
        double x;      // where a text at X 1000 lands on the sheet (twips)
        double scala;
    } casi[] = {
        {11186, 1360, 1},                  // the documents' frames
        {int(fine) - 360, 1360, 1},        // just what the sheet holds from the quarter inch
        {11500, fine - 11500 + 1000, 1},   // moved left, as a printed form's last column asks
        {11800, 180 + 1000 * (fine - 180) / 11800, (fine - 180) / 11800},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.destra);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pagina.pdf"));
        Printer p;
        p.font = Font{QStringLiteral("Courier New"), 6.5};
        p.CurrentX = 1000;
        p.CurrentY = 1000;
        p.Print(QStringLiteral("Cod.Fisc. 01234567890"));
        p.Line(70, 2000, c.destra, 2000, Qt::black);
        ASSERT_TRUE(writePdf(file, p.pages()));
        const std::vector<printing::pdf::Pagina> carta = printing::pdf::leggi(file);
        ASSERT_EQ(carta.size(), 1u);
        ASSERT_EQ(carta[0].testi.size(), 1u);
        const printing::pdf::Testo& t = carta[0].testi[0];
        EXPECT_EQ(t.testo, QStringLiteral("Cod.Fisc. 01234567890"));
        EXPECT_NEAR(t.corpo, 6.5 * c.scala, 0.005);
        EXPECT_NEAR(t.x * 20, c.x, 1);
        ASSERT_EQ(carta[0].linee.size(), 1u);
        EXPECT_NEAR(carta[0].linee[0].x2 * 20, c.x - 1000 * c.scala + c.destra * c.scala, 1);
    }
}

// --- the print run -------------------------------------------------------------------------------

namespace {
struct RunFixture : ::testing::Test {
    void SetUp() override {
        resetContext();
        ctx().STAMPAcornici = true;
        run.reset();
        job.Cls();
        run.printer = &job;
    }
    void TearDown() override { resetContext(); }
    print::PrintRun run;
    Printer job{QStringLiteral("Ufficio")};
};
} // namespace

TEST(PageServices, PageEndIsReachedAtTheLimit) {
    struct Case {
        long limit, y;
        bool end;
    };
    for (const Case& c : {Case{15000, 15000, true}, Case{15000, 14999, false}, Case{15000, 15001, true},
                          Case{15000, -100, false}, Case{0, 0, true}})
        EXPECT_EQ(print::CONTROLLAfinepagina(c.limit, c.y), c.end) << c.limit << " " << c.y;
}

TEST_F(RunFixture, OnePagePrintKeepsThePageAndEjectsNothing) {
    print::RunScope scope(run);
    print::STAMPAtesto(QStringLiteral("unica"), 100, 200, 0, QStringLiteral("S"), QStringLiteral("Ufficio"));
    print::CAMBIApagina(QStringLiteral("S"), QStringLiteral("Ufficio"), false);
    EXPECT_EQ(run.NUMEROpagine, 1);
    ASSERT_EQ(run.PAGINEanteprima.size(), 2u);
    ASSERT_TRUE(run.PAGINEanteprima[0]);
    EXPECT_EQ(describe(*run.PAGINEanteprima[0]), QStringList{QStringLiteral("T 200,100 Courier New/9.75 #000000 'unica'")});
    EXPECT_FALSE(run.PAGINEanteprima[1]);
    EXPECT_EQ(job.PageNumber(), 1);
}

TEST_F(RunFixture, ThreePagesInPrintModeEjectTwiceAndKeepAnEmptySlotAfterTheLast) {
    print::RunScope scope(run);
    for (int page = 1; page <= 3; ++page) {
        run.MIAimg.Cls();
        print::STAMPAtesto(QStringLiteral("pagina %1").arg(page), 100, 100, 0, QStringLiteral("S"), QString());
        print::CAMBIApagina(QStringLiteral("S"), QString(), page < 3);
    }
    EXPECT_EQ(run.NUMEROpagine, 3);
    ASSERT_EQ(run.PAGINEanteprima.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(run.PAGINEanteprima[size_t(i)]);
        EXPECT_EQ(run.PAGINEanteprima[size_t(i)]->items.at(0).text, QStringLiteral("pagina %1").arg(i + 1));
    }
    EXPECT_FALSE(run.PAGINEanteprima[3]);
    const auto printed = job.pages();
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[2].items.at(0).text, QStringLiteral("pagina 3"));
}

TEST_F(RunFixture, AFittedTextCarriesItsLayoutTypeAndWholeTextOnThePrintedPageToo) {
    print::RunScope scope(run);
    run.MIAimg.font = Font{QStringLiteral("Arial"), 10, false};
    const QString lungo = QStringLiteral("Distribuzione Libri Scolastici dell'Emilia-Romagna e delle Marche");
    print::STAMPAtestoColonna(lungo, 100, 100, 1500, 0, QStringLiteral("S"), QString(), 8);
    ASSERT_FALSE(job.currentPage().items.empty());
    ASSERT_FALSE(run.MIAimg.currentPage().items.empty());
    for (const print::Item& it : {run.MIAimg.currentPage().items.back(), job.currentPage().items.back()}) {
        EXPECT_EQ(it.layoutSize, 10);
        EXPECT_EQ(it.minimumSize, 8);
        EXPECT_EQ(it.wholeText(), lungo);
        EXPECT_NE(it.text, lungo);
    }
}

TEST_F(RunFixture, PreviewModeAndLowerCaseModeNeverReachThePrinter) {
    print::RunScope scope(run);
    for (const QString& mode : {QStringLiteral("V"), QStringLiteral("s"), QString()}) {
        print::STAMPAtesto(QStringLiteral("testo"), 100, 100, 0, mode, QString());
        print::STAMPAlinea(10, 10, 500, 10, 0, 0xFFFFFF, QStringLiteral("B"), mode, QString());
        print::STAMPAimmagine(QImage(10, 10, QImage::Format_RGB32), 0, 0, mode, QString());
        print::CAMBIApagina(mode, QString(), true);
    }
    EXPECT_TRUE(job.currentPage().isEmpty());
    EXPECT_EQ(job.PageNumber(), 1);
    EXPECT_EQ(run.NUMEROpagine, 4);
}

TEST_F(RunFixture, PrimitivesDrawOnSurfaceAndPrinterAlike) {
    print::RunScope scope(run);
    ctx().COLOREstampabordo = 0x0000FF; // &H0000FF is red in the language's order
    run.MIAimg.font = Font{QStringLiteral("TIMES NEW ROMAN"), 14, true};
    print::STAMPAtesto(QStringLiteral("Intestazione"), 300, 1200, 0x800000, QStringLiteral("S"), QString());
    print::STAMPAlinea(2000, 500, 9000, 2000, 0, 0xFFFFFF, QStringLiteral("b"), QStringLiteral("S"), QString());
    print::STAMPAlinea(2000, 500, 500, 5000, 0, 0xFFFFFF, QString(), QStringLiteral("S"), QString());
    print::STAMPAlinea(2000, 500, 9000, 5000, 0, 0xFFFFFF, QStringLiteral("B"), QStringLiteral("S"), QString());
    print::STAMPAlinea(2000, 500, 9000, 5000, 0, 0xFFFFFF, QStringLiteral("X"), QStringLiteral("S"), QString());
    print::STAMPAimmagine(QImage(96, 96, QImage::Format_RGB32), 0, 0, QStringLiteral("S"), QString());
    const QStringList expected{QStringLiteral("T 1200,300 TIMES NEW ROMAN/14/B #000080 'Intestazione'"),
                               QStringLiteral("B 500,2000-9000,2000 #ff0000"),
                               QStringLiteral("B 500,2000-500,5000 #ff0000"),
                               QStringLiteral("B 500,2000-9000,5000 #ff0000"),
                               QStringLiteral("L 500,2000-9000,5000 #ff0000"),
                               QStringLiteral("P 80,80-1520,1520")};
    EXPECT_EQ(describe(run.MIAimg.currentPage()), expected);
    EXPECT_EQ(describe(job.currentPage()), expected);
}

TEST_F(RunFixture, FramesAreLeftOutWhenTheCompanyPrintsNone) {
    print::RunScope scope(run);
    ctx().STAMPAcornici = false;
    print::STAMPAlinea(2000, 500, 9000, 2000, 0, 0xFFFFFF, QStringLiteral("B"), QStringLiteral("S"), QString());
    print::STAMPAtesto(QStringLiteral("testo"), 100, 100, 0, QStringLiteral("S"), QString());
    EXPECT_EQ(run.MIAimg.currentPage().items.size(), 1u);
    EXPECT_EQ(job.currentPage().items.size(), 1u);
}

TEST_F(RunFixture, CentreIsHalfThePageWhateverTheText) {
    print::RunScope scope(run);
    run.MIAimg.Width = 11706;
    EXPECT_DOUBLE_EQ(print::CENTRAtesto(QStringLiteral("titolo lungo"), QStringLiteral("V"), QString()), 5853);
    EXPECT_DOUBLE_EQ(print::CENTRAtesto(QString(), QStringLiteral("S"), QString()), 5853);
}

TEST(PageServices, PrimitivesOutsideAPrintAreAnError) {
    ASSERT_EQ(print::currentRun(), nullptr);
    EXPECT_THROW(print::CAMBIApagina(QStringLiteral("V"), QString(), true), JetError);
}

// --- the print entry and the printer choice ------------------------------------------------------------

TEST(PrintEntry, RequestIsNormalisedAsTheCallersGiveIt) {
    struct Case {
        QString mode, orientation, firma, privacy;
        QString wantMode;
        int wantOrientation;
        bool wantFirma, wantPrivacy;
    };
    const Case cases[] = {
        {QStringLiteral("s"), QStringLiteral("o"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("S"), 2, false, false},
        {QString(), QString(), QString(), QString(), QString(), 1, true, true},
        {QStringLiteral("V"), QStringLiteral("V"), QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("V"), 1, true, true},
        {QStringLiteral("v"), QStringLiteral("L"), QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("V"), 1, true, false},
    };
    for (const Case& c : cases) {
        const auto r = print::makePrintRequest(c.mode, QStringLiteral("fattura"), QStringLiteral("sd"), 2,
                                                  QStringLiteral("venfat"), nullptr, nullptr, nullptr,
                                                  QStringLiteral("Ufficio"), c.orientation, c.firma, c.privacy, true,
                                                  false, QStringLiteral("riep"), nullptr);
        EXPECT_EQ(r.mode, c.wantMode);
        EXPECT_EQ(r.orientation, c.wantOrientation);
        EXPECT_EQ(r.firma, c.wantFirma);
        EXPECT_EQ(r.privacy, c.wantPrivacy);
        EXPECT_EQ(r.code, QStringLiteral("FATTURA"));
        EXPECT_EQ(r.module, QStringLiteral("SD"));
        EXPECT_EQ(r.caller, QStringLiteral("VENFAT"));
        EXPECT_EQ(r.printer, QStringLiteral("Ufficio"));
        EXPECT_TRUE(r.datiFiscali);
        EXPECT_EQ(r.riepilogo, QStringLiteral("riep"));
    }
}

TEST(PrintEntry, WithoutThePreviewTheEditionSaysSoAndErrorsAreReported) {
    velmo::testing::ScriptedDialogsScope dlg;
    print::setPrintEntry({});
    dlg->expectMsgBox(QStringLiteral("non sono disponibili"), dialogs::vbOK);
    print::STAmpe(QStringLiteral("V"), QStringLiteral("FATTURA"), QString(), 1, QStringLiteral("VENFAT"), nullptr,
                     nullptr, nullptr, QString(), QString(), QString(), QString(), false, false, QString(), nullptr);

    print::setPrintEntry([](const print::PrintRequest&) { throw JetError(3021, QStringLiteral("Nessun record corrente")); });
    dlg->expectMsgBox(QStringLiteral("Attenzione: errore 3021 durante la stampa DDT: Nessun record corrente"), dialogs::vbOK);
    print::STAmpe(QStringLiteral("V"), QStringLiteral("ddt"), QString(), 1, QString(), nullptr, nullptr, nullptr,
                     QString(), QString(), QString(), QString(), false, false, QString(), nullptr);

    print::PrintRequest seen;
    print::setPrintEntry([&](const print::PrintRequest& r) { seen = r; });
    print::STAmpe(QStringLiteral("s"), QStringLiteral("ricven"), QString(), 3, QString(), nullptr, nullptr, nullptr,
                     QStringLiteral("Ufficio"), QStringLiteral("O"), QString(), QString(), false, true, QString(), nullptr);
    EXPECT_EQ(seen.code, QStringLiteral("RICVEN"));
    EXPECT_EQ(seen.copies, 3);
    EXPECT_EQ(seen.orientation, 2);
    EXPECT_TRUE(seen.newOpe);
    print::setPrintEntry({});
}

TEST(PrinterChoice, AnswerSplitsIntoPrinterAndLayoutCodes) {
    struct Case {
        QString answer, printer, layout1, layout2;
    };
    const Case cases[] = {
        {QStringLiteral("Ufficio--1--STANDARD SOLO DATI --(SD)--2--STANDARD NORVANE --(SN)"), QStringLiteral("Ufficio"),
         QStringLiteral("SD"), QStringLiteral("SN")},
        {QStringLiteral("Ufficio--1----2--"), QStringLiteral("Ufficio"), QStringLiteral("SN"), QStringLiteral("SN")},
        {QStringLiteral("Magazzino--1--testo libero--2--con autore --(ca)"), QStringLiteral("Magazzino"),
         QStringLiteral("SN"), QStringLiteral("CA")},
        {QStringLiteral("senza separatori"), QString(), QStringLiteral("SN"), QStringLiteral("SN")},
    };
    for (const Case& c : cases) {
        const auto p = print::parsePrinterChoice(c.answer);
        EXPECT_EQ(p.printer, c.printer) << c.answer.toStdString();
        EXPECT_EQ(p.layout1, c.layout1) << c.answer.toStdString();
        EXPECT_EQ(p.layout2, c.layout2) << c.answer.toStdString();
    }
}

TEST(PrinterChoice, OnlyAnInstalledPrinterBecomesTheCurrentOne) {
    velmo::testing::ScriptedDialogsScope dlg;
    dlg->setPrinters({{QStringLiteral("Ufficio"), true}, {QStringLiteral("Magazzino"), false}});
    resetContext();
    ctx().STAMPANTEcorrente = QStringLiteral("Ufficio");
    EXPECT_EQ(print::applyPrinterChoice(QStringLiteral("MAGAZZINO")), QStringLiteral("Magazzino"));
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Magazzino"));
    EXPECT_EQ(print::applyPrinterChoice(QStringLiteral("Cantina")), QString());
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Magazzino"));
    resetContext();
}

TEST(PrinterChoice, WithoutTheChooserTheSystemDialogOffersThePrinterAlone) {
    velmo::testing::ScriptedDialogsScope dlg;
    print::setPrinterChooser({});
    dlg->expectPrinter(QStringLiteral("Magazzino"));
    EXPECT_EQ(print::CAMBIAstampante(QStringLiteral("SELSTA"), QStringLiteral("Ufficio"), QStringLiteral("VEN-FAT")),
              QStringLiteral("Magazzino--1----2--"));
    dlg->expectPrinter(QString());
    EXPECT_EQ(print::CAMBIAstampante(QStringLiteral("SELSTA"), QStringLiteral("Ufficio"), QStringLiteral("VEN-FAT")),
              QString());
}

// The one routine that fits a text to a column: whole when it fits, cut at the column, broken
// between words over the lines allowed, the cut measured as the drawing measures it.
TEST(AdattaColonna, CutsAndWrapsWithinTheColumnByTheFontsMeasures) {
    const Font f{QStringLiteral("Courier New"), 10};
    const double carattere = textWidth(f, QStringLiteral("M"));
    const QString iva = QStringLiteral("Iva assolta dall'editore art. 74 c.1 lett. c DPR 633/72");
    // Whole when it fits, blanks at the end and all.
    EXPECT_EQ(print::ADATTAcolonna(f, QStringLiteral("Iva 22%  "), 20 * carattere),
              QStringList{QStringLiteral("Iva 22%  ")});
    // Cut: the longest beginning that fits.
    const QString cut = print::TAGLIAcolonna(f, iva, 20.5 * carattere);
    EXPECT_EQ(cut, iva.left(20));
    EXPECT_LE(textWidth(f, cut), 20.5 * carattere);
    // Wrapped between words, the last line cut.
    EXPECT_EQ(print::ADATTAcolonna(f, iva, 25 * carattere, 2),
              (QStringList{QStringLiteral("Iva assolta dall'editore"), QStringLiteral("art. 74 c.1 lett. c DPR 6")}));
    // A word wider than the column is broken where it must; an empty text is one empty line.
    EXPECT_EQ(print::ADATTAcolonna(f, QStringLiteral("amministrazione@libreria.it"), 10 * carattere, 3),
              (QStringList{QStringLiteral("amministra"), QStringLiteral("zione@libr"), QStringLiteral("eria.it")}));
    EXPECT_EQ(print::ADATTAcolonna(f, QString(), 10 * carattere), QStringList{QString()});
}

// A text read whole where the column lets it: on one line, smaller down to the size allowed; then
// broken between words over the fewest lines, at the largest size that lets them; a dash between
// two parts left out where they part; cut only when nothing of that holds it.
TEST(AdattaColonna, ATextReadsWholeSmallerThenOnMoreLines) {
    const Font f{QStringLiteral("Courier New"), 10};
    const double c = textWidth(f, QStringLiteral("M"));
    const QString iva = QStringLiteral("Iva assolta dall'editore art. 74 c.1 lett. c DPR 633/72");
    struct Caso {
        QString testo;
        double colonne;
        int righe;
        double minimo;
        QStringList attese;
        double corpo;
    };
    const Caso casi[] = {
        {QStringLiteral("Iva 22%"), 20, 2, 8, {QStringLiteral("Iva 22%")}, 10},
        // 22 letters in the room of 20: 9 points is the largest size below 10 * 20 / 22.
        {QStringLiteral("Partita Iva 0123456789"), 20, 2, 8, {QStringLiteral("Partita Iva 0123456789")}, 9},
        {iva, 30, 2, 9, {QStringLiteral("Iva assolta dall'editore art."), QStringLiteral("74 c.1 lett. c DPR 633/72")}, 10},
        // At 10 points three lines (16 letters in the room of 14): smaller, on two.
        {QStringLiteral("Distribuzione Libri Scolastici"), 14, 2, 8,
         {QStringLiteral("Distribuzione"), QStringLiteral("Libri Scolastici")}, 8.5},
        {QStringLiteral("E-Mail: a@b.it - www.b.it"), 15, 2, 10, {QStringLiteral("E-Mail: a@b.it"), QStringLiteral("www.b.it")}, 10},
        {QStringLiteral("E-Mail: a@bcde.it - www.b.it"), 17, 2, 10,
         {QStringLiteral("E-Mail: a@bcde.it"), QStringLiteral("www.b.it")}, 10},
    };
    for (const Caso& k : casi) {
        const RigheColonna r = RIGHEcolonna(f, k.testo, k.colonne * c, k.righe, k.minimo);
        EXPECT_EQ(r.righe, k.attese) << qPrintable(k.testo);
        EXPECT_EQ(r.corpo, k.corpo) << qPrintable(k.testo);
        Font g = f;
        g.size = r.corpo;
        for (const QString& riga : r.righe)
            EXPECT_LE(textWidth(g, riga), k.colonne * c) << qPrintable(riga);
    }
    // Too long even so: two lines at the smallest size, the last one cut.
    const RigheColonna r = RIGHEcolonna(f, iva, 10 * c, 2, 9);
    EXPECT_EQ(r.corpo, 9);
    ASSERT_EQ(r.righe.size(), 2);
    EXPECT_TRUE(iva.startsWith(r.righe[0]));
    EXPECT_LT(r.righe.join(QString()).size(), iva.size());
}

// A line of parts joined by " - " (the company's line at a document's foot) breaks only between
// them: no line ends on a label whose value stands alone on the next; a part too long for a line
// of its own breaks between words, as any text does.
TEST(AdattaColonna, ALineOfPartsBreaksOnlyBetweenThem) {
    const Font f{QStringLiteral("Courier New"), 10};
    const double c = textWidth(f, QStringLiteral("M"));
    const QString sede = QStringLiteral("Libreria Norvane srl  Via Roma 1  00184 Roma");
    const QString piva = QStringLiteral("P.iva 01234567890"), cf = QStringLiteral("Cod.fisc. NRVLBR80A01H501Z");
    const QString riga = sede + QStringLiteral(" - ") + piva + QStringLiteral(" - ") + cf;
    struct Caso {
        QString testo;
        double colonne;
        QStringList attese;
    };
    const Caso casi[] = {
        // Between words "Cod.fisc." would end the first line (75 letters of 80), its code alone below.
        {riga, 80, {sede + QStringLiteral(" - ") + piva, cf}},
        {riga, 50, {sede, piva + QStringLiteral(" - ") + cf}},
        {riga, 100, {riga}},
        // The first part longer than the line: between words.
        {QStringLiteral("Libreria Internazionale del Corso  Corso Vittorio Emanuele II 1234  Roma - ") + piva, 70,
         {QStringLiteral("Libreria Internazionale del Corso Corso Vittorio Emanuele II 1234 Roma"), piva}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.colonne);
        const RigheColonna r = RIGHEcolonna(f, k.testo, k.colonne * c, 2, 10, QStringLiteral(" - "));
        EXPECT_EQ(r.righe, k.attese);
        EXPECT_EQ(r.corpo, 10);
    }
    // Without parts named the same line breaks between words, as before.
    EXPECT_EQ(RIGHEcolonna(f, riga, 80 * c, 2, 10).righe.value(0).right(9).toStdString(), "Cod.fisc.");
}

// Inside a print the fit reads the widths it has measured before: it must give, over fonts
// that kern, accents, ligatures, blanks, split surrogates and columns narrower than a letter,
// the very lines the plain measuring gives, in whatever order the texts come and however many
// texts pass through between one measure and the next.
TEST(AdattaColonna, FitInsideAPrintGivesThePlainMeasuresLines) {
    const std::vector<Font> fonts{
        {QStringLiteral("Courier New"), 10},
        {QStringLiteral("Courier New"), 9.75},
        {QStringLiteral("Arial"), 10},
        {QStringLiteral("Arial"), 10, true},
        {QStringLiteral("Times New Roman"), 12, false, true},
        {QStringLiteral("Times New Roman"), 11.75},
    };
    const QStringList testi{
        QString(),
        QStringLiteral("   "),
        QStringLiteral("W"),
        QStringLiteral("AVAWAY Tyrannosaurus LTA To Va Wa Yo P. F. T,"),
        QStringLiteral("Perché è già così: Città dell'Università, ÀÈÌÒÙ àèìòù"),
        QStringLiteral("e\u0301te\u0301 cafe\u0301 nai\u0308ve"),
        QStringLiteral("office affine fluff ffi ffl"),
        QStringLiteral("ab\U0001F600cd\U0001F600"),
        QStringLiteral("Iva 22%  "),
        QStringLiteral("amministrazione@libreria.it"),
        QStringLiteral("9788804123456"),
        QStringLiteral("  Articolo   di  magazzino  12  "),
        QStringLiteral("Iva assolta dall'editore art. 74 c.1 lett. c DPR 633/72"),
    };
    struct Caso {
        Font font;
        QString testo;
        double larghezza;
        int righe;
    };
    std::vector<Caso> casi;
    for (const Font& f : fonts) {
        const double m = textWidth(f, QStringLiteral("M"));
        for (const QString& t : testi)
            for (double quanti : {0.0, 0.4, 1.0, 3.5, 7.0, 11.67, 20.5, 40.0})
                for (int righe : {1, 2, 3})
                    casi.push_back({f, t, quanti * m, righe});
        // Exactly a text's own width, and a hair less.
        for (const QString& t : testi) {
            const double w = textWidth(f, t.trimmed());
            casi.push_back({f, t, w, 1});
            casi.push_back({f, t, w - 0.01, 1});
        }
    }
    std::vector<QStringList> attese;
    for (const Caso& c : casi)
        attese.push_back(ADATTAcolonna(c.font, c.testo, c.larghezza, c.righe));

    PrintRun run;
    RunScope scope(run);
    auto controlla = [&](size_t i, const char* giro) {
        const Caso& c = casi[i];
        EXPECT_EQ(ADATTAcolonna(c.font, c.testo, c.larghezza, c.righe), attese[i])
            << giro << ": " << qPrintable(c.font.name) << " " << c.font.size << (c.font.bold ? " bold" : "") << " '"
            << qPrintable(c.testo) << "' in " << c.larghezza << ", " << c.righe << " righe";
    };
    for (size_t i = 0; i < casi.size(); ++i)
        controlla(i, "primo giro");
    for (size_t i = casi.size(); i-- > 0;)
        controlla(i, "a ritroso");
    // More texts than the run keeps, then the cases again.
    const Font codici{QStringLiteral("Courier New"), 10};
    for (int n = 0; n < 20000; ++n)
        TAGLIAcolonna(codici, QStringLiteral("978%1").arg(n, 10, 10, QLatin1Char('0')), 1400);
    for (size_t i = 0; i < casi.size(); i += 3)
        controlla(i, "dopo molti testi");
    // A new print starts from nothing and still agrees.
    run.reset();
    for (size_t i = casi.size(); i-- > 0;)
        controlla(i, "nuova stampa");
}

// A text shrunk step by step to its column prints in the size and with the letters the plain
// measures choose.
TEST(AdattaColonna, ShrinkingInsideAPrintChoosesThePlainMeasuresSize) {
    struct Caso {
        QString testo;
        double larghezza;
        Font font;
        QString taglio;
    };
    std::vector<Caso> casi;
    for (const QString& t : {QStringLiteral("Stampa rapporto periodico dal 01/01/2024 al 31/12/2024"),
                             QStringLiteral("AVAWAY Tyrannosaurus LTA To Va Wa Yo"), QStringLiteral("Università")})
        for (double larghezza : {300.0, 2500.0, 4000.0, 6000.0}) {
            Font f{QStringLiteral("Arial"), 12};
            while (f.size - 0.25 >= 8 && textWidth(f, t) > larghezza) f.size -= 0.25;
            casi.push_back({t, larghezza, f, TAGLIAcolonna(f, t, larghezza)});
        }
    PrintRun run;
    RunScope scope(run);
    for (int giro = 0; giro < 2; ++giro)
        for (const Caso& c : casi) {
            run.MIAimg.Cls();
            run.MIAimg.font = Font{QStringLiteral("Arial"), 12};
            STAMPAtestoColonna(c.testo, 0, 0, c.larghezza, 0, QStringLiteral("V"), QString(), 8);
            const Page p = run.MIAimg.Image();
            ASSERT_EQ(p.items.size(), size_t(1));
            EXPECT_EQ(p.items[0].font(), c.font) << qPrintable(c.testo) << " in " << c.larghezza;
            EXPECT_EQ(p.items[0].text, c.taglio) << qPrintable(c.testo) << " in " << c.larghezza;
            EXPECT_EQ(run.MIAimg.font.size, 12);
        }
}

// A row of a list: each text at its place when it fits; a text longer than its column takes the
// room its neighbours leave (left of it, or right within the next text's own column), then goes
// smaller, and only the longest text of a full row is cut. Amounts never move.
TEST(RigaStampata, EachTextStandsAtItsPlaceOrTakesTheRoomItsNeighboursLeave) {
    const Font dieci{QStringLiteral("Courier New"), 10};
    const long c = long(textWidth(dieci, QStringLiteral("x")));
    const long bianco = long(textWidth(dieci, QStringLiteral(" x")) - textWidth(dieci, QStringLiteral("x")));
    auto w = [&](const QString& t) { return long(textWidth(dieci, t)); };
    struct Atteso {
        QString testo; // as drawn ("" a cut text: it begins with the given one's first word)
        long x;        // -1: anywhere that keeps the rules
        double corpo;  // 0: smaller than 10 allowed
    };
    struct Caso {
        const char* nome;
        std::vector<TestoRiga> riga;
        long fine;
        std::vector<Atteso> attesi;
    };
    const QString numero = QStringLiteral("FT 2024/00125/A"), nome = QStringLiteral("Istituto Comprensivo Statale Leonardo da Vinc");
    const std::vector<Caso> casi = {
        {"ogni testo al suo posto",
         {{QStringLiteral("Uno"), 100}, {QStringLiteral("Due"), 1000}, {QStringLiteral("  12,00"), 3000, true}},
         6000,
         {{QStringLiteral("Uno"), 100, 10}, {QStringLiteral("Due"), 1000, 10}, {QStringLiteral("  12,00"), 3000, 10}}},
        // The number ends a blank before the date, starting in the room the description leaves
        // (no more than two thirds of it outside its column).
        {"il numero prende il posto lasciato a sinistra",
         {{QStringLiteral("Vendita"), 100}, {numero, 1800}, {QStringLiteral("15/03/2024"), 3000},
          {QStringLiteral("1.850,00"), 3000 + w(QStringLiteral("15/03/2024")) + bianco, true}},
         9000,
         {{QStringLiteral("Vendita"), 100, 10}, {numero, 3000 - bianco - w(numero), 10}, {QStringLiteral("15/03/2024"), 3000, 10},
          {QStringLiteral("1.850,00"), 3000 + w(QStringLiteral("15/03/2024")) + bianco, 10}}},
        // Nothing to take on the left: the date moves right, still within its own column.
        {"la data si sposta nella sua colonna",
         {{QStringLiteral("1"), 100}, {numero, 100 + 2 * c}, {QStringLiteral("15-03-24"), 100 + 12 * c},
          {QStringLiteral("  1.850,00"), 100 + 26 * c, true}},
         9000,
         {{QStringLiteral("1"), 100, 10}, {numero, 100 + 2 * c, 10}, {QStringLiteral("15-03-24"), 100 + 2 * c + w(numero) + bianco, 10},
          {QStringLiteral("  1.850,00"), 100 + 26 * c, 10}}},
        // A column no smaller type fills: the name is cut, the code and the date stay whole.
        {"il nome cede il posto, codice e data interi",
         {{QStringLiteral("9788812345670"), 100}, {nome, 100 + 13 * c}, {QStringLiteral("15/03/2024"), 100 + 35 * c},
          {QStringLiteral("1.250,00"), 100 + 47 * c, true}},
         9000,
         {{QStringLiteral("9788812345670"), -1, 0}, {QString(), -1, 7}, {QStringLiteral("15/03/2024"), -1, 0},
          {QStringLiteral("1.250,00"), 100 + 47 * c, 10}}},
        // A full row of an account card: the description gives up as much as the operation, the
        // number and the dates after it need, however far they stand from it.
        {"la descrizione cede a operazione, numero e date",
         {{QStringLiteral("15/03/2024"), 100}, {QStringLiteral("VF 1234567"), 1200},
          {QStringLiteral("RIGA 001 Fattura di vendita ") + nome, 1900}, {numero, 5800}, {QStringLiteral("15/03/2024"), 6800},
          {QStringLiteral("  1.850,00"), 7550, true}},
         11190,
         {{QStringLiteral("15/03/2024"), -1, 0}, {QStringLiteral("VF 1234567"), -1, 0}, {QString(), -1, 7}, {numero, -1, 0},
          {QStringLiteral("15/03/2024"), -1, 0}, {QStringLiteral("  1.850,00"), 7550, 10}}},
        // The name at the row's start makes room for the school's code, class and section at
        // its end, the texts between moving aside.
        {"il nome cede al codice della scuola a fine riga",
         {{nome, 100}, {QStringLiteral("2"), 3000}, {QStringLiteral("NO"), 3600}, {QStringLiteral("NO"), 4500},
          {QStringLiteral("15/03/2024"), 5500}, {QStringLiteral("1.250,00"), 6500}, {QStringLiteral("15/03 10:30"), 7500},
          {QStringLiteral("1234567"), 9200}, {QStringLiteral("BOMM123456 3 AB"), 10000}},
         11215,
         {{QString(), 100, 7}, {QStringLiteral("2"), -1, 0}, {QStringLiteral("NO"), -1, 0}, {QStringLiteral("NO"), -1, 0},
          {QStringLiteral("15/03/2024"), -1, 0}, {QStringLiteral("1.250,00"), -1, 0}, {QStringLiteral("15/03 10:30"), -1, 0},
          {QStringLiteral("1234567"), -1, 0}, {QStringLiteral("BOMM123456 3 AB"), -1, 0}}},
    };
    PrintRun run;
    RunScope scope(run);
    for (const Caso& k : casi) {
        run.MIAimg.Cls();
        run.MIAimg.font = dieci;
        STAMPAriga(k.riga, 500, 100, k.fine, 7, 0, QStringLiteral("V"), QString());
        EXPECT_EQ(run.MIAimg.font, dieci) << k.nome;
        const Page p = run.MIAimg.Image();
        ASSERT_EQ(p.items.size(), k.attesi.size()) << k.nome;
        QStringList visti;
        for (const Item& it : p.items) visti << QStringLiteral("%1 %2/%3").arg(it.x).arg(it.text).arg(it.font().size);
        SCOPED_TRACE(visti.join(QStringLiteral(" | ")).toStdString());
        long fine = 100 - bianco;
        for (size_t i = 0; i < k.attesi.size(); ++i) {
            const Item& it = p.items[i];
            const Atteso& a = k.attesi[i];
            if (a.testo.isEmpty()) {
                const QString dato = k.riga[i].testo;
                EXPECT_TRUE(dato.startsWith(it.text) && it.text.size() < dato.size() && it.text.size() > 5)
                    << k.nome << ": " << qPrintable(it.text);
            } else {
                EXPECT_EQ(it.text, a.testo) << k.nome;
            }
            if (a.x >= 0) EXPECT_EQ(it.x, a.x) << k.nome << ": " << qPrintable(it.text);
            if (a.corpo > 0) EXPECT_EQ(it.font().size, a.corpo) << k.nome << ": " << qPrintable(it.text);
            EXPECT_GE(it.font().size, 7) << k.nome;
            // Its letters a blank after the text before, within the row's end.
            int b = 0;
            while (b < it.text.size() && it.text.at(b).isSpace()) ++b;
            const long inizio = it.x + long(textWidth(it.font(), it.text.left(b) + QLatin1Char('x')) - textWidth(it.font(), QStringLiteral("x")));
            EXPECT_GE(inizio, fine + bianco) << k.nome << ": " << qPrintable(it.text);
            fine = it.x + long(textWidth(it.font(), it.text));
            EXPECT_LE(fine, k.fine) << k.nome;
        }
    }
}

// A row of plain texts that fit their columns is drawn as given: the same texts, places, types
// and fitted marks as the layout gives the same row when it lays it out (a row of more than
// sixteen texts, its last ones blanks that take no room, is always laid out). The rows stand
// around the limits: texts a blank apart or a little closer, rooms given just wide enough or
// not, blanks in front and after, amounts, a blank cell, a text past ASCII, a type of its own.
TEST(RigaStampata, ARowOfPlainTextsThatFitStandsAsTheLayoutGivesIt) {
    const Font dieci{QStringLiteral("Courier New"), 10};
    const long c = long(textWidth(dieci, QStringLiteral("x")));
    PrintRun run;
    RunScope scope(run);
    auto disegna = [&](const std::vector<TestoRiga>& testi) {
        run.MIAimg.Cls();
        run.MIAimg.font = dieci;
        STAMPAriga(testi, 500, 100, 11000, 7, 0, QStringLiteral("V"), QString());
        EXPECT_EQ(run.MIAimg.font, dieci);
        QStringList visti;
        for (const Item& it : run.MIAimg.Image().items)
            visti << QStringLiteral("%1,%2 [%3] %4%5 %6/%7 %8")
                         .arg(it.x)
                         .arg(it.y)
                         .arg(it.text)
                         .arg(it.font().size)
                         .arg(it.font().bold ? "B" : "")
                         .arg(it.layoutSize)
                         .arg(it.minimumSize)
                         .arg(it.wholeText());
        return visti;
    };
    const QStringList parole = {QStringLiteral("Uno"), QStringLiteral("Vendita"), QStringLiteral("15/03/2024"),
                                QStringLiteral("  12,00"), QStringLiteral("FT 2024/00125/A"), QStringLiteral("Dp"),
                                QStringLiteral("Città"), QStringLiteral("1.850,00  "), QStringLiteral("   "),
                                QStringLiteral("Istituto Comprensivo")};
    std::uint32_t seme = 12345;
    auto caso = [&seme](std::uint32_t n) {
        seme = seme * 1103515245u + 12345u;
        return (seme >> 8) % n;
    };
    int comeDate = 0;
    for (int riga = 0; riga < 400; ++riga) {
        std::vector<TestoRiga> testi;
        long x = 100 + long(caso(3)) * c / 2;
        const int quanti = 2 + int(caso(8));
        for (int k = 0; k < quanti; ++k) {
            TestoRiga t{parole[qsizetype(caso(quanti > 5 ? 9 : 10))], x};
            t.fisso = caso(4) == 0;
            if (caso(6) == 0) t.larghezza = long(t.testo.trimmed().size() + long(caso(3)) - 1) * c;
            if (caso(20) == 0) t.corpo = 10;
            if (caso(30) == 0) t.grassetto = true;
            if (caso(15) == 0) t.corpoMinimo = 8;
            testi.push_back(t);
            // The next text a blank after this one's letters, or a little nearer or further.
            x += long(t.testo.size() + 1) * c + (long(caso(5)) - 2) * c / 2;
        }
        std::vector<TestoRiga> disposti = testi;
        while (disposti.size() <= 16) disposti.push_back({QString(), 200});
        QStringList attesi = disegna(disposti);
        attesi = attesi.mid(0, attesi.size() - qsizetype(disposti.size() - testi.size()));
        const QStringList visti = disegna(testi);
        EXPECT_EQ(visti, attesi) << "riga " << riga;
        bool dati = visti.size() == qsizetype(testi.size());
        for (size_t k = 0; dati && k < testi.size(); ++k)
            dati = visti[qsizetype(k)].startsWith(QStringLiteral("%1,500 [%2] 10").arg(testi[k].x).arg(testi[k].testo));
        comeDate += dati;
    }
    // Both kinds of rows were met: those standing as given and those the layout moves.
    EXPECT_GT(comeDate, 40);
    EXPECT_LT(comeDate, 360);
}

// A layout may give a text its column's room (a store "Dp" stands closer to the code after it
// than a blank), and a type of its own: a size that stands lower, bold; the surface keeps its own.
TEST(RigaStampata, AGivenRoomKeepsATextAtItsPlaceAndATextMayHaveATypeOfItsOwn) {
    const Font dieci{QStringLiteral("Courier New"), 10};
    const long c = long(textWidth(dieci, QStringLiteral("x")));
    PrintRun run;
    RunScope scope(run);
    auto riga = [&](const std::vector<TestoRiga>& testi) {
        run.MIAimg.Cls();
        run.MIAimg.font = dieci;
        STAMPAriga(testi, 500, 100, 11000, 7, 0, QStringLiteral("V"), QString());
        EXPECT_EQ(run.MIAimg.font, dieci);
        QStringList visti;
        for (const Item& it : run.MIAimg.Image().items)
            visti << QStringLiteral("%1,%2 %3 %4%5").arg(it.x).arg(it.y).arg(it.text).arg(it.font().size).arg(it.font().bold ? "B" : "");
        return visti;
    };
    const QString codice = QStringLiteral("9788800000011");
    // Less than a blank before the code: without a room of its own the code makes way for "Dp".
    const QStringList come = {QStringLiteral("100,500 Dp 10"), QStringLiteral("%1,500 %2 10").arg(100 + 2 * c + c / 2).arg(codice)};
    EXPECT_NE(riga({{QStringLiteral("Dp"), 100}, {codice, 100 + 2 * c + c / 2}}), come);
    TestoRiga dp{QStringLiteral("Dp"), 100};
    dp.larghezza = 2 * c + c / 4;
    EXPECT_EQ(riga({dp, {codice, 100 + 2 * c + c / 2}}), come);
    TestoRiga sconti{QStringLiteral("10,00 5 2"), 3000};
    sconti.corpo = 7;
    sconti.abbassa = 25;
    TestoRiga omaggio{QStringLiteral("Omaggio"), 5000};
    omaggio.grassetto = true;
    EXPECT_EQ(riga({sconti, omaggio, {QStringLiteral("  22,00"), 7000, true}}),
              (QStringList{QStringLiteral("3000,525 10,00 5 2 7"), QStringLiteral("5000,500 Omaggio 10B"),
                           QStringLiteral("7000,500   22,00 10")}));
}
