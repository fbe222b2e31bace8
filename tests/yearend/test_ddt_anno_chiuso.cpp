// A customer's December delivery note through the year change: numbered and to be invoiced in
// the closing year, carried into the new one and invoiced there in January; the closed year
// then offers it to no invoicing of its own, and both archives add up.
#include "cambio_anno_prova.h"

#include "platform/printer_run.h"
#include "posting/verifica_archivio.h"
#include "sales/acquisizioni.h"
#include "sales/documento_vendita.h"
#include "sales/fatturazione_differita.h"
#include "sales/frmFattDiff.h"
#include "sales/numeri_vendita.h"
#include "sales/righe_vendita.h"
#include "support/contesto_prova.h"
#include "util/anno_chiuso.h"
#include "yearend/cambio_anno_archivi.h"
#include "yearend/riporto_documenti.h"

#include <QTest>

namespace velmo::yearend::test {
namespace {

// Drives the sales, posting and year-change code against two real archives, with the global
// context saying which year is current. SetUp fills the 2024 archive with the master data that a
// sale needs, and nota writes one delivery note through the sales functions. The test then
// generates the 2025 archive, carries the note over, invoices it there and goes back to 2024. Work
// date and clock move together through giorno, while year and open archive move together through
// inAnno. The order matters: each step reads what the one before it left in the archives or in the
// context.
class DdtAnnoChiuso : public CambioAnnoTest {
protected:
    void SetUp() override {
        CambioAnnoTest::SetUp();
        testing::impostaContestoContabile();
        Context& c = ctx();
        c.UTENTEcorrente = s("dizovu");
        c.DEPOSITOprincipale = s("DP");
        giorno(QDate(2024, 12, 20));
        db::Database& a = *aperto;
        // An UPDATE, not an INSERT: it relies on the company row that the base set-up has already
        // put in the archive.
        a.execute(s("UPDATE vlm_ditt SET operazione = 40, operCO = 100, ft1 = 30, numbolla1 = 0, sezio = 1, "
                    "sezioboll = 1, IVASPTRASP = '22', IVAESENTE = 'ES', PAGASTANDARD = 'CO'"));
        a.execute(s("INSERT INTO vlm_alt (TIP, COD, DES, N1) VALUES ('CI', '4', 'Iva 4', 4), ('CI', '22', 'Iva 22', 22)"));
        a.execute(s("INSERT INTO vlm_alt (TIP, COD, DES, C4) VALUES ('PA', 'CO', 'Contanti', 'C')"));
        a.execute(s("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('ROSSI', 'Rossi Anna'), ('CL-GE', 'Generico')"));
        for (const char* conto : {"0101", "0102", "0103", "0201", "0301", "0302", "0401", "0402", "0403", "0404", "0501",
                                  "0502", "0503", "0504", "0505"})
            a.execute(s("INSERT INTO vlm_con (CODICE, DESCRIZION) VALUES (?, ?)"), {s(conto), s(conto)});
        a.execute(s("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, GIACENZA) VALUES ('LIB1', 'Grammatica', '4', 10, 8)"));
    }
    static void giorno(const QDate& d) {
        ctx().DATAlavoro = d;
        // The clock function outlives this call, so the date is captured by value; a reference to
        // d would dangle.
        setClock([d] { return QDateTime(d, QTime(10, 0)); });
    }
    // The note as the delivery-note window writes and numbers it: two copies at 10,00.
    qint64 nota(db::Database& db) {
        sales::Documento d = sales::Documento::perProgramma(s("VENDITE_B"), s("VF"), s("vlm_01tb"), s("vlm_01cb"), {});
        const sales::EsitoNuovo e = sales::NUOVOdocumento(db, d, sales::NuovoDocumento{s("ROSSI"), ctx().DATAlavoro});
        EXPECT_TRUE(e.creato);
        // The new document's operation is copied into d by hand before the row and the number are
        // written; the UPDATE below and the returned value rely on it too.
        d.operazione = e.operazione;
        sales::RigaVendita v;
        v.TXTCODART = s("LIB1");
        v.quantita = vb::Currency::fromInt(2);
        v.prezzo = vb::Currency::fromInt(10);
        v.Txtiva = s("4");
        v.txtCODcli = s("ROSSI");
        sales::StatoRighe st;
        int numeroRiga = 0;
        sales::TotaliVendita totali;
        sales::SCRIVEriga(db, d, st, v, s("F9"), s("VE"), {}, numeroRiga, totali);
        // The date is fixed text and has to agree with the 20 December that SetUp gives as work
        // date, because the document itself was created with DATAlavoro.
        sales::NumeroDocumento n{s("1"), s("1"), s("20/12/24")};
        n.cliente = s("ROSSI");
        EXPECT_TRUE(sales::ASSEGNAnumeroddt(db, d, n));
        db.execute(s("UPDATE vlm_01tb SET TESTFATT = 'S', CODPAGA = 'CO' WHERE OPERAZIONE = ?"), {d.operazione});
        return d.operazione;
    }
    // Gives the operations on offer rather than a count, so a comparison also shows which note is
    // offered and that no other one is.
    static std::vector<qint64> daFatturare(db::Database& db) {
        std::vector<qint64> v;
        for (const sales::NotaDifferita& n : sales::SELEZIONAddt(db, {}))
            v.push_back(n.operazione);
        return v;
    }
    // The pointer is shared: the context keeps its own hold on the archive while the test goes on
    // using its copy. Work date and clock are not touched here.
    void inAnno(int anno, db::DatabasePtr archivio) {
        ctx().ANNOcorrente = QString::number(anno);
        ctx().DBazienda = std::move(archivio);
    }
};

TEST_F(DdtAnnoChiuso, TheClosedYearOffersNoInvoicingOfANoteTheNewYearTook) {
    // Taken before the note is written, so the closing check of this archive has its starting
    // point; the 2025 one is likewise taken before the carry-over.
    const posting::verifica::Riferimento base2024 = posting::verifica::riferimento(*aperto);
    const qint64 dicembre = nota(*aperto);
    // Shows that the note is on offer before the year change. Without this, the empty list at the
    // end would also pass for a note that was never offered.
    ASSERT_EQ(daFatturare(*aperto), std::vector<qint64>{dicembre});

    ASSERT_EQ(generaArchivi(Avanzamento()), EsitoGenerazione::Fatto);
    db::DatabasePtr nuovo = apri(s("AZ1"), 2025);
    inAnno(2025, nuovo);
    giorno(QDate(2025, 1, 10));
    const posting::verifica::Riferimento base2025 = posting::verifica::riferimento(*nuovo);
    ASSERT_EQ(RIPRENDEbuoniddt(*nuovo, *aperto, {}).operazioni, 1);
    // January: the carried note invoiced in the new year, as its deferred invoicing does it.
    const std::vector<sales::NotaDifferita> gennaio = sales::SELEZIONAddt(*nuovo, {});
    ASSERT_EQ(gennaio.size(), 1u);
    sales::ParametriFattura p;
    p.sezione = 1;
    p.numero = 1;
    p.data = QDate(2025, 1, 10);
    ASSERT_EQ(sales::EMETTEfatture(*nuovo, gennaio, p).fatture, 1);
    EXPECT_TRUE(daFatturare(*nuovo).empty());

    // Back in the closed year: neither its deferred invoicing nor an invoice's acquisitions
    // offer the note, which the window says as for a year with nothing to invoice.
    inAnno(2024, aperto);
    // Only year and archive have gone back to 2024; the clock still says 10 January 2025. The
    // checks below mean something only if this year counts as closed, hence the ASSERT.
    ASSERT_TRUE(util::annoChiuso());
    EXPECT_TRUE(daFatturare(*aperto).empty());
    EXPECT_TRUE(sales::candidatiDdt(*aperto, s("ROSSI"), s("VF"), 0).EOF_());
    EXPECT_TRUE(sales::candidatiTestateDdt(*aperto, s("ROSSI"), s("VF"), 0).EOF_());
    // Any print request from here on fails the test. The handler is global, so it is cleared again
    // after the window is unloaded.
    print::setPrintEntry([](const print::PrintRequest&) { ADD_FAILURE() << "una fattura stampata nell'anno chiuso"; });
    sales::frmFattDiff& w = sales::fattDiff();
    w.Show();
    // The expected box is set before the key is sent, because the window shows it while keyClick
    // is still running.
    dlg->expectMsgBox(s("Nessun DDT da fatturare."), dialogs::vbOK);
    QTest::keyClick(w.txtdat1, Qt::Key_F5);
    dlg->expectAllAnswered();
    w.Unload();
    print::setPrintEntry({});

    // FAT may be NULL, and in SQLite a NULL joined with || makes the whole text NULL, hence the
    // IFNULL. '|0|S' reads as no FAT, OPEFATDIF 0 and TESTFATT still 'S': the January invoice left
    // no mark on the December row.
    EXPECT_EQ(testo(*aperto, s("SELECT IFNULL(FAT, '') || '|' || OPEFATDIF || '|' || TESTFATT FROM vlm_01tb WHERE OPERAZIONE = ?"),
                    {dicembre}),
              s("|0|S"));
    EXPECT_EQ(aperto->scalar(s("SELECT COUNT(*) FROM vlm_01t WHERE TIPO = 'VF'")).toInt(), 0);
    EXPECT_TRUE(testing::archivioCoerente(*aperto, &base2024));
    EXPECT_TRUE(testing::archivioCoerente(*nuovo, &base2025));
}

} // namespace
} // namespace velmo::yearend::test
