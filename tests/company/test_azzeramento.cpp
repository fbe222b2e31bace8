// The archive reset.
#include "company/frmAzzeraark.h"
#include "company/gestione.h"
#include "util/commands.h"
#include "util/edition.h"
#include "gestione_fixture.h"
#include "ui_frmAzzeraark.h"

#include <QCheckBox>

using namespace velmo;
using namespace velmo::company;
using gestione_test::GestioneTest;

namespace {

class Azzeramento : public GestioneTest {
protected:
    void SetUp() override {
        GestioneTest::SetUp();
        // The registry is shared by the whole process, so it is emptied before the commands of
        // this module go in and again in TearDown.
        util::commands().clear();
        registraGestione(util::commands());
        auto q = [&](const char* sql) { ark->execute(QString::fromUtf8(sql)); };
        q("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('C1', 'Rossi')");
        q("INSERT INTO vlm_art (CODICE, DESCRIZ, GIACENZA) VALUES ('A1', 'Libro', 5)");
        // Four different numbers in one row let a test tell which columns a reset sets to zero:
        // stock 5, opening 2, used 3, sold 7.
        q("INSERT INTO vlm_01s (CODICE, MAGA, GIACENZA, GIAINI, GIACENZAU, VENDUTO) VALUES ('A1', 'DP', 5, 2, 3, 7)");
        q("INSERT INTO vlm_01c (OPERAZIONE, TIPO, CODICE) VALUES (1, 'GI', 'A1'), (2, 'VF', 'A1')");
        // Quotes: one dated before the cut-off whose row carries a later date, one on it, one after.
        q("INSERT INTO vlm_pr (OPERAZIONE, TIPO, DATA) VALUES (10, 'PR', '2026-01-05'), (11, 'PR', '2026-03-14'), "
          "(12, 'PR', '2026-03-20'), (0, 'PR', '2026-02-01')");
        // The row dates run against their heads: quote 10 of 5 January has a row of 1 April, quote
        // 12 of 20 March a row of 1 January. A deletion that went by DATAOP would remove the wrong
        // one. Quote 11 has no row here, only one in vlm_pri.
        q("INSERT INTO vlm_prc (OPERAZIONE, TIPO, DATAOP) VALUES (10, 'PR', '2026-04-01'), (12, 'PR', '2026-01-01')");
        q("INSERT INTO vlm_pri (OPERMAGA, OPERAZIONE, TIPO) VALUES (10, 10, 'PR'), (11, 11, 'PR'), (12, 12, 'PR')");
    }
    void TearDown() override {
        util::commands().clear();
        // The edition is global too; ReducedEditionAndRights changes it, and later tests count on
        // Velmomax.
        util::setCurrentEdition(util::Edition::Velmomax);
        GestioneTest::TearDown();
    }
    frmAzzeraark& apri() {
        EXPECT_TRUE(util::commands().run(QStringLiteral("frmAzzeraark")));
        return *forms::instance<frmAzzeraark>(QStringLiteral("frmAzzeraark"));
    }
    // Takes what follows FROM, so a table name may carry its WHERE.
    int righe(const QString& sql) { return ark->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sql).toInt(); }
    void conferma() {
        dlg->expectMsgBox(QStringLiteral("Si vuole veramente procedere"), dialogs::vbYes);
        dlg->expectMsgBox(QStringLiteral("NON SARA' POSSIBILE RECUPERARE I DATI"), dialogs::vbYes);
    }
};

TEST_F(Azzeramento, TickedArchivesAreEmptiedAndTheGenericRecordsComeBack) {
    frmAzzeraark& f = apri();
    f.ui->chkclienti->setChecked(true);
    f.ui->chkgiacenze->setChecked(true);
    conferma();
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa."), dialogs::vbOK);
    f.ESEGUEtastoF5();
    // C1 is gone and the single row left is the generic customer CL-GE, so the count alone would
    // not prove the deletion.
    EXPECT_EQ(righe(QStringLiteral("vlm_cl")), 1);
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT CODICE FROM vlm_cl")).toString(), QStringLiteral("CL-GE"));
    // chkgiacenze clears the stock and the opening stock only: the used stock 3 and the sold
    // quantity 7 stay in the row.
    EXPECT_EQ(righe(QStringLiteral("vlm_01s WHERE GIACENZA = 0 AND GIAINI = 0 AND GIACENZAU = 3 AND VENDUTO = 7")), 1);
    EXPECT_EQ(righe(QStringLiteral("vlm_art WHERE CODICE = 'A1' AND GIACENZA = 0")), 1);
    EXPECT_EQ(righe(QStringLiteral("vlm_01c")), 1); // only the opening stock went
    // FM and GEN were not in the seeded data, and neither the articles nor the suppliers were
    // ticked; the run adds them all the same.
    EXPECT_EQ(righe(QStringLiteral("vlm_art WHERE CODICE = 'FM'")), 1);
    EXPECT_EQ(righe(QStringLiteral("vlm_fo WHERE CODICE = 'GEN'")), 1);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Azzeramento, QuotesUpToTheCutOffGoWithTheirRows) {
    frmAzzeraark& f = apri();
    dlg->expectInput(QStringLiteral("14-03-2026"));
    f.ui->chkpredata->click();
    EXPECT_EQ(f.ui->chkpredata->text(), QStringLiteral("Preventivi fino al 14/03/2026"));
    EXPECT_TRUE(f.ui->chkpredata->isChecked());
    conferma();
    dlg->expectMsgBox(QStringLiteral("Elaborazione conclusa."), dialogs::vbOK);
    f.ESEGUEtastoF5();
    // The cut-off day itself is included: quotes 0, 10 and 11 (1 February, 5 January, 14 March) go
    // and 12 of 20 March stays.
    EXPECT_EQ(righe(QStringLiteral("vlm_pr")), 1);
    EXPECT_EQ(ark->scalar(QStringLiteral("SELECT OPERAZIONE FROM vlm_pr")).toInt(), 12);
    EXPECT_EQ(righe(QStringLiteral("vlm_prc")), 1); // the row of quote 12, dated before the cut-off, stays
    EXPECT_EQ(righe(QStringLiteral("vlm_pri")), 1);

    // A date that is no date unticks the box.
    f.ui->chkpredata->setChecked(false);
    dlg->expectInput(QStringLiteral("31-02-2026"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Data non valida"), dialogs::vbOK);
    f.ui->chkpredata->click();
    EXPECT_FALSE(f.ui->chkpredata->isChecked());
    EXPECT_EQ(f.dataPreventivi, ctx().DATAlavoro);
}

TEST_F(Azzeramento, NoToEitherQuestionClosesWithoutChanges) {
    // Pass 0 refuses the first question, so the second is not queued; pass 1 accepts the first and
    // refuses the second.
    for (int no = 0; no < 2; ++no) {
        frmAzzeraark& f = apri();
        f.ui->chkclienti->setChecked(true);
        dlg->expectMsgBox(QStringLiteral("Si vuole veramente procedere"), no == 0 ? dialogs::vbNo : dialogs::vbYes);
        if (no == 1)
            dlg->expectMsgBox(QStringLiteral("NON SARA' POSSIBILE"), dialogs::vbNo);
        f.ESEGUEtastoF5();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(righe(QStringLiteral("vlm_cl")), 1);
        // Checks the code as well, since a reset would also leave one customer, CL-GE.
        EXPECT_EQ(righe(QStringLiteral("vlm_cl WHERE CODICE = 'C1'")), 1);
    }
}

TEST_F(Azzeramento, AFailedStepUndoesEverythingAndIsNotReportedAsDone) {
    frmAzzeraark& f = apri();
    f.ui->chkclienti->setChecked(true);
    f.ui->chkgiausato->setChecked(true);
    // With the table missing, a statement of the run fails. Both ticked archives must then keep
    // their data, which holds only if the steps share one transaction.
    ark->execute(QStringLiteral("DROP TABLE vlm_01e"));
    conferma();
    dlg->expectMsgBox(QStringLiteral("Attenzione"), dialogs::vbOK);
    f.ESEGUEtastoF5();
    EXPECT_FALSE(dlg->messages().contains(QStringLiteral("Elaborazione conclusa.")));
    EXPECT_EQ(righe(QStringLiteral("vlm_cl WHERE CODICE = 'C1'")), 1);
    EXPECT_EQ(righe(QStringLiteral("vlm_01s WHERE GIACENZAU = 3")), 1);
}

TEST_F(Azzeramento, ReducedEditionAndRights) {
    util::setCurrentEdition(util::Edition::Velmobase);
    frmAzzeraark& f = apri();
    // isHidden tells that the box itself was hidden; isVisible would also be false for a box whose
    // window is not on screen.
    EXPECT_TRUE(f.ui->chkpredata->isHidden());
    EXPECT_TRUE(f.ui->chkgiausato->isHidden());
    f.Unload();
    // The first window must be gone, or the last check would find it instead of proving that the
    // refused command made none.
    forms::destroyInstances();
    ctx().UTENTEcorrente = QStringLiteral("BANCO");
    dlg->expectMsgBox(QStringLiteral("Attenzione: Utente non abilitato."), dialogs::vbOK);
    util::commands().run(QStringLiteral("frmAzzeraark"));
    EXPECT_EQ(forms::existing(QStringLiteral("frmAzzeraark")), nullptr);
}

} // namespace
