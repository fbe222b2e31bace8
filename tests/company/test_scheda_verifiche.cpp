// The daily sheet and the two data checks.
#include "company/frmSchegiorn.h"
#include "company/gestione.h"
#include "company/verifiche_varie.h"
#include "util/commands.h"
#include "gestione_fixture.h"
#include "ui_frmSchegiorn.h"

#include <QApplication>
#include <QTest>

using namespace velmo;
using namespace velmo::company;
using gestione_test::GestioneTest;

namespace {

// Shared ground for both halves of the tests: the sheet is reached through the command registry,
// while the data checks are static calls that need only the archive and the queued dialogs.
class Scheda : public GestioneTest {
protected:
    void SetUp() override {
        GestioneTest::SetUp();
        // The registry is reached through a global call and outlives a fixture, so it is emptied
        // before registering here and again in TearDown; otherwise commands would carry over from
        // one test to the next.
        util::commands().clear();
        registraGestione(util::commands());
        // With the company counter at 40 the next sheet gets number 41, which the tests below
        // expect.
        ark->execute(QStringLiteral("UPDATE vlm_ditt SET operazione = 40, operCO = 7"));
    }
    void TearDown() override {
        util::commands().clear();
        GestioneTest::TearDown();
    }
    // Runs the window's command and then looks the form up under the same name, so the
    // registration done in SetUp has to come first.
    frmSchegiorn& apri() {
        EXPECT_TRUE(util::commands().run(QStringLiteral("frmSchegiorn")));
        return *forms::instance<frmSchegiorn>(QStringLiteral("frmSchegiorn"));
    }
    // The column name goes into the SQL text in double quotes because an identifier cannot be
    // bound as a parameter; the callers pass literals.
    QVariant utente(const QString& campo) {
        return sys->scalar(QStringLiteral("SELECT \"%1\" FROM sys_ute WHERE codice = 'CAPO'").arg(campo));
    }
};

TEST_F(Scheda, ANewSheetOperationIsCreatedOnceWhenSaved) {
    frmSchegiorn& f = apri();
    EXPECT_TRUE(f.ui->txtnum->text().isEmpty());
    EXPECT_EQ(f.ui->txtver->text(), QStringLiteral("0"));
    EXPECT_EQ(f.ui->txtDESUTE->text(), QStringLiteral("Capo negozio"));
    f.NUOVAscheda();
    EXPECT_EQ(f.ui->txtnum->text(), QStringLiteral("41"));
    EXPECT_TRUE(f.nuovaOperazione());
    f.ui->TXTCASSA->setText(QStringLiteral("2"));
    // The decimal comma is read, so 12,50 is stored as 12.5. The text abc in the next box does not
    // stop the save and counts as 0.
    f.ui->txtver->setText(QStringLiteral("12,50"));
    f.ui->txtpre->setText(QStringLiteral("abc"));
    f.SALVAscheda();
    // The second save must find the operation already created: the count at the end stays at 1,
    // not 2.
    f.SALVAscheda();
    EXPECT_EQ(utente(QStringLiteral("NUMSCHEDA")).toInt(), 41);
    EXPECT_EQ(utente(QStringLiteral("CASSA")).toString(), QStringLiteral("2"));
    // Adding 0.0 makes the database return a number whatever type the column holds.
    EXPECT_DOUBLE_EQ(sys->scalar(QStringLiteral("SELECT versamento + 0.0 FROM sys_ute WHERE codice = 'CAPO'")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(sys->scalar(QStringLiteral("SELECT prelievo + 0.0 FROM sys_ute WHERE codice = 'CAPO'")).toDouble(), 0);
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 41 AND TIPO = 'VF' AND "
                                         "CLIFOR = 'CL-GE' AND MENUPROV = 'VB'"))
                  .toInt(),
              1);
}

// The day's amounts shown as money, as a figure typed into them shows; none stored reads "0".
TEST_F(Scheda, TheDaysAmountsShowTwoDecimals) {
    // The cash code is text: if it were turned into a number on its way to the box, 007 would show
    // as 7.
    sys->execute(QStringLiteral("UPDATE sys_ute SET versamento = 12.5, prelievo = NULL, CASSA = '007' WHERE codice = 'CAPO'"));
    frmSchegiorn& f = apri();
    EXPECT_EQ(f.ui->txtver->text(), QStringLiteral("12,50"));
    EXPECT_EQ(f.ui->txtpre->text(), QStringLiteral("0"));
    EXPECT_EQ(f.ui->TXTCASSA->text(), QStringLiteral("007"));
}

TEST_F(Scheda, ATakenNumberIsRefusedAndTheCashCodeMustBeDigits) {
    // Takes number 41 in advance, the one the counter at 40 proposes next.
    ark->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO) VALUES (41, 'VF')"));
    frmSchegiorn& f = apri();
    // The answer is queued before the call that shows the box, since that call returns only once
    // the box is answered.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Esiste già una operazione con questo numero."), dialogs::vbOK);
    f.NUOVAscheda();
    EXPECT_FALSE(f.nuovaOperazione());
    EXPECT_FALSE(f.keyButton(4)->isEnabled());
    // Showing the user again leaves the refused state and lights the save key that the refusal had
    // greyed.
    f.MOSTRAutente();
    EXPECT_TRUE(f.keyButton(4)->isEnabled());
    // The whole text must be digits: 1;D and 12a begin with a number and are refused all the same,
    // leaving CASSA null.
    for (const char* cattivo : {"1;D", "A", "12a"}) {
        f.ui->TXTCASSA->setText(QString::fromLatin1(cattivo));
        dlg->expectMsgBox(QStringLiteral("il codice cassa deve essere un numero"), dialogs::vbOK);
        f.SALVAscheda();
        EXPECT_TRUE(utente(QStringLiteral("CASSA")).isNull()) << cattivo;
    }
    f.ui->TXTCASSA->setText(QStringLiteral("3"));
    f.SALVAscheda();
    EXPECT_EQ(utente(QStringLiteral("CASSA")).toString(), QStringLiteral("3"));
    EXPECT_EQ(utente(QStringLiteral("NUMSCHEDA")).toInt(), 41);
    // No new operation was under way, so this save adds no document: the one row is the one
    // inserted at the start.
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t")).toInt(), 1);
}

// The window opens on the user list: F5 and F4 act from there as their buttons do, and Enter
// shows the user and moves on to the sheet.
TEST_F(Scheda, KeysFromTheUserListWhereTheWindowOpens) {
    frmSchegiorn& f = apri();
    // Qt reports a focus widget only within an active window, and the pending events must run
    // before it is read.
    QApplication::setActiveWindow(&f);
    f.ui->cmbUTE->setFocus();
    QApplication::processEvents();
    QWidget* lista = QApplication::focusWidget();
    // An editable combo box may hand the keyboard to its inner line edit, so a child is accepted
    // too. The test stops here otherwise, as the keys below would go to the wrong widget.
    ASSERT_TRUE(lista == f.ui->cmbUTE || f.ui->cmbUTE->isAncestorOf(lista));
    QTest::keyClick(lista, Qt::Key_F5);
    EXPECT_EQ(f.ui->txtnum->text(), QStringLiteral("41"));
    EXPECT_TRUE(f.nuovaOperazione());
    // The focus is put back before each key, so that each is tried from the list wherever the
    // action before left the keyboard.
    f.ui->cmbUTE->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    EXPECT_EQ(utente(QStringLiteral("NUMSCHEDA")).toInt(), 41);
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 41 AND TIPO = 'VF'")).toInt(), 1);
    f.ui->cmbUTE->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f.ui->txtDESUTE->text(), QStringLiteral("Capo negozio"));
    EXPECT_EQ(QApplication::focusWidget(), f.ui->txtdata);
}

// --- data checks --------------------------------------------------------------------------------

TEST_F(Scheda, TakeOverMarksOfInvoicedDocuments) {
    auto q = [&](const char* sql) { ark->execute(QString::fromUtf8(sql)); };
    // Only operation 1 qualifies: 2 points to itself, 3 is of type NC and 4 has no invoice
    // operation.
    q("INSERT INTO vlm_01t (OPERAZIONE, TIPO, OPEFATDIF) VALUES (1, 'VF', 9), (2, 'VF', 2), (3, 'NC', 9), (4, 'VF', 0)");
    // The tables ending in b follow the same rule: the lines of 5 must receive 8.
    q("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, OPEFATDIF) VALUES (5, 'VF', 8)");
    q("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG) VALUES (1, 'VF', 1), (2, 'VF', 1), (3, 'NC', 1), (4, 'VF', 1)");
    q("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG) VALUES (5, 'VF', 1)");
    // The opposite direction, from line marks to OPEFATDIF: 6 was taken over by 7 and receives 7,
    // while 7 names itself and 8 is marked N, so both stay without.
    q("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, OPE_ACQU, TEST_ACQU) VALUES (6, 'AM', 1, 7, 'S'), (7, 'AM', 2, 7, 'S'), "
      "(8, 'BF', 1, 9, 'N')");
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOK);
    VERIFICHEvarie::ESEGUEverifica(QStringLiteral("oper"));
    auto riga = [&](const char* t, int op, const char* campo) {
        return ark->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE OPERAZIONE = ?").arg(QString::fromLatin1(campo), QString::fromLatin1(t)),
                           {op});
    };
    EXPECT_EQ(riga("vlm_01c", 1, "TEST_ACQU").toString(), QStringLiteral("S"));
    EXPECT_EQ(riga("vlm_01c", 1, "OPE_ACQU").toInt(), 9);
    EXPECT_EQ(riga("vlm_01c", 1, "OPEFATDIF").toInt(), 9);
    for (int op : {2, 3, 4})
        EXPECT_TRUE(riga("vlm_01c", op, "TEST_ACQU").isNull()) << op;
    EXPECT_EQ(riga("vlm_01cb", 5, "OPE_ACQU").toInt(), 8);
    EXPECT_EQ(riga("vlm_01c", 6, "OPEFATDIF").toInt(), 7);
    // A null also reads as 0 here, so the check holds whether the column is empty or zero.
    EXPECT_EQ(riga("vlm_01c", 7, "OPEFATDIF").toInt(), 0); // taken over by its own operation
    EXPECT_EQ(riga("vlm_01c", 8, "OPEFATDIF").toInt(), 0);
}

TEST_F(Scheda, DuplicateStockRowsAskFirstAndSpareOtherStores) {
    ctx().DEPOSITOprincipale = QStringLiteral("DP");
    // With no articles the check says so and ends, without asking for any deletion.
    dlg->expectMsgBox(QStringLiteral("Archivio articoli vuoto."), dialogs::vbOK);
    VERIFICHEvarie::ESEGUEverifica(QStringLiteral("ARTDOPPI"));

    auto q = [&](const char* sql) { ark->execute(QString::fromUtf8(sql)); };
    q("INSERT INTO vlm_art (CODICE, DESCRIZ) VALUES ('A', 'Uno'), ('B', 'Due'), ('', 'Senza codice')");
    // A has a row in two stores and B none in DP. The same code in different stores is no
    // duplicate, hence the 0 in the message below.
    q("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA) VALUES ('A', 'DP', 1), ('A', 'M2', 3), ('B', 'M2', 4)");
    // Answering No must leave all three articles in place.
    dlg->expectMsgBox(QStringLiteral("Saranno eliminati 1 articoli senza codice e 0 record doppi"), dialogs::vbNo);
    VERIFICHEvarie::ESEGUEverifica(QStringLiteral("ARTDOPPI"));
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_art")).toInt(), 3);

    dlg->expectMsgBox(QStringLiteral("Saranno eliminati"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa"), dialogs::vbOK);
    VERIFICHEvarie::ESEGUEverifica(QStringLiteral("ARTDOPPI"));
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_art")).toInt(), 2);
    // Stock rows of other stores stay, also for an article without a main-store row.
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01s")).toInt(), 3);
}

} // namespace
