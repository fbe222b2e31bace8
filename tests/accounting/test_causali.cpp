// The accounting causal editor as the user drives it: new causals, template rows, annulled
// rows, accounts that must exist, saving and deleting.
#include "accounting/conti.h"
#include "accounting/frmCausaliCont.h"
#include "fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::accounting;

namespace {

// Drives the editor through pressKey, where the number is that of the F key and 0 is Esc. The
// tests compare two views of a causal: righe reads the rows as the window lists them, slot reads
// what the archive holds. The seed data gives one customer, one supplier and one sub-account.
class CausaliTest : public test::ContiTest {
protected:
    void SetUp() override {
        ContiTest::SetUp();
        anagrafica(QStringLiteral("vlm_cl"), QStringLiteral("C0001"), QStringLiteral("Rossi Mario"));
        anagrafica(QStringLiteral("vlm_fo"), QStringLiteral("F0001"), QStringLiteral("Cartiera"));
        mastro(QStringLiteral("001"), QStringLiteral("Cassa"), QStringLiteral("A"));
        sottoconto(QStringLiteral("0011"), QStringLiteral("Cassa contanti"), QStringLiteral("001"));
    }
    frmCausaliCont& finestra() {
        f_ = std::make_unique<frmCausaliCont>();
        // 'CC' is also the TIP under which causals are stored in vlm_alt.
        f_->COSA_RICHIAMO = QStringLiteral("CC");
        f_->DA_DOVE = QStringLiteral("ANAG");
        return apri(*f_);
    }
    void TearDown() override {
        // Without this the window would live until the fixture is destroyed, after the base
        // TearDown has closed the archive.
        f_.reset();
        ContiTest::TearDown();
    }
    // The slots as "N:account:side" for slot 1..7.
    QStringList slot(const QString& cod) {
        QStringList out;
        // Slot i lies in N(i), C(2i-1) and C(2i): slot 3 is N3, C5 and C6, and slot 7 ends at C14.
        // C15 is no part of a slot; it holds the CHKFAT mark. The kind in N is 1 for a customer, 2
        // for a supplier, 3 for a sub-account and 0 for a free slot.
        for (int i = 1; i <= kRigheCausale; ++i)
            out << QStringLiteral("%1:%2:%3")
                       .arg(valore(QStringLiteral("SELECT N%1 FROM vlm_alt WHERE TIP = 'CC' AND COD = ?").arg(i), {cod}).toString())
                       .arg(valore(QStringLiteral("SELECT C%1 FROM vlm_alt WHERE TIP = 'CC' AND COD = ?").arg(2 * i - 1), {cod})
                                .toString())
                       .arg(valore(QStringLiteral("SELECT C%1 FROM vlm_alt WHERE TIP = 'CC' AND COD = ?").arg(2 * i), {cod})
                                .toString());
        return out;
    }
    // A new template row: kind, account text, side, then F6.
    static void nuovaRiga(frmCausaliCont& f, const QString& tipo, const QString& conto, const QString& sezione) {
        f.pressKey(5);
        f.TIPOconto->setEditText(tipo);
        // Setting the text from code does not count as a user's choice in the combo box, so the
        // account list is refilled by hand for the new kind before the account is entered.
        f.RIEMPIconti();
        f.CONTO->setEditText(conto);
        f.SEZIONE->setEditText(sezione);
        f.pressKey(6);
    }
    static QStringList righe(frmCausaliCont& f) {
        // The columns are kind, account code, account name and side.
        QStringList out;
        for (int i = 0; i < f.COnti->topLevelItemCount(); ++i) {
            auto* r = f.COnti->topLevelItem(i);
            out << QStringLiteral("%1|%2|%3|%4").arg(r->text(0), r->text(1), r->text(2), r->text(3));
        }
        return out;
    }
    std::unique_ptr<frmCausaliCont> f_;
};

// The record is created as soon as the question is answered, with its description; rows and later
// changes to the description reach the archive with F4.
TEST_F(CausaliTest, ANewCausalWithRowsOfEveryKindIsSavedIntoItsSlots) {
    frmCausaliCont& f = finestra();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Causali contabili"));
    EXPECT_EQ(f.CLIenti->count(), 1);
    // The code sits between "--(" and ")" after the padded name. Rossi Mario has 11 characters, so
    // 22 spaces of padding and one separator come before the marker.
    EXPECT_EQ(f.CLIenti->itemText(0), QStringLiteral("Rossi Mario").leftJustified(33) + QStringLiteral(" --(C0001)"));
    EXPECT_EQ(f.SOTTOconti->itemText(0), QStringLiteral("Cassa contanti     --(0011)"));
    EXPECT_EQ(f.Fornitori->count(), 1);
    EXPECT_EQ(f.CMD(1)->text(), QStringLiteral("F&1 Ricerca "));

    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'inserimento di un nuova causale."),
                      dialogs::vbYes);
    f.Txtdescriz->setText(QStringLiteral("Incasso"));
    // Enter on an empty code asks for a new causal and numbers it; with none in the archive the
    // number is 001.
    invio(f.txtCodice, QString());
    EXPECT_EQ(f.txtCodice->text(), QStringLiteral("001"));
    EXPECT_EQ(valore(QStringLiteral("SELECT DES FROM vlm_alt WHERE TIP = 'CC' AND COD = '001'")).toString(),
              QStringLiteral("Incasso"));
    // A new causal: F4 and F5 wait for a description change and a row.
    EXPECT_FALSE(f.CMD(4)->isEnabled());
    EXPECT_FALSE(f.CMD(5)->isEnabled());
    f.Txtdescriz->setFocus();
    // Key clicks make the box send textEdited, as a user's typing does.
    QTest::keyClicks(f.Txtdescriz, QStringLiteral(" clienti"));
    EXPECT_TRUE(f.CMD(5)->isEnabled());
    EXPECT_EQ(f.CMD(5)->text(), QStringLiteral("F&5 Inserisce riga"));

    // The marked code decides, whatever its case: the name "x" gives way to the one in the
    // archive.
    nuovaRiga(f, QStringLiteral("Cliente"), QStringLiteral("x --(c0001)"), QStringLiteral("Dare"));
    EXPECT_TRUE(f.CMD(4)->isEnabled());
    // "Da inserire" leaves the account open. The row has a kind and a side but no code, is saved
    // as "3::A" and does not stop the save.
    nuovaRiga(f, QStringLiteral("Sottoconto"), QStringLiteral("Da inserire"), QStringLiteral("Avere"));
    nuovaRiga(f, QStringLiteral("Fornitore"), QStringLiteral("Cartiera --(F0001)"), QStringLiteral("avere"));
    // Rows just added show the name in capitals and the side as one letter; once read back from
    // the archive they show the name as stored and the side as a word.
    EXPECT_EQ(righe(f), (QStringList{"CLIENTE|C0001|ROSSI MARIO|D", "SOTTOCONTO|||A", "FORNITORE|F0001|CARTIERA|A"}));
    f.CHKFAT->setChecked(true);
    f.pressKey(4);
    EXPECT_FALSE(f.MODIFICA);
    EXPECT_EQ(slot(QStringLiteral("001")), (QStringList{"1:C0001:D", "3::A", "2:F0001:A", "0::", "0::", "0::", "0::"}));
    EXPECT_EQ(valore(QStringLiteral("SELECT C15 FROM vlm_alt WHERE TIP = 'CC' AND COD = '001'")).toString(),
              QStringLiteral("S"));
    EXPECT_EQ(valore(QStringLiteral("SELECT DES FROM vlm_alt WHERE TIP = 'CC' AND COD = '001'")).toString(),
              QStringLiteral("Incasso clienti"));
    // Recorded as inserted.
    f.pressKey(11);
    EXPECT_TRUE(f.MODIFICA);
    EXPECT_EQ(righe(f), (QStringList{"CLIENTE|C0001|Rossi Mario|Dare", "SOTTOCONTO||Da inserire|Avere",
                                     "FORNITORE|F0001|Cartiera|Avere"}));
    EXPECT_TRUE(f.CHKFAT->isChecked());
    // The first row is shown in the boxes, its name without the padding used in the list.
    EXPECT_EQ(f.CONTO->currentText(), QStringLiteral("Rossi Mario --(C0001)"));
}

TEST_F(CausaliTest, AnnulledRowsLeaveHolesThatASecondSaveClosesUp) {
    // Written directly to set up two cases: a kind stored as the letter F, which is read as a
    // supplier, and a customer C9 that does not exist.
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, N1, C1, C2, N2, C3, C4, N3, C5, C6) VALUES "
                                "('CC', '002', 'Pagamento', 'F', 'F0001', 'D', 3, '0011', 'A', 1, 'C9', 'D')"));
    frmCausaliCont& f = finestra();
    invio(f.txtCodice, QStringLiteral("002"));
    ASSERT_TRUE(f.MODIFICA);
    EXPECT_EQ(righe(f), (QStringList{"FORNITORE|F0001|Cartiera|Dare", "SOTTOCONTO|0011|Cassa contanti|Avere",
                                     "CLIENTE|C9|ANAGRAFICA CLIENTE NON TROVATA|Dare"}));
    EXPECT_EQ(f.RIGAcorrente, 1);
    EXPECT_FALSE(f.SCELTAconto->isEnabled());
    EXPECT_EQ(f.TIPOconto->currentText(), QStringLiteral("Fornitore"));

    // A missing account keeps the causal from being saved, and says which.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il conto C9 della riga 3 (Cliente) non esiste"), dialogs::vbOK);
    f.pressKey(4);
    EXPECT_TRUE(f.MODIFICA);
    // The F is the proof that nothing was written, since a save stores the supplier kind as 2.
    EXPECT_EQ(slot(QStringLiteral("002"))[0], QStringLiteral("F:F0001:D"));

    // Row 3 changed to an existing customer.
    f.COnti_Click(f.COnti->topLevelItem(2));
    EXPECT_EQ(f.RIGAcorrente, 3);
    EXPECT_FALSE(f.RIGHEcausali->isEnabled());
    EXPECT_FALSE(f.CMD(4)->isEnabled());
    f.CONTO->setEditText(QStringLiteral("C0001"));
    // CONTROLLAconto accepts a bare code and completes it with name and marker.
    f.CONTROLLAconto();
    EXPECT_EQ(f.CONTO->currentText(), QStringLiteral("Rossi Mario --(C0001)"));
    f.pressKey(6);
    EXPECT_EQ(righe(f)[2], QStringLiteral("CLIENTE|C0001|ROSSI MARIO|Dare"));

    // Row 2 annulled.
    f.COnti_Click(f.COnti->topLevelItem(1));
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare la cancellazione della riga."), dialogs::vbYes);
    f.pressKey(8);
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation);
    // An annulled row stays in the list, so the rows after it keep their numbers.
    EXPECT_EQ(righe(f)[1], QStringLiteral("SOTTOCONTO|Annullata||"));
    EXPECT_TRUE(f.CMD(4)->isEnabled());
    f.pressKey(4);
    // Row 3 stays in slot 3 and the annulled row leaves slot 2 free. Sides are stored as the list
    // shows them, so the rows read from the archive now hold "Dare" where they held "D".
    EXPECT_EQ(slot(QStringLiteral("002")), (QStringList{"2:F0001:Dare", "0::", "1:C0001:Dare", "0::", "0::", "0::", "0::"}));
    EXPECT_EQ(valore(QStringLiteral("SELECT C15 FROM vlm_alt WHERE TIP = 'CC' AND COD = '002'")).toString(), QString());

    invio(f.txtCodice, QStringLiteral("002"));
    // Free slots are skipped on loading, so the former row 3 is now row 2 and the next save writes
    // it into slot 2.
    EXPECT_EQ(f.COnti->topLevelItemCount(), 2);
    f.pressKey(4);
    EXPECT_EQ(slot(QStringLiteral("002")), (QStringList{"2:F0001:Dare", "1:C0001:Dare", "0::", "0::", "0::", "0::", "0::"}));
}

TEST_F(CausaliTest, AtMostSevenRowsAndTheAccountBoxFollowsTheKind) {
    arc->execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES) VALUES ('CC', 'A1', 'Giroconto')"));
    frmCausaliCont& f = finestra();
    invio(f.txtCodice, QStringLiteral("a1"));  // codes compare without case
    ASSERT_TRUE(f.MODIFICA);
    // Fills the causal to its limit of kRigheCausale rows.
    for (int i = 0; i < kRigheCausale; ++i)
        nuovaRiga(f, QStringLiteral("Sottoconto"), QStringLiteral("0011"), QStringLiteral("Dare"));
    EXPECT_EQ(f.COnti->topLevelItemCount(), 7);
    // A code typed without its marker names no account.
    EXPECT_EQ(righe(f)[0], QStringLiteral("SOTTOCONTO|||D"));
    f.pressKey(5);
    // F5 still opens an eighth row; the refusal comes when F6 confirms it, and the list keeps its
    // seven.
    dlg->expectMsgBox(QStringLiteral("Attenzione: La causale non può avere più di 7 righe."), dialogs::vbOK);
    f.pressKey(6);
    EXPECT_EQ(f.COnti->topLevelItemCount(), 7);

    // Switching the kind refills the account list from the hidden lists.
    f.TIPOconto->setEditText(QStringLiteral("Fornitore"));
    f.RIEMPIconti();
    ASSERT_EQ(f.CONTO->count(), 1);
    EXPECT_TRUE(f.CONTO->itemText(0).endsWith(QStringLiteral(" --(F0001)")));
    // A kind that is none of the three leaves the account list empty.
    f.TIPOconto->setEditText(QStringLiteral("Banca"));
    f.RIEMPIconti();
    EXPECT_EQ(f.CONTO->count(), 0);
    // Typing a marked code finds its name.
    f.TIPOconto->setEditText(QStringLiteral("Sottoconto"));
    // The name is found as soon as the text changes, without Enter.
    f.CONTO->setEditText(QStringLiteral("x --(0011)"));
    EXPECT_EQ(f.CONTO->currentText(), QStringLiteral("Cassa contanti --(0011)"));
    // An unknown code is cleared on Enter.
    f.CONTO->setEditText(QStringLiteral("ZZZ"));
    f.CONTO->setFocus();
    QTest::keyClick(f.CONTO, Qt::Key_Return);
    EXPECT_TRUE(f.CONTO->currentText().isEmpty());
}

// F5 has two uses here: with no causal open it creates one from the typed code, and inside a
// causal it starts a row.
TEST_F(CausaliTest, NewCodeRulesDeletionAndSearch) {
    frmCausaliCont& f = finestra();
    dlg->expectMsgBox(QStringLiteral("Il codice della causale non può superare i 3 caratteri."), dialogs::vbOK);
    f.txtCodice->setText(QStringLiteral("ABCD"));
    f.pressKey(5);
    // Answering No writes nothing and leaves the code in its box, so the next F5 asks again for
    // 007.
    dlg->expectMsgBox(QStringLiteral("un nuovo conto (codice 007)."), dialogs::vbNo);
    f.txtCodice->setText(QStringLiteral("007"));
    f.pressKey(5);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CC'")), 0);
    dlg->expectMsgBox(dialogs::vbYes);
    f.pressKey(5);
    EXPECT_EQ(valore(QStringLiteral("SELECT COD FROM vlm_alt WHERE TIP = 'CC'")).toString(), QStringLiteral("007"));
    // A new causal without rows is not saved.
    f.pressKey(0);
    invio(f.txtCodice, QStringLiteral("007"));
    f.ESEGUEtastoESC();

    // Enter on an unknown code reports it and does not offer to create it, unlike Enter on an
    // empty box.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice inesistente."), dialogs::vbOK);
    invio(f.txtCodice, QStringLiteral("008"));
    // The first answer stands for a search closed without a choice, which opens nothing; the
    // second picks 007.
    risposte << QString() << QStringLiteral("007");
    f.pressKey(1);
    EXPECT_FALSE(f.MODIFICA);
    f.pressKey(1);
    ASSERT_EQ(ricerche.size(), 2u);
    EXPECT_EQ(ricerche[1].lista, QStringLiteral("H-CAU"));
    // The filter keeps the search to causals, as vlm_alt holds other kinds of record too.
    EXPECT_EQ(ricerche[1].filtro, QStringLiteral("CC"));
    ASSERT_TRUE(f.MODIFICA);
    dlg->expectMsgBox(QStringLiteral("Cliccare sul pulsante Si per confermare l'eliminazione del codice 007"), dialogs::vbNo);
    f.pressKey(3);
    EXPECT_TRUE(f.MODIFICA);
    dlg->expectMsgBox(dialogs::vbYes);
    f.pressKey(3);
    EXPECT_FALSE(f.MODIFICA);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM vlm_alt WHERE TIP = 'CC'")), 0);
    // Inside a causal Esc only leaves the causal; with none open it closes the window.
    f.pressKey(0);
    EXPECT_FALSE(f.isVisible());
}

} // namespace
