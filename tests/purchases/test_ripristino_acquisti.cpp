// Goods received into a purchase carry its entry with each row, so a workstation that ends
// abruptly leaves the purchase whole. One left with rows and stock but not its entry (as an
// archive of a version that posted the entry only when the rows page was left) gets it at the
// next sign-in from the rows, the lock released, and the archive adds up again.
#include "test_stock_fixture.h"
#include "support/verifica_prova.h"

#include "counter/banco_ripristino.h"
#include "platform/context.h"
#include "purchases/contabilita_acquisto.h"
#include "purchases/righe_acquisto.h"
#include "purchases/ripristino_acquisti.h"
#include "support/risposte_fisse.h"

#include <QHostInfo>

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;

class RipristinoAcquistoTest : public ArchivioMagazzino {
protected:
    void SetUp() override {
        ArchivioMagazzino::SetUp();
        articolo(QStringLiteral("LIB1"), {}, 0.5, false, QStringLiteral("22"));
        op_ = operazione(50, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
        db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F9', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 50"));
        db().execute(QStringLiteral("DELETE FROM vlm_01i WHERE OPERMAGA = 50"));
    }

    DocumentoAcquisto documento() {
        DocumentoAcquisto d;
        d.tabelle = TabelleAcquisto{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
        d.operazione = 50;
        d.RECORDcontabile = true;
        d.DATAoper = QDate(2024, 3, 15);
        return d;
    }

    // 4 copies of LIB1 at 10,00 less 10%.
    RigaAcquisto riga() {
        RigaAcquisto r;
        r.TXTCODART = QStringLiteral("LIB1");
        r.TXTQUA = QStringLiteral("4");
        r.TXTQUACOLLI = QStringLiteral("1");
        r.txtpre = QStringLiteral("10");
        r.TXTSCO1 = QStringLiteral("10");
        r.Txtiva = QStringLiteral("22");
        r.txtdes = QStringLiteral("Libro uno");
        r.txtfor = QStringLiteral("GEN");
        r.txtCODcli = QStringLiteral("FORN1");
        r.TXTPESOART = QStringLiteral("0,5");
        return r;
    }

    QString entrata() { return righeContabili(QStringLiteral("WHERE OPERAZIONE = 300")).join(u'|'); }

    // The lock of the purchase as a process of this machine that no longer runs left it.
    void bloccoAbbandonato(const QString& tabella, qint64 operazione, const QString& tipo) {
        db().execute(QStringLiteral("INSERT OR REPLACE INTO vlm_blocchi (TABELLA, OPERAZIONE, TIPO, UTENTE, HOST, PID, AVVIO, "
                                    "DATAORA) VALUES (?, ?, ?, 'CASSA2', ?, ?, '', '2024-03-15 10:00:00')"),
                     {tabella, operazione, tipo, QHostInfo::localHostName(), processoFinito()});
    }

    std::unique_ptr<Operazione> op_;
};

TEST_F(RipristinoAcquistoTest, AReceiptRowPostsTheEntryWithIt) {
    const auto base = posting::verifica::riferimento(db()); // the fixture's stock has no rows
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), documento().tabelle, 50, true, c); // the window's opening: an entry at 0
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 0|300/2 O 0401 D 0|300/3 O 0302 D 0"));
    RigaAcquisto r = riga();
    TotaliAcquisto tot;
    int numero = 0;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), documento(), r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    // 4 × 9,00 = 36,00 + 22 % VAT 7,92, before the window leaves its rows page.
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
    // Taken back, the entry goes back to 0 with it.
    ASSERT_TRUE(STORNArigaAcquisto(db(), documento(), 1, true, tot).eseguito);
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 0|300/2 O 0401 D 0|300/3 O 0302 D 0"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(RipristinoAcquistoTest, AReceiptCutShortIsPostedFromItsRowsAndReleasedAtTheNextSignIn) {
    const auto base = posting::verifica::riferimento(db()); // the fixture's stock has no rows
    const TabelleAcquisto t = documento().tabelle;
    ContabilitaAcquisto c;
    APREcontabilitaAcquisto(db(), t, 50, true, c); // the window's opening: an entry at 0
    RigaAcquisto r = riga();
    TotaliAcquisto tot;
    int numero = 0;
    // The row written as an earlier version wrote it, the entry left for the rows page.
    DocumentoAcquisto senzaEntrata = documento();
    senzaEntrata.RECORDcontabile = false;
    ASSERT_TRUE(SCRIVErigaAcquisto(db(), senzaEntrata, r, QStringLiteral("F9"), QStringLiteral("AM"), numero, tot).scritta);
    db().execute(QStringLiteral("UPDATE vlm_01t SET STATUS = 1, STATUS_UTENTE = 'CASSA2' WHERE OPERAZIONE = 50"));
    bloccoAbbandonato(QStringLiteral("vlm_01t"), 50, QStringLiteral("AM"));
    // The program ended here: stock in, the entry still at 0.
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 0|300/2 O 0401 D 0|300/3 O 0302 D 0"));

    dlg->expectMsgBox(QStringLiteral("Carichi di magazzino riallineati in contabilità e sbloccati: 50."), dialogs::vbOK);
    counter::RIPRISTINAvenditeinterrotte({RIALLINEAacquisto});
    dlg->expectAllAnswered();
    // 4 × 9,00 = 36,00 + 22 % VAT 7,92.
    EXPECT_EQ(entrata(), QStringLiteral("300/1 F FORN1 A 43,92|300/2 O 0401 D 36|300/3 O 0302 D 7,92"));
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT STATUS FROM vlm_01t WHERE OPERAZIONE = 50")).toBool());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_blocchi")).toInt(), 0);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // Nothing is left for the next sign-in.
    counter::RIPRISTINAvenditeinterrotte({RIALLINEAacquisto});
    EXPECT_EQ(dlg->messages().size(), 1);
}

} // namespace
} // namespace velmo::purchases
