// The sub-account editor as the user drives it, its removal mode and the removal of an
// opening movement.
#include "accounting/frmSottoconti.h"
#include "fixture.h"
#include "registries/servizi.h"
#include "util/colori.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// Two ledgers are ready for each test: 001 of type A and 1 of type R. Their codes differ in length
// on purpose of the joined codes: 001 with 1 gives 0011, while 1 with 001 gives 1001.
class SottocontiTest : public test::ContiTest {
protected:
    void SetUp() override {
        ContiTest::SetUp();
        mastro(QStringLiteral("001"), QStringLiteral("Cassa e banche"), QStringLiteral("A"));
        mastro(QStringLiteral("1"), QStringLiteral("Ricavi"), QStringLiteral("R"));
    }
    // The window is told what it was called for before it is opened, since DA_DOVE decides between
    // normal editing and removal. Each call replaces the window held by the fixture, so a
    // reference from an earlier call must not be used afterwards.
    frmSottoconti& finestra(const QString& daDove = QStringLiteral("ANAG")) {
        f_ = std::make_unique<frmSottoconti>();
        f_->COSA_RICHIAMO = QStringLiteral("MS");
        f_->DA_DOVE = daDove;
        return apri(*f_);
    }
    // The field name is put into the SQL text and the code is bound as a value. The tests take an
    // invalid result to mean that no such sub-account exists.
    QVariant con(const QString& campo, const QString& codice) {
        return valore(QStringLiteral("SELECT %1 FROM vlm_con WHERE CODICE = ?").arg(campo), {codice});
    }
    // Reads one of the balance fields of sub-account 0011, the only one whose balances are
    // checked; going through Currency gives a plain number to compare.
    double saldo(const QString& campo) {
        return vb::Currency::fromVariant(con(campo, QStringLiteral("0011"))).toDouble();
    }
    void TearDown() override {
        // The window is destroyed before the base fixture is taken down, so it doesn't outlive
        // what that fixture set up.
        f_.reset();
        ContiTest::TearDown();
    }
    std::unique_ptr<frmSottoconti> f_;
};

TEST_F(SottocontiTest, NewSubAccountsAreTheLedgerCodeFollowedByTheirOwnPartWithLeadingZerosKept) {
    frmSottoconti& f = finestra();
    // In these lists a leading + marks a button that is on and - one that is off. The position is
    // the number pressKey takes: 0 is Esc, 1 to 11 are F1 to F11.
    EXPECT_EQ(didascalie(f), (QStringList{"+&Esc per finire", "+F&1 Ricerca Mastri", "+F&2 Lista Sottoconti", "-F&3",
                                          "-F&4 Salva", "+F&5 Nuovo", "-F&6", "-F&7", "-F&8",
                                          "+F&9 Ultimo codice modificato", "-F1&0", "+&F11 Ultimo codice inserito"}));
    EXPECT_FALSE(f.ANAGRAFICASOTT->isEnabled());
    invio(f.txtCodice, QStringLiteral("001"));
    ASSERT_TRUE(f.SOTTOaperto);
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Cassa e banche"));
    EXPECT_EQ(f.CMD(5)->text(), QStringLiteral("F&5 Nuovo sottoconto"));
    EXPECT_TRUE(inFuoco(f.txtcodsott));

    // 001 + 1 = 0011.
    f.txtcodsott->setText(QStringLiteral("1"));
    // The answer is queued before the key is pressed, because the question is asked and answered
    // while pressKey is still running.
    dlg->expectMsgBox(QStringLiteral("un nuovo conto (codice 1)."), dialogs::vbYes);
    f.pressKey(5);
    // The second button is the default, so a plain Enter on this question creates nothing.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
    EXPECT_EQ(f.txtcodsott->text(), QStringLiteral("0011"));
    // The row is written as soon as the question is answered, but without its ledger: MASTRO is
    // filled only by the save with F4, checked further down.
    EXPECT_TRUE(con(QStringLiteral("CODICE"), QStringLiteral("0011")).isValid());
    EXPECT_TRUE(con(QStringLiteral("MASTRO"), QStringLiteral("0011")).toString().isEmpty());
    EXPECT_TRUE(f.NUOVO);
    EXPECT_TRUE(inFuoco(f.txtdessott));
    f.txtdessott->setText(QStringLiteral("Cassa contanti"));
    // Typed in lower case; after the save both CLASSIFICA and TIPO must hold a capital A.
    f.txttiposott->setText(QStringLiteral("a"));
    f.pressKey(4);
    EXPECT_EQ(con(QStringLiteral("DESCRIZION"), QStringLiteral("0011")).toString(), QStringLiteral("Cassa contanti"));
    EXPECT_EQ(con(QStringLiteral("MASTRO"), QStringLiteral("0011")).toString(), QStringLiteral("001"));
    EXPECT_EQ(con(QStringLiteral("CLASSIFICA"), QStringLiteral("0011")).toString(), QStringLiteral("A"));
    EXPECT_EQ(con(QStringLiteral("TIPO"), QStringLiteral("0011")).toString(), QStringLiteral("A"));
    // Saving closes the new sub-account and puts the focus back on the code box, ready for another
    // while the ledger stays chosen.
    EXPECT_FALSE(f.SOTTOmostrato);
    EXPECT_TRUE(inFuoco(f.txtcodsott));

    // "1" alone is not a code: the full code is typed to read one.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice sottoconto inesistente."), dialogs::vbOK);
    invio(f.txtcodsott, QStringLiteral("1"));
    // The same own part again: already there, the box keeps the full code.
    f.txtcodsott->setText(QStringLiteral("1"));
    // The creation question comes first and is answered yes; only then is the joined code 0011
    // found to be taken.
    dlg->expectMsgBox(dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice sottoconto già inserito."), dialogs::vbOK);
    f.pressKey(5);
    EXPECT_EQ(f.txtcodsott->text(), QStringLiteral("0011"));

    // Four characters against a ledger of three: the warning, then the limit.
    f.txtcodsott->setText(QStringLiteral("0012"));
    // 0012 contains the ledger's code 001, hence the warning. Going on doesn't lift the limit of
    // three characters, so the joined code 0010012 must not be in the archive.
    dlg->expectMsgBox(QStringLiteral("non deve contenere il codice del mastro.\r\nContinuare ? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Il codice del sottoconto non può superare i 3 caratteri."), dialogs::vbOK);
    f.pressKey(5);
    EXPECT_FALSE(con(QStringLiteral("CODICE"), QStringLiteral("0010012")).isValid());

    // Empty box: the proposed code under the ledger.
    f.txtcodsott->clear();
    dlg->expectMsgBox(QStringLiteral("l'inserimento di un nuovo sottoconto."), dialogs::vbYes);
    invio(f.txtcodsott, QString());
    // The proposed number itself is not fixed here: it must begin with the ledger's code, differ
    // from the existing 0011 and already have its row.
    EXPECT_TRUE(f.txtcodsott->text().startsWith(QStringLiteral("001")));
    EXPECT_NE(f.txtcodsott->text(), QStringLiteral("0011"));
    EXPECT_TRUE(con(QStringLiteral("CODICE"), f.txtcodsott->text()).isValid());

    // Ledger 1 and own part 001: the warning, then 1001.
    f.pressKey(0);
    invio(f.txtCodice, QStringLiteral("1"));
    f.txtcodsott->setText(QStringLiteral("001"));
    // The own part 001 contains the ledger's code 1, though not at its start, and that is enough
    // for the warning. The creation question follows, so two answers are needed in this order.
    dlg->expectMsgBox(QStringLiteral("Continuare"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("(codice 001)."), dialogs::vbYes);
    f.pressKey(5);
    EXPECT_TRUE(con(QStringLiteral("CODICE"), QStringLiteral("1001")).isValid());
}

TEST_F(SottocontiTest, ReadingSavingAndTheLedgersTypeOnEverySubAccount) {
    sottoconto(QStringLiteral("0011"), QStringLiteral("Cassa"), QStringLiteral("001"));
    // This one starts with type P under a ledger of type A, so that the save of its neighbour 0011
    // has something to correct.
    sottoconto(QStringLiteral("0012"), QStringLiteral("Banca"), QStringLiteral("001"), QStringLiteral("P"));
    sottoconto(QStringLiteral("11"), QStringLiteral("Vendite"), QStringLiteral("1"), QStringLiteral("R"));
    arc->execute(QStringLiteral("UPDATE vlm_con SET SALDO = 12.5 WHERE CODICE = '0011'"));
    frmSottoconti& f = finestra();
    // Before a ledger is chosen F2, shown with its caption, says what comes first.
    dlg->expectMsgBox(QStringLiteral("Attenzione: scegliere prima il mastro (F1 Ricerca Mastri)."), dialogs::vbOK);
    tasto(f.txtCodice, Qt::Key_F2);
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Attenzione: scegliere prima il mastro (F1 Ricerca Mastri)."));
    // No search was opened: the message takes its place, and the focus stays on the ledger's code.
    EXPECT_TRUE(ricerche.empty());
    EXPECT_TRUE(inFuoco(f.txtCodice));
    // A sub-account of another ledger switches the window to it.
    invio(f.txtCodice, QStringLiteral("1"));
    // The search will answer with 0011, which belongs to ledger 001 while ledger 1 is the one
    // chosen.
    risposte << QStringLiteral("0011");
    f.pressKey(2);
    ASSERT_EQ(ricerche.size(), 1u);
    // The filter is empty because F2 lists the sub-accounts of every ledger; F1, tried below,
    // passes the ledger's code.
    EXPECT_EQ(ricerche[0].filtro, QString());
    EXPECT_EQ(ricerche[0].lista.toUpper(), QStringLiteral("HELP-CONTI-MASTRO"));
    ASSERT_TRUE(f.SOTTOmostrato);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("001"));
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Cassa e banche"));
    EXPECT_EQ(f.txtpriorita->text(), QStringLiteral("A"));
    EXPECT_EQ(f.txtsaldo->text(), QStringLiteral("12,5"));
    // With a sub-account open the searches, the new code and the recalls are off, while delete,
    // save, recalculate and account card are on.
    EXPECT_EQ(didascalie(f), (QStringList{"+&Esc per finire", "-F&1 Ricerca sottoconti del mastro",
                                          "-F&2 Lista tutti i sottoconti", "+F&3 Elimina", "+F&4 Salva",
                                          "-F&5 Nuovo sottoconto", "+F&6 Ricalcola", "-F&7", "+F&8 Scheda contabile",
                                          "-F&9 Ultimo codice modificato", "-F1&0", "-&F11 Ultimo codice inserito"}));
    f.txtdessott->setText(QStringLiteral("Cassa sede"));
    f.pressKey(4);
    EXPECT_EQ(con(QStringLiteral("DESCRIZION"), QStringLiteral("0011")).toString(), QStringLiteral("Cassa sede"));
    // One string checks all three rows: saving 0011 also turned 0012 from P to A, and 11, under
    // the other ledger, still has R.
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(CODICE || TIPO, ',') FROM (SELECT * FROM vlm_con ORDER BY CODICE)"))
                  .toString(),
              QStringLiteral("0011A,0012A,11R"));
    // F9 recalls it; F1 lists the ledger's sub-accounts only.
    f.pressKey(0);
    f.pressKey(0);
    EXPECT_FALSE(f.MASTROscelto);
    // No ledger is chosen at this point, so F9 has to bring back the ledger's context together
    // with the last sub-account changed.
    f.pressKey(9);
    EXPECT_EQ(f.txtcodsott->text(), QStringLiteral("0011"));
    EXPECT_TRUE(f.SOTTOmostrato);
    // One Esc closes the sub-account only. The ledger is still chosen, as the filter 001 passed by
    // F1 shows.
    f.pressKey(0);
    f.pressKey(1);
    EXPECT_EQ(ricerche.back().filtro, QStringLiteral("001"));
    // Esc steps back to the ledger choice, then closes.
    f.pressKey(0);
    EXPECT_TRUE(f.txtCodice->isEnabled());
    f.pressKey(0);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(SottocontiTest, AMovedSubAccountIsNeverDeletedAndRecalculationRefillsTheBoxes) {
    sottoconto(QStringLiteral("0011"), QStringLiteral("Cassa"), QStringLiteral("001"));
    sottoconto(QStringLiteral("0012"), QStringLiteral("Banca"), QStringLiteral("001"));
    // The D of 100 less the A of 30.25 leaves 69.75, the balance expected after the recalculation.
    movimento(1, QStringLiteral("0011"), QStringLiteral("O"), QStringLiteral("D"), 100, QStringLiteral("AC"));
    movimento(2, QStringLiteral("0011"), QStringLiteral("O"), QStringLiteral("A"), 30.25);
    movimento(3, QStringLiteral("0012"), QStringLiteral("C"), QStringLiteral("D"), 5);  // a customer with that code
    frmSottoconti& f = finestra();
    invio(f.txtCodice, QStringLiteral("001"));
    // The message is queued before the key that is off, and that key must not use it up: it is
    // meant for the direct call of the routine, with the code box still empty.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Selezionare il codice conto da cancellare."), dialogs::vbOK);
    f.pressKey(3);  // disabled: nothing
    f.ESEGUEtastoF3();
    // The code is only put in the box, without Enter, so no sub-account is read and the routine
    // gives its other message.
    f.txtcodsott->setText(QStringLiteral("0011"));
    dlg->expectMsgBox(QStringLiteral("Attenzione : non è stato selezionato il sottoconto da cancellare."), dialogs::vbOK);
    f.ESEGUEtastoF3();

    invio(f.txtcodsott, QStringLiteral("0011"));
    f.txtdessott->setText(QStringLiteral("not saved"));
    // The recalculation reads the sub-account again from the archive, so the description typed but
    // not saved is lost and the stored one comes back.
    f.pressKey(6);
    EXPECT_EQ(f.txtdessott->text(), QStringLiteral("Cassa"));
    EXPECT_EQ(f.txtsaldo->text(), QStringLiteral("69,75"));
    EXPECT_EQ(saldo(QStringLiteral("SALDOAVERE")), 30.25);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile annullare sottoconto movimentato."), dialogs::vbOK);
    // 0011 has movements of its own: the deletion is refused without a question and the row stays.
    f.pressKey(3);
    EXPECT_TRUE(con(QStringLiteral("CODICE"), QStringLiteral("0011")).isValid());

    f.pressKey(0);
    invio(f.txtcodsott, QStringLiteral("0012"));
    // The only movement with code 0012 is of party type C, so it doesn't count for the
    // sub-account: nothing to recalculate, and the deletion is allowed.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun movimento."), dialogs::vbOK);
    f.pressKey(6);
    dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione del sottoconto (codice 0012)"), dialogs::vbYes);
    f.pressKey(3);
    // Here no second default button is set, unlike the question for a new code, so Yes is the
    // default.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation);
    EXPECT_FALSE(con(QStringLiteral("CODICE"), QStringLiteral("0012")).isValid());
    EXPECT_FALSE(f.SOTTOmostrato);
}

TEST_F(SottocontiTest, RemovalModeTakesTheOpeningMovementOutOfTheBalanceAfterConfirmationAndCloses) {
    sottoconto(QStringLiteral("0011"), QStringLiteral("Cassa"), QStringLiteral("001"));
    movimento(1, QStringLiteral("0011"), QStringLiteral("O"), QStringLiteral("D"), 100, QStringLiteral("AC"));
    movimento(2, QStringLiteral("0011"), QStringLiteral("O"), QStringLiteral("A"), 40);
    // The stored balances are brought up to date first: 100 in D less 40 in A gives the 60 that a
    // refusal must leave as it is.
    registries::RICALCOLAcoge(QStringLiteral("0011"), QStringLiteral("O"), QString(), true);

    // No: nothing changes, the window closes all the same.
    frmSottoconti& f = finestra(QStringLiteral("EL-MA"));
    invio(f.txtCodice, QStringLiteral("001"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Confermare l'eliminazione del movimento di apertura conti ? "), dialogs::vbNo);
    // In this mode reading a sub-account is itself the command: Enter on the code brings up the
    // question, and the window closes whatever the answer.
    invio(f.txtcodsott, QStringLiteral("0011"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")), 2);
    EXPECT_EQ(saldo(QStringLiteral("SALDO")), 60.0);

    // The first window is gone from here on, replaced by this one in the fixture.
    frmSottoconti& g = finestra(QStringLiteral("EL-MA"));
    invio(g.txtCodice, QStringLiteral("001"));
    dlg->expectMsgBox(QStringLiteral("Confermare l'eliminazione del movimento di apertura"), dialogs::vbYes);
    invio(g.txtcodsott, QStringLiteral("0011"));
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE TIPOMOMA = 'AC'")), 0);
    // Only the opening movement of 100 is removed. The A of 40 remains, so the balance goes from
    // 60 to -40, and the balances are already recalculated when the window closes.
    EXPECT_EQ(saldo(QStringLiteral("SALDODARE")), 0.0);
    EXPECT_EQ(saldo(QStringLiteral("SALDO")), -40.0);

    // Nothing left to remove: the routine says so, and Esc before any read removes nothing.
    frmSottoconti& h = finestra(QStringLiteral("EL-MA"));
    invio(h.txtCodice, QStringLiteral("001"));
    // The ordinary movement still exists, but it isn't an opening one: the routine finds none,
    // gives a message instead of the question and closes the window.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Nessun movimento di apertura per il conto selezionato."), dialogs::vbOK);
    invio(h.txtcodsott, QStringLiteral("0011"));
    EXPECT_FALSE(h.isVisible());
}

// The keys typed in the boxes are the buttons' own (a key off does nothing), and the box entered
// takes the input colour, the one left the fields' colour.
TEST_F(SottocontiTest, KeysTypedInTheBoxesActAsTheirButtonsAndTheBoxEnteredTakesTheInputColour) {
    // The colours belong to the shared context, so they are kept here and put back at the end for
    // the tests that follow.
    const qint32 input = ctx().COLOREinput, voci = ctx().COLOREvoci;
    // Visual Basic colours keep red in the lowest byte, so 0x00FFFF is yellow; the comparisons go
    // through util::vbColor for that reason.
    ctx().COLOREinput = 0x00FFFF;
    ctx().COLOREvoci = 0xFFFFFF;
    // Base is the palette role Qt uses for the background of text boxes.
    const auto colore = [](QWidget* w) { return w->palette().color(QPalette::Base); };
    frmSottoconti& f = finestra();
    f.txtCodice->setFocus();
    EXPECT_EQ(colore(f.txtCodice), util::vbColor(0x00FFFF));
    // F4 is off while browsing: typed, it asks and writes nothing.
    QTest::keyClick(f.txtCodice, Qt::Key_F4);
    invio(f.txtCodice, QStringLiteral("001"));
    ASSERT_TRUE(inFuoco(f.txtcodsott));
    // The master chosen, its code takes no typing: the fixed fields' colour.
    EXPECT_EQ(colore(f.txtCodice), util::vbColor(f.txtCodice->isEnabled() && !f.txtCodice->isReadOnly() ? 0xFFFFFF : ctx().COLOREvocifisse));
    EXPECT_EQ(colore(f.txtcodsott), util::vbColor(0x00FFFF));
    f.txtcodsott->setText(QStringLiteral("1"));
    dlg->expectMsgBox(QStringLiteral("un nuovo conto (codice 1)."), dialogs::vbYes);
    // The key goes to the box as a real key event, not through pressKey, so the path from the
    // keyboard to the button's command is covered too.
    QTest::keyClick(f.txtcodsott, Qt::Key_F5);
    EXPECT_EQ(f.txtcodsott->text(), QStringLiteral("0011"));
    ASSERT_TRUE(inFuoco(f.txtdessott));
    // Creating the code moved the focus to the description, so the code box must have lost the
    // input colour.
    EXPECT_EQ(colore(f.txtcodsott), util::vbColor(0xFFFFFF));
    f.txtdessott->setText(QStringLiteral("Cassa contanti"));
    f.txttiposott->setText(QStringLiteral("a"));
    QTest::keyClick(f.txtdessott, Qt::Key_F4);
    EXPECT_EQ(con(QStringLiteral("DESCRIZION"), QStringLiteral("0011")).toString(), QStringLiteral("Cassa contanti"));
    // F7 has no command: typed, nothing changes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    EXPECT_TRUE(f.isVisible());
    // Every queued question must have been asked by now; one left over would mean that a key
    // didn't reach its command.
    dlg->expectAllAnswered();
    ctx().COLOREinput = input;
    ctx().COLOREvoci = voci;
}

} // namespace
