// The print entry and the preview window: dispatch of the print codes, pages, printing,
// printer key, failures, and a sample document read back from its PDF.
#include "printing/codici_stampa.h"
#include "printing/frmAnteprima.h"
#include "printing/frmSELstamodulo.h"
#include "printing_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace velmo;
using namespace velmo::printing;
using namespace velmo::print;
using velmo::testing::DialogKind;

namespace {

// Adds one customer and one supplier, each named by a document heading, so that a print finds a
// recipient for either kind. Heading 77 in vlm_01t points to customer C1, heading 78 in vlm_01tb
// to supplier F1; each code exists in one of the two registry tables, which lets a test send the
// wrong kind and see the lookup fail.
class Anteprima : public test::PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        // The postcode has three digits here, and the recipient block is expected to fill it up to
        // five, as 00123.
        db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, VIA, CAP, CITTA, PROV) VALUES ('C1', "
                                   "'Rossi Mario', 'Via Po 3', '123', 'Roma', 'RM')"));
        db->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC, VIA, CAP, CITTA) VALUES ('F1', 'Editrice Sud', "
                                   "'Via Mare 1', '80100', 'Napoli')"));
        db->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR) VALUES (77, 'VF', 'C1')"));
        db->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR) VALUES (78, 'BF', 'F1')"));
        cliente = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01t"));
        fornitore = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01tb"));
    }
    void TearDown() override {
        // The recordsets belong to the database, so they close before the base class releases it.
        cliente.Close();
        fornitore.Close();
        PrintingTest::TearDown();
    }

    // A module that draws `pages` pages, each with its number, and ends as the layouts do.
    void pagine(const QString& name, int pages, bool newPageAtEnd = false) {
        module(name, [pages, newPageAtEnd](PrintCall& c) {
            PrintRun& run = *currentRun();
            for (int p = 1; p <= pages; ++p) {
                run.MIAimg.Cls();
                STAMPAtesto(QStringLiteral("pagina %1").arg(p), 1000, 1000, 0, c.A_stavid, c.A_MIAST);
                // The flag says whether another page follows. Three pages give true, true, false;
                // with newPageAtEnd they give true, true, true, and the sheet begun after the
                // third stays empty.
                CAMBIApagina(c.A_stavid, c.A_MIAST, p < pages || newPageAtEnd);
            }
            if (newPageAtEnd) {
                run.MIAimg.Cls();
                CAMBIApagina(c.A_stavid, c.A_MIAST, false);
            }
        });
    }

    db::Recordset cliente;
    db::Recordset fornitore;
};

} // namespace

TEST_F(Anteprima, EveryCodeReachesItsModuleWithItsPreparation) {
    struct Case {
        const char* code;
        const char* module;
        const char* recipient;   // element 1 of the recipient lines handed to the module
        const char* mode;        // mode the module receives
        bool summary;            // the module receives the caller's summary
        const char* caller = "";
    };
    // Three cases expect ANAGRAFICA NON TROVATA; for DDTFOR that follows from C1 being no supplier
    // code. ACQPRE comes out as V though S is asked for, and STACLISCO, STAANART, STASOSPESI and
    // STALIST get an empty summary.
    const Case cases[] = {
        {"STAPREN", "STAMPAprenotazioni", "", "S", true},
        {"STARAPPORTO", "STAMPArapporto", "", "S", true},
        {"STARAPVEN", "STAMPARAPperiodico", "", "S", true},
        {"REGIVA", "STAMPAregistrofatture", "", "S", true},
        {"STAVENFIS", "STAMPAvenditefiscali", "", "S", true},
        {"STAINFOR", "STAMPAinformativa", "", "S", true, "ALTRO"},
        {"STAADOZ", "STAMPAadozioni", "", "S", true},
        {"STAUSATO", "STAMPEvarie", "", "S", true},
        {"RICPRENOT", "STAMPAricprenot", "Rossi Mario", "S", true},
        {"FATTURA", "STAMPAfatture", "Rossi Mario", "S", true},
        {"PREVENT", "STAMPAfatture", "Rossi Mario", "S", true},
        {"CL_NOTE", "STAMPAfatture", "Rossi Mario", "S", true},
        {"ORDINE", "STAMPAordini", "", "S", true},
        {"SCHECON", "STAMPAschecont", "", "S", true},
        {"ELENCHI", "STAMPAelenchi", "", "S", true},
        {"STASCHE", "STAMPAelenchi", "", "S", true},
        {"STAMNUM", "STAMPArichfiscale", "Rossi Mario", "S", true},
        {"STASCOR", "STAMPAsottoscorta", "", "S", true},
        {"RICVEN", "STAMPAricevuta", "Rossi Mario", "S", true},
        {"RICDDT", "STAMPAricevuta", "Rossi Mario", "S", true},
        {"RICPREV", "STAMPAricevuta", "Rossi Mario", "S", true},
        {"RICSAG", "STAMPAricevuta", "ANAGRAFICA NON TROVATA", "S", true},
        {"STACLISCO", "STAMPEvarie", "", "S", false},
        {"STAANART", "STAMPEvarie", "", "S", false},
        {"STASOSPESI", "STAMPEvarie", "", "S", false},
        {"STALIST", "STAMPEvarie", "", "S", false},
        {"STAINVEN", "STAMPAinventario", "", "S", true},
        {"STASCHART", "STAMPAschedaarticolo", "", "S", true},
        {"STACLFOPRO", "STAMPAclfopro", "", "S", true},
        {"STAPROGRE", "STAMPAprogre", "", "S", true},
        {"STAPARTITARI", "STAMPApartitari", "", "S", true},
        {"STAPREORD", "STAMPApreord", "", "S", true},
        {"ACQPRE", "STAMPAprenot", "", "V", true},
        {"RICACQ", "STAMPAcarico", "ANAGRAFICA NON TROVATA", "S", true},
        {"DDT", "STAMPAddt", "Rossi Mario", "S", true},
        {"DDTFOR", "STAMPAddt", "ANAGRAFICA NON TROVATA", "S", true},
        {"SCHEART-ANA", "STAMPA_scheart_ana", "", "S", true},
    };
    QStringList names;
    for (const Case& c : cases) names << QString::fromLatin1(c.module);
    names.removeDuplicates();
    for (const QString& n : names) module(n);

    for (const Case& c : cases) {
        calls.clear();
        // The mode, code and form go in as lower case, and the checks want them in capitals:
        // fattura arrives as FATTURA, sd as SD.
        stampa(QStringLiteral("s"), QString::fromLatin1(c.code).toLower(), &cliente, QStringLiteral("sd"),
               QString::fromLatin1(c.caller));
        ASSERT_EQ(calls.size(), 1u) << c.code;
        const PrintCall& call = calls[0];
        EXPECT_EQ(call.A_cosa, QString::fromLatin1(c.code));
        EXPECT_EQ(call.A_MODULO, QStringLiteral("SD")) << c.code;
        EXPECT_EQ(call.A_stavid, QString::fromLatin1(c.mode)) << c.code;
        EXPECT_EQ(call.A_datiriepilogo, c.summary ? QStringLiteral("riepilogo") : QString()) << c.code;
        // value() gives an empty string past the end of the list, so a recipient list that was not
        // filled passes where an empty line is expected. The lines count from 1; element 0 is not
        // looked at.
        EXPECT_EQ(call.RIGHEdestinatario.value(1), QString::fromUtf8(c.recipient)) << c.code;
        EXPECT_EQ(call.RIGHEintestazione.value(1), QStringLiteral("Libreria Norvane srl")) << c.code;
        EXPECT_EQ(call.A_RS1, &cliente);
        EXPECT_EQ(call.A_MIAST, QStringLiteral("Ufficio"));
    }
    // Nothing was drawn, so nothing reached a printer; no message either.
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(dlg->messages().isEmpty());
}

TEST_F(Anteprima, RegistryNoticeFromTheCustomerWindowGetsTheCustomerBlock) {
    module(QStringLiteral("STAMPAinformativa"));
    // The recordset has the customer code and nothing else, so the town and province in the block
    // must come from the customer table.
    auto rec = db->openRecordset(QStringLiteral("SELECT CODICE FROM vlm_cl"));
    // The caller decides here: from frmclienti the code gets a recipient, while the table test
    // above calls it from ALTRO and expects none.
    stampa(QStringLiteral("S"), QStringLiteral("STAINFOR"), &rec, QString(), QStringLiteral("frmclienti"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].RIGHEdestinatario.value(5), QStringLiteral("00123 Roma -RM"));
}

TEST_F(Anteprima, SupplierDocumentAfterACustomerDocumentKeepsOnlyTheSupplierLines) {
    module(QStringLiteral("STAMPAfatture"));
    module(QStringLiteral("STAMPAddt"));
    stampa(QStringLiteral("S"), QStringLiteral("FATTURA"), &cliente);
    stampa(QStringLiteral("S"), QStringLiteral("DDTFOR"), &fornitore);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].RIGHEdestinatario.value(5), QStringLiteral("00123 Roma -RM"));
    const QStringList r = calls[1].RIGHEdestinatario;
    EXPECT_EQ(r.value(1), QStringLiteral("Editrice Sud"));
    EXPECT_EQ(r.value(3), QStringLiteral("80100 Napoli"));
    for (int i = 4; i <= 12; ++i) EXPECT_EQ(r.value(i), QString()) << i;
}

TEST_F(Anteprima, AdoptionListReadsTheConsultationChecks) {
    module(QStringLiteral("STAMPAadozioni"));
    // The test passes no recordset and opens no consultation window; both options must then arrive
    // as the text 0 and not as an empty string.
    stampa(QStringLiteral("S"), QStringLiteral("STAADOZ"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rigaSeparazione, QStringLiteral("0"));
    EXPECT_EQ(calls[0].saltoProduttore, QStringLiteral("0"));
}

TEST_F(Anteprima, PrintModeSendsOneJobWithoutABlankLastSheet) {
    pagine(QStringLiteral("STAMPAfatture"), 3, true);
    // Differs from the 99 of SetUp, so that the check on paperBin shows the value was carried from
    // the context.
    ctx().ALIMENTAZIONEcarta = 2;
    stampa(QStringLiteral("S"), QStringLiteral("FATTURA"), &cliente, QString(), QString(), 2);
    ASSERT_EQ(jobs.size(), 1u);
    const print::Job& job = jobs[0];
    EXPECT_EQ(job.settings.deviceName, QStringLiteral("Ufficio"));
    EXPECT_EQ(job.settings.copies, 2);
    EXPECT_EQ(job.settings.paperBin, 2);
    // Four sheets were begun and the fourth stayed empty, so it must be gone. The ASSERT also
    // guards the indexing that follows.
    ASSERT_EQ(job.pages.size(), 3u);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(test::items(job.pages[size_t(p)]),
                  QStringList{QStringLiteral("T 1000,1000 Courier New/9.75 'pagina %1'").arg(p + 1)});
    // The page is the printer's less the margins, when the company sets no size.
    EXPECT_EQ(job.pages[0].width, print::A4WidthTwips - 200);
    EXPECT_EQ(job.pages[0].height, print::A4HeightTwips - 100);
    EXPECT_FALSE(anteprima().isLoaded());
}

TEST_F(Anteprima, CompanyPageSizeAndLandscape) {
    pagine(QStringLiteral("STAMPAfatture"), 1);
    // The column name has a hyphen and needs its quotes. Width alone is set, so the height must
    // still come from the printer, less its 100 twips of margin.
    db->execute(QStringLiteral("UPDATE vlm_dittpara SET \"LARG-MODULO\" = 9000"));
    stampa(QStringLiteral("S"), QStringLiteral("FATTURA"), &cliente);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].width, 9000);
    EXPECT_EQ(jobs[0].pages[0].height, print::A4HeightTwips - 100);

    // Without the row there is no company size, and the landscape page takes the paper's height as
    // its width, less the same 200 twips.
    db->execute(QStringLiteral("DELETE FROM vlm_dittpara"));
    // Called directly because stampa() fixes the orientation to V; the O here asks for landscape.
    STAmpe(QStringLiteral("S"), QStringLiteral("FATTURA"), QString(), 1, QString(), &cliente, nullptr, nullptr,
           QStringLiteral("Ufficio"), QStringLiteral("O"), QString(), QString(), false, false, QString(), nullptr);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].pages[0].width, print::A4HeightTwips - 200);
    // Showing wrote nothing.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_dittpara")).toInt(), 0);
}

TEST_F(Anteprima, PreviewPagesThroughKeysAndPrintsOneOrAll) {
    pagine(QStringLiteral("STAMPAfatture"), 3);
    QStringList captions;
    // The handler is set before the print starts and runs while the window is open; it has to end
    // with key 0, which closes the window and lets stampa() return.
    dlg->onModal<frmAnteprima>(QStringLiteral("frmAnteprima"), [&](frmAnteprima& w) {
        captions << w.windowTitle();
        dlg->expectMsgBox(QStringLiteral("Questa è la prima pagina."), dialogs::vbOK);
        w.pressKey(2);
        dlg->expectMsgBox(QStringLiteral("Questa è la prima pagina."), dialogs::vbOK);
        w.pressKey(3);
        // PAGINAattuale counts from 0, the caption from 1: index 0 is shown as Pagina 1 di 3.
        EXPECT_EQ(w.PAGINAattuale, 0);
        w.pressKey(5);
        captions << w.windowTitle();
        EXPECT_TRUE(w.keyButton(6)->isEnabled());
        w.pressKey(6);
        captions << w.windowTitle();
        EXPECT_EQ(test::texts(w.MIAimg->page()), QStringList{QStringLiteral("pagina 3")});
        // On the last page "Ultima pagina" is grey, its caption kept.
        EXPECT_FALSE(w.keyButton(6)->isEnabled());
        EXPECT_EQ(w.keyButton(6)->text().remove(QLatin1Char('&')), QStringLiteral("F6 Ultima pagina"));
        dlg->expectMsgBox(QStringLiteral("Questa è la l'ultima pagina."), dialogs::vbOK);
        // Key 5 stays active on the last page, unlike key 6, and answers with a message; the page
        // index must not run past 2.
        w.pressKey(5);
        EXPECT_EQ(w.PAGINAattuale, 2);
        w.pressKey(3);
        EXPECT_EQ(w.PAGINAattuale, 1);
        EXPECT_TRUE(w.keyButton(6)->isEnabled());
        EXPECT_TRUE(jobs.empty());
        // Key 8 prints the page on view, which is index 1 and so pagina 2; key 9 prints all three.
        // Each makes a job of its own, in this order.
        w.pressKey(8);
        w.pressKey(9);
        // The zoom keys act from the page, not in a text box nor with Ctrl; held they go on.
        const double zoom = w.MIAimg->zoom();
        QTest::keyClick(&w, Qt::Key_Plus);
        EXPECT_DOUBLE_EQ(w.MIAimg->zoom(), zoom * 1.25);
        QTest::keyClick(&w, Qt::Key_Minus);
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier);
        // The steps are factors that undo each other: starting from 1, plus gives 1.25, the first
        // minus 1 and the second 0.8. Shift and the keypad flag do not stop the key. The expected
        // value multiplies in the same order to keep the rounding alike.
        EXPECT_DOUBLE_EQ(w.MIAimg->zoom(), zoom * 1.25 * 0.8 * 0.8);
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(w.MIAimg->zoom(), zoom * 1.25 * 0.8 * 0.8);
        const QString copie = w.txtcop->text();
        w.txtcop->setFocus();
        // With the cursor at the end, the minus would land behind the number of copies; it
        // concerns the box and must leave the zoom alone.
        w.txtcop->setCursorPosition(copie.size());
        QTest::keyClick(w.txtcop, Qt::Key_Minus);
        EXPECT_DOUBLE_EQ(w.MIAimg->zoom(), zoom * 1.25 * 0.8 * 0.8) << "typed in the copies box";
        w.txtcop->setText(copie);
        w.pressKey(0);
    });
    stampa(QStringLiteral("V"), QStringLiteral("FATTURA"), &cliente);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Anteprima fattura - Pagina 1 di 3  -Stampante: Ufficio"),
                                     QStringLiteral("Anteprima fattura - Pagina 2 di 3  -Stampante: Ufficio"),
                                     QStringLiteral("Anteprima fattura - Pagina 3 di 3  -Stampante: Ufficio")}));
    ASSERT_EQ(jobs.size(), 2u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(test::texts(jobs[0].pages[0]), QStringList{QStringLiteral("pagina 2")});
    ASSERT_EQ(jobs[1].pages.size(), 3u);
    EXPECT_EQ(test::texts(jobs[1].pages[2]), QStringList{QStringLiteral("pagina 3")});
    EXPECT_EQ(jobs[1].settings.copies, 1);
    EXPECT_FALSE(anteprima().isLoaded());
}

// Closed, the preview lets its print's pages go, so that the next print does not wait for them;
// kept for the checks of the prints, they stay until the next print.
TEST_F(Anteprima, ClosedItLetsItsPagesGoUnlessTheyAreKept) {
    pagine(QStringLiteral("STAMPAfatture"), 3);
    // Remembers the global setting and puts it back when the test ends, also when it ends early,
    // so that later tests find it unchanged.
    struct Ripristina {
        bool prima = pagineConservate();
        ~Ripristina() { conservaPagine(prima); }
    } ripristina;
    // In the first round the pages must be gone after closing, in the second the same number must
    // still be there. The count is taken inside the handler, since closing may empty the list.
    for (const bool conservate : {false, true}) {
        conservaPagine(conservate);
        size_t mostrate = 0;
        dlg->onModal<frmAnteprima>(QStringLiteral("frmAnteprima"), [&](frmAnteprima& w) {
            mostrate = w.run.PAGINEanteprima.size();
            w.pressKey(0);
        });
        stampa(QStringLiteral("V"), QStringLiteral("FATTURA"), &cliente);
        EXPECT_GE(mostrate, 3u) << conservate;
        EXPECT_FALSE(anteprima().isLoaded());
        EXPECT_EQ(anteprima().run.PAGINEanteprima.size(), conservate ? mostrate : 0u) << conservate;
    }
}

// A layout keeps its last page before drawing its totals and foot on it (an invoice does): the
// preview and what is printed from it show them, as the printer of a direct print does.
TEST_F(Anteprima, WhatIsDrawnAfterTheLastPageIsKeptBelongsToThatPage) {
    // Draws two pages and then, after the closing CAMBIApagina with false, one more text without
    // starting a new page. That text has to end up on page 2 and must not open a third.
    module(QStringLiteral("STAMPAfatture"), [](PrintCall& c) {
        PrintRun& run = *currentRun();
        STAMPAtesto(QStringLiteral("riga 1"), 1000, 1000, 0, c.A_stavid, c.A_MIAST);
        CAMBIApagina(c.A_stavid, c.A_MIAST, true);
        // Clears page 1 from the image, as otherwise riga 1 would still be on the second page.
        run.MIAimg.Cls();
        STAMPAtesto(QStringLiteral("riga 2"), 1000, 1000, 0, c.A_stavid, c.A_MIAST);
        CAMBIApagina(c.A_stavid, c.A_MIAST, false);
        STAMPAtesto(QStringLiteral("Totale Fattura"), 14400, 8700, 0, c.A_stavid, c.A_MIAST);
    });
    dlg->onModal<frmAnteprima>(QStringLiteral("frmAnteprima"), [&](frmAnteprima& w) {
        EXPECT_EQ(test::texts(w.MIAimg->page()), QStringList{QStringLiteral("riga 1")});
        w.pressKey(5);
        // Holds two texts in the order they were drawn; a preview frozen at CAMBIApagina would
        // show riga 2 alone.
        EXPECT_EQ(test::texts(w.MIAimg->page()), (QStringList{QStringLiteral("riga 2"), QStringLiteral("Totale Fattura")}));
        w.pressKey(9);
        w.pressKey(0);
    });
    stampa(QStringLiteral("V"), QStringLiteral("FATTURA"), &cliente);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    EXPECT_EQ(test::texts(jobs[0].pages[1]), (QStringList{QStringLiteral("riga 2"), QStringLiteral("Totale Fattura")}));
    // Printed at once, the same pages.
    stampa(QStringLiteral("S"), QStringLiteral("FATTURA"), &cliente);
    ASSERT_EQ(jobs.size(), 2u);
    ASSERT_EQ(jobs[1].pages.size(), 2u);
    EXPECT_EQ(test::texts(jobs[1].pages[1]), (QStringList{QStringLiteral("riga 2"), QStringLiteral("Totale Fattura")}));
}

TEST_F(Anteprima, PrinterKeyChangesThePrinterOfTheWindowAndOfTheProgram) {
    pagine(QStringLiteral("STAMPAddt"), 1);
    // The choice window opens from inside the preview, so its handler must be ready before key 10
    // is pressed.
    dlg->onModal<frmSELstamodulo>(QStringLiteral("frmSELstamodulo"), [](frmSELstamodulo& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Selezione stampante"));
        EXPECT_EQ(s.CMBSTAMPANTE->currentText(), QStringLiteral("Ufficio"));
        EXPECT_FALSE(s.cmbmodulo->isVisibleTo(&s));
        // Typed in lower case: the caption, the context and the job use the installed name
        // Magazzino, while the answer file keeps the spelling that was typed.
        s.CMBSTAMPANTE->setEditText(QStringLiteral("magazzino"));
        s.pressKey(5);
    });
    dlg->onModal<frmAnteprima>(QStringLiteral("frmAnteprima"), [&](frmAnteprima& w) {
        w.pressKey(10);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Anteprima DDT  - Pagina 1 di 1  -Stampante: Magazzino"));
        // Prints after the change, so the job must go to the new printer although the print was
        // started with Ufficio.
        w.pressKey(8);
        w.pressKey(0);
    });
    stampa(QStringLiteral("V"), QStringLiteral("DDT"), &cliente);
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Magazzino"));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].settings.deviceName, QStringLiteral("Magazzino"));
    EXPECT_EQ(drives.readFile(QStringLiteral("C:\\VELMO\\MARIOSELSTAMPANTE")), QByteArray("magazzino--1----2--\r\n"));
}

TEST_F(Anteprima, CancelledPrinterChoiceChangesNothing) {
    pagine(QStringLiteral("STAMPAddt"), 1);
    // An answer of an earlier choice is no answer now.
    drives.writeFile(QStringLiteral("C:\\VELMO\\MARIOSELSTAMPANTE"), "Magazzino--1----2--\r\n");
    dlg->onModal<frmSELstamodulo>(QStringLiteral("frmSELstamodulo"), [](frmSELstamodulo& s) { s.pressKey(0); });
    dlg->onModal<frmAnteprima>(QStringLiteral("frmAnteprima"), [&](frmAnteprima& w) {
        const QString before = w.windowTitle();
        w.pressKey(10);
        EXPECT_EQ(w.windowTitle(), before);
        w.pressKey(0);
    });
    stampa(QStringLiteral("V"), QStringLiteral("DDT"), &cliente);
    EXPECT_EQ(ctx().STAMPANTEcorrente, QStringLiteral("Ufficio"));
    // The old answer must be deleted, not merely passed over, or a later read could take it for a
    // fresh one.
    EXPECT_FALSE(files::fileExists(QStringLiteral("C:\\VELMO\\MARIOSELSTAMPANTE")));
}

TEST_F(Anteprima, LayoutNotBuiltYetOrUnknownCodeSaySo) {
    // A build without the order print's layout.
    unregisterPrintModule(QStringLiteral("STAMPAordini"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: la stampa ORDINE non è ancora disponibile"), dialogs::vbOK);
    stampa(QStringLiteral("S"), QStringLiteral("ORDINE"), &cliente);
    // A code whose layout is not there (as in a build without it) says so too.
    unregisterPrintModule(QStringLiteral("STAMPAricevuta"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: la stampa RICVEN non è ancora disponibile"), dialogs::vbOK);
    stampa(QStringLiteral("V"), QStringLiteral("RICVEN"), &cliente);
    // An unknown code has another message than a known one without a layout. It is passed as boh
    // and named in capitals.
    dlg->expectMsgBox(QStringLiteral("Attenzione: il codice di stampa BOH non è previsto."), dialogs::vbOK);
    stampa(QStringLiteral("V"), QStringLiteral("boh"));
    EXPECT_TRUE(jobs.empty());
    EXPECT_FALSE(anteprima().isLoaded());
}

TEST_F(Anteprima, FailuresWhileLoadingAreReported) {
    // Draws something first, then reads a column that does not exist. The text must not reach the
    // printer, so the job has to wait until the whole layout has run.
    module(QStringLiteral("STAMPAfatture"), [](PrintCall& c) {
        STAMPAtesto(QStringLiteral("mezza pagina"), 100, 100, 0, c.A_stavid, c.A_MIAST);
        (void)(*c.A_RS1)[QStringLiteral("CAMPOINESISTENTE")];
    });
    auto righe = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01c"));
    dlg->expectMsgBox(QStringLiteral("Database non aggiornato ( FATTURA)."), dialogs::vbOK);
    STAmpe(QStringLiteral("S"), QStringLiteral("FATTURA"), QString(), 1, QString(), &cliente, &righe, nullptr,
           QStringLiteral("Ufficio"), QString(), QString(), QString(), false, false, QString(), nullptr);
    EXPECT_TRUE(jobs.empty());

    // Any other failure leaves the window open with what it has; nothing half-printed.
    module(QStringLiteral("STAMPAddt"), [](PrintCall&) { throw JetError(3021, QStringLiteral("Nessun record corrente.")); });
    dlg->expectMsgBox(QStringLiteral("3021     Nessun record corrente.     DDT     DDT"), dialogs::vbOK);
    // Shows that the handler ran: though mode S was asked for, this failure brings up the preview
    // window.
    bool shown = false;
    dlg->onModal<frmAnteprima>(QStringLiteral("frmAnteprima"), [&](frmAnteprima& w) {
        shown = true;
        w.pressKey(0);
    });
    stampa(QStringLiteral("S"), QStringLiteral("DDT"), &cliente);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(jobs.empty());
}

TEST_F(Anteprima, FailingPrinterIsReported) {
    pagine(QStringLiteral("STAMPAfatture"), 1);
    // Takes the place of the fixture's sink, so `jobs` stays out of use here; TearDown clears
    // whichever sink is set.
    print::setOutputSink([](const print::Job&, QString* error) {
        *error = QStringLiteral("coda di stampa ferma");
        return false;
    });
    dlg->expectMsgBox(QStringLiteral("Attenzione: stampa non riuscita sulla stampante Ufficio: coda di stampa ferma."),
                      dialogs::vbOK);
    stampa(QStringLiteral("S"), QStringLiteral("FATTURA"), &cliente);

    // No printer chosen: the message names the default printer the job went to, or says there is none.
    ctx().STAMPANTEcorrente.clear();
    dlg->expectMsgBox(
        QStringLiteral("Attenzione: stampa non riuscita sulla stampante predefinita Ufficio: coda di stampa ferma."),
        dialogs::vbOK);
    // stampa() hands on the context's printer, now empty; the job falls to Ufficio, which the
    // fixture marks as default, and the message says predefinita.
    stampa(QStringLiteral("S"), QStringLiteral("FATTURA"), &cliente);
    dlg->setPrinters({});
    dlg->expectMsgBox(QStringLiteral("Attenzione: stampa non riuscita sulla stampante predefinita: coda di stampa ferma."),
                      dialogs::vbOK);
    stampa(QStringLiteral("S"), QStringLiteral("FATTURA"), &cliente);
}

namespace {
// Fills in the details that some captions depend on; a test gives just those it needs, in the
// order cosaSta, tipoProgre, registroIva, operazione.
DatiTitolo d(const QString& cosa = {}, const QString& tipo = {}, const QString& registro = {}, const QString& op = {}) {
    DatiTitolo t;
    t.cosaSta = cosa;
    t.tipoProgre = tipo;
    t.registroIva = registro;
    t.operazione = op;
    return t;
}
} // namespace

TEST(Titoli, CaptionOfEveryCode) {
    // `dati` is given for four of the codes: STACLFOPRO, STAPROGRE, REGIVA and ACQPRE. The others
    // take the empty default.
    struct Case {
        const char* code;
        const char* caption;
        DatiTitolo dati = d();
    };
    // The captions are compared to the letter, with the two blanks that some have before the
    // hyphen. An unknown cosaSta such as XYZ falls back to the bare Anteprima stampa, and "for" is
    // accepted in lower case.
    const Case cases[] = {
        {"FATTURA", "Anteprima fattura - Pagina 2 di 5"},
        {"RICPRENOT", "Anteprima ricevuta - Pagina 2 di 5"},
        {"SCHECON", "Anteprima scheda contabile - Pagina 2 di 5"},
        {"ORDINE", "Anteprima ordine - Pagina 2 di 5"},
        {"ELENCHI", "Anteprima elenchi - Pagina 2 di 5"},
        {"STASCHE", "Anteprima scheda di prenotazione - Pagina 2 di 5"},
        {"STAMNUM", "Anteprima richiesta prestampati fiscali - Pagina 2 di 5"},
        {"STASCOR", "Anteprima stampa articoli sottoscorta - Pagina 2 di 5"},
        {"PREVENT", "Anteprima preventivo - Pagina 2 di 5"},
        {"RICVEN", "Anteprima ricevuta - Pagina 2 di 5"},
        {"STACLISCO", "Anteprima stampa clienti scolastico - Pagina 2 di 5"},
        {"STAUSATO", "Anteprima stampa giacenze usato - Pagina 2 di 5"},
        {"STAINVEN", "Anteprima stampa inventario - Pagina 2 di 5"},
        {"STASCHART", "Anteprima stampa movimenti articoli - Pagina 2 di 5"},
        {"STACLFOPRO", "Anteprima stampa clienti - Pagina 2 di 5", d(QStringLiteral("CLI"))},
        {"STACLFOPRO", "Anteprima stampa fornitori - Pagina 2 di 5", d(QStringLiteral("for"))},
        {"STACLFOPRO", "Anteprima stampa produttori - Pagina 2 di 5", d(QStringLiteral("PRO"))},
        {"STACLFOPRO", "Anteprima stampa scuole - Pagina 2 di 5", d(QStringLiteral("SCU"))},
        {"STACLFOPRO", "Anteprima stampa - Pagina 2 di 5", d(QStringLiteral("XYZ"))},
        {"STAPROGRE", "Anteprima stampa progressivi clienti - Pagina 2 di 5", d({}, QStringLiteral("C"))},
        {"STAPROGRE", "Anteprima stampa progressivi fornit. - Pagina 2 di 5", d({}, QStringLiteral("F"))},
        {"STAPROGRE", "Anteprima stampa progressivi conti - Pagina 2 di 5", d({}, QStringLiteral("S"))},
        {"STAPROGRE", "Anteprima stampa progressivi - Pagina 2 di 5"},
        {"STAANART", "Anteprima stampa anagrafica articoli - Pagina 2 di 5"},
        {"STAPREORD", "Anteprima stampa prenotazioni e ordini - Pagina 2 di 5"},
        {"ACQPRE", "Anteprima stampa prenot. del carico 314 - Pagina 2 di 5", d({}, {}, {}, QStringLiteral("314"))},
        {"STASOSPESI", "Anteprima stampa sospesi  - Pagina 2 di 5"},
        {"RICACQ", "Anteprima stampa carico  - Pagina 2 di 5"},
        {"DDT", "Anteprima DDT  - Pagina 2 di 5"},
        {"DDTFOR", "Anteprima DDT  - Pagina 2 di 5"},
        {"STALIST", "Anteprima stampa listini  - Pagina 2 di 5"},
        {"CL_NOTE", "Anteprima nota credito  - Pagina 2 di 5"},
        {"RICDDT", "Anteprima ricevuta  - Pagina 2 di 5"},
        {"STAPARTITARI", "Anteprima stampa partitari  - Pagina 2 di 5"},
        {"STAADOZ", "Anteprima stampa adozioni  - Pagina 2 di 5"},
        {"RICPREV", "Anteprima stampa ricevuta  - Pagina 2 di 5"},
        {"STAINFOR", "Anteprima stampa informativa  - Pagina 2 di 5"},
        {"STAVENFIS", "Anteprima vendite fiscali  - Pagina 2 di 5"},
        {"STARAPVEN", "Anteprima rapporto periodico vendite  - Pagina 2 di 5"},
        {"STARAPPORTO", "Anteprima rapporto articoli  - Pagina 2 di 5"},
        {"REGIVA", "Anteprima registro iva acquisti  - Pagina 2 di 5", d({}, {}, QStringLiteral("A"))},
        {"REGIVA", "Anteprima registro iva vendite  - Pagina 2 di 5", d({}, {}, QStringLiteral("V"))},
        {"SCHEART-ANA", "Anteprima scheda movimenti  - Pagina 2 di 5"},
        {"STAPREN", "Anteprima stampa prenotazioni  - Pagina 2 di 5"},
    };
    for (const Case& c : cases) {
        const auto t = titoloAnteprima(QString::fromLatin1(c.code), 2, 5, c.dati);
        ASSERT_TRUE(t) << c.code;
        EXPECT_EQ(*t, QString::fromUtf8(c.caption)) << c.code;
    }
    for (const char* none : {"ETIVEN-C", "ANAG-CL", "BOH", ""})
        EXPECT_FALSE(titoloAnteprima(QString::fromLatin1(none), 1, 1, {})) << none;
    // Begins with two blanks because it stands straight behind the caption in the window title, as
    // in Anteprima fattura - Pagina 1 di 3  -Stampante: Ufficio.
    EXPECT_EQ(titoloStampante(QStringLiteral("Ufficio")), QStringLiteral("  -Stampante: Ufficio"));
}

TEST(Titoli, EveryCodeOfTheTableHasACaptionOrIsALabel) {
    // Exactly one of the two must hold, which EXPECT_NE on the two truth values says: a code with
    // no caption that is not Etichetta fails, and so does an Etichetta code that has one. A new
    // table entry therefore needs its caption along with it.
    for (const VoceStampa& v : tabellaStampe())
        EXPECT_NE(bool(titoloAnteprima(v.codice, 1, 1, {})), v.preparazione == Preparazione::Etichetta)
            << v.codice.toStdString();
}

// A sample invoice heading drawn where a layout places the company and the recipient, kept as PDF.
TEST_F(Anteprima, SamplePdfShowsTheCompanyHeadingAndTheRecipientBlock) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    module(QStringLiteral("STAMPAfatture"), [](PrintCall& c) {
        PrintRun& run = *currentRun();
        run.MIAimg.font = print::Font{QStringLiteral("Arial"), 14, true};
        // STAMPAtesto() takes the vertical place first and the horizontal one second: 400 down,
        // 600 across.
        STAMPAtesto(c.RIGHEintestazione[1], 400, 600, 0, c.A_stavid, c.A_MIAST);
        run.MIAimg.font = print::Font{QStringLiteral("Arial"), 9};
        for (int i : {2, 3, 6, 9, 12})
            STAMPAtesto(c.RIGHEintestazione[i], 400 + 250 * (i == 2 ? 1 : i == 3 ? 2 : i == 6 ? 3 : i == 9 ? 4 : 5), 600, 0,
                        c.A_stavid, c.A_MIAST);
        STAMPAlinea(2200, 600, 6000, 2200, 0, 0xFFFFFF, QStringLiteral("B"), c.A_stavid, c.A_MIAST);
        run.MIAimg.font = print::Font{QStringLiteral("Arial"), 11};
        long y = 2600;
        for (int i : {1, 3, 5}) {
            STAMPAtesto(c.RIGHEdestinatario[i], y, 6500, 0, c.A_stavid, c.A_MIAST);
            y += 280;
        }
        CAMBIApagina(c.A_stavid, c.A_MIAST, false);
    });
    stampa(QStringLiteral("S"), QStringLiteral("FATTURA"), &cliente);
    ASSERT_EQ(jobs.size(), 1u);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fattura.pdf"));
    QString error;
    ASSERT_TRUE(print::writePdf(pdf, jobs[0].pages, &error)) << error.toStdString();
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    // With -layout the tool keeps the placing of the page, top to bottom as lines and across as
    // blanks, which the checks on order and column rely on.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    auto lineOf = [&](const QString& text) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text)) return i;
        return -1;
    };
    const int nome = lineOf(QStringLiteral("Libreria Norvane srl"));
    const int citta = lineOf(QStringLiteral("00184 Roma"));
    // The company has one number as both piva and cf, and the heading is expected to print it once
    // under a joint label.
    const int piva = lineOf(QStringLiteral("Cod.Fisc. e Partita Iva 01234567890"));
    const int tel = lineOf(QStringLiteral("Tel: 06 1234 -Fax: 06 5678"));
    const int mail = lineOf(QStringLiteral("E-M@il: info@norvane.it - www.norvane.it"));
    // From here on `cliente` is a line number and hides the recordset of the fixture, so a further
    // stampa() with &cliente must come before this line.
    const int cliente = lineOf(QStringLiteral("Rossi Mario"));
    const int via = lineOf(QStringLiteral("Via Po 3"));
    const int cittaCliente = lineOf(QStringLiteral("00123 Roma -RM"));
    // Must stop here on a miss: a -1 for `nome` would pass the first order check and then index
    // outside `lines`.
    for (int l : {nome, citta, piva, tel, mail, cliente, via, cittaCliente}) ASSERT_GE(l, 0) << lines.join(u'\n').toStdString();
    // The heading reads top to bottom; the recipient block stands below it, to the right.
    EXPECT_LT(nome, citta);
    EXPECT_LT(citta, piva);
    EXPECT_LT(piva, tel);
    EXPECT_LT(tel, mail);
    EXPECT_LT(mail, cliente);
    EXPECT_LT(cliente, via);
    EXPECT_LT(via, cittaCliente);
    // Compares columns within the text lines. The heading starts at 600 twips and the block at
    // 6500, about four inches further right, so more than 20 characters between them is a low bar.
    EXPECT_GT(lines[cliente].indexOf(QStringLiteral("Rossi")), lines[nome].indexOf(QStringLiteral("Libreria")) + 20);
}
