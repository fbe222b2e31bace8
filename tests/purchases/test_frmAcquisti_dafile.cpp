// The purchase window's acquisition button that reads another shop's delivery note from its
// exchange file into the open purchase.
#include "finestra_prova.h"
#include "archivio_prova.h"

#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "purchases/apertura_acquisti.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "sales/scambio_ddt.h"
#include "support/temp_drives.h"
#include "util/commands.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;

namespace {

// Runs a round trip through the exchange file: a sales note is exported from the database, its
// rows are deleted, and the purchase window's button reads the file back into a purchase that
// already holds one typed row. The fixture adds the data folder and the article LIB1 to what its
// base sets up, and both the typed row and the file's row use that article. Dialog answers are
// queued on `dlg` before the click, and the result is read from vlm_01c.
class AcquisizioneDaFile : public velmo::testing::FinestraAcquistiProva {
protected:
    void SetUp() override {
        FinestraAcquistiProva::SetUp();
        // The folder expected of the Open dialog is derived from this value: C:\VELMO gives
        // C:\VELMO\EXPdati.
        ctx().PERCORSOdati = QStringLiteral("C:\\VELMO");
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, CODICEFO, UM) VALUES "
                                    "('LIB1', 'Libro uno', '22', 15, 'FORN1', 'PZ')"));
    }
};

TEST_F(AcquisizioneDaFile, TheButtonAppendsTheFilesRowsAfterThoseOfTheOpenPurchase) {
    // The other shop's delivery note of two copies of LIB1, written to its file.
    db().execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, PREZZO, QUA, TQUA, MAGA) "
                                "VALUES (900, 'VF', 1, 'LIB1', 'Libro uno', 15, 2, 'VE', 'DP')"));
    db::Recordset righe = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01cb WHERE OPERAZIONE = 900"));
    QString tipo = QStringLiteral("DDT");
    ASSERT_TRUE(
        sales::scambio::ESPORTAsufile(tipo, righe, QStringLiteral("900"), QStringLiteral("3"), QStringLiteral("C1")).scritto);
    // With the source rows gone, the two copies found later can only have come from the file.
    db().execute(QStringLiteral("DELETE FROM vlm_01cb"));

    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    f->txtqua->setText(QStringLiteral("1"));
    f->txtpre->setText(QStringLiteral("10"));
    f->ESEGUEtasto(9);
    const qint64 operazione = f->TXTTESTricerca->text().toLongLong();

    // Same three keys as the export, so the dialog answers with the very file written above.
    dlg->expectFile(sales::scambio::percorsoFile(QStringLiteral("900"), QStringLiteral("3"), QStringLiteral("C1")));
    dlg->expectMsgBox(QStringLiteral("Importazione terminata."), dialogs::vbOK);
    f->ACQfil->click();
    // The Open dialog starts where the exchange files are.
    bool aperto = false;
    for (const velmo::testing::DialogCall& c : dlg->calls())
        if (c.kind == velmo::testing::DialogKind::FileOpen) {
            aperto = true;
            EXPECT_EQ(c.file.initialDir, ctx().PERCORSOdati + QStringLiteral("\\EXPdati"));
        }
    // Without this, the folder check in the loop would pass unnoticed if no Open dialog had been
    // recorded.
    EXPECT_TRUE(aperto);
    const QString tipoOp = f->TI_PO;
    QStringList r;
    db::Recordset rs = db().openRecordset(
        QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = ? ORDER BY NUMRIG"), {operazione, tipoOp});
    // One string per row, supplier code and type joined without a space: FORN1 and F give
    // "FORN1F".
    for (; !rs.eof(); rs.MoveNext())
        r << rs[QStringLiteral("NUMRIG")].str() + u' ' + rs[QStringLiteral("CODICE")].str() + u' ' +
                 rs[QStringLiteral("TQUA")].str() + u' ' + rs[QStringLiteral("QUA")].str() + u' ' +
                 rs[QStringLiteral("CLIFOR")].str() + rs[QStringLiteral("TCLIFOR")].str() + u' ' +
                 rs[QStringLiteral("UTENTE")].str() + u' ' + rs[QStringLiteral("DESCRIZ")].str();
    // Fatal on a wrong count, since the lines below index r[0] to r[2].
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("1 LIB1 AM 1 FORN1F")));
    // The reference row has no article code, hence the two spaces, and quantity 0.
    EXPECT_EQ(r[1], QStringLiteral("2  AM 0 FORN1F ANNA Rif. 45"));
    // Exported as 'VE' with no supplier, the row is stored as 'AM' under the open purchase's
    // FORN1.
    EXPECT_EQ(r[2], QStringLiteral("3 LIB1 AM 2 FORN1F ANNA Libro uno"));
}

} // namespace
