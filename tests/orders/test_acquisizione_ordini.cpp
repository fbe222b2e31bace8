// The purchase window's orders acquisition: the open order lines handed to the receipt
// dialog, and what the purchase holds once it has closed.
#include "finestra_prova.h"
#include "carico_prova.h"

#include "orders/frmCarordini.h"
#include "orders/orders.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "support/temp_drives.h"
#include "support/verifica_prova.h"
#include "util/commands.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTest>

namespace velmo::testing {
namespace {

using purchases::frmAcquisti;

// Drives the real windows over the purchase archive: the entry dialog opens the purchase, and the
// purchase window opens the receipt dialog.
class AcquisizioneOrdini : public CaricoOrdini {
protected:
    TempDrives drives_;

    void SetUp() override {
        CaricoOrdini::SetUp();
        velmo::testing::contestoFinestraAcquisti();
        orders::registerOrders(util::commands());
        ctx().FORMATOquantita = QStringLiteral("0");
    }
    // The windows are closed while the archive they work on is still there.
    void TearDown() override {
        velmo::testing::chiudeFinestreAcquisti();
        CaricoOrdini::TearDown();
    }
    // A new invoice of FORN1 opened from the entry dialog.
    frmAcquisti* apreFattura() {
        // The dialog is filled as a user would do it, with Return confirming the supplier. The
        // purchase window is then looked for among the open forms; null means that none was
        // opened, so the caller must check before using it.
        util::commands().run(QStringLiteral("frmAcqMaster"));
        auto& d = *forms::instance<purchases::frmAcqMaster>(QStringLiteral("frmAcqMaster"));
        d.FORNitori->setEditText(QStringLiteral("FORN1"));
        QTest::keyClick(d.FORNitori, Qt::Key_Return);
        d.txtDfat->setText(QStringLiteral("12/03/2026"));
        d.txtNfat->setText(QStringLiteral("45"));
        d.CMDF11->click();
        for (Form* f : forms::openForms())
            if (auto* a = qobject_cast<frmAcquisti*>(f))
                return a;
        return nullptr;
    }
};

TEST_F(AcquisizioneOrdini, LeRigheCaricateEntranoNellAcquistoAperto) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    // With no order line in the archive, the button gives only this message.
    dlg->expectMsgBox(QStringLiteral("Nessun ordine in corso."), dialogs::vbOK);
    f->ACQord->click();

    // The second line has the same article but belongs to GEN, so it must be neither offered nor
    // changed.
    ordine(QStringLiteral("ART2"), 4, 0, {}, 6);
    ordine(QStringLiteral("ART2"), 7, 0, {}, 6, QStringLiteral("GEN"));
    // Taken once the order lines exist, so the final check measures the receipt alone.
    const auto base = posting::verifica::riferimento(db());
    const qint64 operazione = f->TXTNUMOPE->text().toLongLong();
    dlg->onModal<orders::frmCarordini>(QStringLiteral("frmCarordini"), [&](orders::frmCarordini& d) {
        EXPECT_EQ(d.A_opemag, operazione);
        EXPECT_EQ(d.ACQclifor, QStringLiteral("FORN1"));
        EXPECT_EQ(d.ACQark, QStringLiteral("VLM_01T"));
        EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("(FORN1)")));
        // One row out of the two lines: the one of GEN is left out.
        ASSERT_EQ(d.COrpo->rowCount(), 1);
        // Expected before the click, because the message opens while the click is being handled.
        dlg->expectMsgBox(QStringLiteral("Carico completato"), dialogs::vbOK);
        d.keyBar()->button(9)->click();
    });
    f->ACQord->click();
    db::Recordset r = db().openRecordset(QStringLiteral("SELECT CODICE, QUA, PREZZO, TIPOF FROM vlm_01c WHERE OPERAZIONE = ?"),
                                         {operazione});
    ASSERT_FALSE(r.EOF_());
    EXPECT_EQ(r[QStringLiteral("CODICE")].str(), QStringLiteral("ART2"));
    EXPECT_EQ(r[QStringLiteral("QUA")].cur(), vb::Currency::fromInt(4));
    EXPECT_EQ(r[QStringLiteral("PREZZO")].cur(), vb::Currency::fromInt(6));
    // The line of 4 pieces is used up but not deleted, otherwise this would read "nessuno".
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("0/0"));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2"), QStringLiteral("GEN")), QStringLiteral("7/0"));
    dlg->expectAllAnswered();
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

} // namespace
} // namespace velmo::testing
