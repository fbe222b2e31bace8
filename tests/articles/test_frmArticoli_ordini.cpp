// The article editor's order section, producer and supplier proposals and coded-list combos.
#include "fixture_editore.h"

#include "articles/frmArticoli.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::articles;
using vb::Currency;

namespace {

// Drives the article editor window through its widgets and checks three things after each step:
// the widgets, the message boxes and the rows in vlm_ord. The set-up fills the archive and opens
// the window; a test then seeds order lines, shows an article with mostra, and works the order
// section on page 2 of ANAGRAFICA. That section has to be closed with CMDfineordini before the
// page can change. Message boxes are announced to dlg ahead of the action that raises them,
// because the answer must be ready when the box appears.
class EditoreOrdiniTest : public test::EditoreTest {
protected:
    // The base set-up runs first because arc is used straight after it. apri() comes last, so the
    // window opens on an archive that already holds these codes, suppliers and articles.
    void SetUp() override {
        EditoreTest::SetUp();
        arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CI', '22', 'IVA 22'), ('CI', '4', 'IVA 4'), "
                                    "('AG', 'A1', 'Agente uno'), ('TV', 'T1', 'Taglie')"));
        arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FO1', 'Fornitore Uno'), ('FO2', 'Fornitore Due'), "
                                    "('FO3', NULL)"));
        articolo(QStringLiteral("LIB1"), QStringLiteral("Il libro"));
        Art a;
        a.codice = QStringLiteral("MAGLIA");
        a.descriz = QStringLiteral("Maglia");
        // This makes MAGLIA an article with size and colour variants. LIB1 is the plain article,
        // so the two take different paths when an order line is confirmed.
        a.tart = QStringLiteral("A");
        articolo(a);
        apri();
    }
    // Writes the row straight to the table, past the form's own checks, so tests can create lines
    // the form would refuse, such as one without a variant on MAGLIA. The default codbase is an
    // invalid QVariant, which is stored as NULL.
    void ordine(const QString& fornit, double daOrd, double ord, const QVariant& codbase = {},
                const QString& codice = QStringLiteral("LIB1")) {
        arc->execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, QUANTITA, QUANT, CODBASE) VALUES (?, ?, ?, ?, ?)"),
                     {codice, fornit, daOrd, ord, codbase});
    }
    // Reads one grid column from top to bottom. QTableWidget::item returns null for a cell that
    // was never filled, so the column asked for must have an item in each row. Column 0 holds the
    // supplier code, 1 the name, 2 the quantity to order and 4 the variant code.
    QStringList cella(int colonna) {
        QStringList out;
        for (int r = 0; r < w->LISTAordini->rowCount(); ++r)
            out << w->LISTAordini->item(r, colonna)->text();
        return out;
    }
    int conta(const QString& sql, const QVariantList& p = {}) { return valore(sql, p).toInt(); }
    QLineEdit* t(const char* n) { return w->testo(QString::fromLatin1(n)); }

};

// A line is spent only when both its quantities are zero. The 0.004 line is not zero, so it is
// listed although it displays as 0,00.
TEST_F(EditoreOrdiniTest, GridListsLinesDropsSpentOnesAndTotalsWhatItShows) {
    ordine(QStringLiteral("FO1"), 2, 1);
    ordine(QStringLiteral("FO2"), 0, 0);   // spent: not listed
    ordine(QStringLiteral("FO3"), 1.5, 0); // supplier without a name
    ordine(QStringLiteral("ZZZ"), 0.004, 0); // supplier not in the registry; shows and counts 0,00
    mostra(QStringLiteral("LIB1"));
    EXPECT_EQ(cella(0), (QStringList{"FO1", "FO3", "ZZZ"}));
    // A supplier with a NULL name gets a fixed text, while a code missing from the registry stands
    // in for its own name.
    EXPECT_EQ(cella(1), (QStringList{"Fornitore Uno", "NON DEFINITA", "ZZZ"}));
    EXPECT_EQ(cella(2), (QStringList{"2,00", "1,50", "0,00"}));
    // A line with a NULL variant code shows "0" in this column.
    EXPECT_EQ(cella(4), (QStringList{"0", "0", "0"}));
    // The total adds the rounded amounts on display, 2,00 + 1,50 + 0,00 = 3,5, and not the stored
    // ones, which would give 3,504.
    EXPECT_EQ(t("TXTDAORD")->text(), QStringLiteral("3,5"));
    EXPECT_EQ(t("TXTORD")->text(), QStringLiteral("1"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE FORNIT = 'FO2'")), 1); // showing writes nothing

    // An article without lines: no headings, counters 0.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    // The Escape above closes the article first, so the next mostra loads it again from the
    // emptied table.
    arc->execute(QStringLiteral("DELETE FROM vlm_ord"));
    mostra(QStringLiteral("LIB1"));
    EXPECT_EQ(w->LISTAordini->columnCount(), 0);
    EXPECT_EQ(t("TXTDAORD")->text(), QStringLiteral("0"));
}

TEST_F(EditoreOrdiniTest, SectionHoldsThePageUntilClosedAndConfirmReplacesQuantities) {
    ordine(QStringLiteral("FO1"), 2, 1);
    mostra(QStringLiteral("LIB1"));
    w->ANAGRAFICA->setCurrentIndex(2);
    EXPECT_FALSE(w->AZIONI->isEnabled());
    dlg->expectMsgBox(QStringLiteral("Attenzione: Sezione ordini aperta, utilizzare il pulsante fine gestione ordini."),
                      dialogs::vbOK);
    // The page change is undone after the message, which is why the index reads 2 again below.
    w->ANAGRAFICA->setCurrentIndex(0);
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 2);
    QTest::keyClick(w.get(), Qt::Key_F4); // the key bar is off: nothing is saved
    EXPECT_TRUE(w->ARTICOLOvisualizzato);

    // The line picked shows in the entry fields; its quantities are replaced, not added to.
    w->LISTAordini_Click(0);
    EXPECT_EQ(w->FORNordine->currentText(), QStringLiteral("Fornitore Uno").leftJustified(35) + QStringLiteral(" --(FO1)"));
    EXPECT_EQ(t("txtqtainord")->text(), QStringLiteral("2,00"));
    // Inserting is off while a picked line is being edited, so the confirm that follows applies to
    // that line.
    EXPECT_FALSE(w->CMDins->isEnabled());
    t("txtqtainord")->setText(QStringLiteral("7"));
    t("txtqtaord")->setText(QStringLiteral("x")); // not a number beside a number: 0
    w->cmdconferma->click();
    // Still one row: the confirm changed the picked line in place. The 2 became 7, not 9.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE CODICE = 'LIB1'")), 1);
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT QUANTITA FROM vlm_ord"))), Currency::fromDouble(7));
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT QUANT FROM vlm_ord"))), Currency());
    // After a confirm the action bar is on again even though the section is still open, and the
    // entry fields are locked until CMDins or a click on a line opens them.
    EXPECT_TRUE(w->AZIONI->isEnabled());
    EXPECT_FALSE(w->FORNordine->isEnabled());

    // A new line for another supplier; then both quantities 0 remove it at the next load.
    w->CMDins->click();
    // The text is not padded as in the list, yet it is accepted: the name followed by the code in
    // "--( )" is enough.
    w->FORNordine->setEditText(QStringLiteral("Fornitore Due --(FO2)"));
    t("txtqtainord")->setText(QStringLiteral("3"));
    w->cmdconferma->click();
    EXPECT_EQ(cella(0), (QStringList{"FO1", "FO2"}));
    w->LISTAordini_Click(1);
    // Two zeros are valid numbers, so the confirm takes them, unlike two entries that are not
    // numbers. The line then leaves the table as well as the grid, whereas a spent row that is
    // merely shown stays stored.
    t("txtqtainord")->setText(QStringLiteral("0"));
    t("txtqtaord")->setText(QStringLiteral("0"));
    w->cmdconferma->click();
    EXPECT_EQ(cella(0), (QStringList{"FO1"}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE FORNIT = 'FO2'")), 0);

    w->CMDfineordini->click();
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 0);
    EXPECT_TRUE(w->AZIONI->isEnabled());
}

TEST_F(EditoreOrdiniTest, ConfirmRefusesWithItsMessagesAndWritesNothing) {
    // One refused confirm: what is typed for the article and the message it must raise.
    struct Caso {
        const char* articolo;
        const char* fornitore;
        const char* daOrd;
        const char* ord;
        const char* messaggio;
    };
    // Each case breaks a single rule. The second has no number in either quantity; one number
    // would have been enough, with the other taken as 0. The third has good quantities and
    // supplier but no size or colour on an article that needs them.
    const Caso casi[] = {
        {"LIB1", "FO1", "1", "1", "Attenzione: Selezionare il fornitore."}, // a bare code is no entry
        {"LIB1", "Fornitore Uno --(FO1)", "", "a", "Attenzione: Quantità da ordinare errata."},
        {"MAGLIA", "Fornitore Uno --(FO1)", "1", "0", "Attenzione: Nessuna taglia e colore selezionata."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        mostra(QString::fromLatin1(c.articolo));
        w->ANAGRAFICA->setCurrentIndex(2);
        w->CMDins->click();
        w->FORNordine->setEditText(QString::fromUtf8(c.fornitore));
        t("txtqtainord")->setText(QString::fromLatin1(c.daOrd));
        t("txtqtaord")->setText(QString::fromLatin1(c.ord));
        t("TXTvariante")->clear();
        t("txtvariante2")->clear();
        // The text is decoded as UTF-8 because one message has an accented letter, which Latin-1
        // would split into two wrong characters.
        dlg->expectMsgBox(QString::fromUtf8(c.messaggio), dialogs::vbOK);
        w->cmdconferma->click();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord")), 0);
        // The section is closed before Escape, since an open one holds the page and keeps the key
        // bar off.
        w->CMDfineordini->click();
        QTest::keyClick(w.get(), Qt::Key_Escape);
    }
}

// The variant key is the size padded to five characters followed by the colour cut to five: "S"
// and "ROSSO" give "S    ROSSO", "XXL" and "BLUSCURO" give "XXL  BLUSC".
TEST_F(EditoreOrdiniTest, VariantLinesAreKeptPerSizeAndColourAndDeletedOneByOne) {
    mostra(QStringLiteral("MAGLIA"));
    EXPECT_EQ(w->lblcodicecasa->text(), QStringLiteral("Taglia/Colore"));
    w->ANAGRAFICA->setCurrentIndex(2);
    // Both passes enter the same supplier, size and colour, first with 4 and then with 5. The
    // second must find the first one's row and overwrite it, leaving 5 and not 9.
    for (int volta = 0; volta < 2; ++volta) {
        w->CMDins->click();
        w->FORNordine->setEditText(QStringLiteral("Fornitore Uno --(FO1)"));
        t("txtqtainord")->setText(QString::number(4 + volta));
        t("TXTvariante")->setText(QStringLiteral("S"));
        t("txtvariante2")->setText(QStringLiteral("ROSSO"));
        w->cmdconferma->click();
    }
    w->CMDins->click();
    w->FORNordine->setEditText(QStringLiteral("Fornitore Uno --(FO1)"));
    t("txtqtainord")->setText(QStringLiteral("1"));
    t("TXTvariante")->setText(QStringLiteral("XXL"));
    t("txtvariante2")->setText(QStringLiteral("BLUSCURO")); // cut to five
    w->cmdconferma->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE TIPOVARIANTE = 'AB'")), 2);
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT QUANTITA FROM vlm_ord WHERE CODBASE = 'S    ROSSO'"))),
              Currency::fromDouble(5));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE CODBASE = 'XXL  BLUSC'")), 1);

    // The row is looked up by its variant code, so the test does not depend on the grid's order.
    // indexOf gives -1 when the code is absent, and the assertion stops the test before that
    // reaches the click.
    const int riga = cella(4).indexOf(QStringLiteral("XXL  BLUSC"));
    ASSERT_GE(riga, 0);
    w->LISTAordini_Click(riga);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Confermare eliminazione ordine ? "), dialogs::vbYes);
    w->cmdelimina->click();
    EXPECT_EQ(cella(4), (QStringList{"S    ROSSO"}));

    // CMDELIM is a different button from cmdelimina, which deletes just the picked line. A
    // disabled button ignores click(), so the last message is still the one from the single
    // deletion.
    w->CMDELIM->click();
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione: Confermare eliminazione ordine ? ")); // disabled: nothing asked
    w->CMDfineordini->click();
    dlg->expectMsgBox(QStringLiteral("CONTINUARE COMUNQUE ? "), dialogs::vbYes);
    // With the section closed the button asks first, then removes what is left of the article's
    // orders. Pressed again with no lines, it only says so.
    w->CMDELIM->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord")), 0);
    dlg->expectMsgBox(QStringLiteral("Nessun ordine da eliminare."), dialogs::vbOK);
    w->CMDELIM->click();
}

// In SQL a comparison with NULL is never true, so a plain match on CODBASE would miss this line:
// the confirm would insert a second one and the deletion would remove nothing. Editing it also
// needs no size or colour, though a new line on MAGLIA does.
TEST_F(EditoreOrdiniTest, EditingALineWithoutVariantNeverDuplicatesIt) {
    ordine(QStringLiteral("FO1"), 2, 0, QVariant(), QStringLiteral("MAGLIA"));
    mostra(QStringLiteral("MAGLIA"));
    w->ANAGRAFICA->setCurrentIndex(2);
    EXPECT_EQ(cella(4), (QStringList{"0"}));
    w->LISTAordini_Click(0);
    t("txtqtainord")->setText(QStringLiteral("6"));
    w->cmdconferma->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE CODICE = 'MAGLIA'")), 1);
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT QUANTITA FROM vlm_ord"))), Currency::fromDouble(6));
    // The "0" in the grid is display only and must not be written back as a variant code.
    EXPECT_TRUE(valore(QStringLiteral("SELECT CODBASE FROM vlm_ord")).isNull());
    w->LISTAordini_Click(0);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Confermare eliminazione ordine ? "), dialogs::vbYes);
    w->cmdelimina->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_ord")), 0);
}

TEST_F(EditoreOrdiniTest, ProducerProposesSupplierVatAndVariantKind) {
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ, FORNITORE, FORNITORE2, CODICEIVA, TIPOVARIANTI) VALUES "
                                "('P2F', 'Due fornitori', 'FO1', 'FO2', '4', 'T1'), "
                                "('P1F', 'Solo secondo', NULL, 'FO9', NULL, 'NOTV'), ('P0', 'Nessuno', NULL, NULL, NULL, NULL)"));
    // One run of leaving the producer box: the state before, the answer to give and the three
    // fields expected after.
    struct Caso {
        const char* nome;
        const char* produttore;
        const char* fornitorePrima;
        int risposta; // to the two-supplier question; 0: none asked
        bool nuovo;
        const char* fornitore;
        const char* iva;
        const char* tipovar;
    };
    // The VAT code is proposed only for a new article: P2F leaves 22 in the first case and sets 4
    // in the second. A NULL VAT code leaves 22 too. FO9 is not in the registry, so it appears as a
    // bare code, and NOTV has no entry among the variant kinds, so that box stays empty. A
    // supplier already chosen is kept and no question is asked.
    const Caso casi[] = {
        {"due fornitori, il primo", "Due fornitori --(P2F)", "", dialogs::vbYes, false, "Fornitore Uno --(FO1)", "22", "Taglie --(T1)"},
        {"due fornitori, il secondo", "Due fornitori --(P2F)", "", dialogs::vbNo, true, "Fornitore Due --(FO2)", "4", "Taglie --(T1)"},
        {"solo il secondo, non in anagrafica", "Solo secondo --(P1F)", "", 0, true, "FO9", "22", ""},
        {"fornitore già scelto", "Due fornitori --(P2F)", "Fornitore Due --(FO2)", 0, false, "Fornitore Due --(FO2)", "22",
         "Taglie --(T1)"},
        {"produttore senza codice", "NESSUN PRODUTTORE", "", 0, true, "", "22", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        mostra(QStringLiteral("LIB1"));
        // The flag is forced after mostra, so an article already stored can play the part of a new
        // one.
        w->ARTICOLOnuovo = c.nuovo;
        w->Txtiva->setText(QStringLiteral("22"));
        // Emptied so that a variant kind proposed in an earlier case cannot pass for this one's
        // result.
        w->combo(QStringLiteral("TIPOvar"))->setEditText(QString());
        w->Fornitore->setEditText(QString::fromUtf8(c.fornitorePrima));
        w->Produttore->setEditText(QString::fromUtf8(c.produttore));
        if (c.risposta)
            dlg->expectMsgBox(QStringLiteral("Attenzione: Produttore con due fornitori \r\n\r\nPrimo fornitore : FO1\r\n"
                                             "Secondo fornitore : FO2\r\n\r\nUtilizzare il primo fornitore ? "),
                              c.risposta);
        // Called directly, so the outcome does not depend on real focus changes in the test
        // window.
        w->Produttore_LostFocus();
        EXPECT_EQ(w->Fornitore->currentText(), QString::fromUtf8(c.fornitore));
        EXPECT_EQ(w->Txtiva->text(), QString::fromUtf8(c.iva));
        EXPECT_EQ(w->combo(QStringLiteral("TIPOvar"))->currentText(), QString::fromUtf8(c.tipovar));
        // Forced by hand above, so it is cleared by hand before the article is closed and the next
        // case begins.
        w->ARTICOLOnuovo = false;
        QTest::keyClick(w.get(), Qt::Key_Escape);
    }
}

TEST_F(EditoreOrdiniTest, EnterInACodedListComboChecksTheEntry) {
    struct Caso {
        const char* combo;
        const char* testo;
        const char* dopo;
        bool avanza;
    };
    // A known code is expanded to the full entry, in either letter case ("fo2" finds FO2). Text
    // that matches nothing, including the "NESSUN ..." wordings, is wiped and the focus stays. An
    // empty box may be left in AGENTE but not in promozioni.
    const Caso casi[] = {
        {"AGENTE", "A1", "Agente uno --(A1)", true},
        {"AGENTE", "NESSUN AGENTE", "", false},
        {"AGENTE", "", "", true},
        {"promozioni", "", "", false},
        {"Fornitore", "fo2", "Fornitore Due --(FO2)", true},
        {"Fornitore", "NESSUN FORNITORE", "", false},
        {"Produttore", "XX", "", false},
    };
    mostra(QStringLiteral("LIB1"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.combo) + " " + c.testo);
        QComboBox* box = w->combo(QString::fromLatin1(c.combo));
        box->setEditText(QString::fromLatin1(c.testo));
        // The return value says whether Enter may move on to the next field; the text is checked
        // apart from it, since an empty result occurs with both answers.
        EXPECT_EQ(w->comboInvio(box), c.avanza);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.dopo));
    }
    // The same through the key: F4 in a list combo does not save.
    QComboBox* agente = w->combo(QStringLiteral("AGENTE"));
    agente->setFocus();
    agente->setEditText(QStringLiteral("A1"));
    QTest::keyClick(agente, Qt::Key_Return);
    EXPECT_EQ(agente->currentText(), QStringLiteral("Agente uno --(A1)"));
    w->combo(QStringLiteral("Materie"))->setFocus();
    QTest::keyClick(w->combo(QStringLiteral("Materie")), Qt::Key_F4);
    EXPECT_TRUE(w->ARTICOLOvisualizzato);
    // It drops the list instead; the list dropped takes the other function keys for the window's
    // bar: it closes and the key acts as pressed in the list's box.
    agente->setFocus();
    // The key goes to whichever widget holds the focus, as a real key press would. The list must
    // be open for the next steps, hence the assertion after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    ASSERT_TRUE(agente->view()->isVisible());
    EXPECT_TRUE(w->ARTICOLOvisualizzato);
    // Page 0 is confirmed first, so that page 1 below can only come from the F2 key.
    ASSERT_EQ(w->ANAGRAFICA->currentIndex(), 0);
    QTest::keyClick(agente->view(), Qt::Key_F2); // "F2 Contabili"
    EXPECT_FALSE(agente->view()->isVisible());
    EXPECT_EQ(w->ANAGRAFICA->currentIndex(), 1);
    // F4 there closes it again, as its own key.
    w->ANAGRAFICA->setCurrentIndex(0);
    // F2 had moved to another page, so the first page is brought back before the box takes the
    // focus again.
    agente->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    ASSERT_TRUE(agente->view()->isVisible());
    QTest::keyClick(agente->view(), Qt::Key_F4);
    EXPECT_FALSE(agente->view()->isVisible());
    EXPECT_TRUE(w->ARTICOLOvisualizzato);
}

} // namespace

namespace {

// "Fornitore Uno" has 13 characters, so 22 blanks follow it before " --(FO1)". leftJustified does
// not shorten a longer name unless told to.
TEST_F(EditoreOrdiniTest, TheOrderSupplierShowsTheListsOwnPaddedEntry) {
    const QString uno = QStringLiteral("Fornitore Uno").leftJustified(35) + QStringLiteral(" --(FO1)");
    const QString due = QStringLiteral("Fornitore Due").leftJustified(35) + QStringLiteral(" --(FO2)");
    ordine(QStringLiteral("FO1"), 2, 1);
    mostra(QStringLiteral("LIB1"));
    QStringList voci;
    for (int i = 0; i < w->FORNordine->count(); ++i)
        voci << w->FORNordine->itemText(i);
    // The list is not in insertion order, as FO2 went in after FO1 but comes first. FO3, which has
    // no name, is left out, and there is no blank entry.
    EXPECT_EQ(voci, (QStringList{due, uno}));
    // A line picked shows its supplier as the list holds it.
    w->ANAGRAFICA->setCurrentIndex(2);
    w->LISTAordini_Click(0);
    // The whole padded text is compared, so an entry rebuilt without the blanks would fail here.
    EXPECT_EQ(w->FORNordine->currentText(), uno);
}

} // namespace
