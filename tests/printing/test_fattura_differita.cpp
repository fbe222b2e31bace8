// A deferred invoice from its delivery note to the page: the run posts it and hands it to the
// invoice print with the summary the print reads.
#include "platform/context.h"
#include "platform/printer.h"
#include "platform/printer_run.h"
#include "printing/printing.h"
#include "sales/fatturazione_differita.h"
#include "support/archivio_documenti.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

// Takes one delivery note through invoicing to printed text. The fixture fills the shared context
// and routes print output into a list; the test stores a note, its goods row and a payment, then
// runs EMETTEfatture. Its callback reads the new invoice back from the database and prints it, so
// the final checks cover posting, summary and layout together.
QString S(const char* s) { return QString::fromUtf8(s); }

class FatturaDifferitaStampata : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        ctx().DATAlavoro = QDate(2024, 3, 31);
        ctx().DEPOSITOprincipale = S("DP");
        ctx().FORMATOquantita = S("0");
        ctx().FORMATOprezzo = S("0.00");
        ctx().TIPOcodicestampa = S("A");
        ctx().STAMPANTEcorrente = S("Ufficio");
        db().execute(S("INSERT INTO vlm_dittpara DEFAULT VALUES"));
        // Keeps a copy of each job, since the reference is not ours after the call, and returns
        // true to report it as printed.
        print::setOutputSink([this](const print::Job& job, QString*) {
            lavori.push_back(job);
            return true;
        });
        printing::registerPrinting();
    }
    void TearDown() override {
        // The sink captures this fixture and the hooks outlive it, so they are emptied before the
        // fixture goes away.
        print::setOutputSink({});
        print::setPrintEntry({});
        print::setPrinterChooser({});
        ArchivioDocumenti::TearDown();
    }
    std::vector<print::Job> lavori;
};

TEST_F(FatturaDifferitaStampata, TheInvoicePrintsItsNotesReferenceAndWhatTheyCollected) {
    db().execute(S("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, BOLLA, DATABOLLA, TESTFATT, CODPAGA) "
                   "VALUES (300, 'VF', 'ROSSI', 'C', '2024-03-05', '15', '2024-03-05', 'S', 'CO')"));
    db().execute(S("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, MAGA, DATAOP, "
                   "DASTAMP) VALUES (300, 'VF', 1, 'LIB1', 'Grammatica', 'VE', 2, 10, 'DP', '2024-03-05', 'S')"));
    // Both sides of a payment of 5, tied to note 300 through OPERMOMA: debit on account 0101,
    // credit to the customer. It is the source of the "Importo incassato 5,00" expected below.
    db().execute(S("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                   "TIPORIGA, DAVISUALIZZARE) VALUES (130, 1, 300, 'VF', 'O', '0101', 'D', 5, 'P', 'S'), "
                   "(130, 2, 300, 'VF', 'C', 'ROSSI', 'A', 5, 'R', 'S')"));
    sales::ParametriFattura p;
    p.numero = 11;
    p.data = QDate(2024, 3, 31);
    const sales::EsitoDifferita r = sales::EMETTEfatture(
        db(), sales::SELEZIONAddt(db(), {}), p, {}, [](const sales::FatturaEmessa& e) {
            // The note was stored in vlm_01tb and vlm_01cb, while the invoice is read from
            // vlm_01t, vlm_01c and vlm_01i under its own operation number, not 300.
            db::Database& d = *ctx().DBazienda;
            db::Recordset t = d.openRecordset(S("SELECT * FROM vlm_01t WHERE OPERAZIONE = ?"), {e.operazione});
            db::Recordset c = d.openRecordset(S("SELECT * FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"), {e.operazione});
            db::Recordset i = d.openRecordset(S("SELECT * FROM vlm_01i WHERE OPERMAGA = ?"), {e.operazione});
            // The three recordsets are locals passed by pointer, so printing must be done with
            // them before the callback returns.
            print::STAmpe(S("S"), S("FATTURA"), S("SN"), 1, S("VENFAT"), &t, &c, &i, ctx().STAMPANTEcorrente, S("V"),
                             S("0"), S("0"), false, true, sales::riepilogoFattura(e.incassato), nullptr);
        });
    ASSERT_EQ(r.fatture, 1);
    ASSERT_EQ(lavori.size(), 1u);
    // Texts are trimmed, so padding used for alignment does not matter, but each expected line
    // must match a whole text.
    QStringList testi;
    for (const print::Item& it : lavori[0].pages.at(0).items)
        if (it.kind == print::ItemKind::Text) testi << it.text.trimmed();
    // The stored date 2024-03-05 prints as 05/03/2024, and the amount with a decimal comma.
    for (const char* atteso : {"Riferimento DDT 15 del 05/03/2024", "Grammatica", "Importo incassato 5,00"})
        EXPECT_TRUE(testi.contains(S(atteso))) << atteso << "\n" << testi.join(u'\n').toStdString();
    // The run has to finish without a single message box.
    EXPECT_TRUE(dlg->messages().isEmpty()) << dlg->messages().join(u'\n').toStdString();
}

} // namespace
} // namespace velmo::testing
