// The two import windows: choosing the archive (never the open one), the supervisor check, the
// checks of the stock window, and a whole import from F5 to the end of the program.
#include "archivio20_prova.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "util/commands.h"
#include "yearend/frmImp20.h"
#include "yearend/frmImpgia20.h"
#include "ui_frmImp20.h"
#include "ui_frmImpgia20.h"

#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

using namespace velmo;
using namespace velmo::testing;

namespace {

// Runs the two import windows by calling their button handlers directly, while scripted answers
// stand in for the file dialog and the message boxes. Each test queues its answers before the call
// that will ask for them, in the order they will be asked. Source archives are built on disk,
// released, and then chosen through the window as a user would choose them. Results are read back
// from the open archive with valore.
QString S(const char* s) { return QString::fromUtf8(s); }

// A host file as the file dialog gives it (drive Z: is the host's root).
QString finestre(const QString& host) { return S("Z:") + QString(host).replace(QLatin1Char('/'), QLatin1Char('\\')); }

// Makes the users supervisors and registers the imports before each test, so a test that needs a
// refused user has to take the flag away itself.
class FinestreImport : public Import20Test {
protected:
    void SetUp() override {
        Import20Test::SetUp();
        sys_->execute(S("UPDATE sys_ute SET supervisor = 'S'"));
        yearend::registraImportazioni(util::commands());
    }
    void TearDown() override {
        // The windows go before the base fixture takes down what it set up, so none of them
        // outlives the archives it was opened on.
        forms::destroyInstances();
        Import20Test::TearDown();
    }
};

TEST_F(FinestreImport, TheArchiveToImportIsChosenNeverTheOpenOne) {
    // The cast is unchecked: the name given to instance has to be that of the very class cast to.
    auto* f = static_cast<yearend::frmImp20*>(forms::instance(S("frmImp20")));
    f->Show();
    QPushButton* f5 = f->keyButton(5);
    EXPECT_FALSE(f5->isEnabled());
    // The open archive's tables in upper case, their fields as spelled.
    const auto art = f->ui->TreeView2->findItems(S("VLM_ART"), Qt::MatchExactly);
    ASSERT_EQ(art.size(), 1);
    EXPECT_EQ(art[0]->child(0)->text(0), S("CODICE"));

    // Cancelled; the open archive itself; a file that is no archive: nothing chosen.
    QFile altro(percorso(S("NOTE.MDB")));
    ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
    altro.write("non sono un archivio");
    altro.close();
    // An empty path is how the scripted file dialog answers Cancel.
    dlg->expectFile(QString());
    f->CMDSFOGLIA_Click();
    dlg->expectFile(finestre(arc().hostPath()));
    dlg->expectMsgBox(S("Attenzione: il file scelto è l'archivio aperto in questo momento"), dialogs::vbOK);
    f->CMDSFOGLIA_Click();
    dlg->expectFile(finestre(percorso(S("NOTE.MDB"))));
    // The expected text may be just a part of the message, as here.
    dlg->expectMsgBox(S("come archivio Velmo Ver. 2.0."), dialogs::vbOK);
    f->CMDSFOGLIA_Click();
    EXPECT_FALSE(f5->isEnabled());
    EXPECT_EQ(f->ui->TreeView1->topLevelItemCount(), 0);

    // The handle is dropped at once, so the file is closed before the window opens it. Its two
    // tables are the two top-level entries expected in TreeView1.
    creaOrigine({S("vlm_art"), S("vlm_cl")}).reset();
    dlg->expectFile(finestre(percorso(S("ARC20.MDB"))));
    f->CMDSFOGLIA_Click();
    EXPECT_TRUE(f5->isEnabled());
    EXPECT_EQ(f->ui->TreeView1->topLevelItemCount(), 2);
    // A cancelled choice keeps the archive chosen before.
    dlg->expectFile(QString());
    f->CMDSFOGLIA_Click();
    EXPECT_TRUE(f5->isEnabled());
    EXPECT_EQ(f->ui->TreeView1->topLevelItemCount(), 2);

    // Only a supervisor imports.
    sys_->execute(S("UPDATE sys_ute SET supervisor = 'N'"));
    dlg->expectMsgBox(S("Attenzione: Utente non abilitato."), dialogs::vbOK);
    f->CMDF5_Click();
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_art")).toInt(), 0);
}

TEST_F(FinestreImport, AWholeImportEndsTheProgram) {
    auto src = creaOrigine({S("vlm_art"), S("vlm_cl"), S("vlm_ditt"), S("vlm_dittpara")});
    inserisci(*src, S("vlm_art"), {{"CODICE", S("LIB1")}});
    inserisci(*src, S("vlm_cl"), {{"CODICE", S("ROSSI")}});
    inserisci(*src, S("vlm_ditt"), {{"DITTA", S("Libreria 2.0")}});
    src.reset();
    auto* f = static_cast<yearend::frmImp20*>(forms::instance(S("frmImp20")));
    f->Show();
    dlg->expectFile(finestre(percorso(S("ARC20.MDB"))));
    f->CMDSFOGLIA_Click();
    // With this ticked the import asks nothing, so the closing message is the only box queued and
    // the count of messages below must be 1.
    f->ui->chksovra->setChecked(true);
    dlg->expectMsgBox(S("Importazione conclusa. Eseguire dal menu utilità compatta e ripristina database."), dialogs::vbOK);
    // The end of the program reaches the test as an exception, which lets it go on and read what
    // the import wrote.
    EXPECT_THROW(f->CMDF5_Click(), ProgramEnded);
    // No question at all with "Sovrascrivi tutti gli archivi".
    EXPECT_EQ(dlg->messages().size(), 1);
    EXPECT_EQ(valore(S("SELECT CODICE FROM vlm_cl")).toString(), S("ROSSI"));
    EXPECT_EQ(valore(S("SELECT DITTA FROM vlm_ditt")).toString(), S("Libreria 2.0"));
}

TEST_F(FinestreImport, TheStockWindowAsksForOneQuantityAndConfirmation) {
    auto src = creaOrigine({S("vlm_01s")});
    // The two quantities differ on purpose: the final check expects 10, the GIAINI value, so
    // taking GIACENZA by mistake would give 7 and fail.
    inserisci(*src, S("vlm_01s"), {{"CODICE", S("LIB1")}, {"MAGA", S("DP")}, {"GIACENZA", 7}, {"GIAINI", 10}});
    src.reset();
    auto* f = static_cast<yearend::frmImpgia20*>(forms::instance(S("frmImpgia20")));
    ASSERT_NE(f, nullptr);
    f->Show();
    EXPECT_FALSE(f->keyButton(5)->isEnabled());
    dlg->expectFile(finestre(percorso(S("ARC20.MDB"))));
    f->CMDSFOGLIA_Click();
    ASSERT_TRUE(f->keyButton(5)->isEnabled());

    dlg->expectMsgBox(S("Attenzione: Selezionare il tipo di giacenza da riprendere."), dialogs::vbOK);
    f->CMDF5_Click();
    f->ui->giafin->setChecked(true);
    // Ticking one option does not clear the other, so both can be on at once and the window has to
    // refuse the pair itself.
    f->ui->GIAini->setChecked(true);
    dlg->expectMsgBox(S("Attenzione: Selezionare una sola opzione."), dialogs::vbOK);
    f->CMDF5_Click();
    f->ui->giafin->setChecked(false);
    dlg->expectMsgBox(S("Confermi la ripresa delle giacenze ? "), dialogs::vbNo);
    f->CMDF5_Click();
    // Answering No must leave no movement rows behind; the same press is then repeated with Yes.
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01c")).toInt(), 0);
    dlg->expectMsgBox(S("Confermi la ripresa delle giacenze ? "), dialogs::vbYes);
    dlg->expectMsgBox(S("Elaborazione conclusa."), dialogs::vbOK);
    f->CMDF5_Click();
    EXPECT_EQ(vb::Currency::fromVariant(valore(S("SELECT GIAINI FROM vlm_01s WHERE CODICE = 'LIB1'"))), vb::Currency::fromInt(10));
    // Calls count from 0 and include the file dialog: 0 is the file, 1 the missing option, 2 the
    // double option, 3 the question answered No, 4 the one answered Yes. Its second button, No,
    // has to be the default, so a stray Enter does not start the run.
    EXPECT_EQ(dlg->calls()[4].flags, dialogs::vbYesNo | dialogs::vbInformation | dialogs::vbDefaultButton2);
}

} // namespace
