// The purchase window on a posted load: the movements list, the difference and a supplier
// payment made through the keys.
#include "acquisto_prova.h"
#include "support/verifica_prova.h"

#include "platform/context.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "purchases/frmAcquisti.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;

namespace {

// Fixture that opens one purchase window at a time on an operation already in the database, then
// drives it as a user would, by filling boxes and running numbered keys. A test prepares the data
// first, since finestra() loads it, and then compares captions, boxes and database rows. A test
// that needs several windows must close one before opening the next, because f_ holds a single
// pointer.
class FinestraContabileTest : public velmo::testing::AcquistoPosting {
protected:
    // The base SetUp runs first: the lines after it already use ctx() and db().
    void SetUp() override {
        AcquistoPosting::SetUp();
        ctx().UTENTEcorrente = QStringLiteral("ANNA");
        // Two payment terms that differ in C4. The list shows them as description plus code,
        // "Bonifico bancario --(BB)", while the value read back from the chosen entry is C4, here
        // "B".
        db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C4, C6) VALUES ('PA', 'BB', 'Bonifico bancario', "
                                    "'B', 'Bonifico'), ('PA', 'R60', 'Ri.Ba 60 gg', 'R', NULL)"));
    }
    // The order matters: unload the window, run its deferred deletion, drop the form instances,
    // then let the base tear down what the window was using. No event loop runs here to carry out
    // the deletion, so it is flushed by hand. A test that closed its own window has set f_ to null
    // and skips the first part.
    void TearDown() override {
        if (f_) {
            f_->Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        forms::destroyInstances();
        AcquistoPosting::TearDown();
    }
    // Operation `numero` opened in a window, with the row its posted amounts come from: two
    // copies at 50.
    frmAcquisti& finestra(const velmo::purchases::TabelleAcquisto& t, qint64 numero, bool contabile = true) {
        // OR IGNORE because a test may open several windows and the article is shared by them all.
        db().execute(QStringLiteral("INSERT OR IGNORE INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('LIB1', 'Libro', '22')"));
        // TIPO and TQUA both take the table set's own type, so the same row serves loads and
        // returns. Two copies at 50 make 100 of goods, and 22% VAT brings the document to 122, the
        // figure most expectations start from.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, "
                                    "CLIFOR, TCLIFOR) VALUES (?, ?, 1, 'LIB1', ?, 2, 50, '22', 'FORN1', 'F')"),
                     {numero, t.tipo, t.tipo});
        f_ = new frmAcquisti;
        // The window deletes itself after Unload, so nobody calls delete on f_.
        f_->setDeleteOnUnload(true);
        // The table names, program and type tell the window whether it works on a load or a
        // return, so they are set before Load().
        f_->ARK_TVEN = QStringLiteral(" VLM_01T ");
        f_->ARK_CVEN = QStringLiteral(" VLM_01C ");
        f_->ARK_IVEN = QStringLiteral(" VLM_01I ");
        f_->PRO_GRAMMAMMA = t.programma;
        f_->TI_PO = t.tipo;
        f_->Load();
        f_->VDATAcar = QDate(2024, 3, 1);
        // CARICAoperazione() takes no argument: the operation is named by the search box, which
        // must be filled first.
        f_->TXTTESTricerca->setText(QString::number(numero));
        f_->CARICAoperazione();
        f_->st.OPERAZIONEaperta = true;
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // returning a reference cannot do. Pass contabile as false for an operation that has no
        // posting yet.
        EXPECT_EQ(f_->RECORDcontabile, contabile);
        EXPECT_EQ(f_->txtCODcli->text(), QStringLiteral("FORN1"));
        return *f_;
    }
    // A disabled key reads as "-", so one comparison checks both that the key is active and what
    // it currently does. Key numbers change meaning with the page, which is why tests check the
    // caption before pressing.
    static QString tasto(frmAcquisti& f, int n) { return f.CMD(n)->isEnabled() ? f.CMD(n)->text() : QStringLiteral("-"); }

    // The window now open, or null. It must go back to null once the window is deleted, or
    // TearDown would unload a dead object.
    frmAcquisti* f_ = nullptr;
};

// Follows one load of 122 through a transfer of 100 and then a Ri.Ba term for the remaining 22,
// checking the screen and the stored document after the steps.
TEST_F(FinestraContabileTest, APaymentThroughTheKeysIsPostedAndTheListAndDifferenceFollow) {
    acquisto(velmo::testing::kCarico, 10);
    frmAcquisti& f = finestra(velmo::testing::kCarico, 10);
    f.CARICAmovimenti();
    f.AGGIORNAsaldo();
    EXPECT_EQ(f.MOVImenti->rowCount(), 4); // goods, VAT and the two summary lines
    EXPECT_EQ(f.TXTTOTDEB->text(), QStringLiteral("122,00"));
    EXPECT_EQ(f.TXTTOTCRE->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.txtAdiff->text(), QStringLiteral("122,00"));
    EXPECT_EQ(f.txtPdiff->text(), QStringLiteral("122,00"));

    f.ANAgrafica->setCurrentIndex(2);
    // Sets the keys for page 2. Without the payment caption on key 1, the ESEGUEtasto(1) below
    // would not mean "insert payment", hence the ASSERT that follows.
    f.IMPOSTAtastiemissione();
    ASSERT_EQ(tasto(f, 1), QStringLiteral("F&1 Inserisce pagamenti"));
    // findText() gives -1 when the text is missing, which would leave the list with no selection,
    // so the string has to match the list's format exactly.
    f.LISTApaga->setCurrentIndex(f.LISTApaga->findText(QStringLiteral("Bonifico bancario --(BB)")));
    f.st.TIPOpagamento = f.LEGGEtipopagamento(); // leaving the list
    f.ESEGUEtasto(1);
    // Key 1 moves to the payment page, enters payment mode and proposes the term's description in
    // capitals.
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 3);
    EXPECT_EQ(f.st.MODOpagamento, QStringLiteral("PAGAMENTO"));
    EXPECT_EQ(f.txtdesope->text(), QStringLiteral("BONIFICO BANCARIO"));
    f.txtdatapag->setText(QStringLiteral("10/03/24"));
    f.TXTpIMP->setText(QStringLiteral("100"));
    EXPECT_EQ(f.st.TIPOpagamento, QStringLiteral("B"));
    ASSERT_EQ(tasto(f, 4), QStringLiteral("F&4 Salva pagamento"));
    // The save key follows the amount as it is typed: text that is not a number disables it at
    // once, and a valid amount brings it back.
    f.TXTpIMP->setText(QStringLiteral("cento"));
    EXPECT_EQ(tasto(f, 4), QStringLiteral("-"));
    f.TXTpIMP->setText(QStringLiteral("100"));
    f.ESEGUEtasto(4);

    // Rows read as operation/line, kind, code, side, amount. The payment gets an entry of its own,
    // 121, with the supplier in Dare and account 0101 in Avere, both for 100.
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 121")).join(u'|'),
              QStringLiteral("121/1 F FORN1 D 100|121/2 O 0101 A 100"));
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "PAGATO")), velmo::testing::eur("100"));
    // A saved transfer closes the payment: the mode is cleared and the window returns to page 2.
    EXPECT_TRUE(f.st.MODOpagamento.isEmpty());
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 2);
    // The four rows from before plus the payment.
    EXPECT_EQ(f.MOVImenti->rowCount(), 5);
    EXPECT_EQ(f.TXTTOTCRE->text(), QStringLiteral("100,00"));
    // 122 owed less 100 paid leaves 22, both on screen and in the document's stored DIFFERENZA.
    EXPECT_EQ(f.txtPdiff->text(), QStringLiteral("22,00"));
    EXPECT_EQ(vb::Currency::fromVariant(campo(10, "DIFFERENZA")), velmo::testing::eur("22"));
    EXPECT_EQ(campo(10, "TESTPARTITA").toString(), QStringLiteral("A"));
    EXPECT_TRUE(saldiCoerenti());

    // A Ri.Ba term posts nothing, marks the document and locks its rows.
    f.ESEGUEtasto(1);
    f.LISTApaga->setCurrentIndex(f.LISTApaga->findText(QStringLiteral("Ri.Ba 60 gg --(R60)")));
    f.st.TIPOpagamento = f.LEGGEtipopagamento();
    // Exactly what is still owed after the transfer.
    f.TXTpIMP->setText(QStringLiteral("22"));
    f.ESEGUEtasto(4);
    EXPECT_EQ(campo(10, "TESTRIBA").toString(), QStringLiteral("S"));
    EXPECT_FALSE(f.op.OPERAZIONEmodificabile);
    // Unlike the transfer above, this save leaves the window in payment mode.
    EXPECT_EQ(f.st.MODOpagamento, QStringLiteral("PAGAMENTO"));
    // 122 is the number after the transfer's 121, so an entry posted for the term would be
    // expected there.
    EXPECT_TRUE(righeContabili(QStringLiteral("WHERE OPERAZIONE = 122")).isEmpty());
}

// F5 "Inserisce pagamenti" from the header once the operation's number is emptied from the search
// box: the payments page is refused and no payment entry opens behind the header, its keys and the
// keyboard left as the header has them.
TEST_F(FinestraContabileTest, APaymentFromTheHeaderWithTheSearchBoxEmptiedOpensNothing) {
    acquisto(velmo::testing::kCarico, 10);
    frmAcquisti& f = finestra(velmo::testing::kCarico, 10);
    f.ANAgrafica->setCurrentIndex(0);
    f.IMPOSTAtastioperazione();
    ASSERT_EQ(tasto(f, 5), QStringLiteral("F&5 Inserisce pagamenti"));
    // Kept to compare after the refusal: a payment page opened by mistake would have given key 1
    // another meaning.
    const QString uno = tasto(f, 1);
    // Emptied after the operation is loaded, so the window still shows a document while the box no
    // longer names it.
    f.TXTTESTricerca->clear();
    f.ESEGUEtasto(5);
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 0);
    EXPECT_TRUE(f.st.MODOpagamento.isEmpty());
    // isVisibleTo() asks whether the frame would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(f.frmpagamenti->isVisibleTo(&f));
    EXPECT_EQ(tasto(f, 1), uno);
    // The window's own focusWidget() is used because it answers even when the window is not the
    // active one.
    EXPECT_EQ(f.focusWidget(), f.TXTTESTricerca);
}

// The two summary lines under the movements read as the supplier's card: "Tot.avere" the Dare
// sum (the goods and VAT a load owes), "Tot.dare" the Avere sum (what was paid), and the state
// with the difference. A return's lines stand in Avere.
TEST_F(FinestraContabileTest, TheMovementsSummaryReadsAsTheSuppliersCard) {
    using velmo::testing::kCarico;
    using velmo::testing::kReso;
    // One operation per case. A null pagato means no payment is attempted; riepilogo holds the
    // last two rows as column 3, a bar, then column 5, with the spaces in the captions being part
    // of the text.
    const struct Caso {
        const velmo::purchases::TabelleAcquisto& t;
        qint64 numero;
        const char* pagato;
        QStringList riepilogo;
    } casi[] = {
        {kCarico, 10, nullptr, {"Tot.avere 122,00   Tot.dare 0,00|", " NS CREDITO  |122,00"}},
        {kCarico, 11, "100", {"Tot.avere 122,00   Tot.dare 100,00|", " NS CREDITO  |22,00"}},
        {kCarico, 12, "122", {"Tot.avere 122,00   Tot.dare 122,00|", "CHIUSO |0,00"}},
        // Paying above what the load owes is refused: it stays owed whole.
        {kCarico, 13, "150", {"Tot.avere 122,00   Tot.dare 0,00|", " NS CREDITO  |122,00"}},
        {kReso, 14, nullptr, {"Tot.avere 0,00   Tot.dare 122,00|", "NS DEBITO  |122,00"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.numero);
        acquisto(c.t, c.numero);
        // Each load its own invoice: a payment names it.
        const QString fattura = QStringLiteral("F%1").arg(c.numero);
        db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = ? WHERE OPERAZIONE = ?"), {fattura, c.numero});
        // The payment is registered straight through REGISTRApagamento() before the window opens,
        // so the window has to pick it up when loading.
        if (c.pagato) {
            PagamentoAcquisto p = pagamento(c.pagato);
            p.txtPnumfat = fattura;
            // Every load here totals 122, so 150 is the one amount above it. That case must show
            // the message and report nothing registered; 100 and 122 go through, and 122 closes
            // the document.
            const bool oltre = velmo::testing::eur(c.pagato) > velmo::testing::eur("122");
            if (oltre)
                dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 150,00 supera il residuo del documento F1 (122,00): il "
                                                 "pagamento non è stato registrato."),
                                  dialogs::vbOK);
            EXPECT_EQ(REGISTRApagamento(db(), c.t, c.numero, p).registrato, !oltre);
        }
        frmAcquisti& f = finestra(c.t, c.numero);
        f.CARICAmovimenti();
        const int n = f.MOVImenti->rowCount();
        // Fatal, because the rows below are addressed from n - 2.
        ASSERT_GE(n, 2);
        QStringList riepilogo;
        // The totals row has no amount cell, so a missing item becomes an empty string and its
        // text ends at the bar.
        for (int r = n - 2; r < n; ++r)
            riepilogo << f.MOVImenti->item(r, 3)->text() + u'|' +
                             (f.MOVImenti->item(r, 5) ? f.MOVImenti->item(r, 5)->text() : QString());
        EXPECT_EQ(riepilogo, c.riepilogo);
        EXPECT_EQ(f.MOVImenti->item(n - 2, 2)->text(), QStringLiteral("Riepilogo"));
        // Closed inside the loop so the next finestra() starts with no window open, and f_ is
        // cleared so TearDown does not unload this one again.
        f_->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f_ = nullptr;
    }
    // Checked once the loop is over, with all the loads, payments and the return in the archive
    // together.
    EXPECT_TRUE(saldiCoerenti());
}

// A supplier return's difference as the window shows it: Avere less Dare of its movements in the
// three boxes, captioned by its sign on both labels, whatever the document's total.
TEST_F(FinestraContabileTest, ASupplierReturnShowsItsMovementsDifferenceCaptionedByItsSign) {
    using velmo::testing::eur;
    acquisto(velmo::testing::kReso, 14);
    frmAcquisti& f = finestra(velmo::testing::kReso, 14);
    // The document does have a total on screen, so the differences expected below show that it
    // plays no part in them.
    ASSERT_FALSE(f.TXTTOTPIEDE->text().isEmpty());
    const struct {
        const char *dare, *avere, *differenza, *didascalia;
    } casi[] = {
        {"250", "100", "-150,00", "Differenza a Ns debito"},
        {"100", "250", "150,00", "Differenza a Ns credito"},
        {"122", "122", "0,00", "Differenza"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.dare);
        // The totals are set by hand, leaving the database alone, so AGGIORNAsaldo() is tested on
        // the arithmetic and the caption. Dare 250 and Avere 100 give 100 - 250 = -150, captioned
        // as a debit; equal sums give the bare "Differenza".
        f.st.TOTALEdare = eur(c.dare);
        f.st.TOTALEavere = eur(c.avere);
        f.AGGIORNAsaldo();
        for (QLineEdit* e : {f.TXTDIF, f.txtPdiff, f.txtAdiff})
            EXPECT_EQ(e->text(), QLatin1String(c.differenza)) << e->objectName().toStdString();
        for (QLabel* l : {f.lbl_txtPdiff, f.lbl_txtAdiff})
            EXPECT_EQ(l->text(), QLatin1String(c.didascalia)) << l->objectName().toStdString();
    }
}

// Adds transport to a posted load from the summary page, then has F6 rebuild the same entry from
// the header.
TEST_F(FinestraContabileTest, TheSummarySaveCorrectsTheEntryAndF6PostsItAnew) {
    // The company's VAT code for transport must be set, since the expected VAT includes 22% on the
    // expenses.
    db().execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '22', IVAesente = 'ES'"));
    acquisto(velmo::testing::kCarico, 10);
    frmAcquisti& f = finestra(velmo::testing::kCarico, 10);
    f.ANAgrafica->setCurrentIndex(2);
    f.txtPdatafat->setText(QStringLiteral("01/03/24"));
    f.txtPsco->setText(QStringLiteral("0"));
    f.txtspetra->setText(QStringLiteral("12"));
    // Brings the save key up to date with the boxes just filled; the ASSERT confirms that key 4
    // now saves.
    f.ABILITAsalva();
    ASSERT_EQ(tasto(f, 4), QStringLiteral("F&4 Salva"));
    f.ESEGUEtasto(4);
    EXPECT_TRUE(f.st.RIEPILOGOsalvato);
    // The entry keeps its number, 210, and is corrected in place. Transport 12 bears 2,64 of VAT,
    // so VAT goes from 22 to 24,64 and the supplier from 122 to 136,64, with a new line for the
    // 12.
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 210")).join(u'|'),
              QStringLiteral("210/1 F FORN1 A 136,64|210/2 O 0401 D 100|210/3 O 0302 D 24,64|210/4 O 0402 D 12"));
    EXPECT_EQ(f.TXTTOTDEB->text(), QStringLiteral("136,64"));
    EXPECT_TRUE(saldiCoerenti());

    // F6 on the header: the entry posted anew from the operation's rows, numbered from 1.
    db().execute(QStringLiteral("UPDATE vlm_01m SET NUMRIGA = NUMRIGA + 10 WHERE OPERAZIONE = 210"));
    f.ANAgrafica->setCurrentIndex(0);
    f.IMPOSTAtastioperazione();
    ASSERT_EQ(tasto(f, 6), QStringLiteral("F&6 Ricalcola operazione"));
    f.ESEGUEtasto(6);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 210")).join(u'|'),
              QStringLiteral("210/1 F FORN1 A 136,64|210/2 O 0401 D 100|210/3 O 0302 D 24,64|210/4 O 0402 D 12"));
    EXPECT_TRUE(saldiCoerenti());
    // With the flag off, F6 must change nothing: the snapshots before and after the key have to be
    // equal.
    f.RECORDcontabile = false;
    const QString prima = istantanea();
    f.ESEGUEtasto(6);
    EXPECT_EQ(istantanea(), prima);
}

// F6 on a supplier credit note: three copies at 50 given back, with and without transport.
// The supplier is credited goods, VAT and expenses, each line on the side opposite to a load.
TEST_F(FinestraContabileTest, F6OnACreditNotePostsGoodsVatAndExpensesAgainstTheSupplier) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '22', IVAesente = 'ES'"));
    const struct Caso {
        qint64 numero;
        const char* trasporto;
        const char* entrata;
    } casi[] = {
        {11, "0", "211/1 F FORN1 D 183|211/2 O 0401 A 150|211/3 O 0302 A 33"},
        // 150 + 33 + transport 10 with its 2,20 of VAT.
        {12, "10", "212/1 F FORN1 D 195,2|212/2 O 0401 A 150|212/3 O 0302 A 35,2|212/4 O 0402 A 10"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.trasporto);
        acquisto(velmo::testing::kReso, c.numero, c.trasporto);
        frmAcquisti& f = finestra(velmo::testing::kReso, c.numero);
        // A third copy, added after the return was posted and the window loaded. The entry must
        // therefore go from 100 of goods to 150, which shows that F6 recomputes from the rows
        // rather than repeating the old amounts.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, "
                                    "CLIFOR, TCLIFOR) VALUES (?, 'BF', 2, 'LIB1', 'BF', 1, 50, '22', 'FORN1', 'F')"),
                     {c.numero});
        // Taken after the row is inserted by hand and before F6, so the final check has the state
        // F6 started from as its reference.
        const auto base = posting::verifica::riferimento(db());
        f.ANAgrafica->setCurrentIndex(0);
        f.IMPOSTAtastioperazione();
        ASSERT_EQ(tasto(f, 6), QStringLiteral("F&6 Ricalcola operazione"));
        f.ESEGUEtasto(6);
        // The entry's number is the operation's plus 200 for these documents: 11 gives 211.
        EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(200 + c.numero)).join(u'|'),
                  QLatin1String(c.entrata));
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
        f_->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f_ = nullptr;
    }
}

// Takes an unposted return through a refused duplicate number and then a new one, checking that
// nothing is stored in the first case and everything in the second.
TEST_F(FinestraContabileTest, AReturnsCreditNoteIsCheckedAndRegisteredByTheSummarySave) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '22', IVAesente = 'ES'"));
    // A return by delivery note R5, not posted: no credit note, no VAT summary, no entry.
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, MENUPROV, DATA, BOLLA, DATABOLLA, "
                                "SEZIONALEBOLLA) VALUES (20, 'BF', 'FORN1', 'F', 'DF', '2024-03-05', 'R5', '2024-03-05', '1')"));
    // A credit note NC7 of the same supplier already registered.
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, FAT, DATAFAT, SEZIONALE) VALUES "
                                "(21, 'BF', 'FORN1', 'F', 'NC7', '2024-02-01', '')"));
    // Passes false because this return has no entry yet.
    frmAcquisti& f = finestra(velmo::testing::kReso, 20, false);
    // The number the entry will be posted under. It must not be zero, since the checks before and
    // after the save look the entry up by it.
    const qint64 operco = campo(20, "OPERCO").toLongLong();
    ASSERT_NE(operco, 0);
    // Runs the query on every call, so the same expression can show no entry after the refusal and
    // the full entry after the save.
    auto entrata = [&] { return righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'); };
    f.ANAgrafica->setCurrentIndex(2);
    f.IMPOSTAtastiemissione();
    ASSERT_EQ(tasto(f, 3), QStringLiteral("F&3 Numero Nota credito"));
    // Key 3 unlocks the credit note number, which the ASSERT confirms before anything is typed in
    // it.
    f.ESEGUEtasto(3);
    ASSERT_TRUE(f.txtPnumfat->isEnabled());

    // The number already registered: asked once; No keeps the return as it was.
    f.txtPnumfat->setText(QStringLiteral("NC7"));
    f.txtPdatafat->setText(QStringLiteral("06/03/24"));
    f.ABILITAsalva();
    // The answer is queued before the key is pressed, because the question comes up during the
    // save.
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  La nota credito NC7 è già stata registrata in data 01/02/2024, VUOI FORZARE ?? "),
                      dialogs::vbNo);
    f.ESEGUEtasto(4);
    EXPECT_EQ(campo(20, "FAT").toString(), QString());
    EXPECT_TRUE(entrata().isEmpty());
    EXPECT_FALSE(f.RECORDcontabile);

    // A new number: the save stores it and posts the return, sides swapped.
    f.ANAgrafica->setCurrentIndex(2);
    f.IMPOSTAtastiemissione();
    f.ESEGUEtasto(3);
    f.txtPnumfat->setText(QStringLiteral("NC8"));
    f.txtPdatafat->setText(QStringLiteral("06/03/24"));
    f.ABILITAsalva();
    f.ESEGUEtasto(4);
    EXPECT_EQ(campo(20, "FAT").toString(), QStringLiteral("NC8"));
    EXPECT_EQ(campo(20, "DATAFAT").toDate(), QDate(2024, 3, 6));
    // One VAT summary row: the save creates what the return lacked.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = 20 AND TIPO = 'BF'")).toInt(), 1);
    // 2 x 50 = 100 of goods plus 22 of VAT. arg() replaces every %1, so the number is passed once
    // for the three lines.
    EXPECT_EQ(entrata(), QStringLiteral("%1/1 F FORN1 D 122|%1/2 O 0401 A 100|%1/3 O 0302 A 22").arg(operco));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DOCUMENTO FROM vlm_01m WHERE OPERAZIONE = ? AND NUMRIGA = 1"), {operco})
                  .toString(),
              QStringLiteral("NC8"));
    EXPECT_TRUE(f.RECORDcontabile);
    // After posting, the number box is locked again and the window counts the operation as
    // accounted.
    EXPECT_TRUE(f.st.RIREGISTRAZIONErichiesta);
    EXPECT_FALSE(f.st.NOTACREDITOabilitata);
    EXPECT_FALSE(f.txtPnumfat->isEnabled());
    EXPECT_TRUE(saldiCoerenti());
}

// Replaces the print entry with a recorder, presses the four print keys and compares the arguments
// that each one passes.
TEST_F(FinestraContabileTest, AReturnsDeliveryNoteAndLabelGoToThePrintEntryWithTheirArguments) {
    acquisto(velmo::testing::kReso, 30);
    db().execute(QStringLiteral("UPDATE vlm_01t SET BOLLA = 'R9' WHERE OPERAZIONE = 30"));
    frmAcquisti& f = finestra(velmo::testing::kReso, 30);
    ctx().STAMPANTEcorrente = QStringLiteral("Ufficio");
    f.st.XMODULOddt = QStringLiteral("SN");
    f.st.COPIEddt = 3;
    // The two flags are set to opposite values so the test can tell which one reaches the request:
    // the prints expect true, while the preview expects false.
    f.st.NUOVAoperazione = false;
    f.st.NUOVAoperazionestampa = true;
    f.chkricevuta->setChecked(true);
    // What is needed from a request, reduced to plain values during the call. The recordsets are
    // compared by identity there and then, not kept.
    struct Stampa {
        QString mode, code, module, caller, printer;
        float copies;
        bool testata, righe, ditta, firma, privacy, nuova, finestraAttiva;
        int orientation;
    };
    std::vector<Stampa> stampe;
    // The recorder captures locals of this test by reference, so it must be removed before they go
    // out of scope.
    print::setPrintEntry([&](const print::PrintRequest& r) {
        // Values follow the order of Stampa's fields. The first two recordsets must be the
        // window's own header and rows; the third and fourth must be one shared recordset that
        // carries numbolla1. isEnabled() is read here because the window is disabled only while a
        // print is running.
        stampe.push_back({r.mode, r.code, r.module, r.caller, r.printer, r.copies, r.rs1 == f.RStesta.get(),
                          r.rs2 == f.RScorpo.get(), r.rs3 && r.rs3 == r.rs4 && r.rs3->hasField(QStringLiteral("numbolla1")),
                          r.firma, r.privacy, r.newOpe, f.isEnabled(), r.orientation});
    });
    f.ANAgrafica->setCurrentIndex(2);
    f.IMPOSTAtastiemissione();
    ASSERT_EQ(tasto(f, 8), QStringLiteral("F&8 Anteprima ddt"));
    ASSERT_EQ(tasto(f, 9), QStringLiteral("F&9 Stampa ddt"));
    ASSERT_EQ(tasto(f, 10), QStringLiteral("F1&0 Stampa etichetta"));
    f.ESEGUEtasto(8);
    f.ESEGUEtasto(9);
    f.ESEGUEtasto(10);
    // Cleared before the header's F9, so the fourth request must carry firma as false where the
    // first three carry true.
    f.chkricevuta->setChecked(false);
    f.ANAgrafica->setCurrentIndex(0);
    f.IMPOSTAtastioperazione();
    ASSERT_EQ(tasto(f, 9), QStringLiteral("F&9 Stampa DDT"));
    f.ESEGUEtasto(9);
    print::setPrintEntry({});
    struct Atteso {
        const char *mode, *code;
        float copies;
        bool firma, privacy, nuova;
    } attesi[] = {
        {"V", "DDTFOR", 1, true, true, false},   // F8: a one-copy preview
        {"S", "DDTFOR", 3, true, true, true},    // F9: the company's copies
        {"S", "ETIDDT-F", 1, true, false, true}, // F10: the label, without privacy text
        {"S", "DDTFOR", 3, false, true, true},   // F9 on the header: the signature box as it stands
    };
    // Fatal, because the loop indexes attesi by the number of requests recorded.
    ASSERT_EQ(stampe.size(), std::size(attesi));
    for (size_t i = 0; i < stampe.size(); ++i) {
        SCOPED_TRACE(i);
        const Stampa& s = stampe[i];
        EXPECT_EQ(s.mode, QLatin1String(attesi[i].mode));
        EXPECT_EQ(s.code, QLatin1String(attesi[i].code));
        EXPECT_EQ(s.copies, attesi[i].copies);
        EXPECT_EQ(s.firma, attesi[i].firma);
        EXPECT_EQ(s.privacy, attesi[i].privacy);
        EXPECT_EQ(s.nuova, attesi[i].nuova);
        EXPECT_EQ(s.module, QStringLiteral("SN"));
        EXPECT_EQ(s.caller, QStringLiteral("RESOFO"));
        EXPECT_EQ(s.printer, QStringLiteral("Ufficio"));
        EXPECT_EQ(s.orientation, 1);
        EXPECT_TRUE(s.testata && s.righe && s.ditta);
        EXPECT_FALSE(s.finestraAttiva);
    }
    // The window is usable again once the prints are over.
    EXPECT_TRUE(f.isEnabled());
}

} // namespace
