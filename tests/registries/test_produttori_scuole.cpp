// The publisher, school and teacher registries as the user drives them, and the school combo
// loader.
#include "fixture.h"

#include "lookup/memoria.h"
#include "platform/context.h"
#include "registries/frmInsegnanti.h"
#include "registries/frmProduttori.h"
#include "registries/frmScuole.h"
#include "registries/frmTabella.h"
#include "registries/scuole.h"
#include "util/colori.h"
#include "util/commands.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <QTest>

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::registries;

namespace {

// The tests share these steps: a window is opened through its menu command, a record is called up
// by typing its code and pressing Enter, and the outcome is read back from the database with one
// query. Answers to dialogs are queued on dlg before the action that raises them.
class RegistriScuolaTest : public test::RegistriTest {
protected:
    // The windows come from forms::instance and not from the test body, so they outlive it. They
    // are destroyed here while the base fixture is still up, and the next test starts with new
    // ones.
    void TearDown() override {
        forms::destroyInstances();
        test::RegistriTest::TearDown();
    }
    // Opens a window by running its command, as the menu would, then fetches the instance of the
    // same name. The name has to be both the command and the form's name, and F has to be the
    // class behind it.
    template <class F>
    F& finestra(const char* nome) {
        // A static inside a template exists once per instantiation: frmProduttori, frmScuole and
        // frmInsegnanti each get their own registry, filled on the first call and reused by later
        // tests.
        static util::CommandRegistry r;
        // The initialiser of a local static runs a single time, so the commands are registered
        // once in r however often the window is opened.
        static const bool fatto = [] {
            registraTabelle(r);
            return true;
        }();
        (void)fatto;
        // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and this
        // function has to return a reference.
        EXPECT_TRUE(r.run(QString::fromLatin1(nome)));
        auto* f = forms::instance<F>(QString::fromLatin1(nome));
        // Qt gives keyboard focus only inside the active window. Without this and the event round
        // after it, the checks on focusWidget() and the steps triggered by leaving a field would
        // not work.
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        return *f;
    }
    // Calls up a record the way a user does. The code box must be enabled, so a record already on
    // screen has to be left first, by a save or with Esc.
    void codice(frmRegistro& f, const QString& c) {
        f.TXTCODICE->setFocus();
        f.TXTCODICE->setText(c);
        tasto(f.TXTCODICE, Qt::Key_Return);
    }
    // Reads a single value. Many calls give no WHERE clause and rely on the table holding one row
    // at that point.
    QVariant val(const QString& sql, const QVariantList& p = {}) { return arc->scalar(sql, p); }
};

// --- publishers ---------------------------------------------------------------------------------

TEST_F(RegistriScuolaTest, NewPublisherTakesAProposedCodeThenOneFromItsName) {
    frmProduttori& f = finestra<frmProduttori>("frmProduttori");
    // The new-publisher command first asks for a VAT number. Cancelling that question does not
    // stop the insertion: the confirmation queued next still follows.
    dlg->expectInputCancel();
    dlg->expectMsgBox(QStringLiteral("confermare l'inserimento di un nuovo produttore."), dialogs::vbYes);
    tasto(f.TXTCODICE, Qt::Key_Return); // Enter on an empty code is F5
    // P0001 is a provisional code. The save below replaces it with ZANIC, the first five letters
    // of ZANICHELLI.
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("P0001"));
    ASSERT_TRUE(f.RECORDcaricato);
    f.Txtdescriz->setText(QStringLiteral("ZANICHELLI"));
    // The leading zeros matter: a postcode treated as a number would come back as 184.
    f.TXTCAP->setText(QStringLiteral("00184"));
    f.TXTSCO1->setText(QStringLiteral("3"));
    f.CMD(4)->click();
    // A successful save leaves the record and returns the window to its search state, so
    // RECORDcaricato is the quick test of whether a save was accepted.
    EXPECT_FALSE(f.RECORDcaricato);
    // One row in total shows that the provisional P0001 left nothing behind beside ZANIC.
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_pro")).toInt(), 1);
    EXPECT_EQ(val(QStringLiteral("SELECT CODICE FROM vlm_pro")).toString(), QStringLiteral("ZANIC"));
    EXPECT_EQ(val(QStringLiteral("SELECT CAP FROM vlm_pro")).toString(), QStringLiteral("00184"));
    EXPECT_EQ(val(QStringLiteral("SELECT SCO FROM vlm_pro")).toInt(), 3);
    // Remembered as inserted: F11 shows it, the postcode with its zeros.
    f.CMD(11)->click();
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("ZANIC"));
    EXPECT_EQ(f.TXTCAP->text(), QStringLiteral("00184"));
    // A second save keeps the code.
    f.CMD(4)->click();
    // The name is still ZANICHELLI and the code ZANIC is now its own, so the save must not treat
    // it as taken and move on to another.
    EXPECT_EQ(val(QStringLiteral("SELECT CODICE FROM vlm_pro")).toString(), QStringLiteral("ZANIC"));
}

TEST_F(RegistriScuolaTest, ReplacedSupplierMovesTheArticlesAndEveryOpenOrderLine) {
    fornitore(QStringLiteral("F1"), QStringLiteral("Vecchio"));
    fornitore(QStringLiteral("F2"), QStringLiteral("Nuovo"));
    // Three articles have supplier F1, but A1 and A2 belong to publisher ED and A3 to ALTRO.
    // Replacing ED's supplier must reach the first two and stop there.
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ, FORNITORE) VALUES ('ED', 'Editore', 'F1')"));
    for (const char* a : {"A1", "A2"})
        arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, CODICEPRO, CODICEFO) VALUES (?, 'ED', 'F1')"), {QLatin1String(a)});
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, CODICEPRO, CODICEFO) VALUES ('A3', 'ALTRO', 'F1')"));
    // Two order lines for the same article, so that updating just the first one found would show
    // up in the count.
    for (int i = 0; i < 2; ++i)
        arc->execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT) VALUES ('A1', 'F1')"));
    frmProduttori& f = finestra<frmProduttori>("frmProduttori");
    codice(f, QStringLiteral("ED"));
    ASSERT_TRUE(f.RECORDcaricato);
    // Combo entries have the form "description --(code)". The code between the brackets is what
    // gets stored, which is why the tests can set such a text directly with setEditText.
    EXPECT_EQ(f.Fornitore->currentText(), QStringLiteral("Vecchio --(F1)"));

    // The same supplier twice: refused, nothing written, the edits stay on screen.
    f.Txtdescriz->setText(QStringLiteral("Editore nuovo"));
    // The first supplier is F1 too, so this pair breaks the rule that the two must differ.
    f.fornitore2->setEditText(QStringLiteral("Vecchio --(F1)"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Il secondo fornitore deve essere diverso dal primo."), dialogs::vbOK);
    f.CMD(4)->click();
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Editore nuovo"));
    // Both the screen and the table are checked: the refusal has to come before the first write,
    // yet keep what the user typed.
    EXPECT_EQ(val(QStringLiteral("SELECT DESCRIZ FROM vlm_pro")).toString(), QStringLiteral("Editore"));

    // The second box still holds F1 from the refused attempt. With F2 in the first box the two
    // differ, so this save passes the check that stopped the one before.
    f.Fornitore->setEditText(QStringLiteral("Nuovo --(F2)"));
    // Two dialogs in this order: the change of first supplier asks whether to carry it over, and
    // the Yes leads to the report. The 2 counts articles A1 and A2, not order lines.
    dlg->expectMsgBox(QStringLiteral("E' stato cambiato il primo fornitore."), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Fornitore sostituito su 2 articoli."), dialogs::vbOK);
    // Clicked as a person clicks it, the keyboard in the second supplier's checked list.
    QTest::mouseClick(f.CMD(4), Qt::LeftButton);
    EXPECT_FALSE(f.RECORDcaricato);
    EXPECT_EQ(val(QStringLiteral("SELECT FORNITORE FROM vlm_pro")).toString(), QStringLiteral("F2"));
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_art WHERE CODICEFO = 'F2'")).toInt(), 2);
    // A3 had the same old supplier but another publisher, so it keeps F1.
    EXPECT_EQ(val(QStringLiteral("SELECT CODICEFO FROM vlm_art WHERE CODICE = 'A3'")).toString(), QStringLiteral("F1"));
    // Order lines carry their own copy of the supplier in FORNIT and have to be moved along with
    // the article they refer to, here A1.
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE FORNIT = 'F2'")).toInt(), 2);
}

TEST_F(RegistriScuolaTest, AlsoCreatingASupplierLinksTheCodeItGot) {
    // Takes the code ED in the supplier table beforehand, so the supplier made from publisher ED
    // cannot simply reuse the publisher's code.
    fornitore(QStringLiteral("ED"), QStringLiteral("Un altro fornitore"));
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ED', 'Edizioni Mare')"));
    frmProduttori& f = finestra<frmProduttori>("frmProduttori");
    codice(f, QStringLiteral("ED"));
    // With this box ticked, saving the publisher also creates a supplier from its data.
    f.chkprofor->setChecked(true);
    f.CMD(4)->click();
    const QString nuovo = val(QStringLiteral("SELECT FORNITORE FROM vlm_pro")).toString();
    EXPECT_NE(nuovo, QStringLiteral("ED")); // that code belongs to another supplier
    // An empty FORNITORE would satisfy the inequality above too. Looking the code up and finding
    // the publisher's name proves that the link leads to the supplier just created.
    EXPECT_EQ(val(QStringLiteral("SELECT RAGSOC FROM vlm_fo WHERE CODICE = ?"), {nuovo}).toString(),
              QStringLiteral("Edizioni Mare"));
}

TEST_F(RegistriScuolaTest, UnknownCodesAreKeptAndADeleteWithArticlesIsRefused) {
    // Neither supplier FX nor VAT code 99 is set up by this test: they stand for codes whose table
    // entry is gone.
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ, FORNITORE, CODICEIVA) VALUES ('ED', 'Ed', 'FX', '99')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, CODICEPRO) VALUES ('A1', 'ED')"));
    frmProduttori& f = finestra<frmProduttori>("frmProduttori");
    codice(f, QStringLiteral("ED"));
    // The placeholder text keeps the code between the brackets, which lets a save with no edits
    // write FX back instead of blanking it.
    EXPECT_EQ(f.Fornitore->currentText(), QStringLiteral("SCONOSCIUTO --(FX)"));
    f.CMD(4)->click();
    EXPECT_EQ(val(QStringLiteral("SELECT FORNITORE FROM vlm_pro")).toString(), QStringLiteral("FX"));
    EXPECT_EQ(val(QStringLiteral("SELECT CODICEIVA FROM vlm_pro")).toString(), QStringLiteral("99"));
    // The save emptied the window, so the record is called up again before trying to delete it.
    codice(f, QStringLiteral("ED"));
    dlg->expectMsgBox(QStringLiteral("Annullamento impossibile: Cancellare prima gli articoli del produttore."), dialogs::vbOK);
    f.CMD(3)->click();
    EXPECT_TRUE(f.RECORDcaricato);
    // While a record is shown the code box is disabled, so its key cannot be altered under the
    // data on screen.
    EXPECT_FALSE(f.TXTCODICE->isEnabled());
    // Queued here but raised by the last line, when the code NO is looked up. The Esc between them
    // only leaves the current record and frees the code box.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Produttore inesistente."), dialogs::vbOK);
    tasto(f.Txtdescriz, Qt::Key_Escape);
    codice(f, QStringLiteral("NO"));
}

// --- schools -----------------------------------------------------------------------------------

TEST_F(RegistriScuolaTest, SchoolNewSaveAndHandOff) {
    // Adds a zone to the shared table of small lists: kind CZ, code NO, description Nord. The zone
    // combo later offers it as "Nord --(NO)".
    alt(QStringLiteral("CZ"), QStringLiteral("NO"), QStringLiteral("Nord"));
    frmScuole& f = finestra<frmScuole>("frmScuole");
    // DA_DOVE tells the window which caller is waiting. With it set, the save writes the new code
    // to a file for that caller and closes the window, instead of staying open for another search.
    f.DA_DOVE = QStringLiteral("NUOVASCUOLA");
    // Eight characters, one over the limit of seven. The length is refused before the confirmation
    // is asked, so a single dialog is queued.
    f.TXTCODICE->setText(QStringLiteral("12345678"));
    dlg->expectMsgBox(QStringLiteral("Il codice della scuola non può superare i 7 caratteri."), dialogs::vbOK);
    f.CMD(5)->click();
    // With the box empty there is no typed code to keep, and the window proposes S0001 itself.
    f.TXTCODICE->clear();
    dlg->expectMsgBox(QStringLiteral("confermare l'inserimento di una nuova scuola"), dialogs::vbYes);
    f.CMD(5)->click();
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("S0001"));
    // Amounts start at zero, written with the decimal comma.
    EXPECT_EQ(f.txtbuono[0]->text(), QStringLiteral("0,00"));
    f.Txtdescriz->setText(QStringLiteral("LICEO GALILEI"));
    // The box must really have the focus first, since the lookup of the town is triggered by
    // leaving it.
    f.TXTCAP->setFocus();
    scrive(f.TXTCAP, QStringLiteral("20121"));
    f.txtvia->setFocus(); // leaving the postcode fills town and province
    EXPECT_EQ(f.txtcitta->text(), QStringLiteral("MILANO"));
    EXPECT_EQ(f.TXTPROV->text(), QStringLiteral("MI"));
    // The combo position is translated to a letter on saving: index 3 is stored as S, as checked
    // below.
    f.tiposcuola->setCurrentIndex(3);
    f.ZONA->setEditText(QStringLiteral("Nord --(NO)"));
    // The arrays count from 0 and the columns from 1: txtbuono[1] ends up in BUONO2 and
    // txtbuono[2] in BUONO3, while txtced[0] ends up in CED1.
    f.txtbuono[1]->setText(QStringLiteral("12,50"));
    // Text that is not a number does not block the save: it is stored as zero.
    f.txtbuono[2]->setText(QStringLiteral("abc"));
    f.txtced[0]->setText(QStringLiteral("3"));
    f.CMD(4)->click();
    // With DA_DOVE set, an accepted save unloads the window, so isLoaded() is checked here and not
    // RECORDcaricato.
    EXPECT_FALSE(f.isLoaded());
    const QString cod = val(QStringLiteral("SELECT CODICEISTI FROM vlm_sc")).toString();
    // As with publishers, the proposed S0001 gives way to the first five letters of the name,
    // LICEO GALILEI.
    EXPECT_EQ(cod, QStringLiteral("LICEO"));
    // The file must hold the final code LICEO and not the proposed one, or the caller would look
    // for a school that does not exist. Trimming drops any line end around it.
    EXPECT_EQ(QString::fromLatin1(drives.readFile(QStringLiteral("C:\\VELMO\\ROSSIINSSCUOLA"))).trimmed(), cod);
    EXPECT_EQ(val(QStringLiteral("SELECT CAP FROM vlm_sc")).toString(), QStringLiteral("20121"));
    EXPECT_EQ(val(QStringLiteral("SELECT TIPOSCUOLA FROM vlm_sc")).toString(), QStringLiteral("S"));
    EXPECT_EQ(val(QStringLiteral("SELECT CODZONA FROM vlm_sc")).toString(), QStringLiteral("NO"));
    EXPECT_DOUBLE_EQ(vb::Currency::fromVariant(val(QStringLiteral("SELECT BUONO2 FROM vlm_sc"))).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(vb::Currency::fromVariant(val(QStringLiteral("SELECT BUONO3 FROM vlm_sc"))).toDouble(), 0);
    EXPECT_EQ(val(QStringLiteral("SELECT CED1 FROM vlm_sc")).toString(), QStringLiteral("3"));
}

TEST_F(RegistriScuolaTest, SchoolDeleteIsRefusedWithAdoptionsOrOperations) {
    // S1 has an adoption as well as an operation, S2 an operation alone. S1 therefore shows that
    // adoptions are checked first, and S2 that operations block the deletion by themselves.
    arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CAP) VALUES ('S1', 'Uno', '00184'), ('S2', 'Due', '')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_rad (scuola, classe, codicelib) VALUES ('S1', '1A', 'L1')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, SCUOLA) VALUES (1, 'SS', 'S1'), (2, 'SS', 'S2')"));
    frmScuole& f = finestra<frmScuole>("frmScuole");
    codice(f, QStringLiteral("S1"));
    EXPECT_EQ(f.TXTCAP->text(), QStringLiteral("00184"));
    dlg->expectMsgBox(QStringLiteral("Annullamento impossibile: Scuola con adozioni."), dialogs::vbOK);
    f.CMD(3)->click();
    // The refused deletion leaves S1 on screen with its code box disabled, so Esc is needed before
    // S2 can be called up.
    tasto(f.Txtdescriz, Qt::Key_Escape);
    codice(f, QStringLiteral("S2"));
    dlg->expectMsgBox(QStringLiteral("Scuola con movimenti di magazzino inseriti"), dialogs::vbOK);
    f.CMD(3)->click();
    EXPECT_TRUE(f.RECORDcaricato);
    // Removes the one thing that holds S2 back. The same button now asks for confirmation instead
    // of refusing.
    arc->execute(QStringLiteral("DELETE FROM vlm_01t"));
    dlg->expectMsgBox(QStringLiteral("cancellazione del codice scuola S2"), dialogs::vbYes);
    f.CMD(3)->click();
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_sc")).toInt(), 1);
}

// --- teachers ----------------------------------------------------------------------------------

TEST_F(RegistriScuolaTest, TeacherNeedsASubjectKeepsOnePostcodeAndHandsItsCodeBack) {
    // Subjects are kept in the same table of small lists as the zones, under kind MA.
    alt(QStringLiteral("MA"), QStringLiteral("IT"), QStringLiteral("Italiano"));
    arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO) VALUES ('S1', 'Liceo')"));
    frmInsegnanti& f = finestra<frmInsegnanti>("frmInsegnanti");
    // Position 0 means no school, so the real schools start at 1. The first and the last of the
    // combos are checked to show that they are filled alike.
    EXPECT_EQ(f.SCUOLA[0]->itemText(0), QStringLiteral("NESSUNA SCUOLA"));
    EXPECT_EQ(f.SCUOLA[4]->itemText(1), QStringLiteral("Liceo --(S1)"));
    f.DA_DOVE = QStringLiteral("NUOVOINSEG");
    dlg->expectMsgBox(QStringLiteral("confermare l'inserimento di un nuovo insegnante."), dialogs::vbYes);
    tasto(f.TXTCODICE, Qt::Key_Return);
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("I0001"));
    f.Txtdescriz->setText(QStringLiteral("Rossi Maria"));
    f.TXTCAP->setText(QStringLiteral("00184"));
    // An address longer than twenty characters is typed and kept whole.
    QTest::keyClicks(f.Txtemail, QStringLiteral("maria.rossi@liceo-classico-dante.edu.it"));
    // The check on the subject comes before any write, and the window keeps the data so that the
    // user can add one and save again.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile salvare (nessuna materia inserita)."), dialogs::vbOK);
    f.CMD(4)->click();
    EXPECT_TRUE(f.RECORDcaricato);
    // Enter on a subject code typed in lower case shows its entry.
    f.MATERIA[0]->setFocus();
    f.MATERIA[0]->setEditText(QStringLiteral("it"));
    tasto(f.MATERIA[0], Qt::Key_Return);
    // The lower-case "it" is matched to code IT and the box is completed to the full entry, from
    // which the save takes the code.
    EXPECT_EQ(f.MATERIA[0]->currentText(), QStringLiteral("Italiano --(IT)"));
    f.SCUOLA[0]->setEditText(QStringLiteral("Liceo --(S1)"));
    f.txtclasez[0]->setText(QStringLiteral("3B"));
    f.CMD(4)->click();
    EXPECT_FALSE(f.isLoaded());
    // Unlike publishers and schools, a teacher keeps the proposed code: nothing is derived from
    // the name, so I0001 is what the caller receives.
    EXPECT_EQ(QString::fromLatin1(drives.readFile(QStringLiteral("C:\\VELMO\\ROSSIINSINSEG"))).trimmed(), QStringLiteral("I0001"));
    EXPECT_EQ(val(QStringLiteral("SELECT CAP FROM vlm_ins")).toString(), QStringLiteral("00184"));
    EXPECT_EQ(val(QStringLiteral("SELECT EMAIL FROM vlm_ins")).toString(), QStringLiteral("maria.rossi@liceo-classico-dante.edu.it"));
    EXPECT_EQ(val(QStringLiteral("SELECT MAT1 FROM vlm_ins")).toString(), QStringLiteral("IT"));
    EXPECT_EQ(val(QStringLiteral("SELECT SCUOLA1 FROM vlm_ins")).toString(), QStringLiteral("S1"));
    EXPECT_EQ(val(QStringLiteral("SELECT UMOD FROM vlm_ins")).toString(), QStringLiteral("2024-09-12"));
}

// F5 "Nuovo" proposes the code and writes nothing: a save refused, Esc or the window closed
// leave no teacher; the save writes the whole record, under the next free code when another
// workstation took the proposed one meanwhile, and refuses a typed code taken meanwhile.
TEST_F(RegistriScuolaTest, ANewTeacherIsWrittenOnlyWhenSavedWhole) {
    alt(QStringLiteral("MA"), QStringLiteral("IT"), QStringLiteral("Italiano"));
    // Gives the whole table as "code name subject" lines in code order, so one comparison checks
    // how many teachers exist and what was written for them.
    const auto insegnanti = [this] {
        QStringList l;
        db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT CODICE, CO_NO, MAT1 FROM vlm_ins ORDER BY CODICE"));
        for (; !rs.EOF_(); rs.MoveNext())
            l << rs[QStringLiteral("CODICE")].str() + QLatin1Char(' ') + rs[QStringLiteral("CO_NO")].str() + QLatin1Char(' ') +
                     rs[QStringLiteral("MAT1")].str();
        return l;
    };
    const QString domanda = QStringLiteral("confermare l'inserimento di un nuovo insegnante.");
    frmInsegnanti& f = finestra<frmInsegnanti>("frmInsegnanti");
    dlg->expectMsgBox(domanda, dialogs::vbYes);
    f.CMD(5)->click();
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("I0001"));
    EXPECT_TRUE(f.RECORDcaricato);
    // The code is already settled, so typing starts at the name.
    EXPECT_EQ(QApplication::focusWidget(), f.Txtdescriz);
    // The proposed code is not reserved by a row. An empty table here is what lets the same code
    // be offered again after Esc.
    EXPECT_EQ(insegnanti(), QStringList());
    // Refused for its missing subject: nothing written.
    f.Txtdescriz->setText(QStringLiteral("Rossi Maria"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile salvare (nessuna materia inserita)."), dialogs::vbOK);
    f.CMD(4)->click();
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_EQ(insegnanti(), QStringList());
    // Left with Esc: nothing written, and the next new teacher is offered the same code.
    tasto(f.Txtdescriz, Qt::Key_Escape);
    EXPECT_FALSE(f.RECORDcaricato);
    EXPECT_EQ(insegnanti(), QStringList());
    dlg->expectMsgBox(domanda, dialogs::vbYes);
    f.CMD(5)->click();
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("I0001"));
    // Another workstation saves its own new teacher under that code meanwhile.
    arc->execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, MAT1) VALUES ('I0001', 'Verdi Anna', 'IT')"));
    f.Txtdescriz->setText(QStringLiteral("Rossi Maria"));
    f.MATERIA[0]->setEditText(QStringLiteral("Italiano --(IT)"));
    // No dialog is queued for this save: the user did not choose the code, so replacing it needs
    // no question.
    f.CMD(4)->click();
    dlg->expectAllAnswered();
    EXPECT_FALSE(f.RECORDcaricato);
    // The code after I0001 is expected to be I001, one digit shorter. I0001 sorts first because
    // its fourth character is 0 against 1.
    EXPECT_EQ(insegnanti(), (QStringList{QStringLiteral("I0001 Verdi Anna IT"), QStringLiteral("I001 Rossi Maria IT")}));
    // A code typed by hand and taken meanwhile is refused, nothing written; the window closed
    // on a new teacher leaves none.
    f.TXTCODICE->setText(QStringLiteral("BIAN"));
    // A code typed by hand is repeated in the confirmation, as the user chose it and should see
    // which one will be used.
    dlg->expectMsgBox(QStringLiteral("(codice BIAN)"), dialogs::vbYes);
    f.CMD(5)->click();
    arc->execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, MAT1) VALUES ('BIAN', 'Bianchi Luca', 'IT')"));
    f.Txtdescriz->setText(QStringLiteral("Bianco Carlo"));
    f.MATERIA[0]->setEditText(QStringLiteral("Italiano --(IT)"));
    // The opposite of the proposed code: a typed one is not silently swapped for another, so the
    // clash is reported and the record stays on screen.
    dlg->expectMsgBox(QStringLiteral("Attenzione: codice già inserito."), dialogs::vbOK);
    f.CMD(4)->click();
    dlg->expectAllAnswered();
    EXPECT_TRUE(f.RECORDcaricato);
    // The other workstation's row must survive as it was. An update by code instead of an insert
    // would have put Bianco Carlo over Bianchi Luca.
    EXPECT_EQ(val(QStringLiteral("SELECT CO_NO FROM vlm_ins WHERE CODICE = 'BIAN'")).toString(), QStringLiteral("Bianchi Luca"));
    // Clears the clash before closing the window. With BIAN free again, a row of that code in the
    // final list could only come from the closing itself.
    arc->execute(QStringLiteral("DELETE FROM vlm_ins WHERE CODICE = 'BIAN'"));
    f.Unload();
    EXPECT_EQ(insegnanti(), (QStringList{QStringLiteral("I0001 Verdi Anna IT"), QStringLiteral("I001 Rossi Maria IT")}));
}

TEST_F(RegistriScuolaTest, ATeacherOfANewArchiveIsToldWhereSubjectsAreMadeAndSeesOneAddedMeanwhile) {
    frmInsegnanti& f = finestra<frmInsegnanti>("frmInsegnanti");
    f.DA_DOVE = QStringLiteral("NUOVOINSEG");
    dlg->expectMsgBox(QStringLiteral("confermare l'inserimento di un nuovo insegnante."), dialogs::vbYes);
    tasto(f.TXTCODICE, Qt::Key_Return);
    f.Txtdescriz->setText(QStringLiteral("Rossi Maria"));
    // No subject exists at all in this archive, so the refusal goes on to say where they are
    // created. Choosing from an empty list would not be possible.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile salvare (nessuna materia inserita).\r\nInserire prima le "
                                     "materie in Anagrafiche > Tabelle varie > Materie."),
                      dialogs::vbOK);
    f.CMD(4)->click();
    dlg->expectAllAnswered();
    // The subject made meanwhile in its table is in the list when the window comes back.
    alt(QStringLiteral("MA"), QStringLiteral("IT"), QStringLiteral("Italiano"));
    {
        // A bare form bearing the subject window's name takes its place, being activated and then
        // destroyed at the end of the block before the teacher window comes back.
        Form materie(QStringLiteral("frmMaterie"));
        materie.Activate();
    }
    // Coming back to the window is the moment when the subject list is read again.
    f.Activate();
    // findText returns -1 when the entry is missing, so 0 or more means it was found.
    EXPECT_GE(f.MATERIA[0]->findText(QStringLiteral("Italiano --(IT)")), 0);
    // Refreshing the list must leave the unsaved entries alone: the teacher is still being typed
    // in.
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("Rossi Maria"));
}

TEST_F(RegistriScuolaTest, TeacherWithSampleCopiesIsNotDeletedAndUnknownCodesStay) {
    // Subject XX and school SX have no entry of their own, so the save further down shows whether
    // codes that cannot be resolved are kept.
    arc->execute(QStringLiteral("INSERT INTO vlm_ins (CODICE, CO_NO, MAT1, SCUOLA1) VALUES ('I1', 'Bianchi', 'XX', 'SX')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, CLIFOR, TCLIFOR) VALUES (1, 'SS', 'I1', 'I')"));
    frmInsegnanti& f = finestra<frmInsegnanti>("frmInsegnanti");
    // The code is typed in lower case on purpose: the record stored as I1 must still be found.
    codice(f, QStringLiteral("i1"));
    ASSERT_TRUE(f.RECORDcaricato);
    EXPECT_EQ(f.MATERIA[0]->currentText(), QStringLiteral("MATERIA SCONOSCIUTA --(XX)"));
    dlg->expectMsgBox(QStringLiteral("insegnante con saggi inseriti."), dialogs::vbOK);
    f.CMD(3)->click();
    EXPECT_TRUE(f.RECORDcaricato);
    // A save without edits. The placeholder shown for XX still carries the code, so MAT1 and
    // SCUOLA1 come back unchanged.
    f.CMD(4)->click();
    EXPECT_EQ(val(QStringLiteral("SELECT MAT1 FROM vlm_ins")).toString(), QStringLiteral("XX"));
    EXPECT_EQ(val(QStringLiteral("SELECT SCUOLA1 FROM vlm_ins")).toString(), QStringLiteral("SX"));
}

// --- school combo loader -----------------------------------------------------------------------

TEST_F(RegistriScuolaTest, SchoolComboLoaderByCaller) {
    // The loader needs no real window: it looks for its combo by object name among the children of
    // the widget it is given. The combos are owned by w and go with it.
    QWidget w;
    auto combo = [&](const char* nome) {
        auto* c = new QComboBox(&w);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    // Three combos under the names different callers use. Each call is expected to fill the one
    // that matches the caller's name.
    QComboBox* scuola = combo("SCUOLA");
    QComboBox* scuole = combo("SCUOLE");
    QComboBox* cmb = combo("CMBscuola");
    CARICAscuole(w, QStringLiteral("frmConsado"));
    EXPECT_EQ(scuola->count(), 0); // no school: not even the first entry
    // Inserted with Beta before Alfa, to show that the list is sorted, and with one school without
    // a code, which cannot be chosen and is left out.
    arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('B', 'Beta', 'Roma'), "
                                "('A', 'Alfa', 'Milano'), ('', 'Senza codice', '')"));
    CARICAscuole(w, QStringLiteral("frmConsado"));
    // The same caller in capitals must work too, and the second call shows that the loader adds to
    // the list without emptying it.
    CARICAscuole(w, QStringLiteral("FRMCONSADO"));
    // One heading plus Alfa and Beta twice: 1 + 2 + 2 = 5. The heading is not repeated on a list
    // that already has entries.
    EXPECT_EQ(scuola->count(), 5);
    EXPECT_EQ(scuola->itemText(0), QStringLiteral("Tutte le scuole"));
    EXPECT_EQ(scuola->itemText(1), QStringLiteral("Alfa --(A)"));
    CARICAscuole(w, QStringLiteral("FRMVENPRENOT"), QStringLiteral("Beta"));
    EXPECT_EQ(scuole->itemText(0), QStringLiteral("NUOVA SCUOLA --(NUOVA SCUOLA)"));
    // Fixed columns: 30 characters for the name, 20 for the town, then three spaces, so the code
    // mark starts after 53 characters.
    EXPECT_EQ(scuole->itemText(1), QStringLiteral("Alfa").leftJustified(30) + QStringLiteral("Milano").leftJustified(20) +
                                       QStringLiteral("   --(A)"));
    // A name or town longer than its column is listed whole, the next column pushed along.
    arc->execute(QStringLiteral("INSERT INTO vlm_sc (CODICEISTI, ISTITUTO, CITTA) VALUES ('C', "
                                "'Istituto Comprensivo n. 12 Bologna Centro', 'San Lazzaro di Savena Bologna')"));
    // Emptied by hand, since the loader would otherwise append to the entries of the call before.
    scuole->clear();
    CARICAscuole(w, QStringLiteral("FRMVENPRENOT"));
    // Position 3, after the heading, Alfa and Beta. The name has 41 characters for a column of 30
    // and the town 29 for one of 20, so one space follows each, and with the usual three there are
    // four before the code.
    EXPECT_EQ(scuole->itemText(3), QStringLiteral("Istituto Comprensivo n. 12 Bologna Centro San Lazzaro di Savena Bologna"
                                                  "    --(C)"));
    arc->execute(QStringLiteral("DELETE FROM vlm_sc WHERE CODICEISTI = 'C'"));
    CARICAscuole(w, QStringLiteral("FRMSTAINS"));
    EXPECT_EQ(cmb->itemText(0), QStringLiteral("Tutte le scuole --(TT)"));
    CARICAscuole(w, QStringLiteral("frmNessuno"));
    // The heading with Alfa and Beta from the call before: a caller the loader does not know adds
    // nothing.
    EXPECT_EQ(cmb->count(), 3);
}

} // namespace

namespace {

// F1 of the three registries: the pick list they ask for, and a search left without a choice.
TEST_F(RegistriScuolaTest, SearchesOfThePublisherSchoolAndTeacherRegistries) {
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ED', 'Editore')"));
    frmProduttori& p = finestra<frmProduttori>("frmProduttori");
    p.TXTCODICE->setText(QStringLiteral("Edi"));
    // Only the first search gets an answer. The two after it find this list used up and end as a
    // search closed without a choice.
    risposteRicerca << QStringLiteral("ED");
    tasto(p.TXTCODICE, Qt::Key_F1);
    EXPECT_TRUE(p.RECORDcaricato);
    tasto(p.Txtdescriz, Qt::Key_Escape);
    frmScuole& s = finestra<frmScuole>("frmScuole");
    s.TXTCODICE->setText(QStringLiteral("LIC"));
    tasto(s.TXTCODICE, Qt::Key_F1);
    // Without a choice the typed text is cleared, so the box does not keep letters that are not a
    // code.
    EXPECT_EQ(s.TXTCODICE->text(), QString());
    frmInsegnanti& i = finestra<frmInsegnanti>("frmInsegnanti");
    dlg->expectMsgBox(QStringLiteral("Nominativo non trovato."), dialogs::vbOK);
    tasto(i.TXTCODICE, Qt::Key_F1);
    // Fatal on purpose, as the loop below indexes three entries. They are recorded in the order of
    // the searches, which the table of expected values follows.
    ASSERT_EQ(ricerche.size(), 3u);
    const std::tuple<const char*, const char*, const char*, const char*> attese[] = {
        {"descriz", "Edi", "H-PRO", " order by descriz"},
        {"istituto", "LIC", "H-SCU", " order by istituto"},
        {"CO_NO", "", "H-INS", " order by co_no"}}; // the teachers' list keeps its own order
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(ricerche[k].campo, QString::fromLatin1(std::get<0>(attese[k])));
        EXPECT_EQ(ricerche[k].valore, QString::fromLatin1(std::get<1>(attese[k])));
        EXPECT_EQ(ricerche[k].lista, QString::fromLatin1(std::get<2>(attese[k])));
        EXPECT_EQ(ricerche[k].ordine, QString::fromLatin1(std::get<3>(attese[k])));
    }
}

// Every key the search state's bar shows acts from the code box where the window opens, as its
// button does: the teacher list without subject (F6), the last publisher modified (F9).
TEST_F(RegistriScuolaTest, SearchStateKeysActFromTheCodeBox) {
    frmInsegnanti& i = finestra<frmInsegnanti>("frmInsegnanti");
    // The key is meant to do what its button does, so the button must be enabled for the check to
    // mean something.
    ASSERT_TRUE(i.CMD(6)->isEnabled());
    dlg->expectMsgBox(QStringLiteral("Nominativo non trovato."), dialogs::vbOK);
    tasto(i.TXTCODICE, Qt::Key_F6);
    ASSERT_EQ(ricerche.size(), 1u);
    EXPECT_EQ(ricerche[0].lista, QStringLiteral("H-INS-NOMA"));
    EXPECT_EQ(dlg->lastMessage(), QStringLiteral("Nominativo non trovato."));
    EXPECT_FALSE(i.RECORDcaricato);
    // Keys disabled in the search state stay silent there.
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4})
        tasto(i.TXTCODICE, k);
    EXPECT_FALSE(i.RECORDcaricato);
    // The single dialog is the one from F6. F3 and F4 raised none, not even a refusal.
    EXPECT_EQ(dlg->calls().size(), 1u);

    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ED', 'Editore')"));
    QString chiave = QStringLiteral("produt"), tipo = QStringLiteral("MOD"), modo = QStringLiteral("SCRIVE");
    // Records ED as the last publisher modified without going through a save, which is what F9
    // reads back.
    lookup::ULTIMOinseritomodificato(chiave, tipo, modo, QStringLiteral("ED"));
    frmProduttori& p = finestra<frmProduttori>("frmProduttori");
    tasto(p.TXTCODICE, Qt::Key_F9);
    EXPECT_TRUE(p.RECORDcaricato);
    EXPECT_EQ(p.Txtdescriz->text(), QStringLiteral("Editore"));
}

// On a publisher shown the keys act from a text box (Enter moves on) and from a checked list, as
// their buttons do; Esc acts from anywhere; a number box takes the point as the decimal comma.
TEST_F(RegistriScuolaTest, OnARecordShownTheFieldEnteredSaysWhetherTheKeysAct) {
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ) VALUES ('ED', 'Editore')"));
    frmProduttori& f = finestra<frmProduttori>("frmProduttori");
    // Brings ED back on screen if the previous case closed it. With the record still shown the
    // code box is disabled, so typing the code again would not work. ASSERT inside a lambda leaves
    // the lambda, not the test.
    auto mostra = [&] {
        if (!f.RECORDcaricato)
            codice(f, QStringLiteral("ED"));
        ASSERT_TRUE(f.RECORDcaricato);
    };
    struct Caso {
        const char* cosa;
        // A function and not a pointer, so the field is looked up when the case runs.
        std::function<QWidget*()> campo;
        Qt::Key tasto;
        bool mostrato;      // the record still shown after the key
        QString descrizione; // as stored
        bool spostato;      // the focus left the field
    };
    // The cases run in order on the same row. The first F4 stores "Nuovo nome", so the later ones,
    // Enter and Esc included, start from that name and expect to find it.
    const Caso casi[] = {
        {"F4 from a checked list", [&] { return f.iva; }, Qt::Key_F4, false, QStringLiteral("Nuovo nome"), true},
        {"F4 from the name", [&] { return f.Txtdescriz; }, Qt::Key_F4, false, QStringLiteral("Nuovo nome"), true},
        {"Enter from the name", [&] { return f.Txtdescriz; }, Qt::Key_Return, true, QStringLiteral("Nuovo nome"), true},
        {"Esc from a checked list", [&] { return f.iva; }, Qt::Key_Escape, false, QStringLiteral("Nuovo nome"), true},
    };
    for (const Caso& c : casi) {
        mostra();
        f.Txtdescriz->setText(QStringLiteral("Nuovo nome"));
        QWidget* w = c.campo();
        w->setFocus();
        QApplication::processEvents();
        // A checked list is made of several widgets and the focus may sit on an inner one, so a
        // descendant of the field counts as the field.
        ASSERT_TRUE(QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget())) << c.cosa;
        // The key goes to the widget that holds the focus, as from a keyboard, which for a checked
        // list may not be w itself.
        tasto(QApplication::focusWidget(), c.tasto);
        EXPECT_EQ(f.RECORDcaricato, c.mostrato) << c.cosa;
        EXPECT_EQ(val(QStringLiteral("SELECT DESCRIZ FROM vlm_pro WHERE CODICE = 'ED'")).toString(), c.descrizione) << c.cosa;
        const QWidget* ora = QApplication::focusWidget();
        // Moving between the inner parts of one checked list does not count as leaving it.
        EXPECT_EQ(ora != w && !w->isAncestorOf(ora), c.spostato) << c.cosa;
    }
    mostra();
    f.TXTSCO1->setFocus();
    f.TXTSCO1->clear();
    QTest::keyClicks(f.TXTSCO1, QStringLiteral("2."));
    EXPECT_EQ(f.TXTSCO1->text(), QStringLiteral("2,"));
    // The field entered has the input colour, the one left the fields' colour again.
    const QColor input = util::vbColor(ctx().COLOREinput), voci = util::vbColor(ctx().COLOREvoci);
    // If the two colours were equal, the checks below would pass whatever the window did.
    ASSERT_NE(input, voci);
    EXPECT_EQ(f.TXTSCO1->palette().color(QPalette::Base), input);
    f.iva->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.TXTSCO1->palette().color(QPalette::Base), voci);
    EXPECT_EQ(f.iva->palette().color(QPalette::Base), input);
    // None of the keys asked or reported anything during the whole test, the save with F4
    // included.
    EXPECT_TRUE(dlg->calls().empty());
}

// F5 with the VAT number of a publisher already registered shows that publisher.
TEST_F(RegistriScuolaTest, NewPublisherWithAKnownVatNumberShowsTheOneRegistered) {
    arc->execute(QStringLiteral("INSERT INTO vlm_pro (CODICE, DESCRIZ, PIVA) VALUES ('ED', 'Editore', '01234567890')"));
    frmProduttori& f = finestra<frmProduttori>("frmProduttori");
    // This time the VAT number question gets an answer, the number already stored for ED.
    dlg->expectInput(QStringLiteral("01234567890"));
    // Takes the place of the confirmation: once the number is recognised no insertion is offered,
    // and the existing record is loaded.
    dlg->expectMsgBox(QStringLiteral("Anagrafica già inserita"), dialogs::vbOK);
    f.CMD(5)->click();
    EXPECT_TRUE(f.RECORDcaricato);
    EXPECT_EQ(f.TXTCODICE->text(), QStringLiteral("ED"));
    EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM vlm_pro")).toInt(), 1);
}

} // namespace

// The publisher's discount categories hold two digits, the school's vouchers an amount and its
// coupons a count: each box is as wide as that, its smallest width within its largest.
TEST_F(RegistriScuolaTest, NumericBoxesAreAsWideAsTheirFigures) {
    frmProduttori& p = finestra<frmProduttori>("frmProduttori");
    frmScuole& sc = finestra<frmScuole>("frmScuole");
    // One row per group of boxes: the window, the object names and the largest width allowed. The
    // window is held as a plain QWidget so that both classes fit in one table.
    const struct {
        QWidget* finestra;
        QStringList caselle;
        int massima;
    } casi[] = {
        {&p, {"TXTSCO1", "TXTSCO2", "TXTSCO3"}, 40},
        {&sc, {"txtbuono1", "txtbuono2", "txtbuono3", "txtbuono4", "txtbuono5"}, 120},
        {&sc, {"txtced1", "txtced2", "TXTCED3", "TXTCED4", "TXTCED5"}, 48},
    };
    for (const auto& c : casi)
        for (const QString& nome : c.caselle) {
            // Names the box in the output of a failure, since the same assertions run for thirteen
            // boxes... of two windows.
            SCOPED_TRACE(nome.toStdString());
            // Found by object name, which findChild compares exactly, hence the mix of txtced2 and
            // TXTCED3 in the table.
            auto* e = c.finestra->findChild<QLineEdit*>(nome);
            // Stops the test on a box that was renamed or removed, before the pointer is used.
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->maximumWidth(), c.massima);
            EXPECT_LE(e->minimumWidth(), e->maximumWidth());
        }
}
