// Proposed document numbers and the numerator window.
#include "company/frmNumeratori.h"
#include "platform/casella_numerica.h"
#include "company/gestione.h"
#include "company/numeratori.h"
#include "platform/context.h"
#include "util/colori.h"
#include "util/commands.h"
#include "util/edition.h"
#include "gestione_fixture.h"
#include "posting/numerazione.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velmo;
using namespace velmo::company;
using gestione_test::GestioneTest;

namespace {

// Two delivery-note sections and three invoice sections are in use. The counters hold the last
// number given, so a proposal is the counter plus one: section 1 of the delivery notes, at 7,
// proposes 8.
class NumeriDocumenti : public GestioneTest {
protected:
    void SetUp() override {
        GestioneTest::SetUp();
        ark->execute(QStringLiteral("UPDATE vlm_ditt SET sezioboll = 2, numbolla1 = 7, numbolla2 = 3, sezio = 3, "
                                    "ft1 = 10, ft2 = 20, ft3 = 30, nocre = 4"));
    }
};

// With the mode NO the answer is the next number of the section; with the others tried here it is
// the section itself. The section is passed by reference and comes back corrected, so both results
// are checked.
TEST_F(NumeriDocumenti, DeliveryNoteSectionsAndNumbers) {
    struct Caso {
        const char* sezione;
        const char* modo;
        const char* risultato;
        const char* sezioneDopo;
    };
    // Row by row: "3" with NO is above the two sections in use, falls back to section 1 and gives
    // 7 + 1 = 8; "2" with NO gives 3 + 1 = 4. The mode is compared with its case, so "no" answers
    // the section. "2x" counts as 2 but is handed back as typed.
    const Caso casi[] = {
        {"", "", "1", "1"},       {"0", "", "1", "1"},    {"", "NO", "8", "1"},  // an empty section honours its counter
        {"3", "", "1", "1"},      {"3", "NO", "8", "1"},  {"2", "NO", "4", "2"}, // above the sections in use
        {"2", "no", "2", "2"},    {"1", "NO", "8", "1"},  {"2x", "NO", "4", "2x"},
    };
    for (const Caso& c : casi) {
        // A fresh copy for each row, because the call may rewrite it.
        QString sezione = QString::fromLatin1(c.sezione);
        EXPECT_EQ(VERIFICAnumeroddt(sezione, QString::fromLatin1(c.modo)), QString::fromLatin1(c.risultato))
            << c.sezione << " " << c.modo;
        EXPECT_EQ(sezione, QString::fromLatin1(c.sezioneDopo)) << c.sezione << " " << c.modo;
    }
    // Sections beyond the five counters, or not whole, have no number.
    ark->execute(QStringLiteral("UPDATE vlm_ditt SET sezioboll = 7"));
    for (const char* s : {"6", "1.5"}) {
        QString sezione = QString::fromLatin1(s);
        EXPECT_EQ(VERIFICAnumeroddt(sezione, QStringLiteral("NO")), QString()) << s;
    }
    // The reduced edition always answers the number.
    util::setCurrentEdition(util::Edition::Velmobase);
    QString sezione = QStringLiteral("2");
    // The mode is empty, which in the full edition would answer the section, 2. Here it answers
    // the number, 3 + 1 = 4.
    EXPECT_EQ(VERIFICAnumeroddt(sezione, QString()), QStringLiteral("4"));
    // This fixture has no TearDown of its own to put the edition back.
    util::setCurrentEdition(util::Edition::Velmomax);
}

// An unset number of sections is written to the record as 1 by the proposal itself, and the
// numbering goes on from the existing counter: numbolla1 is 7, so 8 is proposed and not 1.
TEST_F(NumeriDocumenti, UnsetCountersGetTheirFirstValueOnAnEmptySection) {
    ark->execute(QStringLiteral("UPDATE vlm_ditt SET sezioboll = NULL, sezio = NULL"));
    QString sezione;
    EXPECT_EQ(VERIFICAnumeroddt(sezione, QStringLiteral("NO")), QStringLiteral("8"));
    EXPECT_EQ(ditta(QStringLiteral("sezioboll")).toInt(), 1);
    // The first call may have filled the section in, and the invoice case must start from an empty
    // one as well.
    sezione.clear();
    EXPECT_EQ(VERIFICAnumerofat::PROPONEnumerofattura(sezione, true), QStringLiteral("1"));
    EXPECT_EQ(ditta(QStringLiteral("sezio")).toInt(), 1);
    EXPECT_EQ(ditta(QStringLiteral("ft1")).toInt(), 10); // set counters stay
}

TEST_F(NumeriDocumenti, InvoicesAndCreditNotes) {
    struct Caso {
        const char* sezione;
        bool solo;
        const char* risultato;
    };
    // True asks for the section alone, false for the next number. Section 2 without the flag gives
    // 20 + 1 = 21; section 4 is above the three in use, so it falls back to section 1 and gives 10
    // + 1 = 11.
    const Caso casi[] = {{"", true, "1"}, {"0", false, "11"}, {"2", true, "2"}, {"2", false, "21"},
                         {"4", true, "1"}, {"4", false, "11"}, {"3", false, "31"}};
    for (const Caso& c : casi) {
        QString sezione = QString::fromLatin1(c.sezione);
        EXPECT_EQ(VERIFICAnumerofat::PROPONEnumerofattura(sezione, c.solo), QString::fromLatin1(c.risultato))
            << c.sezione << " " << c.solo;
    }
    // With zero sections in use, a request for section 2 also falls back to 1.
    ark->execute(QStringLiteral("UPDATE vlm_ditt SET sezio = 0"));
    QString sezione = QStringLiteral("2");
    EXPECT_EQ(VERIFICAnumerofat::PROPONEnumerofattura(sezione, true), QStringLiteral("1"));

    // Credit notes are tried with a section far above those in use: it comes back as 1, and the
    // number follows nocre, 4 + 1 = 5.
    sezione = QStringLiteral("7");
    EXPECT_EQ(VERIFICAnumerofat::PROPONEnumeronota(sezione, false), QStringLiteral("5"));
    EXPECT_EQ(sezione, QStringLiteral("1"));
    EXPECT_EQ(VERIFICAnumerofat::PROPONEnumeronota(sezione, true), QStringLiteral("1"));
    EXPECT_EQ(ditta(QStringLiteral("nocre")).toInt(), 4); // a proposal reserves nothing
}

// --- the window -------------------------------------------------------------------------------

class FinestraNumeratori : public GestioneTest {
protected:
    // Registers the commands anew for each test, because the window is opened through them.
    void SetUp() override {
        GestioneTest::SetUp();
        util::commands().clear();
        registraGestione(util::commands());
    }
    void TearDown() override {
        util::commands().clear();
        GestioneTest::TearDown();
    }
    // Runs the registered command, so the check on the user applies. The window reads the record
    // at this point, and values a test wants to see in the boxes must be stored earlier.
    frmNumeratori& apri() {
        EXPECT_TRUE(util::commands().run(QStringLiteral("frmNumeratori")));
        auto* f = forms::instance<frmNumeratori>(QStringLiteral("frmNumeratori"));
        return *f;
    }
    // Inserts one document header. The names in campi and the values in altri pair up by position
    // and must be equal in number: BOLLA, SEZIONALEBOLLA with 9 and 1 gives four columns and four
    // placeholders.
    void intestazione(const char* tabella, const char* tipo, int operazione, const QVariantList& altri = {},
                      const QString& campi = {}) {
        QVariantList p{operazione, QString::fromLatin1(tipo)};
        p << altri;
        QString extra = campi.isEmpty() ? QString() : QStringLiteral(", ") + campi;
        QString segnaposto;
        for (int i = 0; i < altri.size(); ++i)
            segnaposto += QStringLiteral(", ?");
        // Table and column names go into the text because a placeholder can stand only for a
        // value; the values themselves are bound from p.
        ark->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO%2) VALUES (?, ?%3)")
                         .arg(QString::fromLatin1(tabella), extra, segnaposto),
                     p);
    }
};

TEST_F(FinestraNumeratori, OpensOnTheRecordAndStoresOnlyWhatWasChanged) {
    // tipo2 is stored and tipo1 is not, so the first title box shows the default Fattura while the
    // second shows Ricevuta.
    ark->execute(QStringLiteral("UPDATE vlm_ditt SET operazione = 40, barra2 = '/B', tipo2 = 'Ricevuta'"));
    frmNumeratori& f = apri();
    EXPECT_EQ(box(f, QStringLiteral("txtven"))->text(), QStringLiteral("40"));
    EXPECT_EQ(box(f, QStringLiteral("txtdes2"))->text(), QStringLiteral("/B"));
    EXPECT_EQ(box(f, QStringLiteral("txttipo2"))->text(), QStringLiteral("Ricevuta"));
    EXPECT_EQ(box(f, QStringLiteral("txttipo1"))->text(), QStringLiteral("Fattura"));
    // Counters take as many digits as their boxes were drawn for, by their rule (a key past a
    // box's length would be dropped without a word); titles keep their lengths.
    const auto massimo = [&](const char* nome) {
        // A box without a rule yields a zero amount, so a missing rule fails the comparisons below
        // instead of being dereferenced.
        const caselle::Regola* r = caselle::regola(box(f, QLatin1String(nome)));
        return r ? caselle::massimo(*r) : vb::Currency();
    };
    EXPECT_EQ(massimo("txtnum"), vb::Currency::fromInt(9));
    EXPECT_EQ(massimo("txtven"), vb::Currency::fromInt(999999));
    EXPECT_EQ(box(f, QStringLiteral("Txtdes4"))->maxLength(), 10);
    EXPECT_EQ(box(f, QStringLiteral("txttipo9"))->maxLength(), 12);

    // Another workstation takes a sale number meanwhile: saving the bookings counter keeps it.
    ark->execute(QStringLiteral("UPDATE vlm_ditt SET operazione = 41"));
    // Only the leading digits count: 12 is what gets stored.
    box(f, QStringLiteral("txtacq"))->setText(QStringLiteral("12abc"));
    box(f, QStringLiteral("Txtdesddt4"))->setText(QStringLiteral("/D4"));
    // F4 saves, even when pressed inside a box.
    QTest::keyClick(box(f, QStringLiteral("txtacq")), Qt::Key_F4);
    EXPECT_EQ(ditta(QStringLiteral("operaQ")).toInt(), 12);
    EXPECT_EQ(ditta(QStringLiteral("desbolla4")).toString(), QStringLiteral("/D4"));
    // The window still showed 40, but txtven was not changed by the user, so its field is not
    // written. Writing every box back would return the counter to 40 and give number 41 out twice.
    EXPECT_EQ(ditta(QStringLiteral("operazione")).toInt(), 41);
    // Fattura was shown only as a default; saving must not turn it into a stored title.
    EXPECT_TRUE(ditta(QStringLiteral("tipo1")).isNull()); // untouched titles stay as they were
    // After saving, the boxes are read again from the record and show the number taken meanwhile.
    EXPECT_EQ(box(f, QStringLiteral("txtven"))->text(), QStringLiteral("41"));
    EXPECT_TRUE(f.isVisible());

    // Esc drops what was not saved.
    box(f, QStringLiteral("txtsag"))->setText(QStringLiteral("99"));
    // Esc closes the window without a question, and the 99 is lost.
    QTest::keyClick(box(f, QStringLiteral("txtsag")), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ditta(QStringLiteral("operaS")).toInt(), 0);
    EXPECT_TRUE(dlg->messages().isEmpty());
}

// The box entered takes the input colour and the box left the fields' colour again; the
// stock first-note counter keeps its own.
TEST_F(FinestraNumeratori, TheBoxEnteredTakesTheInputColour) {
    // Keeps the two colours of the shared context and puts them back on leaving the test. A
    // destructor does this because a failed ASSERT returns early and would skip lines at the end.
    struct Colori {
        qint32 input = ctx().COLOREinput, voci = ctx().COLOREvoci;
        ~Colori() {
            ctx().COLOREinput = input;
            ctx().COLOREvoci = voci;
        }
    } restano;
    // Set before opening, so the window already paints its boxes with the colours the test
    // compares.
    ctx().COLOREinput = 0x00FFFF;
    ctx().COLOREvoci = 0xFFFFFF;
    frmNumeratori& f = apri();
    QApplication::setActiveWindow(&f);
    // The context keeps colours as plain integers and the palette as QColor, hence the conversion
    // before comparing.
    const QColor input = util::vbColor(ctx().COLOREinput), voci = util::vbColor(ctx().COLOREvoci);
    // With two equal colours the loop below would pass whatever the window did.
    ASSERT_NE(input, voci);
    QLineEdit* ven = box(f, QStringLiteral("txtven"));
    QLineEdit* acq = box(f, QStringLiteral("txtacq"));
    QLineEdit* pri = box(f, QStringLiteral("txtpri"));
    // Enters the boxes one after another and looks at all three each time, so a box that keeps the
    // input colour after being left is caught too.
    for (QLineEdit* entrato : {ven, acq, pri}) {
        entrato->setFocus();
        QApplication::processEvents();
        for (QLineEdit* e : {ven, acq, pri})
            EXPECT_EQ(e->palette().color(QPalette::Base), entrato == e ? input : voci)
                << e->objectName().toStdString() << " con " << entrato->objectName().toStdString();
    }
}

TEST_F(FinestraNumeratori, NeverLowersACounterBelowANumberInUse) {
    // One sale numbered 20 is in the archive while the counter is at 25, so 20 is the lowest value
    // the counter may take.
    intestazione("vlm_01t", "VF", 20);
    ark->execute(QStringLiteral("UPDATE vlm_ditt SET operazione = 25"));
    frmNumeratori& f = apri();
    box(f, QStringLiteral("txtven"))->setText(QStringLiteral("5"));
    box(f, QStringLiteral("txtsag"))->setText(QStringLiteral("3"));
    // The refusal names the counter concerned and does not stop the rest: Vendite stays at 25, and
    // the 3 typed in txtsag is stored by the same save.
    dlg->expectMsgBox(QStringLiteral("non salvato: Vendite."), dialogs::vbOK);
    f.SALVAnumeratori();
    EXPECT_EQ(ditta(QStringLiteral("operazione")).toInt(), 25);
    EXPECT_EQ(ditta(QStringLiteral("operaS")).toInt(), 3);
    // The refused 5 does not remain in the box, which shows the stored value again.
    EXPECT_EQ(box(f, QStringLiteral("txtven"))->text(), QStringLiteral("25"));
    // Down to the number in use is allowed.
    box(f, QStringLiteral("txtven"))->setText(QStringLiteral("20"));
    // The counter holds the last number given, so with 20 the next sale is 21 and no number
    // repeats.
    f.SALVAnumeratori();
    EXPECT_EQ(ditta(QStringLiteral("operazione")).toInt(), 20);
}

TEST_F(FinestraNumeratori, RecomputesFromTheArchivesWithoutStoring) {
    // Delivery notes: numeric order, the larger of returns and sales per section, carried-over ones left out.
    intestazione("vlm_01tb", "VF", 3, {QStringLiteral("9"), QStringLiteral("1")}, QStringLiteral("BOLLA, SEZIONALEBOLLA"));
    // Numbers 9 and 10 in the same section tell the two orders apart: compared as text, 9 would be
    // the larger.
    intestazione("vlm_01tb", "VF", 4, {QStringLiteral("10"), QStringLiteral("1")}, QStringLiteral("BOLLA, SEZIONALEBOLLA"));
    // In section 2 a BF row has 12 and a VF row 9; the larger, 12, must win whatever the type.
    intestazione("vlm_01tb", "BF", 5, {QStringLiteral("12"), QStringLiteral("2")}, QStringLiteral("BOLLA, SEZIONALEBOLLA"));
    intestazione("vlm_01tb", "VF", 6, {QStringLiteral("9"), QStringLiteral("2")}, QStringLiteral("BOLLA, SEZIONALEBOLLA"));
    // Carried over, as OPE_AP is 1. Its delivery-note number 99 is ignored, which leaves txtddt2
    // at 12, but its operation number 70 still counts and becomes the value of txtven.
    intestazione("vlm_01tb", "VF", 70, {QStringLiteral("99"), QStringLiteral("2"), 1},
                 QStringLiteral("BOLLA, SEZIONALEBOLLA, OPE_AP"));
    intestazione("vlm_01tb", "AM", 8);
    intestazione("vlm_01t", "VF", 11, {QStringLiteral("9"), QStringLiteral("1")}, QStringLiteral("FAT, SEZIONALE"));
    intestazione("vlm_01t", "VF", 12, {QStringLiteral("10"), QStringLiteral("1")}, QStringLiteral("FAT, SEZIONALE"));
    intestazione("vlm_01t", "NC", 13, {QStringLiteral("2")}, QStringLiteral("FAT"));
    intestazione("vlm_01t", "SS", 14);
    intestazione("vlm_01t", "BF", 15, {QStringLiteral("77")}, QStringLiteral("NUMRICSF"));
    ark->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE) VALUES (33)"));
    ark->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, PROGUSATO) VALUES (11, 'VF', 6)"));
    ark->execute(QStringLiteral("INSERT INTO vlm_pr (OPERAZIONE, TIPO) VALUES (4, 'PR')"));
    ark->execute(QStringLiteral("INSERT INTO vlm_rip (operazione) VALUES (2)"));
    // operri is a counter that recomputing must leave alone, and the zero in sezio must show as 1
    // in txtnum.
    ark->execute(QStringLiteral("UPDATE vlm_ditt SET operri = 5, sezio = 0"));

    frmNumeratori& f = apri();
    // F2 recomputes, and the results go into the boxes alone.
    QTest::keyClick(box(f, QStringLiteral("txtnum")), Qt::Key_F2);
    // The origin of some values: txtacq is 15, the larger of BF operations 5 and 15; txtsag 14
    // comes from the SS row; txtfis 77 from NUMRICSF. An invoice section without invoices,
    // txtsez2, is left empty, whereas a delivery-note section without notes, txtddt3, shows 0.
    const std::pair<const char*, const char*> attesi[] = {
        {"txtven", "70"}, {"txtacq", "15"}, {"txtsag", "14"}, {"txtrip", "2"},  {"txtpri", "0"},  {"txtddt1", "10"},
        {"txtddt2", "12"}, {"txtddt3", "0"}, {"txtsez1", "10"}, {"txtsez2", ""}, {"txtnc1", "2"},   {"txtcon", "33"},
        {"txtusa", "6"},  {"txtpre", "4"},  {"txtfis", "77"},  {"txtrib", "5"}, {"txtnum", "1"},  {"txtddt", "1"}};
    for (const auto& [nome, valore] : attesi)
        EXPECT_EQ(box(f, QString::fromLatin1(nome))->text(), QString::fromLatin1(valore)) << nome;
    EXPECT_EQ(ditta(QStringLiteral("operazione")).toInt(), 0); // nothing stored yet
    // Saving is a separate step that writes the recomputed values; until then the record still has
    // its old numbers.
    f.SALVAnumeratori();
    EXPECT_EQ(ditta(QStringLiteral("operazione")).toInt(), 70);
    EXPECT_EQ(ditta(QStringLiteral("numbolla2")).toInt(), 12);
    EXPECT_EQ(ditta(QStringLiteral("operRIP")).toInt(), 2);
    EXPECT_EQ(ditta(QStringLiteral("operri")).toInt(), 5); // the bank receipts keep their own counter
}

TEST_F(FinestraNumeratori, AnEmptyArchiveRecomputesToZero) {
    frmNumeratori& f = apri();
    // A typed value that recomputing must replace: with no invoices in section 3 the box becomes
    // empty, not 0, and the 8 does not survive.
    box(f, QStringLiteral("txtsez3"))->setText(QStringLiteral("8"));
    f.RICALCOLAnumeratori();
    for (const char* nome : {"txtven", "txtacq", "txtsag", "txtcon", "txtpre", "txtusa", "txtfis", "txtddt5", "txtnc1"})
        EXPECT_EQ(box(f, QString::fromLatin1(nome))->text(), QStringLiteral("0")) << nome;
    EXPECT_EQ(box(f, QStringLiteral("txtsez3"))->text(), QString());
}

TEST_F(FinestraNumeratori, OnlyASupervisorOpensItAndTheCounterSaleFollowsWhatWasSet) {
    // The user is read when the command runs, so changing it in the context is enough to have the
    // window refused, and later opened for CAPO.
    ctx().UTENTEcorrente = QStringLiteral("BANCO");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Utente non abilitato."), dialogs::vbOK);
    util::commands().run(QStringLiteral("frmNumeratori"));
    EXPECT_EQ(forms::existing(QStringLiteral("frmNumeratori")), nullptr);

    ctx().UTENTEcorrente = QStringLiteral("CAPO");
    frmNumeratori& f = apri();
    box(f, QStringLiteral("txtven"))->setText(QStringLiteral("500"));
    f.SALVAnumeratori();
    QString area = QStringLiteral("VENDITE");
    // Posting takes its number from the same counter the window has just saved: 500 gives 501.
    // Only the start of the answer is compared, up to the dash.
    EXPECT_TRUE(posting::NUOVAope(area).startsWith(QStringLiteral("501_-")));
}

} // namespace
