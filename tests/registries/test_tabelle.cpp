// The coded-list editors as the user drives them: new entries with and without a code, saving
// the extra columns, refused values, delete, last codes, the keys of the code box, the zone,
// the postcode and the company's VAT rates.
#include "fixture.h"

#include "app/menu.h"
#include "lookup/memoria.h"
#include "registries/frmAliqu.h"
#include "registries/frmTabella.h"
#include "util/commands.h"
#include "util/edition.h"

#include <QComboBox>
#include <QGroupBox>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::registries;

namespace {

// Shared ground for the tests on the coded lists, which live together in vlm_alt and are told
// apart by TIP. The helpers drive a window through its boxes, keys and buttons; col then reads the
// row back from the archive, so a test can compare what the window shows with what was stored.
class TabelleTest : public test::RegistriTest {
protected:
    // The windows obtained through forms::instance are destroyed before the base class tears down
    // its part, so that no open entry or typed text is carried into the next test.
    void TearDown() override {
        forms::destroyInstances();
        test::RegistriTest::TearDown();
    }
    // The member window opened as the menu opens it.
    frmTabella& tabella(const char* nome, const char* tip) {
        // One registry serves the tests that call this helper. registraTabelle runs once, in the
        // initializer of the static fatto, however many windows are opened afterwards; the cast to
        // void keeps the compiler from reporting fatto as unused.
        static util::CommandRegistry r;
        static const bool fatto = [] {
            registraTabelle(r);
            return true;
        }();
        (void)fatto;
        // COSA_RICHIAMO carries the TIP of the list to edit, so nome and tip must belong together,
        // such as frmCatme with CA. DA_DOVE is the same for the windows opened here.
        util::Richiesta q;
        q.membri = {{QStringLiteral("COSA_RICHIAMO"), QString::fromLatin1(tip)}, {QStringLiteral("DA_DOVE"), QStringLiteral("ANAG")}};
        EXPECT_TRUE(r.run(QString::fromLatin1(nome), q));
        // The command name is also the key of the instance. The reference handed back is good
        // until forms::destroyInstances runs, after which the window has to be fetched again.
        auto* f = forms::instance<frmTabella>(QString::fromLatin1(nome));
        // Qt gives the keyboard focus to widgets of the active window, so the hasFocus checks and
        // the steps that depend on leaving a field need the window activated and the pending
        // events handled first.
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        return *f;
    }
    // Gives nullptr when the window has no field of that name or when the field is not a line
    // edit. The zone list, a combo box, is therefore cast separately by the tests that use it.
    static QLineEdit* testo(frmTabella& f, const char* nome) { return qobject_cast<QLineEdit*>(f.campo(QString::fromLatin1(nome))); }
    // Enter on a code, as the user types it.
    void carica(frmTabella& f, const QString& codice) {
        // The text is set in one go and Return is the single key sent. The code box is disabled
        // while an entry is open, so this has to be called from the idle state.
        f.txtCodice->setFocus();
        f.txtCodice->setText(codice);
        tasto(f.txtCodice, Qt::Key_Return);
    }
    // F5 confirmed on the code box's text.
    void nuovo(frmTabella& f, const QString& codice) {
        // The expected text is the opening part of the full question, which the first test spells
        // out. An empty codice is allowed and leads to an automatic code, as the body notes test
        // does.
        f.txtCodice->setFocus();
        f.txtCodice->setText(codice);
        dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento"), dialogs::vbYes);
        tasto(f.txtCodice, Qt::Key_F5);
    }
    // The column name is put into the SQL text because a placeholder can stand for a value but not
    // for a name; TIP and COD are bound. Both are needed, as the same COD may exist in several
    // lists. The QVariant is returned unconverted so that a test can also ask whether the column
    // is NULL.
    QVariant col(const char* tip, const QString& cod, const char* colonna) {
        return arc->scalar(QStringLiteral("SELECT %1 FROM vlm_alt WHERE TIP = ? AND COD = ?").arg(QLatin1String(colonna)),
                           {QString::fromLatin1(tip), cod});
    }
};

TEST_F(TabelleTest, EnterOnAnEmptyCodeCreatesTheNextAutomaticCodeAndF4SavesTheDescription) {
    // Code 002 is taken in list TI but free in CA. The automatic code must still be 002, the one
    // after 001, which shows that the numbering looks at its own list and not at the whole table.
    alt(QStringLiteral("CA"), QStringLiteral("001"), QStringLiteral("Libri"));
    alt(QStringLiteral("TI"), QStringLiteral("002"), QStringLiteral("altra lista"));
    frmTabella& f = tabella("frmCatme", "CA");
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Categorie merceologiche"));
    // This list has no extra columns, so the group that holds them is hidden.
    EXPECT_FALSE(f.ALTRIDATI->isVisible());
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo record."), dialogs::vbYes);
    tasto(f.txtCodice, Qt::Key_Return);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("002"));
    EXPECT_TRUE(f.STATOmodifica);
    // While the entry is open its code is locked, so a save or a delete cannot end up on a code
    // changed in the meantime.
    EXPECT_FALSE(f.txtCodice->isEnabled());
    EXPECT_EQ(f.CMD(3)->text(), QStringLiteral("F&3 Elimina"));
    // The row is already in the archive before F4, with an empty description: the confirmation
    // inserts it and F4 then updates it.
    ASSERT_EQ(col("CA", QStringLiteral("002"), "DES"), QVariant(QString()));
    scrive(f.Txtdescriz, QStringLiteral("Cartoleria"));
    tasto(f.Txtdescriz, Qt::Key_F4);
    EXPECT_EQ(col("CA", QStringLiteral("002"), "DES").toString(), QStringLiteral("Cartoleria"));
    EXPECT_FALSE(f.STATOmodifica);
    // F11 recalls the code last inserted (by click: the code box has the focus).
    f.CMD(11)->click();
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("002"));
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Cartoleria"));
}

TEST_F(TabelleTest, NewCodesAreCheckedTrimmedAndAnExistingCodeIsOpened) {
    alt(QStringLiteral("TP"), QStringLiteral("AB"), QStringLiteral("Porto franco"));
    frmTabella& f = tabella("frmPorto", "TP");
    // Four characters, one over the limit. The refusal comes before the insert, so the count stays
    // at the one entry prepared above.
    f.txtCodice->setText(QStringLiteral("ABCD"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il codice non essere più lungo di tre caratteri."), dialogs::vbOK);
    f.CMD(5)->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'TP'")), 1);

    // The question quotes the code without the leading space of " XY", so trimming happens before
    // the user is asked. Answering No leaves the window idle.
    dlg->expectMsgBox(QStringLiteral("(XY)"), dialogs::vbNo);
    f.txtCodice->setText(QStringLiteral(" XY"));
    f.CMD(5)->click();
    EXPECT_FALSE(f.STATOmodifica);

    // The same code with spaces on both sides is stored as XY, since the query looks for the exact
    // trimmed value.
    nuovo(f, QStringLiteral(" XY "));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'TP' AND COD = 'XY'")), 1);
    // Leaves the entry just created, because the code box must be enabled again before the next
    // code can be entered.
    tasto(f.Txtdescriz, Qt::Key_Escape);
    // Lower case "ab" finds the existing AB: its description appears and the count stays at two,
    // AB and XY. An insert that compared the case would have made a third row.
    nuovo(f, QStringLiteral("ab"));
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Porto franco"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'TP'")), 2);
}

TEST_F(TabelleTest, UnknownCodeDeleteAndMembersWithoutDelete) {
    // The same code in two lists lets the end of the delete test prove that the removal is limited
    // to the TIP of the window.
    alt(QStringLiteral("CT"), QStringLiteral("VEN"), QStringLiteral("Vendita"));
    alt(QStringLiteral("TI"), QStringLiteral("VEN"), QStringLiteral("Correlata"));
    frmTabella& f = tabella("frmCausali", "CT");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice inesistente."), dialogs::vbOK);
    // An unknown code leaves the typed text in the box, where the user can correct it, and opens
    // nothing.
    carica(f, QStringLiteral("XXX"));
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("XXX"));
    EXPECT_FALSE(f.STATOmodifica);

    // The search ignores case, so "ven" opens VEN. The code box keeps what was typed, which is why
    // the question below names "ven".
    carica(f, QStringLiteral("ven"));
    ASSERT_TRUE(f.STATOmodifica);
    // With No the entry stays both stored and open, so the second F3 can be pressed without
    // loading it again.
    dlg->expectMsgBox(QStringLiteral("confermare l'eliminazione del codice ven"), dialogs::vbNo);
    tasto(f.Txtdescriz, Qt::Key_F3);
    EXPECT_TRUE(f.STATOmodifica);
    dlg->expectMsgBox(QStringLiteral("confermare l'eliminazione del codice ven"), dialogs::vbYes);
    tasto(f.Txtdescriz, Qt::Key_F3);
    EXPECT_FALSE(f.STATOmodifica);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE COD = 'VEN'")), 1); // the other list's entry stays

    frmTabella& c = tabella("frmCorrela", "TI");
    carica(c, QStringLiteral("VEN"));
    // In this window the delete is switched off even with an entry open, and the button shows its
    // bare key instead of "F&3 Elimina".
    EXPECT_FALSE(c.CMD(3)->isEnabled());
    EXPECT_EQ(c.CMD(3)->text(), QStringLiteral("F&3"));
}

// A code that customers, suppliers, articles, documents or the company record hold is not
// deleted, and the refusal says where it is used; once nothing holds it, it goes. VAT codes and
// payment terms can be deleted too.
TEST_F(TabelleTest, ACodeInUseIsNotDeletedAndTheRefusalSaysWhere) {
    // Two customers, one supplier and one article: the numbers in brackets in the expected
    // refusals come from these rows.
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi'), ('BIANCHI', 'Bianchi')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FORN1', 'Fornitore')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ) VALUES ('LIB1', 'Libro')"));
    // One row for each list and place of use. In the AG case both customers hold 'b1 ' and the
    // article holds B1, and the refusal still counts "clienti (2), articoli (1)": case and
    // trailing spaces are ignored and customers are named before articles. The CV case frees the
    // code with NULL, the others that update a column with an empty string, so both count as not
    // in use.
    struct Caso {
        const char* finestra;
        const char* tip;
        const char* usa;      // gives the code "B1" its uses
        const char* libera;   // takes them away
        const char* dove;
    } casi[] = {
        {"frmBanche", "CB", "UPDATE vlm_cl SET CODBANC = 'B1'", "UPDATE vlm_cl SET CODBANC = ''", "clienti (2)"},
        {"frmVettori", "CV", "UPDATE vlm_fo SET CODVETT = 'B1'", "UPDATE vlm_fo SET CODVETT = NULL", "fornitori (1)"},
        {"frmDestinatari", "CD", "UPDATE vlm_cl SET CODDEST = 'B1' WHERE CODICE = 'ROSSI'",
         "UPDATE vlm_cl SET CODDEST = ''", "clienti (1)"},
        {"frmAgenti", "AG", "UPDATE vlm_art SET CODAGE = 'B1'; UPDATE vlm_cl SET CODAGE = 'b1 '",
         "UPDATE vlm_art SET CODAGE = ''; UPDATE vlm_cl SET CODAGE = ''", "clienti (2), articoli (1)"},
        {"frmCatme", "CA", "UPDATE vlm_art SET CATMER = 'B1'", "UPDATE vlm_art SET CATMER = ''", "articoli (1)"},
        {"frmCodiva", "CI",
         "INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, CODIVA) VALUES (5, 'VF', 1, 'LIB1', 'B1')",
         "DELETE FROM vlm_01c", "righe dei documenti (1)"},
        {"frmpagamenti", "PA", "UPDATE vlm_ditt SET PAGASTANDARD = 'B1'", "UPDATE vlm_ditt SET PAGASTANDARD = ''",
         "anagrafica azienda (1)"},
    };
    // Runs the statements of a case one at a time, split at the semicolon. For this reason no text
    // value inside them may contain a semicolon.
    auto esegui = [this](const char* istruzioni) {
        for (const QString& q : QString::fromLatin1(istruzioni).split(QLatin1Char(';')))
            arc->execute(q.trimmed());
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.finestra);
        alt(QString::fromLatin1(k.tip), QStringLiteral("B1"), QStringLiteral("Da eliminare"));
        const QString quanti = QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = '%1' AND COD = 'B1'").arg(QLatin1String(k.tip));
        esegui(k.usa);
        frmTabella& f = tabella(k.finestra, k.tip);
        carica(f, QStringLiteral("B1"));
        ASSERT_TRUE(f.STATOmodifica);
        EXPECT_TRUE(f.CMD(3)->isEnabled());
        // A code in use gets the refusal in place of the confirmation. The row is still there
        // afterwards and the entry stays open.
        dlg->expectMsgBox(QStringLiteral("Attenzione: il codice B1 è usato in: ") + QString::fromUtf8(k.dove) +
                              QStringLiteral(".\r\n\r\nEliminazione non eseguita."),
                          dialogs::vbOK);
        tasto(f.Txtdescriz, Qt::Key_F3);
        EXPECT_EQ(conta(quanti), 1);
        EXPECT_TRUE(f.STATOmodifica);

        // The entry is not loaded again between the two F3, so the uses must be counted when the
        // key is pressed. A result remembered from the loading would refuse here too.
        esegui(k.libera);
        dlg->expectMsgBox(QStringLiteral("confermare l'eliminazione del codice B1"), dialogs::vbYes);
        tasto(f.Txtdescriz, Qt::Key_F3);
        EXPECT_EQ(conta(quanti), 0);
        EXPECT_FALSE(f.STATOmodifica);
    }
}

TEST_F(TabelleTest, KeysInTheCodeBoxAndInTheDescription) {
    alt(QStringLiteral("AB"), QStringLiteral("SC"), QStringLiteral("Scatola"));
    frmTabella& f = tabella("frmAspetto", "AB");
    QString chiave = QStringLiteral("AB"), t = QStringLiteral("MOD"), modo = QStringLiteral("SCRIVE");
    // Records SC as the code last modified in list AB: "MOD" is what F9 recalls, while "INS" in
    // the next test is what F11 recalls. The window is already open at this point, so the key has
    // to read the memory when it is pressed.
    lookup::ULTIMOinseritomodificato(chiave, t, modo, QStringLiteral("SC"));
    // F9 pressed in the code box recalls the code, as its button does; F3 and F4, disabled
    // there, do nothing.
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4})
        tasto(f.txtCodice, k);
    EXPECT_FALSE(f.STATOmodifica);
    tasto(f.txtCodice, Qt::Key_F9);
    ASSERT_TRUE(f.STATOmodifica);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("SC"));
    EXPECT_TRUE(f.Txtdescriz->hasFocus());
    // Esc drops a changed description, a second Esc closes.
    scrive(f.Txtdescriz, QStringLiteral(" grande"));
    // The addition " grande" was never saved, so the archive must still hold "Scatola" after Esc.
    // This first Esc ends the editing, and the one below, sent from the code box, unloads the
    // window.
    tasto(f.Txtdescriz, Qt::Key_Escape);
    EXPECT_EQ(col("AB", QStringLiteral("SC"), "DES").toString(), QStringLiteral("Scatola"));
    tasto(f.txtCodice, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

// F11 pressed in the code box does nothing, whether the box is empty or holds the code of a new
// entry being typed: the last code inserted comes back only by the button, or by the key once
// the description had the focus.
TEST_F(TabelleTest, F11InTheCodeBoxDoesNothingItsButtonRecallsTheLastCodeInserted) {
    alt(QStringLiteral("AB"), QStringLiteral("SC"), QStringLiteral("Scatola"));
    QString chiave = QStringLiteral("AB"), t = QStringLiteral("INS"), modo = QStringLiteral("SCRIVE");
    lookup::ULTIMOinseritomodificato(chiave, t, modo, QStringLiteral("SC"));
    frmTabella& f = tabella("frmAspetto", "AB");
    // The empty box and a half-typed code are both tried, since Enter on an empty box starts a new
    // entry and F11 must do neither that nor a recall.
    for (const char* digitato : {"", "NU"}) {
        SCOPED_TRACE(digitato);
        f.txtCodice->setFocus();
        f.txtCodice->setText(QString::fromLatin1(digitato));
        tasto(f.txtCodice, Qt::Key_F11);
        EXPECT_FALSE(f.STATOmodifica);
        EXPECT_EQ(f.txtCodice->text(), QString::fromLatin1(digitato));
        EXPECT_TRUE(f.txtCodice->hasFocus());
    }
    // Still the one entry prepared at the start: neither F11 created a row, not even for the typed
    // "NU".
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'AB'")), 1);
    f.CMD(11)->click();
    ASSERT_TRUE(f.STATOmodifica);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("SC"));
    // Back to idle from the description: there the key recalls it.
    tasto(f.Txtdescriz, Qt::Key_Escape);
    ASSERT_FALSE(f.STATOmodifica);
    // The focus is placed explicitly, because what F11 does depends on the field that has it; sent
    // from the code box it would be ignored, as the loop above shows.
    f.Txtdescriz->setFocus();
    tasto(f.Txtdescriz, Qt::Key_F11);
    EXPECT_TRUE(f.STATOmodifica);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("SC"));
}

TEST_F(TabelleTest, VatCodeRateIsANumberNotBelowZeroAndTheOtherColumnsAreSaved) {
    frmTabella& f = tabella("frmCodiva", "CI");
    nuovo(f, QStringLiteral("5"));
    ASSERT_TRUE(f.STATOmodifica);
    // The box shows 0 although N1 is still NULL in the new row, as the loop below checks after
    // each refusal.
    EXPECT_EQ(testo(f, "txtaliquota")->text(), QStringLiteral("0"));
    // Negative, not a number, empty and too high: 100 is already refused. N1 staying NULL proves
    // that the check comes before the write, and the entry stays open so that the rate can be
    // corrected.
    for (const char* errata : {"-4", "cinque", "", "100"}) {
        testo(f, "txtaliquota")->setText(QString::fromLatin1(errata));
        dlg->expectMsgBox(QStringLiteral("Attenzione: aliquota iva errata"), dialogs::vbOK);
        f.CMD(4)->click();
        EXPECT_TRUE(f.STATOmodifica) << errata;
        EXPECT_TRUE(col("CI", QStringLiteral("5"), "N1").isNull()) << errata;
    }
    f.Txtdescriz->setText(QStringLiteral("Iva 5%"));
    testo(f, "txtaliquota")->setFocus();
    testo(f, "txtaliquota")->clear();
    // The change from period to comma happens while typing, so this text goes in through scrive,
    // key by key, after the box is emptied. The comma is then read as the decimal sign: "5,5" is
    // stored as 5.5.
    scrive(testo(f, "txtaliquota"), QStringLiteral("5.5"));  // a period is typed as a comma
    EXPECT_EQ(testo(f, "txtaliquota")->text(), QStringLiteral("5,5"));
    testo(f, "txtdefisc")->setText(QStringLiteral("4"));
    testo(f, "txtesenzione")->setText(QStringLiteral("Art. 74"));
    testo(f, "txtreparto")->setText(QStringLiteral("3"));
    // F4 works from the extra boxes too, not just from the description.
    tasto(testo(f, "txtreparto"), Qt::Key_F4);
    EXPECT_FALSE(f.STATOmodifica);
    EXPECT_DOUBLE_EQ(col("CI", QStringLiteral("5"), "N1").toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(col("CI", QStringLiteral("5"), "N3").toDouble(), 4);
    EXPECT_EQ(col("CI", QStringLiteral("5"), "C2").toString(), QStringLiteral("Art. 74"));
    EXPECT_EQ(col("CI", QStringLiteral("5"), "C4").toString(), QStringLiteral("3"));
    // Reading the entry back closes the circle: 5.5 in the archive is shown again with the comma.
    carica(f, QStringLiteral("5"));
    EXPECT_EQ(testo(f, "txtaliquota")->text(), QStringLiteral("5,5"));
    EXPECT_EQ(testo(f, "txtesenzione")->text(), QStringLiteral("Art. 74"));
}

TEST_F(TabelleTest, BodyNoteLinesSpanThreeColumnsAndLineOneLivesAtTheEnd) {
    frmTabella& f = tabella("frmNotecorpo", "NC");
    // With no code given and no entry in list NC, the automatic numbering starts at 001, three
    // digits with leading zeros.
    nuovo(f, QString());
    const QString cod = f.txtCodice->text();
    EXPECT_EQ(cod, QStringLiteral("001"));
    // 55 characters, to be cut into pieces of 30: the first 30, all "a", go to C22, the remaining
    // 25, all "b", to C23, and nothing is left for C24. The letters change exactly at the cut, so
    // a piece one character too long or short fails the test.
    const QString lunga = QString(30, QLatin1Char('a')) + QString(25, QLatin1Char('b'));
    testo(f, "txtriga1")->setText(lunga);
    testo(f, "TXTRIGA8")->setText(QStringLiteral("ultima"));
    f.CMD(4)->click();
    EXPECT_EQ(col("NC", cod, "C22").toString(), QString(30, QLatin1Char('a')));
    EXPECT_EQ(col("NC", cod, "C23").toString(), QString(25, QLatin1Char('b')));
    EXPECT_EQ(col("NC", cod, "C24").toString(), QString());
    // Line eight starts at C19, just before the columns of line one. C1 is empty because the first
    // line is not kept there, despite the number.
    EXPECT_EQ(col("NC", cod, "C19").toString(), QStringLiteral("ultima"));
    EXPECT_EQ(col("NC", cod, "C1").toString(), QString());
    carica(f, cod);
    // On loading, the pieces are joined again into the one line of 55 characters.
    EXPECT_EQ(testo(f, "txtriga1")->text(), lunga);
}

TEST_F(TabelleTest, NumberOfSheetsMustBeNumericAndGroupMarkupsKeepWhatIsNotANumber) {
    frmTabella& s = tabella("frmSeriesta", "SS");
    nuovo(s, QStringLiteral("S1"));
    testo(s, "txtfogli")->setText(QStringLiteral("dieci"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: numero fogli errato."), dialogs::vbOK);
    s.CMD(4)->click();
    EXPECT_TRUE(s.STATOmodifica);
    // The refusal left the entry open, so the value is corrected in place and saved with the same
    // button. The number of sheets is checked as a number but compared here as the text "12" in
    // C1.
    testo(s, "txtfogli")->setText(QStringLiteral("12"));
    testo(s, "txttipo")->setText(QStringLiteral("1"));
    s.CMD(4)->click();
    EXPECT_EQ(col("SS", QStringLiteral("S1"), "C1").toString(), QStringLiteral("12"));
    EXPECT_EQ(col("SS", QStringLiteral("S1"), "C2").toString(), QStringLiteral("1"));

    // N1 and N2 have a value and the other columns are left out, so TXTRIC5 shows how a missing
    // markup appears: as 0.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1, N2) VALUES ('CM', 'G1', 'Gruppo', 10, 20)"));
    frmTabella& g = tabella("frmGrume", "CM");
    carica(g, QStringLiteral("G1"));
    EXPECT_EQ(testo(g, "txtric1")->text(), QStringLiteral("10"));
    EXPECT_EQ(testo(g, "TXTRIC5")->text(), QStringLiteral("0"));
    // An emptied markup is not a number, so N1 keeps its 10 instead of becoming 0. In the same
    // save "12,5" replaces the 20 of N2, and the points rate goes to C1 as typed, with its comma.
    testo(g, "txtric1")->clear();
    testo(g, "txtric2")->setText(QStringLiteral("12,5"));
    testo(g, "TXTogni")->setText(QStringLiteral("2,5"));
    g.CMD(4)->click();
    EXPECT_DOUBLE_EQ(col("CM", QStringLiteral("G1"), "N1").toDouble(), 10);
    EXPECT_DOUBLE_EQ(col("CM", QStringLiteral("G1"), "N2").toDouble(), 12.5);
    EXPECT_EQ(col("CM", QStringLiteral("G1"), "C1").toString(), QStringLiteral("2,5"));
    // The points box takes numbers only: a letter is refused and empties it.
    carica(g, QStringLiteral("G1"));
    testo(g, "TXTogni")->setFocus();
    dlg->expectMsgBox(QStringLiteral("Inserire valore numerico"), dialogs::vbOK);
    tasto(testo(g, "TXTogni"), Qt::Key_A);
    EXPECT_EQ(testo(g, "TXTogni")->text(), QString());
    tasto(testo(g, "TXTogni"), Qt::Key_F4); // F4 from this box does nothing
    EXPECT_TRUE(g.STATOmodifica);
    tasto(testo(g, "TXTogni"), Qt::Key_Escape);
    // F7, pressed in the empty code box, creates the generic fidelity group and opens it; a
    // second F7 opens it unchanged.
    ASSERT_TRUE(g.txtCodice->hasFocus());
    tasto(g.txtCodice, Qt::Key_F7);
    EXPECT_EQ(g.txtCodice->text(), QStringLiteral("F-C"));
    EXPECT_EQ(g.Txtdescriz->text(), QStringLiteral("Generico per punti fidelity card"));
    // The group now exists and is on screen. The count of one shows that a further F7 finds it
    // instead of inserting it twice.
    g.CMD(7)->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CM' AND COD = 'F-C'")), 1);
}

TEST_F(TabelleTest, AgentsZoneAddressPostcodeAndCommission) {
    // The two zones the list must offer. An item is made of the description followed by the code
    // as "--(NO)", after a first item that stands for no zone.
    alt(QStringLiteral("CZ"), QStringLiteral("NO"), QStringLiteral("Nord"));
    alt(QStringLiteral("CZ"), QStringLiteral("SU"), QStringLiteral("Sud"));
    frmTabella& f = tabella("frmAgenti", "AG");
    auto* zona = qobject_cast<QComboBox*>(f.campo(QStringLiteral("ZONA")));
    ASSERT_TRUE(zona);
    EXPECT_EQ(zona->itemText(0), QStringLiteral("NESSUNA ZONA"));
    EXPECT_EQ(zona->itemText(1), QStringLiteral("Nord --(NO)"));
    // The extra fields are visible but locked until an entry is open, so nothing can be typed that
    // belongs to no code.
    EXPECT_FALSE(f.ALTRIDATI->isEnabled());
    nuovo(f, QStringLiteral("A1"));
    EXPECT_TRUE(f.ALTRIDATI->isEnabled());
    testo(f, "txtvia")->setText(QStringLiteral("Via Roma 1"));
    QLineEdit* cap = testo(f, "TXTCAP");
    cap->setFocus();
    scrive(cap, QStringLiteral("20121"));
    // Enter on the postcode looks it up and fills in the city: 20121 gives MILANO.
    tasto(cap, Qt::Key_Return);
    EXPECT_EQ(testo(f, "txtcitta")->text(), QStringLiteral("MILANO"));
    // Enter on a zone code typed in lower case shows its entry.
    zona->setFocus();
    zona->setEditText(QStringLiteral("su"));
    tasto(zona, Qt::Key_Return);
    EXPECT_EQ(zona->currentText(), QStringLiteral("Sud --(SU)"));
    // A commission that is not a number stops the save and leaves the entry open, so the address
    // and the zone entered so far are not lost.
    testo(f, "TXTprovv")->setText(QStringLiteral("abc"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: provvigione non numerica."), dialogs::vbOK);
    f.CMD(4)->click();
    EXPECT_TRUE(f.STATOmodifica);
    testo(f, "TXTprovv")->setText(QStringLiteral("2,5"));
    f.CMD(4)->click();
    // The street is written to two columns, c1 and c4, from the single box; both must be kept in
    // step. The zone is stored as its bare code SU and not as the text shown in the list.
    EXPECT_EQ(col("AG", QStringLiteral("A1"), "c1").toString(), QStringLiteral("Via Roma 1"));
    EXPECT_EQ(col("AG", QStringLiteral("A1"), "c4").toString(), QStringLiteral("Via Roma 1"));
    EXPECT_EQ(col("AG", QStringLiteral("A1"), "c11").toString(), QStringLiteral("SU"));
    EXPECT_DOUBLE_EQ(col("AG", QStringLiteral("A1"), "n1").toDouble(), 2.5);
    EXPECT_TRUE(col("AG", QStringLiteral("A1"), "c12").isNull()); // agents have no tax code

    // A zone typed without Enter is kept when it is a zone; a zone deleted since stays shown.
    carica(f, QStringLiteral("A1"));
    EXPECT_EQ(testo(f, "TXTprovv")->text(), QStringLiteral("2,5"));
    // No Enter is pressed here, so it is the save that must recognise "no" as the zone NO and
    // store it in upper case.
    zona->setEditText(QStringLiteral("no"));
    f.CMD(4)->click();
    EXPECT_EQ(col("AG", QStringLiteral("A1"), "c11").toString(), QStringLiteral("NO"));
    // With its zone gone, the entry shows a placeholder description but still the code in
    // brackets. Saving takes the code from there, so an entry opened and saved for another reason
    // does not lose its zone.
    arc->execute(QStringLiteral("DELETE FROM vlm_alt WHERE TIP = 'CZ' AND COD = 'NO'"));
    carica(f, QStringLiteral("A1"));
    EXPECT_EQ(zona->currentText(), QStringLiteral("ZONA SCONOSCIUTA --(NO)"));
    f.CMD(4)->click();
    EXPECT_EQ(col("AG", QStringLiteral("A1"), "c11").toString(), QStringLiteral("NO"));
    carica(f, QStringLiteral("A1"));
    // Text typed by hand that matches no zone is refused, unlike the deleted zone above, and c11
    // keeps NO.
    zona->setEditText(QStringLiteral("XX"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: zona inesistente."), dialogs::vbOK);
    f.CMD(4)->click();
    EXPECT_EQ(col("AG", QStringLiteral("A1"), "c11").toString(), QStringLiteral("NO"));
}

// The commission box of agents and installers: loaded as its plain number, shown in its format
// once it loses the focus (a negative one in parentheses after "$", with four decimals), and
// saved as the number it shows; an entry saved untouched keeps every decimal.
TEST_F(TabelleTest, TheCommissionShowsInItsFormatAndSavesTheNumberItShows) {
    struct Caso {
        const char* finestra;
        const char* tip;
        const char* scritta; // typed, or nullptr to save what was loaded
        double memorizzata;  // n1 before
        const char* caricata;
        const char* mostrata; // after the box lost the focus
        double salvata;
    };
    // "-1234,5" is shown as "($1.234,5000)" and must be saved as -1234.5, so reading it back has
    // to take the parentheses as the minus sign and skip the "$" and the thousands point. The
    // untouched 2.567 would lose its third decimal if it passed through the two-decimal format. An
    // emptied box stores 0, not the earlier 4.
    const Caso casi[] = {
        {"frmAgenti", "AG", "2,5", 1, "1", "2,50", 2.5},
        {"frmAgenti", "AG", "1234,5", 0, "0", "1.234,50", 1234.5},
        {"frmAgenti", "AG", "-1234,5", 0, "0", "($1.234,5000)", -1234.5},
        {"frmInstallatori", "CO", "-0,25", 3, "3", "($0,2500)", -0.25},
        {"frmAgenti", "AG", nullptr, 2.567, "2,567", nullptr, 2.567},
        {"frmAgenti", "AG", "", 4, "4", "", 0},
    };
    for (const Caso& k : casi) {
        // A null scritta is replaced by a label, because a std::string cannot be built from a null
        // pointer.
        SCOPED_TRACE(std::string(k.tip) + " " + (k.scritta ? k.scritta : "(non toccata)"));
        // The code P1 is used again in every turn and AG comes up several times, so the list is
        // emptied before the row is prepared anew.
        arc->execute(QStringLiteral("DELETE FROM vlm_alt WHERE TIP = ?"), {QString::fromLatin1(k.tip)});
        alt(QString::fromLatin1(k.tip), QStringLiteral("P1"), QStringLiteral("Provvigione"));
        arc->execute(QStringLiteral("UPDATE vlm_alt SET n1 = ? WHERE TIP = ?"), {k.memorizzata, QString::fromLatin1(k.tip)});
        frmTabella& f = tabella(k.finestra, k.tip);
        carica(f, QStringLiteral("P1"));
        QLineEdit* provv = testo(f, "TXTprovv");
        ASSERT_TRUE(provv);
        EXPECT_EQ(provv->text(), QString::fromLatin1(k.caricata));
        if (k.scritta) {
            provv->setFocus();
            provv->setText(QString::fromUtf8(k.scritta));
            // The format is applied when the box loses the focus, so the focus is moved to the
            // description and the events are handled before the text is compared.
            f.Txtdescriz->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(provv->text(), QString::fromUtf8(k.mostrata));
        }
        f.CMD(4)->click();
        EXPECT_FALSE(f.STATOmodifica);
        EXPECT_DOUBLE_EQ(col(k.tip, QStringLiteral("P1"), "n1").toDouble(), k.salvata);
        // The next turn may need the same window; destroying it here makes tabella open a fresh
        // one instead of finding the state of this case.
        forms::destroyInstances();
    }
}

// On an entry shown the field entered last says whether the keys act: from the description
// they do and Enter moves on, from the zone list they do nothing; Esc acts from anywhere.
TEST_F(TabelleTest, OnAnEntryShownTheFieldEnteredSaysWhetherTheKeysAct) {
    alt(QStringLiteral("CZ"), QStringLiteral("NO"), QStringLiteral("Nord"));
    alt(QStringLiteral("AG"), QStringLiteral("A1"), QStringLiteral("Agente"));
    frmTabella& f = tabella("frmAgenti", "AG");
    QWidget* zona = f.campo(QStringLiteral("ZONA"));
    ASSERT_TRUE(zona);
    struct Caso {
        const char* cosa;
        QWidget* campo;
        Qt::Key tasto;
        bool mostrata;       // the entry still shown after the key
        const char* salvata; // the description as stored
        bool spostato;       // the focus left the field
    };
    // The order matters, as the cases share one entry. The first two leave it open with "Agente"
    // stored, the third saves "Agente nuovo" and closes it, and the fourth therefore finds "Agente
    // nuovo" in the archive even though Esc saves nothing.
    const Caso casi[] = {
        {"F4 from the zone list", zona, Qt::Key_F4, true, "Agente", false},
        {"Enter from the description", f.Txtdescriz, Qt::Key_Return, true, "Agente", true},
        {"F4 from the description", f.Txtdescriz, Qt::Key_F4, false, "Agente nuovo", true},
        {"Esc from the zone list", zona, Qt::Key_Escape, false, "Agente nuovo", true},
    };
    for (const Caso& c : casi) {
        // Loads the entry when the case before has closed it, which happens ahead of the last one;
        // otherwise the entry still open is used on purpose.
        if (!f.STATOmodifica)
            carica(f, QStringLiteral("A1"));
        ASSERT_TRUE(f.STATOmodifica) << c.cosa;
        // The description is changed in every case, so that a key that saved when it should not
        // would show in the archive.
        f.Txtdescriz->setText(QStringLiteral("Agente nuovo"));
        c.campo->setFocus();
        QApplication::processEvents();
        // An editable combo box can give the focus to the line edit inside it. The key is sent to
        // the widget that really has the focus, and a child of the field counts as the field, here
        // and in the check after the key.
        QWidget* dentro = QApplication::focusWidget();
        ASSERT_TRUE(dentro == c.campo || c.campo->isAncestorOf(dentro)) << c.cosa;
        tasto(dentro, c.tasto);
        EXPECT_EQ(f.STATOmodifica, c.mostrata) << c.cosa;
        EXPECT_EQ(col("AG", QStringLiteral("A1"), "DES").toString(), QString::fromLatin1(c.salvata)) << c.cosa;
        QWidget* ora = QApplication::focusWidget();
        EXPECT_EQ(ora != c.campo && !c.campo->isAncestorOf(ora), c.spostato) << c.cosa;
    }
    // None of the four keys may bring up a message, neither a question on leaving a changed entry
    // nor a warning.
    EXPECT_TRUE(dlg->calls().empty());
}

TEST_F(TabelleTest, CompanyVatRatesRefuseNegativeOrNonNumericRates) {
    // This window is a local object, not one opened by a command, so the test shows and unloads it
    // itself. Its boxes count from 0 and the columns from 1: txtiva[1] is saved in iva2.
    frmAliqu f;
    f.Show();
    f.txtiva[0]->setText(QStringLiteral("22"));
    f.txtiva[1]->setText(QStringLiteral("-1"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: aliquota iva errata"), dialogs::vbOK);
    EXPECT_FALSE(f.ESEGUEtastoF4());
    // The valid 22 of the first box was not written either: one wrong rate stops the whole save.
    // COALESCE turns a rate never set into 0, so the comparison holds for NULL as well.
    EXPECT_DOUBLE_EQ(arc->scalar(QStringLiteral("SELECT COALESCE(iva1, 0) FROM vlm_ditt")).toDouble(), 0);
    f.txtiva[1]->setText(QStringLiteral("10"));
    f.txtiva[2]->setText(QStringLiteral("4"));
    dlg->expectMsgBox(QStringLiteral("Aliquote iva salvate."), dialogs::vbOK);
    EXPECT_TRUE(f.ESEGUEtastoF4());
    EXPECT_DOUBLE_EQ(arc->scalar(QStringLiteral("SELECT iva2 FROM vlm_ditt")).toDouble(), 10);
    f.Unload();
}

} // namespace

namespace {

// Every window of "Anagrafiche" in both editions' menus is a registered command.
TEST_F(TabelleTest, EveryRegistryItemOfTheMenuHasItsWindow) {
    // A registry of its own, filled just by registraTabelle, so that commands registered elsewhere
    // cannot hide a missing one.
    util::CommandRegistry r;
    registraTabelle(r);
    for (const util::Edition* e : {&util::Edition::Velmomax, &util::Edition::Velmobase}) {
        // The missing names are gathered and reported together for each edition, instead of
        // stopping at the first.
        QStringList mancanti;
        // A std::function, captured by reference, because the lambda calls itself to go down into
        // the submenus. The names listed in the condition are passed over without being looked up
        // in the registry.
        std::function<void(const std::vector<app::VoceMenu>&)> visita = [&](const std::vector<app::VoceMenu>& voci) {
            for (const app::VoceMenu& v : voci) {
                for (const QString& c : v.richiede)
                    if (c != QLatin1String("frmClienti") && c != QLatin1String("frmFornitori") &&
                        c != QLatin1String("frmArticoli") && c != QLatin1String("frmNuovaazi") &&
                        c != QLatin1String("frmCatalogo") && c != QLatin1String("frmfidelity") &&
                        c != QLatin1String("frmVarList") && !r.contains(c))
                        mancanti << c;
                visita(v.voci);
            }
        };
        // The walk starts from the first menu of the bar and covers the items below it; the other
        // menus are not visited.
        visita(app::menuPrincipale(*e).front().voci);
        EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(TabelleTest, F1SearchesTheKindByDescriptionAndShowsTheChosenEntry) {
    alt(QStringLiteral("CZ"), QStringLiteral("NO"), QStringLiteral("Nord"));
    frmTabella& f = tabella("frmZoge", "CZ");
    f.txtCodice->setText(QStringLiteral("N"));
    // The answer is queued before F1 is pressed and stands for the user's choice. The requests
    // made are recorded in ricerche, where the test checks the column, the text searched, the list
    // and the order.
    risposteRicerca << QStringLiteral("NO");
    tasto(f.txtCodice, Qt::Key_F1);
    ASSERT_EQ(ricerche.size(), 1u);
    EXPECT_EQ(ricerche[0].campo, QStringLiteral("des"));
    EXPECT_EQ(ricerche[0].valore, QStringLiteral("N"));
    EXPECT_EQ(ricerche[0].lista, QStringLiteral("H-GRU"));
    EXPECT_EQ(ricerche[0].ordine, QStringLiteral(" order by DES "));
    EXPECT_TRUE(f.STATOmodifica);
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Nord"));
    // Left without a choice: the code box is emptied and keeps the focus.
    tasto(f.Txtdescriz, Qt::Key_Escape);
    f.txtCodice->setText(QStringLiteral("Z"));
    // The one queued answer has been used, so this search comes back without a choice.
    tasto(f.txtCodice, Qt::Key_F1);
    EXPECT_FALSE(f.STATOmodifica);
    EXPECT_EQ(f.txtCodice->text(), QString());
}

} // namespace

namespace {

// The reduced edition: no delete, no fidelity rate, no installer's tax code.
TEST_F(TabelleTest, ReducedEditionHasNoDeleteNoFidelityRateAndNoTaxCode) {
    // The edition is a setting of the whole process. The destructor puts Velmomax back even when a
    // failed ASSERT leaves the test early, so the following tests do not run in the reduced
    // edition. It is set before the first window opens, since the fields of a window depend on it.
    struct Edizione {
        Edizione() { util::setCurrentEdition(util::Edition::Velmobase); }
        ~Edizione() { util::setCurrentEdition(util::Edition::Velmomax); }
    } ridotta;
    alt(QStringLiteral("AG"), QStringLiteral("A1"), QStringLiteral("Agente"));
    frmTabella& a = tabella("frmAgenti", "AG");
    carica(a, QStringLiteral("A1"));
    EXPECT_FALSE(a.CMD(3)->isEnabled());
    // A field that the edition lacks is not created at all, so the lookup by name gives nullptr;
    // the buttons exist but are disabled.
    EXPECT_EQ(tabella("frmGrume", "CM").campo(QStringLiteral("TXTogni")), nullptr);
    EXPECT_FALSE(tabella("frmGrume", "CM").CMD(7)->isEnabled());
    EXPECT_EQ(tabella("frmInstallatori", "CO").campo(QStringLiteral("txtcodfisc")), nullptr);
}

} // namespace

namespace {

// A write the archive refuses is told to the user; the entry stays shown and nothing changes.
TEST_F(TabelleTest, ARefusedSaveIsReportedAndTheEntryStaysShown) {
    alt(QStringLiteral("CA"), QStringLiteral("001"), QStringLiteral("Libri"));
    // The SQLite trigger makes any UPDATE on vlm_alt fail with an error. It is created after the
    // entry is inserted, and reading is not affected, so the entry can still be opened.
    arc->execute(QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON vlm_alt BEGIN SELECT RAISE(ABORT, 'bloccato'); END"));
    frmTabella& f = tabella("frmCatme", "CA");
    carica(f, QStringLiteral("001"));
    f.Txtdescriz->setText(QStringLiteral("Libri usati"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: operazione non eseguita"), dialogs::vbOK);
    tasto(f.Txtdescriz, Qt::Key_F4);
    // The entry stays open with the text typed, so the user can try again without writing it a
    // second time, while the archive keeps the old description.
    EXPECT_TRUE(f.STATOmodifica);
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Libri usati"));
    EXPECT_EQ(col("CA", QStringLiteral("001"), "DES").toString(), QStringLiteral("Libri"));
}

} // namespace
