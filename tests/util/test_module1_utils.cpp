// The small routines of the main module: combo codes, the numeric-key filter, print columns,
// two-line descriptions, date periods, centring, Code 39, payment amounts and sale prices.
#include "platform/context.h"
#include "platform/db.h"
#include "schema/create.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drives.h"
#include "util/edition.h"
#include "util/module1.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::util;

namespace {

// Runs small text, key, date, barcode and price routines against tables whose rows pair an input
// with the exact result expected. Some routines depend only on their arguments; others read state
// that outlives a test, namely the current edition, the working context and the shared barcode
// list. The fixtures put edition and context back afterwards, so that one test's settings do not
// reach the next. The last two tests need an archive, which their fixture creates in a temporary
// place and stores in the context before the routines run.
TEST(ESTRAEcodicelista, ReadsTheCodeOrTheDescriptionOfAComboEntry) {
    struct Caso {
        // The code is what follows "--(", trimmed and cut at 14 characters: "ABCDEFGHIJKLMNOPQRST"
        // stops at N. The description is what stands before that mark, without the blank that
        // precedes it.
        const char* voce;
        bool descrizione;
        const char* atteso;
        const char* voceDopo; // the caller's variable afterwards
    } casi[] = {
        {"Standard --(d)", false, "D", "STANDARD --(D)"},
        {"Standard --(d)", true, "STANDARD", "STANDARD --(D)"},
        {"Tutti", false, "", ""},
        {"", false, "", ""},
        {"X --( AB )", false, "AB", "X --( AB )"},
        {"X --(ABCDEFGHIJKLMN)", false, "ABCDEFGHIJKLMN", "X --(ABCDEFGHIJKLMN)"},          // 14 characters
        {"X --(ABCDEFGHIJKLMNOPQRST)", false, "ABCDEFGHIJKLMN", "X --(ABCDEFGHIJKLMNOPQRST)"}, // 20 characters
        {"X --(", false, "", "X --("},
        {"Deposito principale --(DP)", true, "DEPOSITO PRINCIPALE", "DEPOSITO PRINCIPALE --(DP)"},
    };
    for (const Caso& c : casi) {
        // The routine changes the variable it is given, so each row works on a fresh copy that can
        // be compared afterwards.
        QString voce = QString::fromUtf8(c.voce);
        EXPECT_EQ(ESTRAEcodicelista(voce, c.descrizione), QString::fromUtf8(c.atteso)) << c.voce;
        // The side effect is part of the contract: "Standard --(d)" comes back in the caller's
        // variable as "STANDARD --(D)", whichever half was asked for.
        EXPECT_EQ(voce, QString::fromUtf8(c.voceDopo)) << c.voce;
    }
}

// Adds nothing to the dialog fixture; it gives these tests their own suite name and the scripted
// dialogs in dlg.
class TastoNumerico : public velmo::testing::DialogsTest {};

TEST_F(TastoNumerico, DigitsEditingNavigationAndModifiersPassSilently) {
    // The return value means "refuse the key", so false lets it through. Letting editing and
    // navigation keys pass matters as much as the digits: without them a numeric field could not
    // be corrected or left.
    const int accettati[] = {48, 53, 57, 96, 101, 105,          // digits of either keyboard
                             188, 190, 110, 189, 109,           // comma, period, keypad point, minus
                             8, 46, 13, 112, 123,               // Backspace, Delete, Enter, F1, F12
                             35, 36, 37, 38, 39, 40, 33, 34, 9, 27, // navigation, Tab, Esc
                             16, 17, 18, 20, 144, 145,          // Shift, Ctrl, Alt, locks
                             67, 86, 74, 0};
    for (int k : accettati)
        EXPECT_FALSE(CONTROLLAtastonumerico(k)) << k;
    // Checked once after the loop, so a box opened by one of the accepted keys is caught even if
    // that key was let through.
    EXPECT_TRUE(dlg->calls().empty());
}

TEST_F(TastoNumerico, AnyOtherKeyIsRefusedWithTheMessage) {
    for (int k : {65, 90, 32, 106, 187}) { // A, Z, blank, keypad *, "="
        // The answer has to be scripted before the call that opens the box, and once for each key,
        // since each refusal shows its own message.
        dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
        EXPECT_TRUE(CONTROLLAtastonumerico(k)) << k;
        // A fatal check, because the next two lines dereference the pointer.
        ASSERT_NE(dlg->lastCall(), nullptr);
        EXPECT_EQ(dlg->lastCall()->title, QStringLiteral("Avviso"));
        EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbCritical);
    }
}

// For routines whose result depends on the edition or on the context. Both are shared by the whole
// test program, so they are restored even when a test fails halfway.
class ConEdizione : public ::testing::Test {
protected:
    void TearDown() override {
        setCurrentEdition(Edition::Velmomax);
        resetContext();
    }
};

// The text is trimmed first, then cut, then padded. With width 4, "  ABCD" therefore gives "ABCD";
// cutting before trimming would leave just "AB". Right alignment moves the padding but not the
// cut: "ABCDEFG" in 5 keeps its left part, "ABCDE", on either side.
TEST_F(ConEdizione, FORMATTAcolonnaGivesExactlyTheColumnWithoutLosingWhatFits) {
    struct Caso {
        const char* testo;
        int larghezza;
        bool destra;
        const char* atteso;
    } casi[] = {
        {"AB", 5, false, "AB   "},
        {"AB", 5, true, "   AB"},
        {"ABCDEFG", 5, false, "ABCDE"},
        {"ABCDEFG", 5, true, "ABCDE"},
        {"  ABCD", 4, false, "ABCD"},  // outer blanks do not push characters out
        {"ABCD  ", 4, true, "ABCD"},
        {" AB ", 4, false, "AB  "},
        {"", 3, false, "   "},
        {"AB", 0, false, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FORMATTAcolonna(QString::fromUtf8(c.testo), c.larghezza, c.destra), QString::fromUtf8(c.atteso))
            << c.testo << " " << c.larghezza;

    // Padding still works here, but a text wider than its column comes back whole, so a line
    // printed in this edition can be longer than the sum of its widths. TearDown puts the other
    // edition back.
    setCurrentEdition(Edition::Velmobase); // the reduced edition does not cut
    EXPECT_EQ(FORMATTAcolonna(QStringLiteral("ABCDEFG"), 5, false), QStringLiteral("ABCDEFG"));
    EXPECT_EQ(FORMATTAcolonna(QStringLiteral("AB"), 5, true), QStringLiteral("   AB"));
}

TEST_F(ConEdizione, DIVIDEdescrizioneLosesNoCharacterOfADescription) {
    struct Caso {
        bool dueRighe;
        const char* testo;
        int larghezza;
        const char* riga1;
        const char* riga2;
    } casi[] = {
        {true, "ABCDEFGHIJKLMNO", 10, "ABCDEFG_", "HIJKLMNO"},  // 15 characters
        {true, "ABCDEFGHIJ", 10, "ABCDEFGHIJ", ""},            // exactly the column: whole on line 1
        {true, "ABCDEFGHIJK", 10, "ABCDEFG_", "HIJK"},
        {true, "   ABCDEFGHIJ   ", 10, "ABCDEFGHIJ", ""},      // decided on the trimmed text
        {true, "BREVE", 10, "BREVE", ""},
        // Words stay whole: the break takes the last blank line 1 can hold.
        {true, "GRAMMATICA ESSENZIALE DI ITALIANO", 28, "GRAMMATICA ESSENZIALE DI", "ITALIANO"},
        {true, "CORSO ESSENZIALE", 10, "CORSO", "ESSENZIALE"},
        {true, "AB ESSENZIALE", 10, "AB ESSE_", "NZIALE"}, // no blank in its second half
        {false, "ABCDEFGHIJKLMNO", 10, "ABCDEFGHIJ", ""},
        {false, "BREVE", 10, "BREVE", ""},
    };
    for (const Caso& c : casi) {
        // The choice between one and two lines is read from the context, not passed in, so it must
        // be set before both calls.
        ctx().STAMPApiurighe = c.dueRighe;
        const QString t = QString::fromUtf8(c.testo);
        // The two lines come from separate calls that know nothing of each other; both must find
        // the same break, or characters would be lost or printed twice.
        const QString r1 = DIVIDEdescrizione(t, c.larghezza, QString(), QStringLiteral("1"));
        const QString r2 = DIVIDEdescrizione(t, c.larghezza, QString(), QStringLiteral("2"));
        EXPECT_EQ(r1, QString::fromUtf8(c.riga1)) << c.testo;
        EXPECT_EQ(r2, QString::fromUtf8(c.riga2)) << c.testo;
        // Blanks are removed on both sides of the comparison because a break between words drops
        // the blank it falls on. With one line the text may be cut, so the check does not apply.
        if (c.dueRighe) // what the two lines print is the whole description
            EXPECT_EQ(QString(r1).remove(QLatin1Char('_')).remove(QLatin1Char(' ')) + QString(r2).remove(QLatin1Char(' ')),
                      t.trimmed().remove(QLatin1Char(' ')))
                << c.testo;
    }
    // A long description keeps every character on line 2 (no cut at 60).
    ctx().STAMPApiurighe = true;
    const QString lunga(100, QLatin1Char('X'));
    EXPECT_EQ(DIVIDEdescrizione(lunga, 28, {}, QStringLiteral("2")).size(), 75);
}

// Each end is validated by itself before the order is looked at, so 31 February is refused even
// without an end date. The two are compared as dates: a start of 1 May 2013 with an end of
// "30/04/2013" is refused, although as text "01/05/2013" would sort first. Equal dates make a
// valid one-day period.
TEST(CONTROLLAperiododate, AcceptsOnlyValidOrderedPeriods) {
    // The empty mask counts as a missing date, not as an invalid one.
    const QString maschera = MASCHERAdatavuota;
    struct Caso {
        QVariant inizio;
        QString fine;
        bool atteso;
    } casi[] = {
        {QStringLiteral("31/12/2013"), QStringLiteral("01/01/2013"), false},
        {QStringLiteral("01/01/2013"), QStringLiteral("31/12/2013"), true},
        {QStringLiteral("15/06/2013"), QStringLiteral("15/06/2013"), true},
        {QStringLiteral("31/02/2013"), QString(), false},
        {QStringLiteral("31/02/2013"), QStringLiteral("01/01/2014"), false},
        {maschera, QString(), true},
        {maschera, maschera, true},
        {maschera, QStringLiteral("01/01/2013"), true},            // open at the start
        {QStringLiteral("01/01/2013"), maschera, true},            // open at the end
        {QStringLiteral("01/01/2013"), QStringLiteral("31/13/2013"), false},
        {QDate(2013, 5, 1), QStringLiteral("30/04/2013"), false},  // a date value as the start
        {QDate(2013, 5, 1), QStringLiteral("01/05/2013"), true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CONTROLLAperiododate(c.inizio, c.fine), c.atteso) << c.inizio.toString().toStdString() << " "
                                                                   << c.fine.toStdString();
}

// The offset is half of the space left over: (1000 - 400) / 2 = 300. Halves are kept, (11 - 4) / 2
// = 3.5, and a text wider than its space gives a negative offset, (100 - 150) / 2 = -25, instead
// of being held at 0. The text itself does not enter the result.
TEST(CALCOLAcentratura, CentresATextInItsSpace) {
    EXPECT_FLOAT_EQ(CALCOLAcentratura(vb::Currency::fromInt(1000), QStringLiteral("ignorato"), 400), 300.0f);
    EXPECT_FLOAT_EQ(CALCOLAcentratura(vb::Currency::fromInt(11), QString(), 4), 3.5f);
    EXPECT_FLOAT_EQ(CALCOLAcentratura(vb::Currency::fromInt(100), QString(), 150), -25.0f);
}

TEST(CARICAcodice39, FillsTheFortyFourPatternsOfTheStandard) {
    // The list is shared and may already be filled, so it is emptied to make sure the patterns
    // come from the next call.
    BARREcodice39().clear();
    CARICAcodice39();
    const QStringList& t = BARREcodice39();
    // Stops the test on a wrong size, since the fixed positions read below would otherwise lie
    // outside the list.
    ASSERT_EQ(t.size(), 44);
    EXPECT_EQ(t.first(), QStringLiteral("000110100")); // "0"
    EXPECT_EQ(t.last(), QStringLiteral("010010100"));  // "*"
    EXPECT_EQ(t.at(10), QStringLiteral("100001001"));  // "A"
    EXPECT_EQ(t.at(38), QStringLiteral("011000100"));  // blank
    // A set drops duplicates, so 44 entries left means that no two characters share a pattern.
    EXPECT_EQ(QSet<QString>(t.begin(), t.end()).size(), 44);
    for (int i = 0; i < t.size(); ++i) {
        const QString& p = t.at(i);
        ASSERT_EQ(p.size(), 9) << i;
        // A "1" is a wide element; Code 39 has three of them among the nine of a character.
        EXPECT_EQ(p.count(QLatin1Char('1')), 3) << i;
        int barreLarghe = 0;
        // Bars stand at the even positions and spaces at the odd ones. For "0", 000110100, the
        // wide elements are at 3, 4 and 6: two bars and one space.
        for (int e = 0; e < 9; e += 2)
            barreLarghe += p.at(e) == QLatin1Char('1');
        // "$", "/", "+", "%" have three wide spaces; every other character two wide bars.
        EXPECT_EQ(barreLarghe, (i >= 39 && i <= 42) ? 0 : 2) << i;
    }
    CARICAcodice39(); // filling again does not add
    EXPECT_EQ(BARREcodice39().size(), 44);
}

// Gives each test a new archive. Members are destroyed in reverse order, so arc is released before
// drives, whose root holds the database file.
class ArchivioTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetContext();
        arc = schema::createDatabase(QDir(drives.root()).filePath(QStringLiteral("arc.mdb")), schema::DbKind::Archive);
        // AGGIORNAprezzivendita receives no database, so it finds the archive through the context.
        ctx().DBazienda = arc;
    }
    void TearDown() override { resetContext(); }
    velmo::testing::TempDrives drives;
    db::DatabasePtr arc;
};

// A row counts as a payment if its type is P in either case and its automatism is missing or one
// of RA, CT, CO and CU, again in either case. An unknown automatism such as XX gives 0, and so
// does a Null row type, without an error.
TEST_F(ArchivioTest, VEDEimportopagamentoCountsOnlyPaymentRows) {
    struct Caso {
        QVariant tipoRiga;
        QVariant automatismo;
        qint64 atteso; // ten-thousandths
    } casi[] = {
        {QStringLiteral("p"), QVariant(), 125000},
        {QStringLiteral("P"), QStringLiteral("ra"), 125000},
        {QStringLiteral("P"), QStringLiteral("CT"), 125000},
        {QStringLiteral("P"), QStringLiteral("CO"), 125000},
        {QStringLiteral("P"), QStringLiteral("CU"), 125000},
        {QStringLiteral("P"), QString(), 125000},
        {QStringLiteral("P"), QStringLiteral("XX"), 0},
        {QStringLiteral("D"), QVariant(), 0},
        {QVariant(), QVariant(), 0},
    };
    int n = 0;
    for (const Caso& c : casi) {
        // A new operation number for each case keeps the rows apart, so the query below returns
        // just the row inserted for it.
        ++n;
        arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TIPORIGA, TIPOAUTOMATISMO, IMPORTODOC) "
                                    "VALUES (?, 1, ?, ?, ?)"),
                     {n, c.tipoRiga, c.automatismo, QVariant::fromValue(vb::Currency::parse(QStringLiteral("12,5")))});
        db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = ?"), {n});
        // The raw value counts ten-thousandths, so 12,5 is 12.5 x 10000 = 125000.
        EXPECT_EQ(VEDEimportopagamento(rs).raw(), c.atteso) << n;
    }
}

// Each of the five prices is decided by itself: a missing or non-numeric text leaves the stored
// price alone, while "0" is a number and is written.
TEST_F(ArchivioTest, AGGIORNAprezzivenditaWritesOnlyTheNumericPrices) {
    // Queries the database at each call, so it shows the price as it stands after the latest
    // update.
    auto prezzoA2 = [&] { return db::FieldValue(arc->scalar(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'A2'"))).cur(); };
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO, PREZZO2, PREZZO3, PREZZO4, PREZZO5) "
                                "VALUES ('A1', 'LIBRO', 1, 2, 3, 4, 5)"));
    // A second article, to show that an update stays within the code it was given.
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PREZZO) VALUES ('A2', 'ALTRO', 9)"));
    AGGIORNAprezzivendita(QStringLiteral("A1"), QStringLiteral("12,50"), QString(), QStringLiteral("abc"),
                          QStringLiteral("0"), QStringLiteral("3"));
    db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT * FROM vlm_art WHERE CODICE = 'A1'"));
    EXPECT_EQ(rs[QStringLiteral("PREZZO")].cur(), vb::Currency::parse(QStringLiteral("12,5")));
    // Prices 2 and 3 keep the 2 and 3 they were inserted with, because their arguments were
    // missing and "abc".
    EXPECT_EQ(rs[QStringLiteral("PREZZO2")].cur(), vb::Currency::fromInt(2));
    EXPECT_EQ(rs[QStringLiteral("PREZZO3")].cur(), vb::Currency::fromInt(3));
    EXPECT_EQ(rs[QStringLiteral("PREZZO4")].cur(), vb::Currency::fromInt(0));
    EXPECT_EQ(rs[QStringLiteral("PREZZO5")].cur(), vb::Currency::fromInt(3));
    EXPECT_EQ(prezzoA2(), vb::Currency::fromInt(9));

    // A code holding a quote is a value like any other.
    AGGIORNAprezzivendita(QStringLiteral("A1' OR '1'='1"), QStringLiteral("1"), {}, {}, {}, {});
    // The whole text matches no article. Read as part of the condition it would hold for each row,
    // and the price of A2 would become 1.
    EXPECT_EQ(prezzoA2(), vb::Currency::fromInt(9));
}

} // namespace
