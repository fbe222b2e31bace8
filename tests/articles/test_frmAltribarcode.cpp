/*
 * Drives the form for an article's alternative barcodes through keys, fields and key handlers, and
 * checks what it shows and what it leaves in vlm_bca. The fixture seeds the articles MAGLIA and
 * ALTRO and a small editor widget, and apre opens the form on MAGLIA. From there ESEGUEtastoF5
 * starts a new entry or CARICAbarcode loads a listed row, the test fills the fields, and
 * ESEGUEtastoF4 checks and saves. Answers to message boxes are queued on dlg before the action
 * that raises them.
 */
#include "fixture.h"

#include "articles/barcode.h"
#include "articles/frmAltribarcode.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::articles;
using vb::Currency;

namespace {

class AltribarcodeTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        Art a;
        a.codice = QStringLiteral("MAGLIA");
        a.descriz = QStringLiteral("Maglia cotone");
        a.bc = QStringLiteral("8000000000017");
        a.prezzo = 12.5;
        articolo(a);
        // PREZZO2 differs from PREZZO, so a mix-up of the two would show. The NULL unit is there
        // for the default Nr that the form has to display.
        arc->execute(QStringLiteral("UPDATE vlm_art SET PREZZO2 = 11, UM = NULL WHERE CODICE = 'MAGLIA'"));
        articolo(QStringLiteral("ALTRO"), QStringLiteral("Altro articolo"), QStringLiteral("8000000000024"));
        // The article editor with the article on screen.
        editore = std::make_unique<QWidget>();
        // testoEditore finds these fields by object name, so the names have to match exactly,
        // upper and lower case included.
        for (const char* n : {"TXTCODICE", "Txtdes", "txtlist1"}) {
            auto* e = new QLineEdit(editore.get());
            e->setObjectName(QString::fromLatin1(n));
        }
        testoEditore(QStringLiteral("TXTCODICE"))->setText(QStringLiteral("MAGLIA"));
        testoEditore(QStringLiteral("Txtdes"))->setText(QStringLiteral("Maglia cotone"));
        testoEditore(QStringLiteral("txtlist1"))->setText(QStringLiteral("12,5"));
        // Starts disabled, so that the Esc test can tell that closing the form enabled it again.
        editore->setEnabled(false);
    }
    void TearDown() override {
        // The form goes before the editor, because it holds a raw pointer to it in EDITORE. A test
        // that deletes the form itself has to set f to null, or it would be deleted twice.
        if (f)
            delete f;
        editore.reset();
        ArticoliTest::TearDown();
    }
    QLineEdit* testoEditore(const QString& n) { return editore->findChild<QLineEdit*>(n); }
    frmAltribarcode& apre(const QString& tipo = QStringLiteral("A")) {
        // f is overwritten without deleting an earlier form, so a test that opens a second one
        // deletes the first beforehand. Editor, type and article code are set before Load runs,
        // and the window is made active because several tests check the keyboard focus.
        f = new frmAltribarcode();
        f->EDITORE = editore.get();
        f->TIPOART = tipo;
        f->setCODICEart(QStringLiteral("MAGLIA"));
        f->show();
        QApplication::setActiveWindow(f);
        f->Load();
        return *f;
    }
    QStringList elenco() {
        QStringList out;
        // Reads the first column only. With no barcodes the list still has one row, the
        // placeholder, so an empty list reads as NESSUN BARCODE and not as no entries.
        for (int r = 0; r < f->ALTRIBARCODE->rowCount(); ++r)
            out << f->ALTRIBARCODE->item(r, 0)->text();
        return out;
    }
    QVariant bca(const QString& campo, const QString& bc) {
        // A column name cannot be a bound parameter, so campo goes into the SQL text and must be a
        // literal of the test; the barcode is bound.
        return valore(QStringLiteral("SELECT %1 FROM vlm_bca WHERE BC = ?").arg(campo), {bc});
    }
    static double num(const QVariant& v) { return Currency::fromVariant(v).toDouble(); }

    std::unique_ptr<QWidget> editore;
    frmAltribarcode* f = nullptr;
};

TEST_F(AltribarcodeTest, FirstBarcodeTakesTheArticlesValues) {
    frmAltribarcode& w = apre();
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("NESSUN BARCODE")});
    // The placeholder list has a single column; the columns for price and variant are there only
    // once a real barcode is listed.
    EXPECT_EQ(w.ALTRIBARCODE->columnCount(), 1);
    EXPECT_EQ(w.TXTUM->text(), QStringLiteral("Nr"));
    EXPECT_EQ(w.txtlist1->text(), QStringLiteral("12,5"));
    // Clicking the placeholder opens nothing.
    w.CARICAbarcode(0);
    EXPECT_FALSE(w.modoElenco());
    EXPECT_FALSE(w.CMD(4)->isEnabled());

    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_FALSE(w.CMD(5)->isEnabled());
    EXPECT_EQ(w.txtqua->text(), QStringLiteral("1"));
    // The entry fields show prices with four decimals, while the article's own price above stays
    // 12,5. Price, second price and quantity 1 are proposed here because the article has no
    // alternative barcode yet.
    EXPECT_EQ(w.TXTPRE->text(), QStringLiteral("12,5000"));
    EXPECT_EQ(w.TXTPRE2->text(), QStringLiteral("11,0000"));
    EXPECT_TRUE(w.txtnewbc->hasFocus());
    // Twelve digits, one short of thirteen: Enter puts a zero in front. Until then saving stays
    // disabled, however much has been typed.
    QTest::keyClicks(w.txtnewbc, QStringLiteral("123456789012"));
    EXPECT_FALSE(w.CMD(4)->isEnabled());
    // F4 does nothing in the barcode field; Enter completes the barcode and moves on.
    QTest::keyClick(w.txtnewbc, Qt::Key_F4);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(w.txtnewbc, Qt::Key_Return);
    EXPECT_EQ(w.txtnewbc->text(), QStringLiteral("0123456789012"));
    EXPECT_FALSE(w.txtnewbc->hasFocus());
    EXPECT_TRUE(w.CMD(4)->isEnabled());
    EXPECT_EQ(w.CMD(9)->text(), QStringLiteral("F&9 Stampa barcode"));
    // Sent to whichever field Enter moved the focus to, since F4 is ignored in the barcode field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);

    EXPECT_EQ(elenco(), QStringList{QStringLiteral("0123456789012")});
    EXPECT_EQ(num(bca(QStringLiteral("PREZZO"), QStringLiteral("0123456789012"))), 12.5);
    EXPECT_EQ(num(bca(QStringLiteral("PREZZO2"), QStringLiteral("0123456789012"))), 11);
    EXPECT_EQ(num(bca(QStringLiteral("QUANTITA"), QStringLiteral("0123456789012"))), 1);
    EXPECT_EQ(bca(QStringLiteral("CODICE"), QStringLiteral("0123456789012")).toString(), QStringLiteral("MAGLIA"));

    // The next new entry starts empty: an empty quantity saves 1, the prices stay Null.
    w.ESEGUEtastoF5();
    EXPECT_EQ(w.TXTPRE->text(), QString());
    w.txtnewbc->setText(QStringLiteral("12345670"));
    w.ESEGUEtastoF4();
    EXPECT_EQ(num(bca(QStringLiteral("QUANTITA"), QStringLiteral("12345670"))), 1);
    EXPECT_TRUE(bca(QStringLiteral("PREZZO"), QStringLiteral("12345670")).isNull());
    EXPECT_EQ(w.ALTRIBARCODE->item(1, 3)->text(), QStringLiteral("12,5")); // shown as the article's price
}

TEST_F(AltribarcodeTest, BarcodeFieldCompletesShortNumbersOnly) {
    frmAltribarcode& w = apre();
    w.ESEGUEtastoF5();
    // Numbers of 6 or 7 digits are filled with zeros on the left to 8, and those of 11 digits to
    // 13: 123456 becomes 00123456. Ten digits are left alone and hold the focus, with saving
    // disabled. Thirteen letters pass, so the length is what counts here and not the check digit.
    const struct {
        const char* digitato;
        const char* dopo;
        bool avanti;
    } casi[] = {{"1234567", "01234567", true},
                {"123456", "00123456", true},
                {"12345678901", "0012345678901", true},
                {"1234567890", "1234567890", false},
                {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM", true}};
    for (const auto& c : casi) {
        // An accepted barcode moves the focus away, so each case has to bring it back before Enter
        // is sent.
        w.txtnewbc->setFocus();
        w.txtnewbc->setText(QString::fromLatin1(c.digitato));
        QTest::keyClick(w.txtnewbc, Qt::Key_Return);
        EXPECT_EQ(w.txtnewbc->text(), QString::fromLatin1(c.dopo)) << c.digitato;
        EXPECT_EQ(!w.txtnewbc->hasFocus(), c.avanti) << c.digitato;
        EXPECT_EQ(w.CMD(4)->isEnabled(), c.avanti) << c.digitato;
    }
}

TEST_F(AltribarcodeTest, BarcodesOfOtherArticlesAreRefused) {
    barcodeAlternativo(QStringLiteral("ALTRO"), QStringLiteral("7777777777777"));
    // A barcode row of another article that holds this article's own main barcode.
    barcodeAlternativo(QStringLiteral("ALTRO"), QStringLiteral("8000000000017"));
    frmAltribarcode& w = apre();
    // In order: the main barcode of ALTRO, an alternative one of ALTRO, and the main barcode of
    // MAGLIA itself, which a row of ALTRO already holds. The last has a message of its own
    // wording.
    const struct {
        const char* bc;
        const char* messaggio;
    } casi[] = {
        {"8000000000024", "Attenzione: Barcode già assegnato all'articolo ALTRO ."},
        {"7777777777777", "Attenzione: Barcode già assegnato all'articolo ALTRO ."},
        {"8000000000017", "Attenzione: Barcode già inserito nell'articolo ALTRO"},
    };
    for (const auto& c : casi) {
        w.ESEGUEtastoF5();
        w.txtnewbc->setText(QString::fromLatin1(c.bc));
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        w.ESEGUEtastoF4();
        EXPECT_EQ(dlg->lastMessage(), QString::fromUtf8(c.messaggio));
        // After a refusal the entry stays open with its barcode field still editable;
        // AZZERAinserimento then clears it for the next case.
        EXPECT_TRUE(w.txtnewbc->isEnabled());
        w.AZZERAinserimento();
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_bca WHERE CODICE = 'MAGLIA'")).toInt(), 0);
}

TEST_F(AltribarcodeTest, ListedBarcodeKeepsWhatIsLeftEmptyAndItsVariant) {
    // NUMPER holds both variant fields in one text: the first five characters, filled with spaces,
    // go to txtgen1 and the rest to TXTGEN2.
    arc->execute(QStringLiteral("INSERT INTO vlm_bca (CODICE, BC, QUANTITA, PREZZO, DESCRIZ, NUMPER) "
                                "VALUES ('MAGLIA', '5555555555555', 6, 60, 'Confezione da sei', 'S    ROSSO')"));
    // A row with an empty barcode, which opening the form must delete and not list.
    arc->execute(QStringLiteral("INSERT INTO vlm_bca (CODICE, BC) VALUES ('MAGLIA', '')"));
    frmAltribarcode& w = apre();
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("5555555555555")});
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_bca")).toInt(), 1); // the empty row is gone
    EXPECT_EQ(w.ALTRIBARCODE->item(0, 4)->text(), QStringLiteral("S    ROSSO"));
    EXPECT_FALSE(w.ALTRIBARCODE->isColumnHidden(4));

    w.CARICAbarcode(0);
    EXPECT_TRUE(w.modoElenco());
    EXPECT_EQ(w.txtgen1->text(), QStringLiteral("S    "));
    EXPECT_EQ(w.TXTGEN2->text(), QStringLiteral("ROSSO"));
    EXPECT_EQ(w.txtqua->text(), QStringLiteral("6"));
    EXPECT_EQ(w.CMD(3)->text(), QStringLiteral("F&3 Elimina"));
    EXPECT_FALSE(w.CMD(5)->isEnabled());
    // Fields left empty when a listed row is saved do not erase what is stored: price 60 and the
    // description stay, and only the quantity goes from 6 to 12.
    w.TXTPRE->clear();
    w.Txtdes->clear();
    w.txtqua->setText(QStringLiteral("12"));
    w.ESEGUEtastoF4();
    EXPECT_EQ(num(bca(QStringLiteral("PREZZO"), QStringLiteral("5555555555555"))), 60);
    EXPECT_EQ(bca(QStringLiteral("DESCRIZ"), QStringLiteral("5555555555555")).toString(), QStringLiteral("Confezione da sei"));
    EXPECT_EQ(num(bca(QStringLiteral("QUANTITA"), QStringLiteral("5555555555555"))), 12);
    EXPECT_EQ(bca(QStringLiteral("NUMPER"), QStringLiteral("5555555555555")).toString(), QStringLiteral("S    ROSSO"));
    // Typed again after F5, the same barcode changes its row.
    w.ESEGUEtastoF5();
    w.txtnewbc->setText(QStringLiteral("5555555555555"));
    w.txtqua->setText(QStringLiteral("3"));
    w.ESEGUEtastoF4();
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_bca")).toInt(), 1);
    EXPECT_EQ(num(bca(QStringLiteral("QUANTITA"), QStringLiteral("5555555555555"))), 3);
}

TEST_F(AltribarcodeTest, VariantFieldsByArticleType) {
    {
        frmAltribarcode& w = apre(QStringLiteral("A"));
        w.ESEGUEtastoF5();
        EXPECT_FALSE(w.txtgen1->isReadOnly());
        w.txtnewbc->setText(QStringLiteral("4444444444444"));
        w.txtgen1->setText(QStringLiteral("S"));
        w.TXTGEN2->setText(QStringLiteral("ROSSO"));
        w.ESEGUEtastoF4();
        EXPECT_EQ(bca(QStringLiteral("NUMPER"), QStringLiteral("4444444444444")).toString(), QStringLiteral("S    ROSSO"));
        // The reference w dies with this form, hence the block around it. f is set to null so that
        // TearDown does not delete the form again should the second apre fail.
        delete f;
        f = nullptr;
    }
    // With this type the variant fields are read-only and the variant column is hidden.
    frmAltribarcode& w = apre(QStringLiteral("d"));
    EXPECT_TRUE(w.txtgen1->isReadOnly());
    EXPECT_TRUE(w.ALTRIBARCODE->isColumnHidden(4));
    w.ESEGUEtastoF5();
    w.txtnewbc->setText(QStringLiteral("3333333333333"));
    w.ESEGUEtastoF4();
    // The empty first part is still filled to five characters, so five spaces are stored and not
    // NULL or an empty text.
    EXPECT_EQ(bca(QStringLiteral("NUMPER"), QStringLiteral("3333333333333")).toString(), QStringLiteral("     "));
}

TEST_F(AltribarcodeTest, ChecksBeforeSaving) {
    frmAltribarcode& w = apre();
    w.ESEGUEtastoF5();
    w.txtnewbc->setText(QStringLiteral("2222222222222"));
    w.txtqua->setText(QStringLiteral("tre"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il valore inserito nel campo quantità non è valido."), dialogs::vbOK);
    w.ESEGUEtastoF4();
    // A failed check keeps the entry open, so the same entry is corrected and then runs into the
    // next check, the one on the price. Nothing has been written up to that point.
    w.txtqua->setText(QStringLiteral("3"));
    w.TXTPRE3->setText(QStringLiteral("x"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il valore inserito nel campo prezzo non è valido."), dialogs::vbOK);
    w.ESEGUEtastoF4();
    EXPECT_FALSE(valore(QStringLiteral("SELECT 1 FROM vlm_bca")).isValid());
    // A typed "." is the decimal comma.
    w.TXTPRE3->clear();
    w.TXTPRE3->setFocus();
    // Typed key by key, because the change from point to comma is tested on keystrokes.
    QTest::keyClicks(w.TXTPRE3, QStringLiteral("2.5"));
    EXPECT_EQ(w.TXTPRE3->text(), QStringLiteral("2,5"));
    w.ESEGUEtastoF4();
    EXPECT_EQ(num(bca(QStringLiteral("PREZZO3"), QStringLiteral("2222222222222"))), 2.5);
}

TEST_F(AltribarcodeTest, NewNumberDeleteAndEsc) {
    frmAltribarcode& w = apre();
    // F11 acts only in a new entry once the barcode field has had the focus.
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_EQ(w.txtnewbc->text(), QString());
    w.ESEGUEtastoF5();
    QTest::keyClick(w.txtnewbc, Qt::Key_F11);
    const QString nuovo = w.txtnewbc->text();
    // The number is new on each run, so the test checks that it is a valid EAN13 instead of
    // comparing it with a fixed text.
    EXPECT_TRUE(verificaEAN13(nuovo)) << nuovo.toStdString();
    EXPECT_TRUE(w.CMD(4)->isEnabled());
    w.ESEGUEtastoF4();
    EXPECT_EQ(elenco(), QStringList{nuovo});

    w.CARICAbarcode(0);
    dlg->expectMsgBox(QStringLiteral("Si vuole veramente eliminare il barcode ?"), dialogs::vbNo);
    w.ESEGUEtastoF3();
    // The second button, No, is the default, so a hasty Enter does not delete the barcode. After
    // No the row stays loaded.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
    EXPECT_TRUE(w.modoElenco());
    dlg->expectMsgBox(QStringLiteral("Attenzione: Confermare abbandono inserimento barcode alternativo."), dialogs::vbNo);
    // With a listed barcode loaded, Esc asks first and No keeps the form open; the new entry
    // further down closes without a question.
    QTest::keyClick(w.txtqua, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    dlg->expectMsgBox(QStringLiteral("Si vuole veramente eliminare il barcode ?"), dialogs::vbYes);
    w.ESEGUEtastoF3();
    EXPECT_EQ(elenco(), QStringList{QStringLiteral("NESSUN BARCODE")});
    EXPECT_FALSE(w.modoElenco());

    // Esc in a new entry closes at once and gives the editor back.
    w.ESEGUEtastoF5();
    QTest::keyClick(w.txtnewbc, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(editore->isEnabled());
}

} // namespace
