// The deferred invoicing window: its opening, section and customer boxes, the checks of F5 and
// the run with its progress, print requests and end messages.
#include "platform/context.h"
#include "platform/printer_run.h"
#include "posting/verifica_archivio.h"
#include "sales/documento_vendita.h"
#include "sales/frmFattDiff.h"
#include "sales/righe_vendita.h"
#include "support/archivio_documenti.h"
#include "support/verifica_prova.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Runs the deferred invoicing window on real delivery notes while a substitute print entry
// collects the requests. That entry is called in the middle of a run, which makes it the place to
// observe the locked keys and the progress bar. `nota` builds the notes, F5 or ESEGUEtasto starts
// the run, and the results are read from the window, the collected requests and the tables.
class FattDiff : public ArchivioDocumenti {
protected:
    void SetUp() override {
        ArchivioDocumenti::SetUp();
        // Set before the window is shown, since the tests expect these on it: the date as invoice
        // date, FD as the invoice module, Ufficio as the starting printer.
        ctx().DATAlavoro = QDate(2024, 3, 31);
        ctx().PRGSTAfattura = S("FD");
        ctx().STAMPANTEcorrente = S("Ufficio");
        print::setPrintEntry([this](const print::PrintRequest& r) {
            stampe.push_back(r);
            // While an invoice prints, the run cannot be started again nor the window closed.
            sales::frmFattDiff& w = sales::fattDiff();
            // True if either F5 or Esc is lit, so a correct run records false for each invoice.
            tastiDurante << (w.keyBar()->button(5)->isEnabled() || w.keyBar()->button(0)->isEnabled());
            // The maximum of 2 belongs to the one test that prints, which issues two invoices; the
            // bar must stay below it until the last one has printed.
            barraDurante << (w.avanzamento->maximum() == 2 && w.avanzamento->value() < 2);
        });
        w = &sales::fattDiff();
        w->Show();
    }
    void TearDown() override {
        w->Unload();
        // The entry captures this fixture, so it must not stay set once the test is over.
        print::setPrintEntry({});
        ArchivioDocumenti::TearDown();
    }

    // Writes a one-row note, quantity 1 at price 10, through the same sales calls as the program.
    // The operation number from NUOVOdocumento has to be in `d` before SCRIVEriga runs.
    qint64 nota(const QString& cliente, int numero) {
        sales::Documento d = sales::Documento::perProgramma(S("VENDITE_B"), S("VF"), S("vlm_01tb"), S("vlm_01cb"), {});
        const sales::EsitoNuovo e = sales::NUOVOdocumento(db(), d, sales::NuovoDocumento{cliente, QDate(2024, 3, 5)});
        d.operazione = e.operazione;
        int numeroRiga = 0;
        sales::TotaliVendita totali;
        sales::RigaVendita v;
        v.TXTCODART = S("LIB1");
        v.quantita = vb::Currency::fromInt(1);
        v.prezzo = vb::Currency::fromInt(10);
        v.sconto1 = v.sconto2 = v.sconto3 = v.sconto4 = vb::Currency();
        v.Txtiva = S("4");
        v.txtCODcli = cliente;
        sales::StatoRighe s;
        sales::SCRIVEriga(db(), d, s, v, S("F9"), S("VE"), {}, numeroRiga, totali);
        // Gives the note its number and date and sets TESTFATT to S, the state in which a note
        // waits to be invoiced.
        db().execute(S("UPDATE vlm_01tb SET BOLLA = ?, DATABOLLA = '2024-03-05', TESTFATT = 'S', CODPAGA = 'CO' "
                       "WHERE OPERAZIONE = ?"),
                     {QString::number(numero), d.operazione});
        return d.operazione;
    }
    void f5(QWidget* campo) { QTest::keyClick(campo, Qt::Key_F5); }

    sales::frmFattDiff* w = nullptr;
    std::vector<print::PrintRequest> stampe;
    QList<bool> tastiDurante, barraDurante;
};

TEST_F(FattDiff, OpensWithTheNextNumberAndTheSectionBoxProposesItsOwn) {
    EXPECT_EQ(w->windowTitle(), S("Fatturazione differita"));
    EXPECT_EQ(w->CLIente->currentText(), S("TUTTI I CLIENTI"));
    EXPECT_EQ(w->CLIente->itemText(0), S("Tutti i clienti"));
    EXPECT_TRUE(w->CLIente->findText(S("ROSSI"), Qt::MatchStartsWith) > 0);
    // The proposal is the stored counter plus one. Section 2 shows it below: with ft2 at 41 the
    // box proposes 42.
    EXPECT_EQ(w->txtnumfat->text(), S("11"));
    EXPECT_EQ(w->txtsez->text(), S("1"));
    EXPECT_EQ(w->TIPOfatturazione->currentText(), S("Fattura i DDT  --(FD)"));
    EXPECT_EQ(w->moduloFattura, S("FD"));
    // Esc, F3 and F5 lit; the keys without a command grey, their captions kept.
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(w->keyBar()->button(k)->isEnabled(), k == 0 || k == 3 || k == 5) << k;
    EXPECT_EQ(w->keyBar()->button(9)->text(), S("F&9"));
    // Changed while the window is open, so the 42 expected below requires the counter to be read
    // when the section changes.
    db().execute(S("UPDATE vlm_ditt SET ft2 = 41"));
    struct Caso {
        const char* scritto;
        const char* sezione;
        const char* numero;
    } casi[] = {{"2", "2", "42"}, {"5", "1", "11"}, {"", "1", "11"}};
    // A section that does not exist, or none, falls back to 1 and not to the previous one: "5" is
    // written while the box holds 2, and gives 1 with number 11. Setting the text is enough, no
    // key is needed.
    for (const Caso& c : casi) {
        w->txtsez->setText(QLatin1String(c.scritto));
        EXPECT_EQ(w->txtsez->text(), QLatin1String(c.sezione)) << c.scritto;
        EXPECT_EQ(w->txtnumfat->text(), QLatin1String(c.numero)) << c.scritto;
    }
    // A click moves to the next section, and past the last back to the first.
    QTest::mouseClick(w->txtsez, Qt::LeftButton);
    EXPECT_EQ(w->txtsez->text(), S("2"));
    QTest::mouseClick(w->txtsez, Qt::LeftButton);
    EXPECT_EQ(w->txtsez->text(), S("1"));

    // The dates: an incomplete one turns F5 off, two whole ones back on.
    w->txtdat2->setText(S("14/05/20"));
    EXPECT_FALSE(w->keyBar()->button(5)->isEnabled());
    w->txtdat1->setText(S("01/05/2013"));
    w->txtdat2->setText(S("14/05/2013"));
    EXPECT_TRUE(w->keyBar()->button(5)->isEnabled());

    // Enter on a customer's code shows its entry; on "all customers" the box empties.
    w->CLIente->setFocus();
    w->CLIente->setEditText(S("rossi"));
    QTest::keyClick(w->CLIente, Qt::Key_Return);
    EXPECT_EQ(w->codiceCliente, S("ROSSI"));
    EXPECT_TRUE(w->CLIente->currentText().endsWith(S(" --(ROSSI)")));
    w->CLIente->setEditText(S("Tutti i clienti"));
    QTest::keyClick(w->CLIente, Qt::Key_Return);
    EXPECT_EQ(w->CLIente->currentText(), QString());
    EXPECT_EQ(w->codiceCliente, QString());
}

TEST_F(FattDiff, F5InvoicesEveryCustomerWithProgressAndPrintsEachInvoice) {
    // The reference is taken before the notes are written, for the coherence check after the run.
    const auto base = posting::verifica::riferimento(db());
    // Three notes for two customers: ROSSI's 6 and 8 go into one invoice, which is why the boxes
    // speak of 3 DDT and then of 2 invoices.
    nota(S("ROSSI"), 6);
    nota(S("BIANCHI"), 7);
    nota(S("ROSSI"), 8);
    dlg->expectMsgBox(S("Si vuole procedere con la fatturazione di numero 3 DDT ?"), dialogs::vbYes);
    dlg->expectMsgBox(S("Elaborazione conclusa (2 fatture emesse)."), dialogs::vbOK);
    f5(w->txtdat1);
    dlg->expectAllAnswered();
    ASSERT_EQ(stampe.size(), 2u);
    for (const auto& r : stampe) {
        EXPECT_EQ(r.code, S("FATTURA"));
        EXPECT_EQ(r.module, S("FD"));
        EXPECT_EQ(r.mode, S("V"));
        EXPECT_EQ(r.caller, S("VENFAT"));
        EXPECT_TRUE(r.newOpe);
        EXPECT_EQ(r.riepilogo, S("-?O000000000,00"));
    }
    EXPECT_EQ(tastiDurante, QList<bool>({false, false}));
    EXPECT_EQ(barraDurante, QList<bool>({true, true}));
    EXPECT_TRUE(w->keyBar()->button(5)->isEnabled());
    EXPECT_EQ(w->avanzamento->value(), 2);
    // The invoice date is the working date; the next proposal follows the last invoice.
    EXPECT_EQ(w->txtdatafatt->text(), S("31/03/2024"));
    // Numbers 11 and 12 have been used, so the box now proposes 13.
    EXPECT_EQ(w->txtnumfat->text(), S("13"));
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01t WHERE TIPO = 'VF' AND FAT IN ('11', '12')")).toInt(), 2);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // Nothing left: said so, nothing printed.
    stampe.clear();
    dlg->expectMsgBox(S("Nessun DDT da fatturare."), dialogs::vbOK);
    // With nothing waiting the run ends at this message, without the question on whether to
    // proceed.
    f5(w->txtalnum);
    EXPECT_TRUE(stampe.empty());
}

TEST_F(FattDiff, F5RefusesWrongParametersAndATypedCustomerCountsWithoutEnter) {
    nota(S("ROSSI"), 6);
    nota(S("BIANCHI"), 7);
    // 31/12/2000 is a real calendar date and still refused as not valid. The second row has two
    // acceptable dates, the end one day before the start.
    struct Caso {
        const char* dal;
        const char* al;
        const char* messaggio;
    } casi[] = {{"31/12/2000", "01/01/2013", "Attenzione: Data inserita non valida."},
                {"15/05/2013", "14/05/2013", "Attenzione: Periodo di stampa non valido."}};
    for (const Caso& c : casi) {
        w->txtdat1->setText(QLatin1String(c.dal));
        w->txtdat2->setText(QLatin1String(c.al));
        dlg->expectMsgBox(QLatin1String(c.messaggio), dialogs::vbOK);
        // Called directly and not by key, so the checks are those of the command itself, whatever
        // the state of the F5 button.
        w->ESEGUEtasto(5);
        dlg->expectAllAnswered();
    }
    // Empty date masks set no limits and pass the date checks, so the next run gets as far as the
    // invoice number.
    w->txtdat1->setText(S("  /  /    "));
    w->txtdat2->setText(S("  /  /    "));
    w->txtnumfat->setText(S("1a"));
    dlg->expectMsgBox(S("Attenzione: Numero della prima fattura non valido."), dialogs::vbOK);
    w->ESEGUEtasto(5);
    // Put back to a valid number, otherwise the customer check that follows would not be reached.
    w->txtnumfat->setText(S("11"));

    // A code that no customer has, typed without Enter, stops the run: never all customers.
    w->CLIente->setEditText(S("VERDE"));
    dlg->expectMsgBox(S("Attenzione: il cliente VERDE non esiste."), dialogs::vbOK);
    w->ESEGUEtasto(5);
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01t WHERE TIPO = 'VF' AND FAT <> ''")).toInt(), 0);

    // A known code typed without Enter invoices that customer alone; No leaves everything.
    w->CLIente->setEditText(S("bianchi"));
    dlg->expectMsgBox(S("Si vuole procedere con la fatturazione di numero 1 DDT ?"), dialogs::vbNo);
    w->ESEGUEtasto(5);
    EXPECT_EQ(valore(S("SELECT COUNT(*) FROM vlm_01t WHERE TIPO = 'VF' AND FAT <> ''")).toInt(), 0);
    dlg->expectMsgBox(S("Si vuole procedere con la fatturazione di numero 1 DDT ?"), dialogs::vbYes);
    dlg->expectMsgBox(S("Elaborazione conclusa (1 fattura emessa)."), dialogs::vbOK);
    w->ESEGUEtasto(5);
    dlg->expectAllAnswered();
    // BIANCHI gets number 11: neither the refused runs nor the one answered No used up a number.
    EXPECT_EQ(valore(S("SELECT CLIFOR FROM vlm_01t WHERE TIPO = 'VF' AND FAT = '11'")).toString(), S("BIANCHI"));

    // Due dates have nothing to invoice and move no counter.
    w->CLIente->setEditText(QString());
    w->TIPOfatturazione->setEditText(S("Fattura le Scadenze  --(FS)"));
    dlg->expectMsgBox(S("Nessuna scadenza da fatturare."), dialogs::vbOK);
    w->ESEGUEtasto(5);
    // Still 11, the last number issued, although ROSSI's note is waiting: the FS type does not
    // look at delivery notes.
    EXPECT_EQ(valore(S("SELECT ft1 FROM vlm_ditt")).toInt(), 11);
}

TEST_F(FattDiff, F3ChoosesThePrinterAndTheInvoiceModule) {
    dlg->setPrinters({{S("Ufficio"), true}, {S("Magazzino"), false}});
    QString risposta;
    // Reads `risposta` by reference, so each row below changes the answer without setting the
    // chooser again.
    print::setPrinterChooser([&](const QString&, const QString&, const QString& kind) {
        EXPECT_EQ(kind, S("VEN-FAT"));
        return risposta;
    });
    // The rows run in sequence and each starts from what the last one left. "magazzino" is matched
    // to the printer spelt Magazzino. An empty answer changes nothing, so FD and Ufficio remain.
    // An unknown printer leaves Ufficio in place, while an answer without a module code gives SN.
    struct Caso {
        const char* risposta;
        const char* modulo;
        const char* stampante;
    } casi[] = {{"magazzino--1--MODULO STANDARD --(SN)--2--", "SN", "Magazzino"},
                {"Ufficio--1--MODULO FD --(FD)--2--", "FD", "Ufficio"},
                {"", "FD", "Ufficio"},
                {"Nessuna--1----2--", "SN", "Ufficio"}};
    // F3 pressed in any field does what its button does.
    QWidget* campi[] = {w->CLIente, w->txtsez, w->TIPOfatturazione, w->txtdatafatt};
    int i = 0;
    for (const Caso& c : casi) {
        risposta = QLatin1String(c.risposta);
        // Row and field advance together, so the four answers are also four different fields
        // receiving F3.
        QWidget* campo = campi[i++ % 4];
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_F3);
        EXPECT_EQ(w->moduloFattura, QLatin1String(c.modulo)) << c.risposta;
        EXPECT_EQ(ctx().STAMPANTEcorrente, QLatin1String(c.stampante)) << c.risposta;
    }
    // The chooser captures locals of this test and TearDown resets just the print entry, so it has
    // to be removed here.
    print::setPrinterChooser({});
}

} // namespace
} // namespace velmo::testing
