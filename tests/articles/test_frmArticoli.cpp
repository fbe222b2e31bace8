/*
 * Drives the article editor window with keys, focus changes and typed text, then checks the boxes,
 * the key bar and the rows left in the archive. The fixture writes a small archive through arc and
 * opens the window w on it; a test then shows an article by its code and presses the keys a user
 * would. Messages and input boxes are scripted on dlg before the step that raises them, in the
 * order they will appear. Since window, archive and script are shared by all steps of a test, the
 * loops bring the card back to a known state before their next case.
 */
#include "fixture_editore.h"

#include "articles/articolo_record.h"
#include "articles/frmArticoli.h"
#include "articles/ultima_ricerca.h"
#include "platform/casella_numerica.h"
#include "platform/files.h"
#include "platform/dialogs.h"


#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::articles;
using vb::Currency;

namespace {

// LIB1 starts with a stock of 5 in vlm_art and in its DP store row, the latter with a purchase of
// 5 as well. ALTRO is there to own a second barcode, which the test of a barcode already in use
// needs.
class EditoreArticoliTest : public test::EditoreTest {
protected:
    // The base SetUp runs first because arc is used right after it. apri() comes last, so the
    // window opens on rows already written; a test that adds a row for one of the lists calls
    // apri() again.
    void SetUp() override {
        EditoreTest::SetUp();
        // Of the two codes this one carries C4 = '1', and it is the one the test of a new article
        // finds in Txtiva without having typed it.
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C4) VALUES ('CI', '22', 'IVA 22', '1')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CI', '4', 'IVA 4')"));
        Art a;
        a.codice = QStringLiteral("LIB1");
        a.descriz = QStringLiteral("Il libro");
        a.bc = QStringLiteral("9788800000001");
        a.prezzo = 15;
        a.giacenza = 5;
        articolo(a);
        // LIB1 needs a VAT code listed in vlm_alt: with an empty or unknown one F4 refuses to
        // save, and the tests that save this article would stop there.
        arc->execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '22' WHERE CODICE = 'LIB1'"));
        arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, ACQUISTO) VALUES ('LIB1', 'DP', 5, 5)"));
        articolo(QStringLiteral("ALTRO"), QStringLiteral("Altro"), QStringLiteral("8000000000017"));
        apri();
    }
    void cerca(const QString& codice) { mostra(codice); }
    // The column name goes into the text of the query, since a name cannot be bound as a
    // parameter; the article code is bound.
    QVariant art(const QString& campo, const QString& codice = QStringLiteral("LIB1")) {
        return valore(QStringLiteral("SELECT %1 FROM vlm_art WHERE CODICE = ?").arg(campo), {codice});
    }
    // A null or missing value also reads as 0, so a 0 here does not tell an empty result from a
    // stored zero.
    int conta(const QString& sql, const QVariantList& p = {}) { return valore(sql, p).toInt(); }
    // Gives the caption with its mnemonic sign, so the expected texts carry it too, as in "F&4
    // Salva".
    QString tasto(int k) { return w->CMD(k)->text(); }
    static double num(const QVariant& v) { return Currency::fromVariant(v).toDouble(); }

};

TEST_F(EditoreArticoliTest, ShowingAnArticleFillsTheCardAndWritesNothing) {
    // With the store rows gone, a counter row written by merely showing the article would be seen
    // by the count at the end. The stock of 5 still expected is the one vlm_art holds.
    arc->execute(QStringLiteral("DELETE FROM vlm_01s"));
    cerca(QStringLiteral("9788800000001")); // the barcode finds the article
    EXPECT_TRUE(w->ARTICOLOvisualizzato);
    EXPECT_EQ(w->TXTCODICE->text(), QStringLiteral("LIB1"));
    EXPECT_FALSE(w->TXTCODICE->isEnabled());
    EXPECT_EQ(w->Txtdes->text(), QStringLiteral("Il libro"));
    EXPECT_EQ(w->valore(QStringLiteral("txtlist1")), QStringLiteral("15,00")); // money with its cents
    EXPECT_EQ(w->txtgia->text(), QStringLiteral("5"));
    EXPECT_EQ(w->valore(QStringLiteral("TXTUM")), QStringLiteral("Nr"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dati relativi al codice articolo LIB1   Il libro"));
    EXPECT_EQ(tasto(4), QStringLiteral("F&4 Salva"));
    // LIB1 already has a barcode. For an article without one this key is lit and offers to create
    // it.
    EXPECT_FALSE(w->CMD(10)->isEnabled());
    // No counter row is laid down for showing.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01s")), 0);
}

// A key the bar shows off does nothing from a box of the card: F10 of an article shown leaves
// its barcode and asks nothing, F9 of a new article duplicates nothing.
TEST_F(EditoreArticoliTest, KeysTheBarShowsOffDoNothingFromTheCard) {
    cerca(QStringLiteral("LIB1"));
    // The test proves something only if the key is off at this point, so a lit key stops it here
    // instead of letting it go on.
    ASSERT_FALSE(w->CMD(10)->isEnabled());
    const QString bc = w->Txtbc->text();
    w->Txtdes->setFocus();
    QTest::keyClick(w->Txtdes, Qt::Key_F10);
    EXPECT_EQ(w->Txtbc->text(), bc);
    // F11 takes this caption once a barcode has been created, so its absence is a second sign that
    // F10 made none.
    EXPECT_FALSE(w->CMD(11)->text().contains(QStringLiteral("Stampa barcode")));
    QTest::keyClick(w.get(), Qt::Key_Escape);
    // The question is raised inside the search for the unknown code, so its answer has to be
    // scripted before cerca is called.
    dlg->expectMsgBox(QStringLiteral("un nuovo articolo (codice NUOVO1)"), dialogs::vbYes);
    cerca(QStringLiteral("NUOVO1"));
    ASSERT_TRUE(w->ARTICOLOnuovo);
    ASSERT_FALSE(w->CMD(9)->isEnabled());
    const QString modo = w->MODOingresso;
    w->Txtdes->setFocus();
    QTest::keyClick(w->Txtdes, Qt::Key_F9);
    EXPECT_EQ(w->MODOingresso, modo);
    EXPECT_EQ(w->TXTCODICE->text(), QStringLiteral("NUOVO1"));
    dlg->expectAllAnswered();
}

// A key with no action where the card stands is grey there, its caption kept, and lit again
// where it acts: F2 "Contabili" on the figures' page, F10 "Crea barcode" on the other data, F4
// in a list with no entry to drop (in a list with entries it drops it).
TEST_F(EditoreArticoliTest, AKeyWithNoActionWhereTheCardStandsIsGreyThereAndLitWhereItActs) {
    // Added after the window was opened, with no second apri(): an article is looked up when it is
    // searched for, unlike the entries of the lists.
    articolo(QStringLiteral("NOBC"), QStringLiteral("Senza barcode"));
    cerca(QStringLiteral("NOBC"));
    w->Txtbc->setFocus();
    ASSERT_EQ(tasto(10), QStringLiteral("F10 Crea barcode"));
    ASSERT_TRUE(w->CMD(10)->isEnabled());
    ASSERT_TRUE(w->CMD(2)->isEnabled());
    struct Caso {
        int pagina;
        bool f2, f10;
    };
    // The first page comes twice, after page 1 and after page 3, to show that a key greyed
    // elsewhere is lit again. On page 1 F2 is grey while F10 stays lit, because there F10 recounts
    // the bookings; on page 3 it is the other way round.
    for (const Caso& c : {Caso{1, false, true}, Caso{0, true, true}, Caso{3, true, false}, Caso{0, true, true}}) {
        SCOPED_TRACE(c.pagina);
        w->ANAGRAFICA->setCurrentIndex(c.pagina);
        EXPECT_EQ(w->CMD(2)->isEnabled(), c.f2);
        EXPECT_EQ(w->CMD(10)->isEnabled(), c.f10);
        EXPECT_EQ(tasto(2), QStringLiteral("F&2 Contabili"));
    }
    // Pressed while grey it does nothing: no barcode is made on the other data.
    w->ANAGRAFICA->setCurrentIndex(3);
    QTest::keyClick(w.get(), Qt::Key_F10);
    EXPECT_TRUE(w->Txtbc->text().isEmpty());
    w->ANAGRAFICA->setCurrentIndex(0);
    QComboBox* vuota = w->combo(QStringLiteral("Materie"));
    // The grey F4 is expected of an empty list only, so the list must really have no entries
    // before it is entered.
    ASSERT_EQ(vuota->count(), 0);
    vuota->setFocus();
    EXPECT_FALSE(w->CMD(4)->isEnabled());
    EXPECT_EQ(tasto(4), QStringLiteral("F&4 Salva"));
    w->Txtdes->setFocus();
    EXPECT_TRUE(w->CMD(4)->isEnabled());
    vuota->addItem(QStringLiteral("Storia --(ST)"));
    // The focus comes back from Txtdes, so this really enters the list again. Calling setFocus on
    // a widget that already holds the focus sends no focus event, and the key bar would not be
    // looked at anew.
    vuota->setFocus();
    EXPECT_TRUE(w->CMD(4)->isEnabled());
}

// "AGGIORNA LISTA" chosen in a dropped list refills it and drops it down again; a letter typed in
// the box that completes to it, the box then left (for another box or a message), leaves the
// list closed and the keyboard where it went.
TEST_F(EditoreArticoliTest, OnlyAListChoiceOfItsRefreshEntryDropsTheListDownAgain) {
    arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FO1', 'Fornitore Uno')"));
    // The window from SetUp was opened before supplier FO1 existed; this one is opened with the
    // supplier in the archive.
    apri();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    cerca(QStringLiteral("LIB1"));
    QComboBox* c = w->combo(QStringLiteral("Fornitore"));
    ASSERT_GT(c->count(), 1);
    ASSERT_EQ(c->itemText(1), QStringLiteral("AGGIORNA LISTA"));
    c->setFocus();
    c->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->view()->isVisible(); }));
    // This only highlights the row in the dropped list. It is the Return key below that chooses
    // it, as a user would.
    c->view()->setCurrentIndex(c->model()->index(1, 0));
    QTest::keyClick(c->view(), Qt::Key_Return);
    // The wait lets the event loop run, so the list may drop down again after the key has been
    // handled and not only during it.
    EXPECT_TRUE(QTest::qWaitFor([c] { return c->view()->isVisible(); }));
    EXPECT_TRUE(c->currentText().isEmpty());
    // The first half leaves the list open. It has to be closed, and the window active again, or
    // the last checks would see this popup and a focus that is not the window's.
    c->hidePopup();
    ASSERT_TRUE(QTest::qWaitFor([c] { return !c->view()->isVisible(); }));
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));

    c->setFocus();
    QTest::keyClicks(c->lineEdit(), QStringLiteral("a"));
    // The completion keeps the letter as typed and adds the rest, giving "aGGIORNA LISTA"; hence
    // the comparison in capitals.
    ASSERT_EQ(c->currentText().toUpper(), QStringLiteral("AGGIORNA LISTA")); // completed as typed
    w->Txtdes->setFocus();
    // Gives a popup that was queued while the focus moved the chance to open, so that the check
    // below does not pass merely by looking too early.
    QApplication::processEvents();
    EXPECT_FALSE(c->view()->isVisible());
    EXPECT_EQ(w->focusWidget(), w->Txtdes);
}

// The card's text boxes and lists take the input colour while entered (a list by its edit
// line too) and the fields' colour when left.
TEST_F(EditoreArticoliTest, TheFieldEnteredTakesTheInputColourAndTheOneLeftTheFieldsColour) {
    cerca(QStringLiteral("LIB1"));
    // These colours hold red in the lowest byte: 0x00FFFF is red 255, green 255, blue 0, the
    // yellow expected as QColor(255, 255, 0). White reads the same in either order.
    ctx().COLOREinput = 0x00FFFF;
    ctx().COLOREvoci = 0xFFFFFF;
    const QColor input(255, 255, 0), voci(255, 255, 255);
    const auto sfondo = [](QWidget* c) { return c->palette().color(QPalette::Base); };
    QComboBox* lista = nullptr;
    // Takes the first list that is visible, enabled and editable. A hidden or disabled one could
    // not take the focus, and one that is not editable has no lineEdit() to check.
    for (QComboBox* c : w->findChildren<QComboBox*>())
        if (c->isVisibleTo(w.get()) && c->isEnabled() && c->isEditable() && !lista)
            lista = c;
    ASSERT_NE(lista, nullptr);
    w->Txtdes->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->Txtdes);
    EXPECT_EQ(sfondo(w->Txtdes), input);
    lista->setFocus();
    EXPECT_EQ(sfondo(w->Txtdes), voci);
    EXPECT_EQ(sfondo(lista), input);
    EXPECT_EQ(sfondo(lista->lineEdit()), input) << lista->objectName().toStdString();
    w->Txtdes->setFocus();
    EXPECT_EQ(sfondo(lista), voci);
    EXPECT_EQ(sfondo(lista->lineEdit()), voci);
}

TEST_F(EditoreArticoliTest, UnknownCodeAfterConfirmationBecomesANewArticleAndSaveCompletesIt) {
    dlg->expectMsgBox(QStringLiteral("un nuovo articolo (codice NUOVO1)"), dialogs::vbYes);
    cerca(QStringLiteral("NUOVO1"));
    ASSERT_TRUE(w->ARTICOLOnuovo);
    // The row is in the archive as soon as the question is confirmed, before any F4. That is why
    // leaving the article unsaved has to delete it again.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = 'NUOVO1'")), 1);
    EXPECT_EQ(w->Txtiva->text(), QStringLiteral("22"));
    EXPECT_FALSE(w->CMD(9)->isEnabled());
    EXPECT_TRUE(w->CMD(3)->isEnabled());
    w->Txtdes->setText(QStringLiteral("Quaderno"));
    w->imposta(QStringLiteral("txtlist1"), QStringLiteral("2,5"));
    w->imposta(QStringLiteral("TXTQTAXCOLLI"), QStringLiteral("12"));
    w->txtscorta->setText(QStringLiteral("3"));
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_FALSE(w->ARTICOLOvisualizzato); // card cleared for the next search
    EXPECT_EQ(art(QStringLiteral("DESCRIZ"), QStringLiteral("NUOVO1")).toString(), QStringLiteral("Quaderno"));
    EXPECT_EQ(Currency::fromVariant(art(QStringLiteral("PREZZO"), QStringLiteral("NUOVO1"))), Currency::parse(QStringLiteral("2,5")));
    // No supplier was chosen, so the save falls back to GEN. It also leaves one order line for
    // that supplier and the supplier's own row, GENERICO, both counted below.
    EXPECT_EQ(art(QStringLiteral("CODICEFO"), QStringLiteral("NUOVO1")).toString(), QStringLiteral("GEN"));
    EXPECT_EQ(art(QStringLiteral("REPARTO"), QStringLiteral("NUOVO1")).toString(), QStringLiteral("1"));
    EXPECT_EQ(num(art(QStringLiteral("QTAXCOLLI"), QStringLiteral("NUOVO1"))), 12.0);
    // The minimum stock belongs to a store, so it is looked for in the DP row of vlm_01s and not
    // in vlm_art.
    EXPECT_EQ(num(valore(QStringLiteral("SELECT SCORTA FROM vlm_01s WHERE CODICE = 'NUOVO1' AND MAGA = 'DP'"))), 3.0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE CODICE = 'NUOVO1' AND FORNIT = 'GEN'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_fo WHERE CODICE = 'GEN' AND RAGSOC = 'GENERICO'")), 1);
    // The code is kept in the archive, which lets F11 bring the article back after the save has
    // cleared the card.
    EXPECT_EQ(valore(QStringLiteral("SELECT ULTartic FROM vlm_ditt")).toString(), QStringLiteral("NUOVO1"));
    // F11 in the search state brings the last inserted article back.
    QTest::keyClick(w->TXTCODICE, Qt::Key_F11);
    EXPECT_EQ(w->TXTCODICE->text(), QStringLiteral("NUOVO1"));
    // Saving again adds no second order line.
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE CODICE = 'NUOVO1'")), 1);
}

TEST_F(EditoreArticoliTest, APriceIsRetypedWithCtrlAAndSavedWithF4FromAnyFieldAfterIt) {
    struct Caso {
        const char* prezzo;   // typed after Ctrl+A in the first price box
        const char* poi;      // the field F4 is pressed in ("" for the price box itself)
        double salvato;
    } casi[] = {{"18.5", "", 18.5}, {"21", "Txtdes", 21.0}, {"7,25", "txtlist2", 7.25}};
    // No reset is needed between cases: each starts from the price the one before it saved, and
    // Ctrl+A selects that for replacement. The second, for example, finds 18.5 in the archive and
    // leaves 21.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.prezzo);
        mostra(QStringLiteral("LIB1"));
        ASSERT_TRUE(w->ARTICOLOvisualizzato);
        QLineEdit* prezzo = w->testo(QStringLiteral("txtlist1"));
        prezzo->setFocus();
        QTest::keyClick(prezzo, Qt::Key_A, Qt::ControlModifier); // no "Inserire valore numerico"
        EXPECT_EQ(prezzo->selectedText(), prezzo->text());
        QTest::keyClicks(prezzo, QString::fromLatin1(c.prezzo));
        QWidget* dove = prezzo;
        // An empty name means F4 is pressed in the price box itself, while it still has the focus
        // and the figure has not been left yet.
        if (*c.poi) {
            dove = w->testo(QString::fromLatin1(c.poi));
            dove->setFocus();
        }
        QTest::keyClick(dove, Qt::Key_F4);
        EXPECT_FALSE(w->ARTICOLOvisualizzato) << "saved and cleared for the next search";
        EXPECT_DOUBLE_EQ(num(art(QStringLiteral("PREZZO"))), c.salvato);
    }
    // No dialog was raised in any of the three rounds, so neither Ctrl+A nor the period in "18.5"
    // was refused as a character that is not numeric.
    EXPECT_TRUE(dlg->calls().empty());
}

// The question comes before anything is written, so No leaves the number of articles as it was.
// The code used has twelve characters, two over the limit of ten that duplicating an article
// reports.
TEST_F(EditoreArticoliTest, DecliningANewArticleWritesNothing) {
    const int prima = conta(QStringLiteral("SELECT COUNT(*) FROM vlm_art"));
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo articolo."),
                      dialogs::vbNo);
    cerca(QStringLiteral("ABCDEFGHIJKL")); // longer than a code: would go to the other code
    EXPECT_FALSE(w->ARTICOLOvisualizzato);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_art")), prima);
}

// A code of blanks is no code: the new article takes the next automatic one, and no record
// without a code is written.
TEST_F(EditoreArticoliTest, ANewArticleFromBlanksTakesTheAutomaticCode) {
    // The three blanks are already gone when the question is asked, so the message shows an empty
    // code between the brackets.
    dlg->expectMsgBox(QStringLiteral("(codice )"), dialogs::vbYes);
    cerca(QStringLiteral("   "));
    dlg->expectAllAnswered();
    // Counts a null, an empty and an all-blank code alike, since each of them would be a record
    // without a code.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE TRIM(IFNULL(CODICE, '')) = ''")), 0);
    EXPECT_TRUE(w->CODICEautomatico);
    EXPECT_FALSE(w->TXTCODICE->text().trimmed().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = ?"), {w->TXTCODICE->text()}), 1);
}

TEST_F(EditoreArticoliTest, LeavingAnUnsavedNewArticleRemovesItsRows) {
    dlg->expectMsgBox(QStringLiteral("(codice PROV1)"), dialogs::vbYes);
    cerca(QStringLiteral("PROV1"));
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = 'PROV1'")), 1);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->ARTICOLOvisualizzato);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = 'PROV1'")), 0);
    // Store rows are checked apart from the article, because one left behind would hold counters
    // for a code that no longer exists.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE CODICE = 'PROV1'")), 0);
}

// One reason for a refused save: prepara spoils a card that is otherwise valid, messaggio is the
// exact text expected, and nome labels the case in a failure.
struct Controllo {
    const char* nome;
    // Has to run after the article is shown, as showing it fills the same boxes again and would
    // undo the change.
    std::function<void(frmArticoli&)> prepara;
    const char* messaggio;
};

TEST_F(EditoreArticoliTest, ChecksBeforeSavingRefuseWithTheirMessageAndWriteNothing) {
    const std::vector<Controllo> casi{
        {"barcode corto", [](frmArticoli& f) { f.txtcodint->setText(QStringLiteral("X")); f.Txtbc->setText(QStringLiteral("12345")); },
         "Attenzione: Barcode non valido."},
        {"iva vuota", [](frmArticoli& f) { f.Txtiva->clear(); }, "Attenzione: Non è stato inserito il codice iva."},
        {"iva sconosciuta", [](frmArticoli& f) { f.Txtiva->setText(QStringLiteral("99")); },
         "Attenzione: Codice iva non inserito in anagrafiche/tabelle varie/codici iva."},
        {"fiscale senza serie", [](frmArticoli& f) { f.TIPOART->setEditText(QStringLiteral("FISCALE  --(F)")); },
         "Impossibile salvare: I dati della serie stampato non sono stati inseriti."},
    };
    for (const Controllo& c : casi) {
        SCOPED_TRACE(c.nome);
        cerca(QStringLiteral("LIB1"));
        // Gives the refusal something to be measured by: had anything been written, DESCRIZ would
        // read "Cambiato" when checked below.
        w->Txtdes->setText(QStringLiteral("Cambiato"));
        c.prepara(*w);
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        QTest::keyClick(w.get(), Qt::Key_F4);
        EXPECT_EQ(dlg->lastMessage(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(art(QStringLiteral("DESCRIZ")).toString(), QStringLiteral("Il libro"));
        EXPECT_TRUE(w->ARTICOLOvisualizzato);
        // A refused save leaves the card open with its changed boxes. Esc drops them, and the next
        // case searches from the search state.
        QTest::keyClick(w.get(), Qt::Key_Escape);
    }
}

TEST_F(EditoreArticoliTest, BarcodeOfAnotherArticleShowsThatArticle) {
    cerca(QStringLiteral("LIB1"));
    w->Txtbc->setText(QStringLiteral("8000000000017"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Barcode già inserito (codice articolo ALTRO)."), dialogs::vbOK);
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(w->TXTCODICE->text(), QStringLiteral("ALTRO"));
    // The barcode typed was not stored: LIB1 keeps its own, although the card has moved on to the
    // article that owns the other one.
    EXPECT_EQ(art(QStringLiteral("BC")).toString(), QStringLiteral("9788800000001"));
}

TEST_F(EditoreArticoliTest, SaveLeavesCountersPostedMeanwhileByAnotherConnection) {
    cerca(QStringLiteral("LIB1"));
    ASSERT_EQ(w->txtgia->text(), QStringLiteral("5"));
    {
        // A second connection to the same archive posts a sale of 2 while the card still shows 5.
        // Saving must write the new description but not the 5 on display, which would bring back
        // the two copies sold. The connection is closed before F4 is pressed.
        auto altra = db::Database::open(arc->name());
        altra->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 3 WHERE CODICE = 'LIB1'"));
        altra->execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = 3, VENDUTO = 2 WHERE CODICE = 'LIB1'"));
        altra->close();
    }
    w->Txtdes->setText(QStringLiteral("Il libro nuovo"));
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_EQ(art(QStringLiteral("DESCRIZ")).toString(), QStringLiteral("Il libro nuovo"));
    EXPECT_EQ(num(art(QStringLiteral("GIACENZA"))), 3.0);
    EXPECT_EQ(num(valore(QStringLiteral("SELECT GIACENZA FROM vlm_01s WHERE CODICE = 'LIB1'"))), 3.0);
    EXPECT_EQ(num(valore(QStringLiteral("SELECT VENDUTO FROM vlm_01s WHERE CODICE = 'LIB1'"))), 2.0);
    // The date of the last change is the working date of the program's context, not the date of
    // the computer's clock.
    EXPECT_EQ(vb::parseDate(art(QStringLiteral("UMOD")).toString()), ctx().DATAlavoro);
}

// The two "none" entries are stored as Null, neither as their text nor as an empty code. This
// differs from a new article with no supplier chosen, which receives GEN.
TEST_F(EditoreArticoliTest, NoSupplierEntryStoresNoCode) {
    cerca(QStringLiteral("LIB1"));
    w->Fornitore->setEditText(QStringLiteral("NESSUN FORNITORE"));
    w->Produttore->setEditText(QStringLiteral("NESSUN PRODUTTORE"));
    QTest::keyClick(w.get(), Qt::Key_F4);
    EXPECT_TRUE(art(QStringLiteral("CODICEFO")).isNull());
    EXPECT_TRUE(art(QStringLiteral("CODICEPRO")).isNull());
}

TEST_F(EditoreArticoliTest, DuplicateCopiesTheCardUnderANewCode) {
    cerca(QStringLiteral("LIB1"));
    w->Txtdes->setText(QStringLiteral("Descrizione modificata"));
    // F9 keeps asking until a code is acceptable: LIB1 is taken, CODICEMOLTOLUNGO has sixteen
    // characters against the ten allowed, and COPIA passes. Inputs and messages alternate in the
    // script because each refusal is followed by a new question.
    dlg->expectInput(QStringLiteral("LIB1"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice articolo già presente in archivio (LIB1)."), dialogs::vbOK);
    dlg->expectInput(QStringLiteral("CODICEMOLTOLUNGO"));
    dlg->expectMsgBox(QStringLiteral("non può  superare i dieci caratteri."), dialogs::vbOK);
    dlg->expectInput(QStringLiteral("COPIA"));
    QTest::keyClick(w.get(), Qt::Key_F9);
    EXPECT_EQ(w->TXTCODICE->text(), QStringLiteral("COPIA"));
    EXPECT_TRUE(w->ARTICOLOvisualizzato);
    EXPECT_EQ(art(QStringLiteral("DESCRIZ"), QStringLiteral("COPIA")).toString(), QStringLiteral("Descrizione modificata"));
    // The barcode is not copied, since two articles may not share one.
    EXPECT_TRUE(art(QStringLiteral("BC"), QStringLiteral("COPIA")).isNull());
    // The description changed on the card went to the copy alone; the original still has what was
    // saved.
    EXPECT_EQ(art(QStringLiteral("DESCRIZ")).toString(), QStringLiteral("Il libro"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE CODICE = 'COPIA' AND MAGA = 'DP'")), 1);
}

TEST_F(EditoreArticoliTest, DeleteRefusesCountersAndMovementsAndRemovesAFreeArticle) {
    cerca(QStringLiteral("LIB1"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Annullamento impossibile, progressivi diversi da zero."), dialogs::vbOK);
    QTest::keyClick(w.get(), Qt::Key_F3);
    EXPECT_FALSE(w->ARTICOLOvisualizzato);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = 'LIB1'")), 1);

    // With the store counters at zero, the movement inserted next is the only obstacle left, so
    // the second message can be told from the first. GIACENZA in vlm_art is still the 5 of SetUp
    // and does not prevent the deletion at the end.
    arc->execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = 0, ACQUISTO = 0"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (CODICE, TQUA, QUA, MAGA) VALUES ('LIB1', 'VE', 1, 'DP')"));
    cerca(QStringLiteral("LIB1"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Annullamento impossibile, articolo con movimenti di magazzino."),
                      dialogs::vbOK);
    QTest::keyClick(w.get(), Qt::Key_F3);

    arc->execute(QStringLiteral("DELETE FROM vlm_01c"));
    // An additional barcode, written to see that deleting the article takes its rows in vlm_bca
    // along.
    arc->execute(QStringLiteral("INSERT INTO vlm_bca (CODICE, BC) VALUES ('LIB1', '123')"));
    cerca(QStringLiteral("LIB1"));
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione del codice LIB1"),
                      dialogs::vbYes);
    QTest::keyClick(w.get(), Qt::Key_F3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICE = 'LIB1'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE CODICE = 'LIB1'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_bca WHERE CODICE = 'LIB1'")), 0);
}

TEST_F(EditoreArticoliTest, ManualStockChangeBooksAVariationInTheStoreShown) {
    struct Caso {
        const char* risposta;
        const char* domanda;
        double qua;
    };
    // An answer is a change to be added, so -3 on a stock of 5 asks about 2 and books -3. Zero is
    // a case of its own: it empties the store, and what is booked is the -5 needed to get there.
    const Caso casi[] = {{"-3", "Giacenza dopo la variazione 2", -3}, {"0", "Confermi l'azzeramento della giacenza ?", -5}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposta);
        // Both rounds must start from 5 with no movement: the row of the first round would
        // otherwise still be there when the second reads its quantity.
        arc->execute(QStringLiteral("DELETE FROM vlm_01c"));
        arc->execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = 5 WHERE CODICE = 'LIB1'"));
        cerca(QStringLiteral("LIB1"));
        w->txtgia->setText(QStringLiteral("5"));
        dlg->expectInput(QString::fromLatin1(c.risposta));
        dlg->expectMsgBox(QString::fromUtf8(c.domanda), dialogs::vbYes);
        w->MODIFICAgiacenzaarticolo();
        EXPECT_EQ(num(valore(QStringLiteral("SELECT QUA FROM vlm_01c WHERE CODICE = 'LIB1' AND TQUA = 'VG' AND MAGA = 'DP'"))),
                  c.qua);
        QTest::keyClick(w.get(), Qt::Key_Escape);
    }
}

TEST_F(EditoreArticoliTest, SearchStateKeyBarAndEscUnloads) {
    EXPECT_EQ(tasto(6), QStringLiteral("F&6 Codice casa"));
    EXPECT_EQ(tasto(10), QStringLiteral("F1&0 Ricerca su traccia"));
    cerca(QStringLiteral("LIB1"));
    QTest::keyClick(w.get(), Qt::Key_Escape);
    // After an article has been shown, the search state returns with captions slightly different
    // from those of the opening, so both sets are checked.
    EXPECT_EQ(tasto(6), QStringLiteral("F&6 Codicecasa"));
    EXPECT_EQ(tasto(10), QStringLiteral("F1&0 Ric. su traccia"));
    w->ANAGRAFICA->setCurrentIndex(2);
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 0); // the search state keeps the first page
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isLoaded());
}

// F3, F6 and F8 of the search state search; a search that finds nothing says so, and F4 with
// no search to repeat says that.
TEST_F(EditoreArticoliTest, SearchKeysThatFindNothingSaySo) {
    w->TXTCODICE->setFocus();
    for (int k : {Qt::Key_F3, Qt::Key_F6, Qt::Key_F8}) {
        dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun articolo trovato."), dialogs::vbOK);
        // Neither LIB1 nor ALTRO matches this text. It is typed anew in each round because a
        // search without result empties the box.
        w->TXTCODICE->setText(QStringLiteral("ZZZ"));
        QTest::keyClick(w->TXTCODICE, Qt::Key(k));
        EXPECT_TRUE(w->TXTCODICE->text().isEmpty());
        EXPECT_FALSE(w->ARTICOLOvisualizzato);
    }
    // F4 repeats the search remembered in this file. Removing it makes sure there is none,
    // whatever ran before.
    files::removeFile(fileRicerca(false));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna ricerca da ripetere."), dialogs::vbOK);
    QTest::keyClick(w->TXTCODICE, Qt::Key_F4);
    EXPECT_TRUE(w->TXTCODICE->hasFocus());
    EXPECT_EQ(dlg->pending(), 0u);
    // The variant kind is a combo with no list to drop: its F4 is the key bar's.
    QComboBox* tipo = w->combo(QStringLiteral("TIPOvar"));
    // Enabled by hand, since a disabled box cannot take the focus and the key would never reach
    // it.
    tipo->setEnabled(true);
    tipo->setFocus();
    // The flag is off, meaning that the field just entered serves the function keys itself; F4
    // must reach the key bar all the same.
    ASSERT_FALSE(w->TASTIfinestra);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna ricerca da ripetere."), dialogs::vbOK);
    QTest::keyClick(tipo, Qt::Key_F4);
    EXPECT_EQ(dlg->pending(), 0u);
    EXPECT_TRUE(w->TXTCODICE->hasFocus());
    // With no article shown a list's F4 is the key bar's repeat of the last search (it keeps F4
    // to drop itself where F4 would save the article).
    int liste = 0;
    for (QComboBox* c : w->ANAGRAFICA->widget(0)->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(w.get()) || !c->isEnabled() || c == w->TIPOART || c == tipo)
            continue;
        SCOPED_TRACE(c->objectName().toStdString());
        ++liste;
        c->setFocus();
        ASSERT_FALSE(w->TASTIfinestra);
        dlg->expectMsgBox(QStringLiteral("Attenzione: Nessuna ricerca da ripetere."), dialogs::vbOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        EXPECT_EQ(dlg->pending(), 0u);
        EXPECT_FALSE(c->view()->isVisible());
    }
    // Guards the loop above: if its filter skipped the lists, the checks inside would never run
    // and the test would pass on nothing.
    EXPECT_GE(liste, 5);
}

// A barcode scanned into a figure box of the card (price, stock, minimum stock, mark-ups) is
// refused: the box keeps what it held and the user reads why.
TEST_F(EditoreArticoliTest, AScannedBarcodeIsNoFigure) {
    // As the card opens (search state) and with an article shown.
    for (const char* articolo : {"", "LIB1"}) {
        if (*articolo)
            cerca(QString::fromLatin1(articolo));
        int provate = 0;
        for (const char* nome : {"txtscorta", "TXTPREUSA", "txtlist1", "TXTPESO", "TXTRIC1"}) {
            QLineEdit* box = w->findChild<QLineEdit*>(QString::fromLatin1(nome));
            ASSERT_NE(box, nullptr) << nome;
            box->setFocus();
            // A box that refuses the focus or is read-only cannot be typed into and is passed
            // over. The count after the loop expects all five, so a box passed over still fails
            // the test.
            if (!box->hasFocus() || box->isReadOnly())
                continue;
            ++provate;
            const QString prima = box->text();
            dlg->expectMsgBox(caselle::messaggioCodice(), dialogs::vbOK);
            // A scanner acts as a keyboard: thirteen digits followed by Enter.
            QTest::keyClicks(box, QStringLiteral("8001234567890"));
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(box->text(), prima) << nome << " " << articolo;
            EXPECT_EQ(dlg->pending(), 0u) << nome << " " << articolo;
        }
        EXPECT_EQ(provate, 5) << articolo;
    }
}

// A figure the card shows is a proposal: a click into its box that kept the focus, the value
// shown being the card's (put back by a refusal too), takes the digits typed as the figure, as
// the registries' boxes do.
TEST_F(EditoreArticoliTest, AClickIntoAFigureBoxShowingTheCardsValueReplacesIt) {
    cerca(QStringLiteral("LIB1"));
    ASSERT_TRUE(w->ARTICOLOvisualizzato);
    QStringList provate;
    for (int pagina : {0, 1}) {
        w->ANAGRAFICA->setCurrentIndex(pagina);
        QApplication::processEvents();
        for (QLineEdit* box : w->ANAGRAFICA->widget(pagina)->findChildren<QLineEdit*>()) {
            // The stock's click asks for a change of it.
            if (!caselle::segnata(box) || box == w->txtgia || !box->isVisible() || !box->isEnabled() ||
                box->isReadOnly() || box->focusPolicy() == Qt::NoFocus || caselle::valore(box) != Currency())
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            provate << box->objectName();
            for (bool rifiutata : {false, true}) {
                SCOPED_TRACE(rifiutata ? "after a refusal" : "as shown");
                box->setFocus(Qt::TabFocusReason);
                const QString mostrato = box->text();
                if (rifiutata) {
                    dlg->expectMsgBox(caselle::messaggioCodice(), dialogs::vbOK);
                    QTest::keyClicks(box, QStringLiteral("8001234567890"));
                    QTest::keyClick(box, Qt::Key_Return);
                    ASSERT_EQ(dlg->pending(), 0u);
                    ASSERT_EQ(box->text(), mostrato);
                }
                // Back to the card, the focus where it was: nothing selected, the caret at the start.
                box->setFocus(Qt::ActiveWindowFocusReason);
                // Entering a box may select its text, and then the typed digit would replace it
                // without any help from the click. With no selection and the caret at the start, a
                // shown 0 would turn into 70 unless the click marks the whole value for
                // replacement.
                box->deselect();
                box->setCursorPosition(0);
                QApplication::processEvents();
                ASSERT_TRUE(box->hasFocus());
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
                QApplication::processEvents();
                QTest::keyClicks(box, QStringLiteral("7"));
                EXPECT_EQ(box->text(), QStringLiteral("7"));
                // The card's value again for the next case.
                caselle::mostra(box, Currency());
            }
        }
    }
    // The boxes above are found by a filter, so these five names make sure it did not leave out
    // the ones that matter.
    for (const char* n : {"TXTPREUSA", "txtlist2", "TXTPESO", "TXTGIAUSA", "TXTRIC1"})
        EXPECT_TRUE(provate.contains(QString::fromLatin1(n))) << n << " in " << provate.join(' ').toStdString();
}

} // namespace
