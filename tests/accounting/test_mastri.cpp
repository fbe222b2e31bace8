// The ledger editor as the user drives it, and the records of the chart of accounts.
#include "accounting/conti.h"
#include "accounting/frmMastri.h"
#include "util/commands.h"
#include "lookup/ricerca_motore.h"
#include "fixture.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// Drives the ledger window through its fields, Enter, Esc and function keys, then compares what it
// shows, the message boxes it raised and the rows left in vlm_alt and vlm_con. A test seeds rows
// with mastro and sottoconto, opens the window with finestra and queues each answer on dlg before
// the step that asks for it. Ledgers are the vlm_alt rows with TIP 'MS', and MODIFICA tells a
// window with a ledger loaded from one that is browsing. The last test opens no window: it reads
// causal templates, the rows of the same table with TIP 'CC'.
class MastriTest : public test::ContiTest {
protected:
    // The vector owns the window as soon as it is made, so the reference stays good until
    // TearDown. Both members are set before apri shows the window, as the menu command does
    // through membri.
    frmMastri& finestra() {
        auto* f = new frmMastri;
        finestre.emplace_back(f);
        f->COSA_RICHIAMO = QStringLiteral("MS");
        f->DA_DOVE = QStringLiteral("ANAG");
        return apri(*f);
    }
    // The column name goes into the text because SQL cannot bind one; the code is bound. An
    // invalid result means no such ledger, while a null one may also be a row whose field is
    // empty.
    QVariant alt(const QString& campo, const QString& cod) {
        return valore(QStringLiteral("SELECT %1 FROM vlm_alt WHERE TIP = 'MS' AND COD = ?").arg(campo), {cod});
    }
    std::vector<std::unique_ptr<frmMastri>> finestre;
    void TearDown() override {
        // The windows are destroyed first, while what the base fixture set up still stands.
        finestre.clear();
        ContiTest::TearDown();
    }
};

TEST_F(MastriTest, OpensFromTheMenuCommandWithItsMembers) {
    util::CommandRegistry r;
    forms::registerForm(QStringLiteral("frmMastri"), [] { return new frmMastri; });
    r.addForm(QStringLiteral("frmMastri"));
    util::Richiesta q;
    q.membri = {{QStringLiteral("COSA_RICHIAMO"), QStringLiteral("MS")}, {QStringLiteral("DA_DOVE"), QStringLiteral("ANAG")}};
    ASSERT_TRUE(r.run(QStringLiteral("frmMastri"), q));
    // The registered factory made this window, so it is not in finestre: it is found by its name
    // and the test must unload it itself.
    auto* f = forms::instance<frmMastri>(QStringLiteral("frmMastri"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->COSA_RICHIAMO, QStringLiteral("MS"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Mastri"));
    // The sign tells whether the button is enabled. Position 0 is Esc and position n is key Fn,
    // which is why other tests read [3] for F3.
    EXPECT_EQ(didascalie(*f), (QStringList{"+&Esc per finire", "+F&1 Ricerca", "-F&2 ", "-F&3", "-F&4 Salva", "+F&5 Nuovo",
                                           "-F&6", "-F&7", "-F&8", "+F&9 Ultimo codice modificato", "-F1&0",
                                           "+&F11 Ultimo codice inserito"}));
    f->Unload();
}

// One window goes through the cases in turn. Esc between them puts it back to browsing, and the
// rows already written count when the next automatic code is chosen.
TEST_F(MastriTest, NewLedgersKeepTheirCodeAsTypedAndTakeTheNextFreeAutomaticCode) {
    frmMastri& f = finestra();
    // Too long: refused before any question.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il codice non essere più lungo di tre caratteri."), dialogs::vbOK);
    f.txtCodice->setText(QStringLiteral("ABCD"));
    f.pressKey(5);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt")), 0);

    // Empty code: Enter asks, the automatic code is 001.
    f.txtCodice->clear();
    // Set before the insertion because the new row takes its description from the box.
    f.Txtdescriz->setText(QStringLiteral("Cassa"));
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuovo record."),
                      dialogs::vbYes);
    invio(f.txtCodice, QString());
    // The second button, No, is the default, so an Enter pressed by habit does not insert.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("001"));
    EXPECT_TRUE(f.MODIFICA);
    EXPECT_EQ(alt(QStringLiteral("DES"), QStringLiteral("001")).toString(), QStringLiteral("Cassa"));
    // A missing row would be null too; the description read just above proves that the row exists.
    EXPECT_TRUE(alt(QStringLiteral("C1"), QStringLiteral("001")).isNull());
    EXPECT_TRUE(inFuoco(f.Txtdescriz));
    // Esc leaves the row with an empty classification; F4 refuses it until a letter is typed.
    f.ESEGUEtastoESC();
    invio(f.txtCodice, QStringLiteral("001"));
    EXPECT_TRUE(f.txtpriorita->text().isEmpty());
    dlg->expectMsgBox(QStringLiteral("Attenzione : Valore inserito sul campo tipo non valido"), dialogs::vbOK);
    f.ESEGUEtastoF4();
    // A refused save keeps the ledger loaded so the letter can still be typed; Esc then drops the
    // change.
    EXPECT_TRUE(f.MODIFICA);
    f.ESEGUEtastoESC();

    // Written behind the open window: 001 and 002 are now taken, so 003 shows that the free code
    // is worked out from the table at the moment of inserting.
    mastro(QStringLiteral("002"), QStringLiteral("Banche"));
    dlg->expectMsgBox(dialogs::vbYes);
    invio(f.txtCodice, QString());
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("003"));
    f.ESEGUEtastoESC();

    // A typed code with a blank in front: the question shows it trimmed, the row keeps it.
    dlg->expectMsgBox(QStringLiteral("un nuovo codice (AB)"), dialogs::vbYes);
    f.txtCodice->setText(QStringLiteral(" AB"));
    f.ESEGUEtastoF5();
    // The blank is part of the bound value, so a row stored as AB without it would not be found.
    EXPECT_TRUE(alt(QStringLiteral("COD"), QStringLiteral(" AB")).isValid());
    f.ESEGUEtastoESC();

    // A code that exists: nothing written, the ledger shown, the save recorded as inserted.
    dlg->expectMsgBox(QStringLiteral("(002)"), dialogs::vbYes);
    f.txtCodice->setText(QStringLiteral("002"));
    // The question comes even for a code already there; after Yes the stored description replaces
    // this text.
    f.Txtdescriz->setText(QStringLiteral("typed before"));
    f.ESEGUEtastoF5();
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Banche"));
    f.txtpriorita->setText(QStringLiteral("a"));
    f.ESEGUEtastoF4();
    EXPECT_EQ(alt(QStringLiteral("C1"), QStringLiteral("002")).toString(), QStringLiteral("A"));
    f.ESEGUEtastoF11();
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("002"));

    // No at the question: nothing.
    f.ESEGUEtastoESC();
    dlg->expectMsgBox(dialogs::vbNo);
    f.txtCodice->setText(QStringLiteral("9"));
    f.ESEGUEtastoF5();
    EXPECT_FALSE(alt(QStringLiteral("COD"), QStringLiteral("9")).isValid());
    EXPECT_FALSE(f.MODIFICA);
}

TEST_F(MastriTest, SavingGivesTheClassificationToTheLedgersSubAccountsOnly) {
    // 01 and 001 are the same number but different codes. If ledgers were matched as numbers, 0011
    // would lose its T when 01 is saved.
    mastro(QStringLiteral("01"), QStringLiteral("Costi"));
    mastro(QStringLiteral("001"), QStringLiteral("Altro"));
    sottoconto(QStringLiteral("011"), QStringLiteral("Affitti"), QStringLiteral("01"));
    sottoconto(QStringLiteral("012"), QStringLiteral("Luce"), QStringLiteral("01"), QStringLiteral("P"));
    sottoconto(QStringLiteral("0011"), QStringLiteral("Varie"), QStringLiteral("001"), QStringLiteral("T"));
    frmMastri& f = finestra();
    invio(f.txtCodice, QStringLiteral("01"));
    ASSERT_TRUE(f.MODIFICA);
    EXPECT_EQ(didascalie(f)[3], QStringLiteral("+F&3 Elimina"));
    f.Txtdescriz->setText(QStringLiteral("Costi generali"));
    f.txtpriorita->setText(QStringLiteral("c"));
    f.ESEGUEtastoF4();
    EXPECT_FALSE(f.MODIFICA);
    EXPECT_EQ(alt(QStringLiteral("DES"), QStringLiteral("01")).toString(), QStringLiteral("Costi generali"));
    EXPECT_EQ(alt(QStringLiteral("C1"), QStringLiteral("01")).toString(), QStringLiteral("C"));
    // 011 had no letter of its own and 012 had P: both take the C typed in lower case. The inner
    // ORDER BY sets the order of the rows joined into one text.
    EXPECT_EQ(valore(QStringLiteral("SELECT GROUP_CONCAT(CODICE || TIPO, ',') FROM (SELECT * FROM vlm_con ORDER BY CODICE)"))
                  .toString(),
              QStringLiteral("0011T,011C,012C"));
    // Recorded as modified: F9 brings it back.
    f.ESEGUEtastoF9();
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("01"));
    EXPECT_TRUE(f.MODIFICA);
}

TEST_F(MastriTest, ClassificationBoxAcceptsOnlyTheFiveLetters) {
    // Empty passes here although F4 refuses to save it. Case does not matter, and two good letters
    // together, as in AP, are still refused.
    for (const char* ok : {"", "a", "P", "c", "R", "t"})
        EXPECT_TRUE(classificazioneValida(QString::fromLatin1(ok))) << ok;
    for (const char* no : {"x", "AP", "1"})
        EXPECT_FALSE(classificazioneValida(QString::fromLatin1(no))) << no;
    mastro(QStringLiteral("01"), QStringLiteral("Costi"));
    frmMastri& f = finestra();
    invio(f.txtCodice, QStringLiteral("01"));
    dlg->expectMsgBox(QStringLiteral("Attenzione : Valore inserito non valido (valori possibili: A=Attività"), dialogs::vbOK);
    f.txtpriorita->setFocus();
    // Sent as key events so that the box's own check runs on the typed character, which is then
    // taken out again.
    QTest::keyClicks(f.txtpriorita, QStringLiteral("x"));
    EXPECT_TRUE(f.txtpriorita->text().isEmpty());
}

TEST_F(MastriTest, ALedgerWithSubAccountsIsNeverDeletedAndTheRefusalSaysWhy) {
    mastro(QStringLiteral("01"), QStringLiteral("Costi"), QStringLiteral("C"));
    sottoconto(QStringLiteral("011"), QStringLiteral("Affitti"), QStringLiteral("01"));
    frmMastri& f = finestra();
    invio(f.txtCodice, QStringLiteral("01"));
    // The sub-accounts are looked for before any confirmation: this refusal is the one box raised
    // by the first F3.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile eliminare il mastro (esistono dei sottoconti collegati)."),
                      dialogs::vbOK);
    f.ESEGUEtastoF3();
    EXPECT_TRUE(alt(QStringLiteral("COD"), QStringLiteral("01")).isValid());
    EXPECT_TRUE(f.MODIFICA);

    // The window stays open on 01, so the next F3 has to look at the table again to find the
    // ledger free.
    arc->execute(QStringLiteral("DELETE FROM vlm_con"));
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione del codice 01"), dialogs::vbNo);
    f.ESEGUEtastoF3();
    // No second default button here, so Yes is the default, unlike the question for a new ledger.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation);
    EXPECT_TRUE(alt(QStringLiteral("COD"), QStringLiteral("01")).isValid());
    dlg->expectMsgBox(dialogs::vbYes);
    f.ESEGUEtastoF3();
    EXPECT_FALSE(alt(QStringLiteral("COD"), QStringLiteral("01")).isValid());
    EXPECT_FALSE(f.MODIFICA);
    // Browsing: "F&3 Elimina" stays enabled and does nothing.
    EXPECT_EQ(didascalie(f)[3], QStringLiteral("+F&3 Elimina"));
    f.pressKey(3);
    // The three are the refusal, the No and the Yes above; F3 while browsing adds none.
    EXPECT_EQ(dlg->calls().size(), 3u);
}

TEST_F(MastriTest, TheProgramsSearchFindsLedgersInTheCompanyArchiveWithNoCatalogueOpen) {
    mastro(QStringLiteral("01"), QStringLiteral("Costi"), QStringLiteral("C"));
    mastro(QStringLiteral("02"), QStringLiteral("Ricavi"), QStringLiteral("R"));
    // With no catalogue open, what the search finds can come only from the company archive.
    ASSERT_FALSE(ctx().DBcatalogo);
    lookup::installaMotoreRicerca();
    frmMastri& f = finestra();
    // One ledger from "ri" on: the search gives it at once, and the window shows it.
    f.txtCodice->setText(QStringLiteral("ri"));
    f.pressKey(1);
    // The streamed text is evaluated only on failure, so lastCall is not read while the list of
    // calls is empty.
    EXPECT_TRUE(dlg->calls().empty()) << dlg->lastCall()->text.toStdString();
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("02"));
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Ricavi"));
    EXPECT_TRUE(f.MODIFICA);
}

TEST_F(MastriTest, SearchAndRecallLeaveTheWindowBrowsingWhenNothingComesBack) {
    mastro(QStringLiteral("01"), QStringLiteral("Costi"));
    frmMastri& f = finestra();
    f.txtCodice->setText(QStringLiteral("co"));
    f.pressKey(1);
    // No answer is queued in risposte, so the search returns nothing; the code box and the buttons
    // must be usable again afterwards.
    ASSERT_EQ(ricerche.size(), 1u);
    EXPECT_EQ(ricerche[0].campo, QStringLiteral("des"));
    EXPECT_EQ(ricerche[0].valore, QStringLiteral("co"));
    EXPECT_EQ(ricerche[0].filtro, QStringLiteral("MS"));
    EXPECT_FALSE(f.MODIFICA);
    EXPECT_TRUE(f.txtCodice->isEnabled());
    EXPECT_TRUE(f.AZIONI->isEnabled());

    risposte << QStringLiteral("01");
    f.pressKey(1);
    EXPECT_TRUE(f.MODIFICA);
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Costi"));
    // With a ledger loaded Esc only leaves it; the same key pressed while browsing, at the end of
    // this test, closes the window.
    f.pressKey(0);
    f.pressKey(9);  // nothing saved yet by this user
    EXPECT_TRUE(f.txtCodice->text().isEmpty());
    EXPECT_FALSE(f.MODIFICA);

    // Enter on an unknown code offers no insertion, unlike Enter on an empty box, and the focus
    // stays there for another try.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice inesistente."), dialogs::vbOK);
    invio(f.txtCodice, QStringLiteral("99"));
    EXPECT_TRUE(inFuoco(f.txtCodice));
    f.pressKey(0);
    EXPECT_FALSE(f.isVisible());
}

// --- records -----------------------------------------------------------------------------

TEST_F(MastriTest, CausalTemplateRowsAreReadSkippingHolesWithKindsLettersAndSides) {
    anagrafica(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("Rossi"));
    sottoconto(QStringLiteral("0011"), QStringLiteral("Cassa"), QStringLiteral("001"));
    // Row k of a template lies in Nk, C(2k-1) and C(2k): row 3 is N3, C5 and C6. N2 is 0 and N6 is
    // left out, so rows 2 and 6 are holes and five of the seven come back.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1, C1, C2, N2, N3, C5, C6, N4, C7, C8, N5, C9, C10, "
                                "N7, C13, C14) VALUES ('CC', '001', 'Incasso', 1, 'C0001', 'dare', 0, 'O', '0011', 'A', "
                                "'F', 'F9', 'Dare', 3, '', 'x', 'C', 'C9', 'D')"));
    const auto righe = LEGGEcausale(QStringLiteral("001"), QStringLiteral("CC"));
    ASSERT_TRUE(righe);
    struct Atteso {
        int tipo;
        const char* conto;
        const char* descrizione;
        const char* sezione;
    };
    // Kind 1 is a customer, 2 a supplier and 3 a sub-account. A side beginning with d in either
    // case reads as Dare; the others here, "x" included, read as Avere. F9 and C9 are not in the
    // archive, and an empty account is one still to be filled in.
    const std::vector<Atteso> attese = {{1, "C0001", "Rossi", "Dare"},
                                        {3, "0011", "Cassa", "Avere"},
                                        {2, "F9", "ANAGRAFICA FORNITORE NON TROVATA", "Dare"},
                                        {3, "", "Da inserire", "Avere"},
                                        {1, "C9", "ANAGRAFICA CLIENTE NON TROVATA", "Dare"}};
    ASSERT_EQ(righe->size(), attese.size());
    for (size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ((*righe)[i].tipo, attese[i].tipo) << i;
        EXPECT_EQ((*righe)[i].conto, QString::fromLatin1(attese[i].conto)) << i;
        EXPECT_EQ((*righe)[i].descrizione, QString::fromLatin1(attese[i].descrizione)) << i;
        EXPECT_EQ((*righe)[i].sezione, QString::fromLatin1(attese[i].sezione)) << i;
    }
    EXPECT_FALSE(LEGGEcausale(QStringLiteral("002"), QStringLiteral("CC")));
    // Numbers may come as integer, real or text. What is not a kind gives 0, the same as a hole:
    // null, 4, and the small "o", though capital O was read as 3 above.
    for (const auto& [v, t] : std::vector<std::pair<QVariant, int>>{
             {QVariant(), 0}, {0, 0}, {1, 1}, {2.0, 2}, {QStringLiteral("3"), 3}, {QStringLiteral("o"), 0}, {4, 0}})
        EXPECT_EQ(tipoRigaCausale(v), t) << v.toString().toStdString();
}

} // namespace
