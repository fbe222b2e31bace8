// Opening a saved sales document in the window: lock, repairs, header, customer, rows list;
// and the window-free pieces behind it (repairs, the rows-list line, the customer checks).
#include "test_stock_fixture.h"

#include "app/core_commands.h"
#include "articles/frmArticoli.h"
#include "platform/context.h"
#include "posting/righe_lista.h"
#include "sales/apertura_documento.h"
#include "sales/cliente_documento.h"
#include "posting/fatturazione_documenti.h"
#include "posting/riallineamento.h"
#include "sales/documento_vendita.h"
#include "sales/riallineamento_vendite.h"
#include "sales/salva_vendita.h"
#include "sales/frmVendite.h"
#include "support/verifica_prova.h"

#include <QApplication>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using namespace velmo::testing;
using vb::Currency;

// Fixture for the tests that need a window. The usual path is fattura, which writes a document
// through the posting core, then apre, which loads a window on that document's tables, then
// mostra, which runs the opening steps. Tests about the keyboard path type the number in the
// search box and press Return instead of calling mostra. The database, the context and the
// expected dialogs come from the base fixture.
class AperturaTest : public ArchivioMagazzino {
protected:
    // The base set-up runs first and these context values go on top of it. DP is the deposit that
    // the variant and minimum-stock rows inserted by the tests name in MAGA. With the quantity
    // format "0" a quantity of two is listed as "2"; a test that needs decimals sets its own
    // format before opening the window.
    void SetUp() override {
        ArchivioMagazzino::SetUp();
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
        ctx().FORMATOquantita = QStringLiteral("0");
    }
    // The order matters: the window holds recordsets on the archive, so it has to be gone before
    // the base class takes the archive down.
    void TearDown() override {
        finestra.reset();
        // Objects handed to deleteLater are freed by an event loop, and none runs between tests.
        // Sending the DeferredDelete events by hand, with a null receiver meaning all objects,
        // frees them while the archive still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ArchivioMagazzino::TearDown();
    }
    // An invoice of ROSSI with `righe` sale rows written by the posting core.
    std::unique_ptr<Operazione> fattura(qint64 numero, int righe, const QString& programma = QStringLiteral("VENDITE_F"),
                                        const QString& tabella = QStringLiteral("vlm_01t")) {
        // The type is VF even when the program is VENDITE_B, so a delivery note differs from an
        // invoice by its program and its header table. ROSSI is the customer in both. The returned
        // operation belongs to the caller, and each test drops it before a window opens the same
        // document.
        auto op = operazione(numero, QStringLiteral("VF"), programma, QStringLiteral("ROSSI"), tabella);
        // Rows are numbered from 1, so fattura(50, 3) stores rows 1, 2 and 3. With righe at 0 the
        // loop does not run and the document has a header alone, which is what the tests that
        // enter their rows through the window start from.
        for (int k = 1; k <= righe; ++k) {
            RichiestaRiga r = richiesta(*op, QStringLiteral("VE"), k);
            // The last argument is false for a delivery note. The invoiced-note test relies on the
            // outcome: after one such row is confirmed it still counts zero lines in vlm_01m.
            confermaRiga(*op, r, programma != QLatin1String("VENDITE_B"));
        }
        return op;
    }
    // The code typed in the row's entry at rest and the article taken into it.
    static void prende(frmVendite& f, const QString& codice) {
        // The state is forced to the entry at rest, so the helper does not depend on what the test
        // did before. CARICAarticolo takes no argument and reads the code from the box, hence the
        // text has to be set first.
        f.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
        f.txtcodart->setText(codice);
        f.CARICAarticolo();
    }
    // A call builds a new window and then destroys the one held before, so a reference returned by
    // an earlier call is dead afterwards. The tests that loop over cases take a new reference in
    // each pass for this reason. Program, type, table names and title are set before Load, which
    // prepares the window from them.
    frmVendite& apre(const QString& programma = QStringLiteral("VENDITE_F")) {
        finestra = std::make_unique<frmVendite>();
        frmVendite& f = *finestra;
        f.PRO_GRAMMAMMA = programma;
        f.TI_PO = QStringLiteral("VF");
        // VENDITE_B alone gets the delivery-note tables and an empty summary table name. Other
        // programs, CL_NOTE and PREVENTIVI included, fall back on the invoice tables; that is
        // enough for the key-bar test, which loads no document.
        const bool ddt = programma == QLatin1String("VENDITE_B");
        f.ARK_TVEN = ddt ? QStringLiteral(" VLM_01TB ") : QStringLiteral(" VLM_01T ");
        f.ARK_CVEN = ddt ? QStringLiteral(" VLM_01CB ") : QStringLiteral(" VLM_01C ");
        f.ARK_IVEN = ddt ? QString() : QStringLiteral(" VLM_01I ");
        f.INTESTA_form = QStringLiteral("Fatturazione (1)");
        f.Load();
        return f;
    }
    // Runs the opening in its fixed order: find and check the document, save the header with its
    // repairs, prepare the list, fill it. The list steps come after the save, so what they show is
    // the document as the repairs left it.
    void mostra(frmVendite& f, qint64 numero) {
        f.TXTTESTricerca->setText(QString::number(numero));
        f.CARICAoperazione();
        // An empty RStesta means that the opening was refused. Going on would save a header and
        // list rows for a document that is not loaded, and the refusal tests check that the window
        // is empty right after this return.
        if (!f.RStesta)
            return;
        f.SALVAtestata();
        f.PREPARAlistarighe();
        f.CARICAlistarighe();
    }
    // QTableWidget gives a null item for a cell that was never filled or a line that does not
    // exist. The placeholder text turns that case into a readable mismatch in the test output
    // instead of a crash.
    QString colonna(frmVendite& f, int riga, int c) {
        QTableWidgetItem* v = f.COrpo->item(riga, c);
        return v ? v->text() : QStringLiteral("<nessuna>");
    }
    // Owns the single window of the test. It is replaced by apre and released in TearDown, or
    // earlier where a test wants the window gone before its next pass.
    std::unique_ptr<frmVendite> finestra;
};

TEST_F(AperturaTest, AnInvoiceOpensWithItsCustomerRowsAndTheRepairsOfWhatWasMissing) {
    // The postcode is stored with three digits so that the test can see it padded to five, 184
    // becoming 00184. The empty CF prepares the opposite check: the header will hold a fiscal code
    // that the customer record lacks, and opening must not blank it.
    db().execute(QStringLiteral("UPDATE vlm_cl SET VIA = 'Via Roma 1', CITTA = 'Roma', CAP = '184', CF = '', "
                                "SALDO = 12.5 WHERE CODICE = 'ROSSI'"));
    auto op = fattura(50, 3);
    // What an older posting left missing: the summary row, the sale entry, the invoice number.
    db().execute(QStringLiteral("DELETE FROM vlm_01i WHERE OPERMAGA = 50"));
    // FAT is made Null to be repaired, while CF is given to the header alone. Both are checked
    // after the opening: the first must have a value, the second must be unchanged.
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = NULL, CF = 'RSSMRA80A01H501U' WHERE OPERAZIONE = 50"));
    op.reset();
    frmVendite& f = apre();
    mostra(f, 50);
    ASSERT_TRUE(f.RStesta);
    EXPECT_TRUE(f.st.DOCUMENTOaperto);
    EXPECT_EQ(f.txtCODcli->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(f.Txtdescriz->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(f.TXTCAP->text(), QStringLiteral("00184"));
    // The expected balance is read back from the customer record rather than compared with the
    // 12.5 written above, because the opening also posts the missing sale entry. What the window
    // shows must agree with the record as it stands after that.
    EXPECT_EQ(f.txtsaldo->text(), vb::Format(db().scalar(QStringLiteral("SELECT SALDO FROM vlm_cl WHERE CODICE = 'ROSSI'")).value<Currency>(), QStringLiteral("0.00")));
    EXPECT_EQ(f.TXTNUMOPE->text(), QStringLiteral("50"));
    // Three rows of 2 pieces at 10,00 make 60,00.
    EXPECT_EQ(f.txtvalv->text(), QStringLiteral("60,00"));
    EXPECT_EQ(f.CMD(1)->text(), QStringLiteral("F&1 Modifica"));
    // The in-use mark, the summary row, the sale entry and its number in the header.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = 50")).toString(),
              QStringLiteral("MARIO"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = 50")).toInt(), 1);
    // Header and entry must point at each other: OPERCO in the header gives the number of the
    // entry, and the lines of that entry carry 50 in OPERMOMA. Checking the count with both
    // conditions catches an entry that was written but linked to another document.
    const qint64 coge = db().scalar(QStringLiteral("SELECT OPERCO FROM vlm_01t WHERE OPERAZIONE = 50")).toLongLong();
    EXPECT_NE(coge, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERAZIONE = ? AND OPERMOMA = 50"), {coge})
                  .toInt(),
              3);
    EXPECT_EQ(f.TXTOPECON->text(), QString::number(coge));
    EXPECT_TRUE(saldiCoerenti());
    // The header keeps its fiscal code and the postcode its zeros; FAT is no longer Null.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CF FROM vlm_01t WHERE OPERAZIONE = 50")).toString(),
              QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CAP FROM vlm_01t WHERE OPERAZIONE = 50")).toString(),
              QStringLiteral("00184"));
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT FAT FROM vlm_01t WHERE OPERAZIONE = 50")).isNull());
    // Rows newest first, numbered in the hidden sort column.
    ASSERT_EQ(f.COrpo->rowCount(), 3);
    EXPECT_EQ(colonna(f, 0, 14), QStringLiteral("0003"));
    EXPECT_EQ(colonna(f, 2, 14), QStringLiteral("0001"));
    EXPECT_EQ(colonna(f, 0, 3), QStringLiteral("Vendita"));
    EXPECT_EQ(colonna(f, 0, 4), QStringLiteral("2"));
    EXPECT_EQ(f.st.ULTIMAriga, 3);
    // Opening again finds everything in place: nothing more is written.
    const QString prima = contenuto();
    f.CHIUDEoperazione(false);
    mostra(f, 50);
    EXPECT_EQ(contenuto(), prima);
}

// An invoice posted with transport and other expenses keeps its whole entry when it is opened
// again, whatever became of the interface accounts meanwhile: emptied in the company record
// (the window no longer takes them from there), or empty in the working context (the entry
// needs them: the re-posting is refused, naming the setting, and nothing is deleted).
TEST_F(AperturaTest, OpeningAnInvoiceNeverPostsItAgainWithFewerLines) {
    // The reference is taken before the test writes a document, so that archivioCoerente can
    // compare the archive at the end of each pass with the state the fixture started from.
    const auto base = posting::verifica::riferimento(db());
    for (const bool contestoVuoto : {false, true}) {
        SCOPED_TRACE(contestoVuoto ? "empty in the working context" : "empty in the company record");
        // Each pass has its own document, 60 and then 61, so the entry posted in the first pass
        // cannot be mistaken for that of the second.
        const qint64 numero = contestoVuoto ? 61 : 60;
        auto op = fattura(numero, 2);
        op.reset();
        // The expenses are written straight into the header, together with the number of the
        // accounting entry: 360 for document 60, 361 for document 61. The rows alone would give
        // 40,00 and no expense lines.
        db().execute(QStringLiteral("UPDATE vlm_01t SET SPESETRA = 10, SPESEFAT = 5, OPERCO = ? WHERE OPERAZIONE = ?"),
                     {300 + numero, numero});
        // Both expenses at one code: one group of the summary, as the save writes it.
        db().execute(QStringLiteral("UPDATE vlm_01i SET CIVATRA = '22', IMPTRA = 15, IVATRA = 3.3, CIVAALT = '22', "
                                    "IMPALT = 0, IVAALT = 0 WHERE OPERMAGA = ?"),
                     {numero});
        Documento d = Documento::perProgramma(QStringLiteral("VENDITE_F"), QStringLiteral("VF"),
                                              QStringLiteral("vlm_01t"), QStringLiteral("vlm_01c"),
                                              QStringLiteral("vlm_01i"));
        d.operazione = numero;
        ContabilitaDocumento c;
        // The entry is posted here while the context still holds its accounts. This complete entry
        // is the yardstick that opening the document must leave untouched.
        REGISTRAdocumento(db(), d, c);
        // Flattens the entry into one string, line by line, so a lost line, a changed amount or
        // another order shows in a single comparison. The inner SELECT is there for the order,
        // since GROUP_CONCAT is given none of its own.
        const QString righe = QStringLiteral("SELECT GROUP_CONCAT(TCLIFOR || ' ' || CONTO || ' ' || SEZIONE || ' ' || "
                                             "IMPORTODOC, ' | ') FROM (SELECT * FROM vlm_01m WHERE OPERMOMA = ? "
                                             "ORDER BY NUMRIGA)");
        // Two rows of 2 x 10,00 VAT included = 40,00; transport 10 + 2,20, other expenses 5 + 1,10.
        const QString prima = db().scalar(righe, {numero}).toString();
        // The customer owes 40,00 for the rows, 12,20 for transport with VAT and 6,10 for other
        // expenses with VAT: 58,30 in all. The two expense accounts at the end of the entry take
        // the net amounts, 10 and 5.
        EXPECT_TRUE(prima.startsWith(QStringLiteral("C ROSSI D 58.3 | O 0501 A ")));
        EXPECT_TRUE(prima.endsWith(QStringLiteral(" | O 0502 A 10.0 | O 0504 A 5.0")));

        // The accounts disappear from the company record in both passes. The second pass empties
        // the working context too, which is the case where the message naming the setting is
        // expected.
        db().execute(QStringLiteral("UPDATE vlm_ditt SET RICTRA = '', PROVAR = ''"));
        // Copies of the two accounts, put back at the end of the pass. The context outlives the
        // window, so an account left empty would change what comes after.
        const QString trasporto = ctx().CONTOricavitrasporto, proventi = ctx().CONTOproventivari;
        if (contestoVuoto) {
            ctx().CONTOricavitrasporto.clear();
            ctx().CONTOproventivari.clear();
            dlg->expectMsgBox(QStringLiteral("non definito nell'interfaccia contabile"), dialogs::vbOK);
        }
        frmVendite& f = apre();
        mostra(f, numero);
        // Checked with the document still open: the stored entry must be the same string as
        // before, with the accounts missing from the record and with the accounts missing from the
        // context.
        EXPECT_EQ(db().scalar(righe, {numero}).toString(), prima);
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(archivioCoerente(db(), &base));
        f.CHIUDEoperazione(false);
        ctx().CONTOricavitrasporto = trasporto;
        ctx().CONTOproventivari = proventi;
        dlg->expectAllAnswered();
    }
}

TEST_F(AperturaTest, NewRowNumbersFollowTheHighestStoredRowNotTheListedOnes) {
    auto op = fattura(51, 2);
    // A row the list leaves out (no movement type) still holds its number.
    db().execute(QStringLiteral("UPDATE vlm_01c SET TQUA = NULL WHERE OPERAZIONE = 51 AND NUMRIG = 2"));
    op.reset();
    frmVendite& f = apre();
    mostra(f, 51);
    // One row is listed, yet the highest number in use is 2, so the next row becomes 3. Counting
    // from the list would give 2 again and clash with the stored row that the list leaves out.
    EXPECT_EQ(f.COrpo->rowCount(), 1);
    EXPECT_EQ(f.st.ULTIMAriga, 2);
}

TEST_F(AperturaTest, RefusedOpeningsLeaveTheDocumentAndItsMarkAsTheyWere) {
    auto op = fattura(52, 1);
    op.reset();
    // The cases share document 52 and run on top of each other, so their order matters: the second
    // frees the mark set by the first, the third puts MENUPROV back, the fourth removes the credit
    // limit of the third. The credit case also writes a debit line of 150, so that the customer's
    // balance of 150 has an entry behind it.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* domanda;
        QString titolare; // holder after the refusal
    } casi[] = {
        {"held by another user", "UPDATE vlm_01t SET STATUS = 1, STATUS_UTENTE = 'LUCA'", "impegnato dal terminale LUCA",
         QStringLiteral("LUCA")},
        {"made in sales and bookings", "UPDATE vlm_01t SET STATUS = 0, STATUS_UTENTE = '', MENUPROV = 'VP'",
         "Operazione di vendite e prenotazioni", QString()},
        // A customer refused by its checks: the document does not stay open, nor its mark.
        {"credit limit reached",
         "UPDATE vlm_01t SET MENUPROV = 'VF'; "
         "INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC) VALUES (900, 1, 'C', 'ROSSI', 'D', 150); "
         "UPDATE vlm_cl SET FIDO = 100, SALDO = 150, SALDODARE = 150 WHERE CODICE = 'ROSSI'",
         "superato il fido concesso", QString()},
        {"cash only", "UPDATE vlm_cl SET FIDO = 0, STATUS = 'A'", "solo per pagamento contante", QString()},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // One case may hold several statements, which are run one by one. The text is cut at a
        // semicolon followed by a blank, so that pair must not occur inside a statement.
        for (const QString& q : QString::fromLatin1(k.sql).split(QStringLiteral("; ")))
            db().execute(q);
        frmVendite& f = apre();
        // The answer is No in all the cases, which turns the question into a refusal. The
        // expectation has to be queued before mostra, since the dialog comes up during the
        // opening.
        dlg->expectMsgBox(QString::fromUtf8(k.domanda), dialogs::vbNo);
        mostra(f, 52);
        // A refusal must undo whatever the opening had begun: no recordset, no number, no customer
        // code, and the window back on its first page.
        EXPECT_FALSE(f.RStesta);
        EXPECT_FALSE(f.st.DOCUMENTOaperto);
        EXPECT_TRUE(f.TXTNUMOPE->text().isEmpty());
        EXPECT_TRUE(f.txtCODcli->text().isEmpty());
        EXPECT_EQ(f.ANAgrafica->currentIndex(), 0);
        EXPECT_EQ(f.CMD(11)->isEnabled(), true);
        EXPECT_FALSE(f.CMD(3)->isEnabled()); // no deletion of a document not shown
        // COALESCE makes a Null mark and an empty one read alike, and an empty QString compares
        // equal to a null one. LUCA must still hold the document in the first case; in the others
        // nobody may.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COALESCE(STATUS_UTENTE, '') FROM vlm_01t WHERE OPERAZIONE = 52"))
                      .toString(),
                  k.titolare);
    }
}

// A shown document closed on the way to another that does not open leaves the window empty with
// the keys of the search: none of the closed document's keys (F3 would delete nothing), F1 as the
// close captions it, "F&1 Ricerca".
TEST_F(AperturaTest, ADocumentClosedForOneThatDoesNotOpenLeavesTheSearchKeys) {
    fattura(52, 1).reset();
    fattura(53, 1).reset();
    struct Caso {
        const char* nome;
        // The step that leaves document 53 for one that will not open. One case types the number
        // of a document held elsewhere and declines to take it over; the other asks for the
        // document after 53, the highest number stored.
        std::function<void(frmVendite&)> verso;
    } casi[] = {
        {"typed number held by another workstation, not taken over",
         [this](frmVendite& f) {
             db().execute(QStringLiteral("UPDATE vlm_01t SET STATUS = 1, STATUS_UTENTE = 'LUCA' WHERE OPERAZIONE = 52"));
             dlg->expectMsgBox(QStringLiteral("impegnato dal terminale LUCA"), dialogs::vbNo);
             f.TXTTESTricerca->setFocus();
             f.TXTTESTricerca->setText(QStringLiteral("52"));
             QTest::keyClick(f.TXTTESTricerca, Qt::Key_Return);
         }},
        {"next after the last document", [](frmVendite& f) { f.TECMDSPORTA_Click(2); }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Clears the marks left by the pass before. Without it document 52 would still be LUCA's
        // when the second case starts.
        db().execute(QStringLiteral("UPDATE vlm_01t SET STATUS = 0, STATUS_UTENTE = ''"));
        frmVendite& f = apre();
        QStringList ricerca;
        // Records caption and state of the eleven keys on a window just loaded, before a document
        // is shown; an enabled key ends in 1 and a disabled one in 0. The same list is built at
        // the end, so one comparison covers the whole bar.
        for (int t = 1; t <= 11; ++t)
            ricerca << QStringLiteral("%1 %2").arg(f.CMD(t)->text()).arg(f.CMD(t)->isEnabled());
        ricerca[0] = QStringLiteral("F&1 Ricerca 1");
        mostra(f, 53);
        f.st.DOCUMENTOaperto = true;
        // Deletion must be lit while 53 is shown. Otherwise the final comparison would prove
        // nothing about that key being switched off.
        ASSERT_TRUE(f.CMD(3)->isEnabled());
        k.verso(f);
        dlg->expectAllAnswered();
        EXPECT_FALSE(f.st.DOCUMENTOaperto);
        EXPECT_TRUE(f.TXTNUMOPE->text().isEmpty());
        QStringList ora;
        for (int t = 1; t <= 11; ++t)
            ora << QStringLiteral("%1 %2").arg(f.CMD(t)->text()).arg(f.CMD(t)->isEnabled());
        EXPECT_EQ(ora, ricerca);
        // Leaving 53 must also free its in-use mark, even though no other document took its place
        // in the window.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COALESCE(STATUS_UTENTE, '') FROM vlm_01t WHERE OPERAZIONE = 53"))
                      .toString(),
                  QString());
    }
}

// The document called up again from the search box while its header or its notes are being
// edited is shown at rest: the customer data locked, the notes frame gone, F4 its label's.
TEST_F(AperturaTest, ADocumentCalledUpAgainDuringAnEditOfItsHeaderIsShownAtRest) {
    fattura(54, 1).reset();
    struct Caso {
        const char* nome;
        int tasto;
    } casi[] = {{"header edit, F1", 1}, {"document notes, F6", 6}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        frmVendite& f = apre();
        mostra(f, 54);
        f.st.DOCUMENTOaperto = true;
        f.scheda(0);
        // Starts the edit the way the key does. The check that follows, F3 switched off, proves
        // that the edit really began; without it the rest of the test could pass on a document
        // that was at rest all along.
        k.tasto == 1 ? f.ESEGUEtastoF1() : f.ESEGUEtastoF6();
        ASSERT_FALSE(f.CMD(3)->isEnabled());
        f.TXTTESTricerca->setFocus();
        // The number typed is that of the document already shown, so this covers reloading the
        // same document over an unfinished edit rather than moving on to another.
        f.TXTTESTricerca->setText(QStringLiteral("54"));
        QTest::keyClick(f.TXTTESTricerca, Qt::Key_Return);
        dlg->expectAllAnswered();
        EXPECT_TRUE(f.st.DOCUMENTOaperto);
        // These checks are the opposite of the edit in progress: customer data locked again, notes
        // frame hidden, F4 back to the label print, and the state that accepts a new entry.
        EXPECT_FALSE(f.ANAGRAFICI->isEnabled());
        EXPECT_TRUE(f.FRMnote->isHidden());
        EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Stampa Etichetta"));
        EXPECT_TRUE(f.CMD(4)->isEnabled());
        EXPECT_EQ(f.st.STATOfinestra, QStringLiteral("INPUTLIBERO"));
    }
}

// A blocked customer refuses the sale but the document stays shown, its rows listed and its
// customer code empty; Esc closes it, frees its mark and leaves the numbering boxes as a closed
// document has them.
TEST_F(AperturaTest, ABlockedCustomerLeavesTheDocumentShownWithoutItsCode) {
    struct Caso {
        const char* nome;
        const char* sql;
        const char* messaggio;
    } casi[] = {
        {"blocked", "UPDATE vlm_cl SET FIDO = 0, STATUS = 'B' WHERE CODICE = 'ROSSI'",
         "Attenzione : Impossibile effettuare la vendita (cliente bloccato)."},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Empties headers and rows so that a pass can write number 56 afresh. The customer's
        // status is cleared as well, so the document is written for a customer who is not yet
        // blocked.
        db().execute(QStringLiteral("DELETE FROM vlm_01t"));
        db().execute(QStringLiteral("DELETE FROM vlm_01c"));
        db().execute(QStringLiteral("UPDATE vlm_cl SET STATUS = '' WHERE CODICE = 'ROSSI'"));
        auto op = fattura(56, 2);
        op.reset();
        // The block is set after the document exists, which is the situation under test: an old
        // document of a customer blocked later.
        db().execute(QString::fromLatin1(k.sql));
        frmVendite& f = apre();
        dlg->expectMsgBox(QString::fromUtf8(k.messaggio), dialogs::vbOK);
        // Return in the search box runs the window's own path, so the two listed rows checked
        // below were put there by the window and not by the mostra helper.
        f.TXTTESTricerca->setFocus();
        f.TXTTESTricerca->setText(QStringLiteral("56"));
        QTest::keyClick(f.TXTTESTricerca, Qt::Key_Return);
        dlg->expectAllAnswered();
        ASSERT_TRUE(f.RStesta);
        EXPECT_TRUE(f.st.DOCUMENTOaperto);
        // A blocked customer is not treated as a refused opening. The code is emptied, so a sale
        // cannot go on with it, while number, rows and the in-use mark of MARIO stay until Esc.
        EXPECT_TRUE(f.txtCODcli->text().isEmpty());
        EXPECT_EQ(f.TXTNUMOPE->text(), QStringLiteral("56"));
        EXPECT_EQ(f.COrpo->rowCount(), 2);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = 56")).toString(),
                  QStringLiteral("MARIO"));
        f.ESEGUEtastoESC();
        EXPECT_FALSE(f.st.DOCUMENTOaperto);
        EXPECT_FALSE(f.RStesta);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COALESCE(STATUS_UTENTE, '') FROM vlm_01t WHERE OPERAZIONE = 56"))
                      .toString(),
                  QString());
        // After Esc three of the numbering boxes can be typed in and txtPfatsez cannot, with the
        // delivery-note section back at 1. These are the values of a window with no document in
        // it.
        EXPECT_TRUE(f.txtPddtsez->isEnabled());
        EXPECT_TRUE(f.txtPnumddt->isEnabled());
        EXPECT_TRUE(f.txtPnumfat->isEnabled());
        EXPECT_FALSE(f.txtPfatsez->isEnabled());
        EXPECT_EQ(f.txtPddtsez->text(), QStringLiteral("1"));
    }
}

// Answering No to the stock question writes nothing and keeps the row as typed, the quantity in
// hand for correction; the foot's account totals show the document's two sides.
TEST_F(AperturaTest, TheStockQuestionAnsweredNoKeepsTheRowTypedAndTheFootShowsTheAccount) {
    // Turns on the question about stock going below zero. Without this setting the test could not
    // count on the dialog expected further down.
    ctx().AVVISOgiacenzanegativa = QStringLiteral("S");
    const auto base = posting::verifica::riferimento(db());
    auto op = fattura(57, 1);
    op.reset();
    frmVendite& f = apre();
    // hasFocus is true only in the active window, so the window has to be shown and made active
    // before the focus on the quantity box can be checked.
    f.show();
    QApplication::setActiveWindow(&f);
    mostra(f, 57);
    ASSERT_TRUE(f.st.DOCUMENTOaperto);
    EXPECT_EQ(f.lbl_TXTTOTDEB->text(), QStringLiteral("Totale NS credito"));
    EXPECT_EQ(f.lbl_TXTTOTCRE->text(), QStringLiteral("Totale NS debito"));
    EXPECT_EQ(f.TXTTOTDEB->text(), vb::Format(db().scalar(QStringLiteral("SELECT TOTALEL FROM vlm_01t WHERE OPERAZIONE = 57"))
                                                  .value<Currency>(),
                                              QStringLiteral("0.00")));
    EXPECT_EQ(f.TXTTOTCRE->text(), QStringLiteral("0,00"));
    f.scheda(1);
    f.AZZERAinputriga();
    prende(f, QStringLiteral("ART1"));
    ASSERT_TRUE(f.st.RIGAattiva);
    const QString giacenza = f.txtgia->text();
    // Five more than the stock shown, whatever the fixture gave the article, so the question is
    // sure to come. With a stock of 10, for instance, 15 would be typed.
    f.txtqua->setText(QString::number(giacenza.toInt() + 5));
    const int righe = db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 57")).toInt();
    dlg->expectMsgBox(QStringLiteral("minore della giacenza di magazzino"), dialogs::vbNo);
    // The key is sent to the quantity box rather than to a method, so the whole keyboard path is
    // covered. The row count taken beforehand shows that No stored nothing.
    QTest::keyClick(f.txtqua, Qt::Key_F9);
    dlg->expectAllAnswered();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 57")).toInt(), righe);
    EXPECT_TRUE(f.st.RIGAattiva);
    EXPECT_EQ(f.txtcodart->text(), QStringLiteral("ART1"));
    EXPECT_EQ(f.txtqua->text(), QString::number(giacenza.toInt() + 5));
    EXPECT_TRUE(f.txtqua->hasFocus());
    // Yes writes it.
    dlg->expectMsgBox(QStringLiteral("minore della giacenza di magazzino"), dialogs::vbYes);
    // Pressed again with nothing typed in between: the row kept after the No must be complete
    // enough to be written as it is. One row more than before is then expected.
    QTest::keyClick(f.txtqua, Qt::Key_F9);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 57")).toInt(), righe + 1);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(AperturaTest, AnInvoicedDeliveryNoteWarnsAndIsMarkedAsDeliveryNote) {
    auto op = fattura(53, 1, QStringLiteral("VENDITE_B"), QStringLiteral("vlm_01tb"));
    op.reset();
    // OPEFATDIF holds the operation of the invoice that took the note. The 77 here is the number
    // that both messages below must quote; no such invoice is written, as the test needs its
    // number alone.
    db().execute(QStringLiteral("UPDATE vlm_01tb SET OPEFATDIF = 77 WHERE OPERAZIONE = 53"));
    frmVendite& f = apre(QStringLiteral("VENDITE_B"));
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: DDT già fatturato.\r\n\r\nOperazione numero 77"),
                           dialogs::vbOK);
    mostra(f, 53);
    ASSERT_TRUE(f.RStesta);
    EXPECT_TRUE(f.st.DDTfatturato);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TMOV FROM vlm_01tb WHERE OPERAZIONE = 53")).toString(),
              QStringLiteral("BC"));
    // A payment on its foot is refused naming the invoicing operation, and the focus waits on Esc.
    f.ANAgrafica->setCurrentIndex(2);
    // Lets the events queued by the change of page run before F1 is tried, so the key acts on a
    // foot page that has settled.
    QCoreApplication::processEvents();
    dlg->expectMsgBox(QString::fromUtf8("Attenzione : Impossibile aggiungere movimenti contabili, ddt già fatturato "
                                        "(operazione di magazzino 77)."),
                      dialogs::vbOK);
    f.ESEGUEtastoF1();
    dlg->expectAllAnswered();
    // focusWidget gives the child that holds the focus within its window even when the window is
    // not active, so this check needs no show. The last check confirms that the refused payment
    // left no accounting line.
    EXPECT_EQ(f.focusWidget(), f.CMD(0));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
}

// A delivery note invoiced whole, its rows carrying the invoice's marks as "Verifica test
// operazioni fatturate" sets them: looked up in its window and left, it keeps the totals its rows
// give. (Recalculated on opening, its totals left the invoiced rows out and went to 0 for good.)
TEST_F(AperturaTest, AnInvoicedDeliveryNoteLookedUpAndLeftKeepsItsTotals) {
    auto op = fattura(53, 2, QStringLiteral("VENDITE_B"), QStringLiteral("vlm_01tb"));
    op.reset();
    db().execute(QStringLiteral("UPDATE vlm_01tb SET OPEFATDIF = 77, TESTFATT = 'N' WHERE OPERAZIONE = 53"));
    // Marks both rows as acquired by 77, matching the header. A recalculation that skips acquired
    // rows would find nothing to add up, which is how the totals would drop to zero.
    db().execute(QStringLiteral("UPDATE vlm_01cb SET TEST_ACQU = 'S', OPE_ACQU = 77, OPEFATDIF = 77 WHERE OPERAZIONE = 53"));
    // Two rows of 2 pieces at 10,00, one parcel each.
    auto totali = [&] {
        db::Recordset r = db().openRecordset(QStringLiteral("SELECT ARTICV, TOTALEL, TOTCOLLI FROM vlm_01tb WHERE OPERAZIONE = 53"));
        return std::tuple{r[QStringLiteral("ARTICV")].cur(), r[QStringLiteral("TOTALEL")].cur(), r[QStringLiteral("TOTCOLLI")].cur()};
    };
    // Expected totals: 2 rows of 2 pieces are 4 articles, 4 pieces at 10,00 are 40, and one parcel
    // for each row makes 2. They are asserted before the opening too, so a difference later can
    // come only from opening or closing the note.
    const std::tuple prima{Currency::fromInt(4), Currency::fromInt(40), Currency::fromInt(2)};
    ASSERT_EQ(totali(), prima);
    // Installs the realignment of delivery notes for this test, because the recalculation it
    // guards against runs there. The list installed is shared state, so it is emptied again after
    // the close to keep it out of other tests.
    posting::installaRiallineatori({RIALLINEAddt});
    frmVendite& f = apre(QStringLiteral("VENDITE_B"));
    dlg->expectMsgBox(QString::fromUtf8("Attenzione: DDT già fatturato.\r\n\r\nOperazione numero 77"), dialogs::vbOK);
    mostra(f, 53);
    ASSERT_TRUE(f.RStesta);
    EXPECT_EQ(totali(), prima);
    f.CHIUDEoperazione(false);
    posting::installaRiallineatori({});
    dlg->expectAllAnswered();
    // Checked a second time because the close has its own chance to rewrite the totals, while the
    // realignment was still installed.
    EXPECT_EQ(totali(), prima);
}

TEST_F(AperturaTest, CustomerChecksRefuseOrAskAsTheCustomerRecordSays) {
    auto op = fattura(54, 1);
    op.reset();
    // domande lists the dialogs in the order they must appear, with the answer to each. The limit
    // counts as reached at equality: 100 against 100 asks, 99.99 does not, and a limit of 0 means
    // none, even with a balance of 500. A refusal by No closes the document, while a blocked
    // customer loses the code and leaves it open.
    struct Caso {
        const char* nome;
        const char* aggiorna;
        std::vector<std::pair<const char*, int>> domande;
        bool accettato;
        bool aperto;
    } casi[] = {
        {"no limit", "FIDO = 0, SALDO = 500, STATUS = ''", {}, true, true},
        {"limit reached, No", "FIDO = 100, SALDO = 100, STATUS = ''", {{"Fido concesso 100,00", dialogs::vbNo}}, false,
         false},
        {"below the limit", "FIDO = 100, SALDO = 99.99, STATUS = ''", {}, true, true},
        {"cash only in lower case, Yes", "FIDO = 0, STATUS = 'a'", {{"solo per pagamento contante", dialogs::vbYes}},
         true, true},
        {"limit Yes then blocked", "FIDO = 10, SALDO = 20, STATUS = 'B'",
         {{"superato il fido", dialogs::vbYes}, {"cliente bloccato", dialogs::vbOK}}, false, true},
    };
    frmVendite& f = apre();
    mostra(f, 54);
    ASSERT_TRUE(f.st.DOCUMENTOaperto);
    // The checks read the registry as it is when the customer is loaded.
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Changes the record behind an open window. One window serves all the cases, which works
        // because the checks are made on the record at the time of loading.
        db().execute(QStringLiteral("UPDATE vlm_cl SET %1 WHERE CODICE = 'ROSSI'").arg(QString::fromLatin1(k.aggiorna)));
        for (const auto& [testo, risposta] : k.domande)
            dlg->expectMsgBox(QString::fromUtf8(testo), risposta);
        // Restores what an earlier case may have taken away: a refusal clears the open flag and
        // empties the code, and the next case must not start from that.
        f.st.DOCUMENTOaperto = true;
        f.txtCODcli->setText(QStringLiteral("ROSSI"));
        f.CARICAcliente();
        dlg->expectAllAnswered();
        EXPECT_EQ(!f.txtCODcli->text().isEmpty(), k.accettato);
        EXPECT_EQ(f.st.DOCUMENTOaperto, k.aperto);
    }
    // An unknown code is refused with its message.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Cliente non trovato (NESSUNO)."), dialogs::vbOK);
    f.txtCODcli->setText(QStringLiteral("NESSUNO"));
    f.CARICAcliente();
    EXPECT_TRUE(f.txtCODcli->text().isEmpty());
}

TEST_F(AperturaTest, AnArticleComesIntoTheRowEntryOrIsRefusedWithItsMessage) {
    auto op = fattura(60, 0);
    op.reset();
    articolo(QStringLiteral("LIB"), QString(), 0.4, false, QStringLiteral("22"));
    articolo(QStringLiteral("SENZAIVA"), QString(), 0.4, false, QString());
    articolo(QStringLiteral("IVAX"), QString(), 0.4, false, QStringLiteral("99"));
    articolo(QStringLiteral("LOTTO"), QStringLiteral("L"));
    articolo(QStringLiteral("FISC"), QStringLiteral("F"));
    articolo(QStringLiteral("FISC2"), QStringLiteral("f"));
    // Prepares several values read later: 7 as third price list, no supplier on the article, and 1
    // as the last fiscal number used, from which the entry proposes 2.
    db().execute(QStringLiteral("UPDATE vlm_art SET PREZZO3 = 7, CODICEFO = NULL, PROGVENFISCALE = 1 WHERE CODICE = 'LIB'"));
    db().execute(QStringLiteral("UPDATE vlm_art SET CODSERIE = 'S1' WHERE CODICE = 'FISC2'"));
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C1) VALUES ('SS', 'S1', 'Serie', '50')"));
    // The minimum is 5 and the stock set next is also 5. The warning expected when the article is
    // loaded therefore comes as soon as stock and minimum are equal.
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, SCORTA) VALUES ('LIB', 'DP', 5)"));
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 5 WHERE CODICE = 'LIB'"));
    // The customer's last price is stored as 122 with VAT at 22%. Since the context says that
    // prices are without VAT, the window has to show 122 / 1.22 = 100,00.
    db().execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR, UPREZZO) VALUES ('ROSSI', 'LIB', 'C', 122)"));
    ctx().AVVISOsottoscorta = true;
    ctx().PREZZIivacompresa = QStringLiteral("N");
    frmVendite& f = apre();
    mostra(f, 60);
    f.scheda(1);
    auto carica = [&](const char* codice) {
        f.AZZERAinputriga();
        prende(f, QLatin1String(codice));
    };
    // Index 2 is the third price list, so the price shown comes from PREZZO3. It is chosen before
    // the article is loaded because loading reads the list selected at that moment.
    f.LIStino->setCurrentIndex(2);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Giacenza articolo sottoscorta."), dialogs::vbOK);
    carica("LIB");
    EXPECT_TRUE(f.st.RIGAattiva);
    EXPECT_EQ(f.txtpre->text(), QStringLiteral("7,00")); // with the decimals of the company's prices
    EXPECT_EQ(f.TXTFOR->text(), QStringLiteral("GEN"));
    // The usual supplier reads as the shop reads it: "Fornitore abituale GEN", never "Forn. GEN".
    EXPECT_EQ(f.lbl_TXTFOR->text(), QStringLiteral("Fornitore abituale"));
    EXPECT_EQ(f.txtnumini->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Txtultpre->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(f.st.ULTIMOPREZZOcliente);
    EXPECT_EQ(f.CMD(9)->text(), QStringLiteral("F&9 Consegna"));
    EXPECT_EQ(f.CMD(10)->text(), QStringLiteral("F1&0 Articoli compatibili"));
    // The row amount while typing: 10 less 10% less 5%, three pieces.
    f.txtpre->setText(QStringLiteral("10"));
    f.TXTSCO1->setText(QStringLiteral("10"));
    f.TXTSCO2->setText(QStringLiteral("5"));
    f.txtqua->setText(QStringLiteral("3"));
    f.CALCOLAtotaleriga();
    EXPECT_EQ(f.txttotrig->text(), QStringLiteral("25,65"));
    // A comma alone is what the box holds halfway through typing. It is no number, so the row
    // total must keep its last value instead of dropping to zero.
    f.txtpre->setText(QStringLiteral(","));
    f.CALCOLAtotaleriga();
    EXPECT_EQ(f.txttotrig->text(), QStringLiteral("25,65"));

    struct Rifiuto {
        const char* codice;
        const char* messaggio;
    } rifiuti[] = {
        {"SENZAIVA", "Impossibile continuare: Codice iva non definito in anagrafica articoli."},
        {"IVAX", "Attenzione: Codice iva (99) inserito in anagrafica articoli inesistente."},
        {"FISC", "Attenzione: Serie stampato fiscale non definito in anagrafica articoli."},
    };
    for (const Rifiuto& k : rifiuti) {
        SCOPED_TRACE(k.codice);
        // A refused article gives its message and no active row, but the code stays in the box to
        // be corrected. This differs from a code that does not exist, tried at the end of the
        // test, which is emptied.
        dlg->expectMsgBox(QString::fromUtf8(k.messaggio), dialogs::vbOK);
        carica(k.codice);
        dlg->expectAllAnswered();
        EXPECT_FALSE(f.st.RIGAattiva);
        EXPECT_EQ(f.txtcodart->text(), QLatin1String(k.codice));
    }
    // The type is a lower-case f and must be treated as F. The article has a series, so it is
    // accepted, and the 50 comes from C1 of that series.
    carica("FISC2");
    EXPECT_TRUE(f.st.RIGAattiva);
    EXPECT_EQ(f.txtnumfogli->text(), QStringLiteral("50"));
    carica("LOTTO");
    // A lot article accepts a variant of up to 20 characters. Its price stays empty at this point,
    // because no lot has been named yet, and F10 changes to the help on lots.
    EXPECT_EQ(f.st.LUNGHEZZAvariante, 20);
    EXPECT_TRUE(f.txtpre->text().isEmpty());
    EXPECT_EQ(f.CMD(10)->text(), QStringLiteral("F1&0 Help lotti"));
    EXPECT_FALSE(f.CMD(7)->isEnabled());
    carica("NONCE");
    EXPECT_TRUE(f.txtcodart->text().isEmpty());
}

TEST_F(AperturaTest, KeyBarsOfTheRowStateFollowTheProgram) {
    struct Caso {
        const char* programma;
        bool automatici;
        const char* barra; // F1..F11 as "caption|" ("-" when disabled)
    } casi[] = {
        {"VENDITE_F", false,
         "F&1 Analisi prezzi|F&2 Modifica scorta minima|F&3 Prenotazioni|F&4 Prenota NO Ordine|F&5 Prenota SI ordine|"
         "F&6 Omaggio|-|F&8 Scheda articolo|F&9 Consegna|F1&0 Taglie/colori|&F11 Info articolo"},
        {"VENDITE_F", true,
         "F&1 Analisi prezzi|F&2 Modifica scorta minima|F&3 Prenotazioni|-|F&5 Prenota|F&6 Omaggio|-|"
         "F&8 Scheda articolo|F&9 Consegna|F1&0 Taglie/colori|&F11 Info articolo"},
        {"CL_NOTE", false, "F&1 Analisi prezzi|F&2 Modifica scorta minima|F&3 Prenotazioni|-|-|-|-|-|F&9 Reso|"
                           "F1&0 Taglie/colori|&F11 Info articolo"},
        {"PREVENTIVI", false, "F&1 Analisi prezzi|-|-|-|-|-|-|-|F&9 Conferma|F1&0 Taglie/colori|&F11 Info articolo"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.programma);
        ctx().ORDINIautomatici = k.automatici;
        frmVendite& f = apre(QLatin1String(k.programma));
        // The state of the row is set by hand instead of loading an article, so the bar depends on
        // these two values, the program and the automatic-orders setting. Having variants is what
        // makes F10 read "Taglie/colori" here.
        f.st.TIPOarticolo = QStringLiteral("A");
        f.st.ARTICOLOconvarianti = true;
        f.IMPOSTAtastimovimento();
        // A disabled key is written as a dash whatever its caption, so the comparison does not
        // bind the text of keys that cannot be used.
        QStringList barra;
        for (int n = 1; n <= 11; ++n)
            barra << (f.CMD(n)->isEnabled() ? f.CMD(n)->text() : QStringLiteral("-"));
        EXPECT_EQ(barra.join(u'|'), QLatin1String(k.barra));
    }
}

TEST_F(AperturaTest, F3OnASelectedRowTakesItBackAndTheListAndTotalsFollow) {
    ctx().UTENTEabilitatomodifiche = true;
    auto op = fattura(61, 2);
    op.reset();
    frmVendite& f = apre();
    mostra(f, 61);
    f.scheda(1);
    ASSERT_EQ(f.COrpo->rowCount(), 2);
    // Stock before the reversal. The row holds 2 pieces, so the reversal has to bring the stock to
    // this figure plus 2.
    const Currency giacenza = db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART1'")).value<Currency>();
    // The top line is row 2; a booking line would offer its delivery, a sale line does not.
    f.COrpo_ItemClick(0);
    EXPECT_EQ(f.st.STATOfinestra, QStringLiteral("CORPOSELEZIONATO"));
    EXPECT_EQ(f.txtcodart->text(), QStringLiteral("ART1"));
    EXPECT_EQ(f.CMD(3)->text(), QStringLiteral("F&3 Storna"));
    EXPECT_FALSE(f.CMD(9)->isEnabled());
    // No: nothing is taken back, the row entry is cleared.
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbNo);
    f.ESEGUEtastoFarticoli(3);
    EXPECT_EQ(f.COrpo->rowCount(), 2);
    EXPECT_FALSE(f.st.RIGAattiva);
    // The row has to be chosen again, because answering No cleared the row entry and the selection
    // with it.
    f.COrpo_ItemClick(0);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    f.ESEGUEtastoFarticoli(3);
    ASSERT_EQ(f.COrpo->rowCount(), 1);
    // The reversed row was number 2, at the top. The one left keeps its number 1: rows are not
    // renumbered when another is taken away.
    EXPECT_EQ(colonna(f, 0, 14), QStringLiteral("0001"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 61")).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART1'")).value<Currency>(), giacenza + Currency::fromInt(2));
    EXPECT_TRUE(f.st.OPERAZIONEvariata);
    // Without the right to change documents the reversal is refused before the question.
    ctx().UTENTEabilitatomodifiche = false;
    f.COrpo_ItemClick(0);
    dlg->expectMsgBox(QStringLiteral("Attenzione: Utente non abilitato alle modifiche e/o cancellazioni."), dialogs::vbOK);
    f.ESEGUEtastoFarticoli(3);
    EXPECT_EQ(f.COrpo->rowCount(), 1);
}

// The rows page's keys whose action does nothing in a state keep their caption and are off
// there, lit where they act: the search's bare F4, F7 on an article, F10 on an article of no
// compatibility group, F9 on a selected booking row.
// A row chosen in the list with the mouse keeps the keyboard in the list, whatever its variant
// code fills into the row's boxes as it is shown.
TEST_F(AperturaTest, ARowChosenInTheListKeepsTheKeyboardInTheList) {
    // Four shapes of variant code: none, both halves filled, the first half blank, the second half
    // missing. Filling the two variant boxes could pull the focus there, and each shape fills them
    // differently.
    const char* varianti[] = {"", "AAAAABBBBB", "     BBBBB", "AAAAA"};
    for (const char* variante : varianti) {
        SCOPED_TRACE(variante);
        db().execute(QStringLiteral("DELETE FROM vlm_01t"));
        db().execute(QStringLiteral("DELETE FROM vlm_01c"));
        fattura(62, 1).reset();
        db().execute(QStringLiteral("UPDATE vlm_01c SET NUMPER = ? WHERE OPERAZIONE = 62"), {QString::fromLatin1(variante)});
        frmVendite& f = apre();
        f.show();
        QApplication::setActiveWindow(&f);
        f.activateWindow();
        mostra(f, 62);
        f.scheda(1);
        ASSERT_EQ(f.COrpo->rowCount(), 1);
        // The focus is put on the code box first, so that finding it in the list at the end shows
        // that the click moved it there and that filling the boxes did not take it away.
        f.txtcodart->setFocus();
        ASSERT_TRUE(f.txtcodart->hasFocus());
        // A real click on the centre of the first cell. It goes to the viewport, because that is
        // the widget that receives a table's mouse events and the one visualItemRect measures
        // from.
        QTest::mouseClick(f.COrpo->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.COrpo->visualItemRect(f.COrpo->item(0, 0)).center());
        ASSERT_EQ(f.st.STATOfinestra, QStringLiteral("CORPOSELEZIONATO"));
        EXPECT_EQ(f.txtgen1->text() + f.txtgen2->text(), QString::fromLatin1(variante));
        EXPECT_EQ(QApplication::focusWidget(), f.COrpo);
    }
}

TEST_F(AperturaTest, RowPageKeysAreOffWhereTheirActionDoesNothing) {
    articolo(QStringLiteral("LIB"), QString(), 0.4, false, QStringLiteral("22"));
    articolo(QStringLiteral("COMP"), QString(), 0.4, false, QStringLiteral("22"));
    articolo(QStringLiteral("COMP2"), QString(), 0.4, false, QStringLiteral("22"));
    // Forms a group with COMP2 as its base and COMP as a member. F10 must be lit for either of
    // them and dark for LIB, which belongs to none.
    db().execute(QStringLiteral("INSERT INTO vlm_alter (CODBASE, CODICE) VALUES ('COMP2', 'COMP')"));
    ctx().ORDINIautomatici = false;
    auto op = fattura(62, 1);
    op.reset();
    // Turns the stored sale into a booking, so that choosing it in the list shows the caption of a
    // booking's delivery on F9.
    db().execute(QStringLiteral("UPDATE vlm_01c SET TQUA = 'VP' WHERE OPERAZIONE = 62"));
    const auto nulla = [](frmVendite&) {};
    const auto carica = [](const char* codice) {
        // Returns a step to be run later on the window of the case. The captured pointer refers to
        // a string literal, so it is still valid when the step runs.
        return [codice](frmVendite& f) {
            f.AZZERAinputriga();
            prende(f, QLatin1String(codice));
        };
    };
    const struct Caso {
        const char* nome;
        const char* programma;
        std::function<void(frmVendite&)> stato;
        int tasto;
        const char* didascalia;
        bool acceso;
    } casi[] = {
        {"ricerca", "VENDITE_F", nulla, 4, "F&4", false},
        {"ricerca", "VENDITE_F", nulla, 2, "F&2 Descrizione", true},
        {"ricerca ddt", "VENDITE_B", nulla, 4, "F&4", false},
        {"articolo senza gruppo", "VENDITE_F", carica("LIB"), 10, "F1&0 Articoli compatibili", false},
        {"articolo del gruppo", "VENDITE_F", carica("COMP"), 10, "F1&0 Articoli compatibili", true},
        {"base del gruppo", "VENDITE_B", carica("COMP2"), 10, "F1&0 Articoli compatibili", true},
        {"usato fattura", "VENDITE_F", carica("LIB"), 7, "F&7 Gestione Usato", false},
        {"usato ddt", "VENDITE_B", carica("LIB"), 7, "F&7 Gestione Usato", false},
        {"scheda articolo", "VENDITE_F", carica("LIB"), 8, "F&8 Scheda articolo", true},
        {"riga prenotata", "VENDITE_F", [](frmVendite& f) { f.COrpo_ItemClick(0); }, 9, "F&9 Consegna prenotato", false},
        {"riga prenotata", "VENDITE_F", [](frmVendite& f) { f.COrpo_ItemClick(0); }, 3, "F&3 Storna", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " F" + std::to_string(c.tasto));
        frmVendite& f = apre(QLatin1String(c.programma));
        // Document 62 is in the invoice tables, so the delivery-note cases work on a window
        // without a document. The cases that choose a listed row are all invoices.
        if (QLatin1String(c.programma) == QLatin1String("VENDITE_F"))
            mostra(f, 62);
        f.scheda(1);
        f.IMPOSTAtastiarticolo();
        c.stato(f);
        EXPECT_EQ(f.CMD(c.tasto)->text(), QLatin1String(c.didascalia));
        EXPECT_EQ(f.CMD(c.tasto)->isEnabled(), c.acceso);
        if (!c.acceso) {
            // Off, the key runs nothing: the row and its state stay as they were.
            const QString stato = f.st.STATOfinestra, codice = f.txtcodart->text();
            // Qt ignores click on a disabled button. State and code must be the same afterwards,
            // which shows that the key is really off and not just drawn so.
            f.CMD(c.tasto)->click();
            EXPECT_EQ(f.st.STATOfinestra, stato);
            EXPECT_EQ(f.txtcodart->text(), codice);
        }
    }
}


// An article in hand on the rows page, the header's customer data or notes opened on the header
// page meanwhile: back on the rows page the row's keys act on the article (F9 writes it).
TEST_F(AperturaTest, AnEditOpenOnTheHeaderLeavesTheRowKeysActingOnTheArticleInHand) {
    articolo(QStringLiteral("LIB"), QString(), 0.5, false, QStringLiteral("22"));
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 20 WHERE CODICE = 'LIB'"));
    struct Caso {
        const char* nome;
        int tasto; // on the header page
        qint64 documento;
    } casi[] = {{"header edit, F1", 1, 63}, {"document notes, F6", 6, 64}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        fattura(k.documento, 0).reset();
        frmVendite& f = apre();
        mostra(f, k.documento);
        f.st.DOCUMENTOaperto = true;
        f.scheda(1);
        // The article is taken on the rows page and left there, quantity typed but not written,
        // while the header page is edited. Going back must find the row still active, or F9 would
        // act on the header's edit.
        prende(f, QStringLiteral("LIB"));
        ASSERT_TRUE(f.st.RIGAattiva);
        f.txtqua->setText(QStringLiteral("2"));
        f.scheda(0);
        k.tasto == 1 ? f.ESEGUEtastoF1() : f.ESEGUEtastoF6();
        f.scheda(1);
        ASSERT_TRUE(f.st.RIGAattiva);
        ASSERT_TRUE(f.CMD(9)->isEnabled());
        f.ESEGUEtastoF9();
        EXPECT_EQ(f.COrpo->rowCount(), 1);
        EXPECT_FALSE(f.st.RIGAattiva);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(QUA) FROM vlm_01c WHERE OPERAZIONE = ? AND CODICE = 'LIB'"),
                              {k.documento})
                      .toInt(),
                  2);
    }
    // The stock started at 20 and each of the two passes sold 2 pieces, on documents 63 and 64: 20
    // - 2 - 2 = 16.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB'")).value<Currency>(),
              Currency::fromInt(16));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(AperturaTest, ARowEnteredChangedAndReversedInTheWindowLeavesTheStockWhereItWas) {
    ctx().UTENTEabilitatomodifiche = true;
    articolo(QStringLiteral("LIB"), QString(), 0.5, false, QStringLiteral("22"));
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 20 WHERE CODICE = 'LIB'"));
    auto op = fattura(62, 0);
    op.reset();
    frmVendite& f = apre();
    mostra(f, 62);
    f.scheda(1);
    auto giacenza = [&] {
        return db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB'")).value<Currency>();
    };
    const Currency prima = giacenza();
    prende(f, QStringLiteral("LIB"));
    ASSERT_TRUE(f.st.RIGAattiva);
    f.txtqua->setText(QStringLiteral("2"));
    f.ESEGUEtastoFarticoli(9);
    ASSERT_EQ(f.COrpo->rowCount(), 1);
    EXPECT_FALSE(f.st.RIGAattiva);
    // First step of three, all measured from the same starting stock: minus 2 after the entry,
    // minus 3 after the change, back to the start after the reversal.
    EXPECT_EQ(giacenza(), prima - Currency::fromInt(2));
    EXPECT_EQ(f.TXTTOTOPE->text(), QStringLiteral("20,00"));
    // Changed to three pieces: the stored row is taken back and written again.
    f.COrpo_ItemClick(0);
    // On a chosen row F1 opens the change and F4 saves it. Until F4 is pressed the stored row is
    // as it was.
    f.ESEGUEtastoFarticoli(1);
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva Modifica"));
    f.txtqua->setText(QStringLiteral("3"));
    f.ESEGUEtastoFarticoli(4);
    // Minus 3 and not minus 5: the 2 pieces of the old row go back to stock before the 3 of the
    // new one leave it. The total follows in the same way, from 20,00 to 30,00.
    EXPECT_EQ(giacenza(), prima - Currency::fromInt(3));
    EXPECT_EQ(f.TXTTOTOPE->text(), QStringLiteral("30,00"));
    ASSERT_EQ(f.COrpo->rowCount(), 1);
    EXPECT_EQ(colonna(f, 0, 4), QStringLiteral("3"));
    // Taken back: stock and totals as before the row.
    f.COrpo_ItemClick(0);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    f.ESEGUEtastoFarticoli(3);
    EXPECT_EQ(f.COrpo->rowCount(), 0);
    EXPECT_EQ(giacenza(), prima);
    EXPECT_EQ(f.TXTTOTOPE->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(saldiCoerenti());
}

// An invoice made from a delivery note: its copy of a row of the note is not changed in the
// window (the note's row stands for the goods that left, so 2 become 3 on the bill alone), as an
// acquired row is not; F3 gives it back and the note waits to be invoiced for it again.
TEST_F(AperturaTest, ARowOfAnInvoiceMadeFromADeliveryNoteIsRefusedItsChangeAndGivenBack) {
    ctx().UTENTEabilitatomodifiche = true;
    auto nota = fattura(70, 2, QStringLiteral("VENDITE_B"), QStringLiteral("vlm_01tb"));
    nota.reset();
    // Gives the note a number and a date and marks it with TESTFATT 'S', the value of a note
    // waiting to be invoiced. The same value is expected again at the end, once its row has been
    // given back.
    db().execute(QStringLiteral("UPDATE vlm_01tb SET BOLLA = '5', DATABOLLA = '2024-03-15', TESTFATT = 'S' WHERE OPERAZIONE = 70"));
    auto fat = fattura(71, 0);
    fat.reset();
    {
        // The inner block closes the header recordset before the window opens the same invoice.
        db::Recordset testata = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 71"));
        // Stands for one line of the list of notes to invoice. The date is in the day/month/year
        // form of the list, while the table holds 2024-03-15, and the line counts as chosen
        // because it is ticked.
        posting::DocumentoLista voce;
        voce.operazione = 70;
        voce.data = QStringLiteral("15/03/2024");
        voce.colonna5 = QStringLiteral("5");
        voce.spuntato = true;
        dlg->expectMsgBox(QStringLiteral("Acquisizione terminata"), dialogs::vbOK);
        ASSERT_TRUE(posting::FATTURAddt(testata, QStringLiteral("VENDITE"), {voce}).fatturati.contains(70));
    }
    auto quantita = [&](int numrig) {
        return db().scalar(QStringLiteral("SELECT QUA FROM vlm_01c WHERE OPERAZIONE = 71 AND NUMRIG = ?"), {numrig})
            .value<Currency>();
    };
    auto giacenza = [&] { return db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART1'")).value<Currency>(); };
    // Taken after the invoicing, as the reference for both attempts that follow. The goods left
    // the stock with the delivery note, so neither the refused change nor the reversal on the
    // invoice may move it.
    const Currency prima = giacenza();
    frmVendite& f = apre();
    mostra(f, 71);
    f.scheda(1);
    // The two rows of the note give three rows on the invoice, so row 2 of the note is row 3 here
    // and the top line of the list. That is why quantita is asked for number 3 below.
    ASSERT_EQ(f.COrpo->rowCount(), 3);
    // The note's second row, on top of the list.
    f.COrpo_ItemClick(0);
    f.ESEGUEtastoFarticoli(1);
    ASSERT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva Modifica"));
    f.txtqua->setText(QStringLiteral("3"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Impossibile modificare una riga acquisita (operazione di magazzino 70): "
                                     "stornarla e acquisirla di nuovo."),
                      dialogs::vbOK);
    f.ESEGUEtastoFarticoli(4);
    dlg->expectAllAnswered();
    // The refused change must leave the stored row and the listed line at 2, even though 3 was
    // typed in the box.
    EXPECT_EQ(quantita(3), Currency::fromInt(2));
    EXPECT_EQ(colonna(f, 0, 4), QStringLiteral("2"));
    EXPECT_EQ(giacenza(), prima);

    f.AZZERAinputriga();
    f.COrpo_ItemClick(0);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    f.ESEGUEtastoFarticoli(3);
    dlg->expectAllAnswered();
    EXPECT_EQ(f.COrpo->rowCount(), 2);
    EXPECT_EQ(giacenza(), prima);
    // Header and row of the note are released together: the note is again to be invoiced and its
    // second row is no longer marked as acquired, with both operation numbers back to 0.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTFATT || '|' || OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = 70")).toString(),
              QStringLiteral("S|0"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TEST_ACQU || '|' || OPE_ACQU FROM vlm_01cb WHERE OPERAZIONE = 70 AND NUMRIG = 2"))
                  .toString(),
              QStringLiteral("N|0"));
    f.CHIUDEoperazione(false);
}

TEST_F(AperturaTest, NoteRowsAreWrittenOneAfterAnotherWithTheirDescriptionOnly) {
    auto op = fattura(63, 0);
    op.reset();
    frmVendite& f = apre();
    mostra(f, 63);
    f.scheda(1);
    f.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
    // A code is left in the box on purpose, to see that entering the notes empties it. A note row
    // has no article.
    f.txtcodart->setText(QStringLiteral("LIB"));
    f.ESEGUEtastoF5();
    EXPECT_EQ(f.st.STATOfinestra, QStringLiteral("NOTE"));
    EXPECT_TRUE(f.txtcodart->text().isEmpty());
    for (QLineEdit* e : {f.txtpre, f.TXTSCO1, f.TXTSCO4, f.txtqua})
        EXPECT_EQ(e->text(), QStringLiteral("0"));
    for (QLineEdit* e : {f.txtcodart, f.txtqua, f.TXTQUACOLLI, f.TXTSCO2, f.txtpre})
        EXPECT_TRUE(e->isReadOnly());
    EXPECT_FALSE(f.Txtdes->isReadOnly());
    EXPECT_FALSE(f.LIStino->isEnabled());
    // While notes are typed, F4 and F5 are the only numbered keys that act. The key number is
    // added to the message because a failure inside the loop would not tell which key it was.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f.CMD(k)->isEnabled(), k == 4 || k == 5) << k;
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F4 Salva note"));
    EXPECT_EQ(f.CMD(5)->text(), QStringLiteral("F5 Altre note"));
    EXPECT_EQ(f.CMD(0)->text(), QStringLiteral("ESC Fine note"));
    // Sixty characters typed: the description keeps fifty.
    f.Txtdes->setFocus();
    QTest::keyClicks(f.Txtdes, QString(60, QLatin1Char('n')));
    EXPECT_EQ(f.Txtdes->text().size(), 50);
    // F5 writes this note and opens the next one; F4 writes the last and leaves the notes.
    f.ESEGUEtastoF5();
    EXPECT_EQ(f.st.STATOfinestra, QStringLiteral("NOTE"));
    EXPECT_TRUE(f.Txtdes->text().isEmpty());
    f.Txtdes->setText(QStringLiteral("Consegna al magazzino"));
    f.ESEGUEtastoF4();
    EXPECT_TRUE(f.st.STATOfinestra.isEmpty());
    EXPECT_EQ(f.CMD(1)->text(), QStringLiteral("F&1 Produttore"));
    EXPECT_FALSE(f.Txtdes->isReadOnly());
    EXPECT_FALSE(f.txtcodart->isReadOnly());
    // Read in row order, the two notes must be stored in the order typed, with an empty code,
    // their description and a price of 0. The first was cut to 50 characters by the box.
    db::Recordset r = db().openRecordset(
        QStringLiteral("SELECT CODICE, DESCRIZ, QUA, PREZZO FROM vlm_01c WHERE OPERAZIONE = 63 ORDER BY NUMRIG"));
    QStringList righe;
    for (; !r.eof(); r.MoveNext())
        righe << r[QStringLiteral("CODICE")].str() + QLatin1Char('|') + r[QStringLiteral("DESCRIZ")].str() + QLatin1Char('|') +
                     QString::number(r[QStringLiteral("PREZZO")].cur().toDouble());
    EXPECT_EQ(righe, (QStringList{QStringLiteral("|") + QString(50, QLatin1Char('n')) + QStringLiteral("|0"),
                                  QStringLiteral("|Consegna al magazzino|0")}));
    EXPECT_EQ(f.COrpo->rowCount(), 2);
    EXPECT_EQ(f.TXTTOTOPE->text(), QStringLiteral("0,00"));
}

TEST_F(AperturaTest, ANoteRowChangesItsDescriptionOnlyAndAMissingArticleMayBeCreated) {
    ctx().UTENTEabilitatomodifiche = true;
    // Lower case on purpose: the setting has to work as "S" does, which puts the focus on the
    // parcels when an article row is changed.
    ctx().TESTcolli = QStringLiteral("s");
    articolo(QStringLiteral("LIB"), QString(), 0.5, false, QStringLiteral("22"));
    auto op = fattura(64, 0);
    op.reset();
    frmVendite& f = apre();
    mostra(f, 64);
    f.scheda(1);
    f.st.STATOfinestra = QStringLiteral("INPUTLIBERO");
    f.ESEGUEtastoF5();
    f.Txtdes->setText(QStringLiteral("Nota"));
    f.ESEGUEtastoF4();
    ASSERT_EQ(f.COrpo->rowCount(), 1);
    f.COrpo_ItemClick(0);
    f.ESEGUEtastoFarticoli(1);
    for (QLineEdit* e : {f.txtqua, f.TXTQUACOLLI, f.TXTSCO1, f.txtpre})
        EXPECT_TRUE(e->isReadOnly());
    EXPECT_FALSE(f.Txtdes->isReadOnly());
    EXPECT_EQ(f.focusWidget(), f.Txtdes);
    // An article row opens its amounts, the parcels first when the company counts them ("s").
    f.AZZERAinputriga();
    prende(f, QStringLiteral("LIB"));
    f.ESEGUEtastoFarticoli(9);
    ASSERT_EQ(f.COrpo->rowCount(), 2);
    // Column 24 holds the article code, empty for the note. Looking the line up by its code keeps
    // the test independent of the order of the two rows.
    const int lineaArticolo = colonna(f, 0, 24) == QLatin1String("LIB") ? 0 : 1;
    f.COrpo_ItemClick(lineaArticolo);
    f.ESEGUEtastoFarticoli(1);
    EXPECT_FALSE(f.txtqua->isReadOnly());
    EXPECT_EQ(f.focusWidget(), f.TXTQUACOLLI);
    f.AZZERAinputriga();
    // A code not in the archive: No leaves it typed; Yes opens the article editor on it.
    app::registerCoreCommands(util::commands());
    f.txtcodart->setText(QStringLiteral("NUOVO1"));
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbNo);
    EXPECT_FALSE(f.CREAarticolo());
    EXPECT_EQ(f.txtcodart->text(), QStringLiteral("NUOVO1"));
    QString dove, codice;
    // The callback runs while the editor is open. It copies what the editor was given into
    // variables that outlive it, checks that the sales window is disabled meanwhile, and unloads
    // the editor so that CREAarticolo can return.
    dlg->onModal<articles::frmArticoli>(QStringLiteral("frmArticoli"), [&](articles::frmArticoli& a) {
        dove = a.daDove();
        codice = a.TXTCODICE->text();
        EXPECT_FALSE(f.isEnabled());
        a.Unload();
    });
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
    EXPECT_TRUE(f.CREAarticolo());
    EXPECT_EQ(dove, QStringLiteral("VENDITE"));
    EXPECT_EQ(codice, QStringLiteral("NUOVO1"));
    EXPECT_TRUE(f.isEnabled());
    util::commands().clear();
}

TEST_F(AperturaTest, TheFormsOfAFiscalRowAreAskedForStoredAndACorrectedPanelIsStoredByTheNextF4) {
    articolo(QStringLiteral("RIC"), QStringLiteral("F"), 0.1, false, QStringLiteral("22"));
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 100, CODSERIE = 'S1' WHERE CODICE = 'RIC'"));
    // Series S1 has 5 forms in each piece. Ten pieces are sold below, so 50 forms are needed, and
    // a first number of 101 ends at 150.
    db().execute(QStringLiteral("INSERT INTO vlm_alt (TIP, COD, DES, C1, C2) VALUES ('SS', 'S1', 'Ricevute', '5', 'A')"));
    db().execute(QStringLiteral("UPDATE vlm_cl SET COGRIC = 'Rossi', NOMRIC = 'Mario', CFRIC = 'RSSMRA', TIPOACQ = '1' "
                                "WHERE CODICE = 'ROSSI'"));
    auto op = fattura(65, 0);
    op.reset();
    frmVendite& f = apre();
    mostra(f, 65);
    f.scheda(1);
    prende(f, QStringLiteral("RIC"));
    ASSERT_TRUE(f.st.RIGAattiva);
    f.txtqua->setText(QStringLiteral("10"));
    // Writing the row opens the panel by itself. The row is already stored at that point, so what
    // the panel asks for is an addition to it and not a condition for it.
    f.ESEGUEtastoFarticoli(9);
    // The row is written and the panel opens for its forms, the first number proposed.
    ASSERT_EQ(f.COrpo->rowCount(), 1);
    EXPECT_EQ(f.st.STATOfinestra, QStringLiteral("FISCALE"));
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 3);
    EXPECT_TRUE(f.ARTICfisc->isVisibleTo(&f));
    EXPECT_TRUE(f.TXTDESCRIart->text().startsWith(QStringLiteral("RIC ")));
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(f.CMD(k)->isEnabled(), k == 4) << k;
    EXPECT_EQ(f.CMD(4)->text(), QStringLiteral("F&4 Salva dati articolo fiscale"));
    EXPECT_EQ(f.txtnumini->text(), QStringLiteral("1"));
    EXPECT_EQ(f.txtnumfogli->text(), QStringLiteral("5"));
    // Another page is refused while the panel is open.
    f.ANAgrafica->setCurrentIndex(2);
    // Page 3 is the panel. A change of page is turned back so that the forms cannot be left
    // unasked for.
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 3);
    // A first number that is no number: message, emptied, nothing stored, the panel still open.
    f.txtnumini->setText(QStringLiteral("abc"));
    f.txtnumfin->setText(QStringLiteral("150"));
    // The key is lit by hand so that the wrong value reaches the check made on saving.
    f.CMD(4)->setEnabled(true);
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE: Valore inserito sul campo numero iniziale mancante o errato."),
                      dialogs::vbOK);
    f.ESEGUEtastoF4();
    EXPECT_TRUE(f.txtnumini->text().isEmpty());
    EXPECT_EQ(f.st.STATOfinestra, QStringLiteral("FISCALE"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01f")).toInt(), 0);
    // Corrected: the next F4 stores the forms and the row entry starts again.
    f.txtnumini->setText(QStringLiteral("101"));
    // After the correction the key must be lit again without help, or the panel could not be left.
    // The next F4 then stores forms 101 to 150.
    EXPECT_TRUE(f.CMD(4)->isEnabled());
    f.ESEGUEtastoF4();
    db::Recordset r = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01f"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[QStringLiteral("OPERAZIONE")].toLong(), 65);
    EXPECT_EQ(r[QStringLiteral("NUMRIG")].toInt(), 1);
    EXPECT_EQ(r[QStringLiteral("NUMINIZIO")].toLong(), 101);
    EXPECT_EQ(r[QStringLiteral("NUMFINE")].toLong(), 150);
    // The article remembers the last number used, 150, from which the next sale goes on. The panel
    // then closes and the rows page starts a new entry.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PROGVENFISCALE FROM vlm_art WHERE CODICE = 'RIC'")).toInt(), 150);
    EXPECT_TRUE(f.st.DATIfiscali);
    EXPECT_FALSE(f.st.RIGAattiva);
    EXPECT_EQ(f.ANAgrafica->currentIndex(), 1);
    EXPECT_FALSE(f.ARTICfisc->isVisibleTo(&f));
    EXPECT_TRUE(f.txtcodart->text().isEmpty());
    EXPECT_EQ(f.CMD(1)->text(), QStringLiteral("F&1 Produttore"));
    // Reversing the row takes its forms away with it.
    ctx().UTENTEabilitatomodifiche = true;
    f.COrpo_ItemClick(0);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE LA VENDITA ? "), dialogs::vbYes);
    f.ESEGUEtastoFarticoli(3);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01f")).toInt(), 0);
}

TEST_F(AperturaTest, TheFootShowsTotalDeferredVatCertificatesAndParcelsAndClosingStartsThemAgain) {
    auto op = fattura(67, 1);
    op.reset();
    db().execute(QStringLiteral("UPDATE vlm_01t SET DESCOLLI = 'Scatole', IVADIFFERITA = 'S' WHERE OPERAZIONE = 67"));
    // Two form rows with different certificates. The first has CIRC30 and CCIA, the second APIVA
    // alone, so the VAT box must stay clear: the rows are not merged.
    db().execute(QStringLiteral("INSERT INTO vlm_01f (OPERAZIONE, TIPO, CODICE, NUMRIG, CIRC30, CCIA) "
                                "VALUES (67, 'VF', 'ART1', 2, 'S', 'S')"));
    db().execute(QStringLiteral("INSERT INTO vlm_01f (OPERAZIONE, TIPO, CODICE, NUMRIG, APIVA) VALUES (67, 'VF', 'ART1', 3, 'S')"));
    frmVendite& f = apre();
    mostra(f, 67);
    ASSERT_TRUE(f.st.DOCUMENTOaperto);
    EXPECT_TRUE(f.Lblcodice_2->isVisibleTo(&f));
    // The certificates of the document are those of its first fiscal-form row.
    EXPECT_TRUE(f.chkcirc->isChecked());
    EXPECT_FALSE(f.chkpariva->isChecked());
    EXPECT_TRUE(f.chkcciaa->isChecked());
    EXPECT_EQ(f.TXTDESCOLLI->text(), QStringLiteral("Scatole"));
    EXPECT_FALSE(f.txtvalv->text().isEmpty());
    EXPECT_EQ(f.txtPtotale->text(), f.txtvalv->text());
    // Closing has to bring the foot back to its starting values, or the next document would
    // inherit the label, ticks and amounts of this one. The amounts, and the parcels' description
    // with them, go back to "0".
    f.CHIUDEoperazione(false);
    EXPECT_FALSE(f.Lblcodice_2->isVisibleTo(&f));
    for (QCheckBox* k : {f.chkcirc, f.chkpariva, f.chkcciaa})
        EXPECT_FALSE(k->isChecked());
    for (QLineEdit* e : {f.TXTDESCOLLI, f.txtPtotale, f.TXTCOLLI, f.TXTPESO, f.txtspetra, f.txtconai, f.txtPsco})
        EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
    EXPECT_EQ(f.txtPfatsez->text(), QStringLiteral("1"));
    // A document without deferred VAT keeps the label hidden.
    db().execute(QStringLiteral("UPDATE vlm_01t SET IVADIFFERITA = 'N' WHERE OPERAZIONE = 67"));
    // The same window is used again, so this also shows that the label depends on the document
    // loaded and not on what was shown before.
    mostra(f, 67);
    EXPECT_FALSE(f.Lblcodice_2->isVisibleTo(&f));
}

TEST_F(AperturaTest, ALotShowsItsNoteOrARedWarningAndTheRowSelectionTakesTheMovementType) {
    articolo(QStringLiteral("LOT"), QStringLiteral("L"), 0.1, false, QStringLiteral("22"));
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA, LISTINO, DATAPROD, "
                                "DATASCAD, DESCRIZ) VALUES ('LOT', 'DP', 'LO', 'L1', 7, 12, '2024-01-10', '2025-01-10', "
                                "'Partita A')"));
    auto op = fattura(68, 1);
    op.reset();
    db().execute(QStringLiteral("UPDATE vlm_01c SET TIPOMOV = 'R' WHERE OPERAZIONE = 68"));
    frmVendite& f = apre();
    mostra(f, 68);
    f.scheda(1);
    EXPECT_FALSE(f.txtnomecli->isVisibleTo(&f));
    prende(f, QStringLiteral("LOT"));
    ASSERT_TRUE(f.st.RIGAattiva);
    EXPECT_TRUE(f.LBLLOTTO->isVisibleTo(&f));
    EXPECT_TRUE(f.txtnomecli->isVisibleTo(&f));
    EXPECT_TRUE(f.txtnomecli->isReadOnly());
    // The two figures are planted by hand. An unknown lot must leave them alone, so 3 and 9 are
    // expected after L9, while L1 replaces the stock with its own 7.
    f.txtgia->setText(QStringLiteral("3"));
    f.txtpre->setText(QStringLiteral("9"));
    f.txtgen1->setText(QStringLiteral("L9"));
    f.VISUALIZZAgiacenzavariante();
    EXPECT_EQ(f.txtnomecli->text(), QStringLiteral("LOTTO NON INSERITO"));
    EXPECT_EQ(f.txtnomecli->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(f.txtgia->text(), QStringLiteral("3"));
    EXPECT_EQ(f.txtpre->text(), QStringLiteral("9"));
    // A known lot shows its production date, expiry and description in place of the warning, and
    // the red background goes away.
    f.txtgen1->setText(QStringLiteral("L1"));
    f.VISUALIZZAgiacenzavariante();
    EXPECT_EQ(f.txtnomecli->text(), QStringLiteral("Prod. 10/01/2024 - Scad. 10/01/2025 - Partita A"));
    EXPECT_NE(f.txtnomecli->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(f.txtgia->text(), QStringLiteral("7"));
    f.AZZERAinputriga();
    EXPECT_FALSE(f.txtnomecli->isVisibleTo(&f));
    EXPECT_TRUE(f.txtnomecli->text().isEmpty());
    // A listed row shows its movement type in "Tipo vend.".
    f.COrpo_ItemClick(0);
    EXPECT_EQ(f.txttimov->text(), QStringLiteral("R"));
}

// A listed row of an article with sizes, clicked: the row's own quantity and price in its boxes,
// whatever the variant's list price, and the keyboard where the click left it, in the list; be the
// entry at rest or the same article in hand.
TEST_F(AperturaTest, AClickedVariantRowShowsItsOwnFiguresAndTheListKeepsTheKeyboard) {
    auto op = operazione(70, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"), 1);
    r.numper = QStringLiteral("TG-42ROSSO");
    confermaRiga(*op, r);
    op.reset();
    // Removes the variant's record, if the posting made one, so that the one inserted next is the
    // only one. Its price of 99 is far from the row's 10, which makes it plain which of the two
    // the window shows.
    db().execute(QStringLiteral("DELETE FROM vlm_01e WHERE CODICE = 'ART1' AND NUMPER = 'TG-42ROSSO'"));
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA, LISTINO) VALUES "
                                "('ART1', 'DP', 'AB', 'TG-42ROSSO', 4, 99)"));
    struct Caso {
        const char* nome;
        bool articoloInMano;
    };
    for (const Caso& c : {Caso{"the entry at rest", false}, Caso{"the row's article in hand", true}}) {
        SCOPED_TRACE(c.nome);
        frmVendite& f = apre();
        mostra(f, 70);
        f.show();
        f.scheda(1);
        f.AZZERAinputriga();
        // With the article already in hand the boxes hold its figures from the registry, and the
        // click has to replace them with those of the stored row.
        if (c.articoloInMano) {
            prende(f, QStringLiteral("ART1"));
            ASSERT_TRUE(f.st.RIGAattiva);
        }
        ASSERT_EQ(f.COrpo->rowCount(), 1);
        f.COrpo->setFocus();
        ASSERT_EQ(f.focusWidget(), f.COrpo);
        f.COrpo_ItemClick(0);
        EXPECT_EQ(f.st.STATOfinestra, QStringLiteral("CORPOSELEZIONATO"));
        EXPECT_EQ(f.txtgen1->text() + f.txtgen2->text(), QStringLiteral("TG-42ROSSO"));
        // Amounts are compared as numbers, so the format of the boxes does not matter here: 2
        // pieces at 10, not at 99, make 20.
        EXPECT_EQ(Currency::parse(f.txtqua->text()), Currency::fromInt(2));
        EXPECT_EQ(Currency::parse(f.txtpre->text()), Currency::fromInt(10));
        EXPECT_EQ(Currency::parse(f.txttotrig->text()), Currency::fromInt(20));
        EXPECT_EQ(f.focusWidget(), f.COrpo);
        f.CHIUDEoperazione(false);
        finestra.reset();
    }
}

// The article's figures in the row and its panel with the decimals of their kind: prices with the
// company's ("105,10", never "105,1"), a lot's price too; the quantities sold to the customer and
// returned without zeros after the comma when whole.
TEST_F(AperturaTest, TheRowAndThePanelShowPricesAndQuantitiesWithTheirKindsDecimals) {
    // Set before the window is opened. With two decimals allowed, the whole quantity 25 must still
    // read "25" and 2.5 must read "2,5", while prices keep both decimals.
    ctx().FORMATOquantita = QStringLiteral("0.00");
    ctx().FORMATOprezzo = QStringLiteral("0.00");
    articolo(QStringLiteral("LIB"), QString(), 0.4, false, QStringLiteral("22"));
    articolo(QStringLiteral("LOT"), QStringLiteral("L"), 0.1, false, QStringLiteral("22"));
    db().execute(QStringLiteral("UPDATE vlm_art SET PREZZO = 105.1 WHERE CODICE = 'LIB'"));
    db().execute(QStringLiteral("INSERT INTO vlm_01p (CODCLIFOR, CODARTIC, CLIFOR, TOTACVE, TOTRESO) VALUES "
                                "('ROSSI', 'LIB', 'C', 25, 2.5)"));
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA, LISTINO) VALUES "
                                "('LOT', 'DP', 'LO', 'L1', 7, 105.1)"));
    auto op = fattura(69, 0);
    op.reset();
    frmVendite& f = apre();
    mostra(f, 69);
    f.scheda(1);
    f.AZZERAinputriga();
    prende(f, QStringLiteral("LIB"));
    ASSERT_TRUE(f.st.RIGAattiva);
    EXPECT_EQ(f.txtpre->text(), QStringLiteral("105,10"));
    EXPECT_EQ(f.txttotven->text(), QStringLiteral("25"));
    EXPECT_EQ(f.txttotreso->text(), QStringLiteral("2,5"));
    // Another price list chosen: its price alike.
    db().execute(QStringLiteral("UPDATE vlm_art SET PREZZO2 = 7.9 WHERE CODICE = 'LIB'"));
    ASSERT_GE(f.LIStino->count(), 2);
    f.LIStino->setCurrentIndex(1);
    // Setting the index from code is followed by the click handler, called by hand, so that the
    // price of the second list is read for the article in hand.
    f.LIStino_Click();
    EXPECT_EQ(f.txtpre->text(), QStringLiteral("7,90"));
    f.AZZERAinputriga();
    prende(f, QStringLiteral("LOT"));
    ASSERT_TRUE(f.st.RIGAattiva);
    f.txtgen1->setText(QStringLiteral("L1"));
    f.VISUALIZZAgiacenzavariante();
    EXPECT_EQ(f.txtpre->text(), QStringLiteral("105,10"));
}

TEST_F(AperturaTest, ARewrittenLineShowsItsLabelDiscountsKeyAndNumberFromTheFieldsAndTheStoredRow) {
    auto op = fattura(69, 2);
    op.reset();
    frmVendite& f = apre();
    mostra(f, 69);
    ASSERT_EQ(f.COrpo->rowCount(), 2);
    // Each case gives the stored state and key of the row, the four discounts typed in the boxes,
    // and what the line must show. A star wins over the key and gives "Pre.-Busta" with an empty
    // key column. A discount that is no number counts as zero, and a missing first one leaves "+2"
    // with its sign.
    const struct {
        const char *stato, *tipof, *sco1, *sco2, *sco3, *sco4;
        const char *etichetta, *sconti, *chiave;
    } casi[] = {
        {"", "F5", "10", "0", "5", "0", "Prenot. (F5)", "10+5", "(F5)"},
        {"*", "F4", "0", "0", "0", "0", "Pre.-Busta", " ", ""},
        {"", "F4", "0", "2", "x", "0", "Prenot. (F4)", "+2", "(F4)"},
    };
    for (const auto& c : casi) {
        db().execute(QStringLiteral("UPDATE vlm_01c SET STATO = ?, TIPOF = ? WHERE OPERAZIONE = 69 AND NUMRIG = 2"),
                     {QLatin1String(c.stato), QLatin1String(c.tipof)});
        // The table was changed behind the window's recordset, so it is read again and then moved
        // to row 2. VISUALIZZAriga takes the label and key from the record it stands on. The
        // search needs no end test, because row 2 exists.
        f.RScorpo->Requery();
        for (f.RScorpo->MoveFirst(); (*f.RScorpo)[QStringLiteral("NUMRIG")].toInt() != 2; f.RScorpo->MoveNext()) {
        }
        f.st.RIGAselezionata = 1;
        f.Txtdes->setText(QStringLiteral("Nuova descrizione"));
        f.txtqua->setText(QStringLiteral("4"));
        const std::array<QLineEdit*, 4> sconti{f.TXTSCO1, f.TXTSCO2, f.TXTSCO3, f.TXTSCO4};
        const std::array<const char*, 4> valori{c.sco1, c.sco2, c.sco3, c.sco4};
        for (int k = 0; k < 4; ++k)
            sconti[k]->setText(QLatin1String(valori[k]));
        f.VISUALIZZAriga(2, false, QStringLiteral("VP"), false, QString());
        EXPECT_EQ(colonna(f, 1, 3), QLatin1String(c.etichetta)) << c.stato << c.tipof;
        EXPECT_EQ(colonna(f, 1, 6), QLatin1String(c.sconti));
        EXPECT_EQ(colonna(f, 1, 13), QLatin1String(c.chiave));
        EXPECT_EQ(colonna(f, 1, 10), c.sco3 == QLatin1String("x") ? QStringLiteral("0") : QLatin1String(c.sco3));
        EXPECT_EQ(colonna(f, 1, 2), QStringLiteral("Nuova descrizione"));
        EXPECT_EQ(colonna(f, 1, 4), QStringLiteral("4"));
        EXPECT_EQ(colonna(f, 1, 14), QStringLiteral("0002"));
        EXPECT_EQ(colonna(f, 1, 23), QStringLiteral("VP"));
    }
    // No movement type and no flag: nothing changes; the remove mode takes one line away.
    f.Txtdes->setText(QStringLiteral("Altro"));
    f.VISUALIZZAriga(2, false, QString(), false, QString());
    EXPECT_EQ(colonna(f, 1, 2), QStringLiteral("Nuova descrizione"));
    const QString primo = colonna(f, 0, 14);
    // The remove mode acts on the selected line, 1, so the line above it must be the one that
    // remains.
    f.VISUALIZZAriga(2, false, QString(), true, QString());
    ASSERT_EQ(f.COrpo->rowCount(), 1);
    EXPECT_EQ(colonna(f, 0, 14), primo);
}

TEST(AperturaModuli, SummaryCountsAsEmptyOnlyWhenEveryTotalIsZeroNotNull) {
    velmo::testing::DbFixture fx;
    db::DatabasePtr db = fx.create(schema::DbKind::Archive);
    // A summary with nothing but its key counts as empty. A single total, 5 in TOTIMP2, is enough
    // to make it count as filled.
    db->execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, TIPO) VALUES (1, 'VF')"));
    auto leggi = [&] { return db->openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 1")); };
    EXPECT_TRUE(riepilogoVuoto(leggi()));
    db->execute(QStringLiteral("UPDATE vlm_01i SET TOTIMP2 = 5"));
    EXPECT_FALSE(riepilogoVuoto(leggi()));
    // The number is read from the start of the text: leading blanks are skipped and reading stops
    // at the first letter, so " 123abc" gives 123. Text that does not start with a number gives 0.
    EXPECT_EQ(numeroDocumento(QStringLiteral(" 123abc")), 123);
    EXPECT_EQ(numeroDocumento(QStringLiteral("x1")), 0);
}

TEST(AperturaModuli, RowsListShowsDiscountsLabelsAndVolumeAsTheShopReadsThem) {
    using posting::riassuntoSconti;
    auto sc = [](int a, int b, int c, int d) {
        return std::array<Currency, 4>{Currency::fromInt(a), Currency::fromInt(b), Currency::fromInt(c),
                                       Currency::fromInt(d)};
    };
    // The first discount is passed twice, as a number and as the text to show. Zero discounts are
    // left out, so 10, 0, 5, 0 reads "10+5". With none at all the result is one blank and not an
    // empty text.
    EXPECT_EQ(riassuntoSconti(sc(10, 0, 5, 0), QStringLiteral("10")), QStringLiteral("10+5"));
    EXPECT_EQ(riassuntoSconti(sc(0, 0, 0, 0), QStringLiteral("0")), QStringLiteral(" "));
    EXPECT_EQ(riassuntoSconti(sc(0, 5, 0, 0), QStringLiteral("0")), QStringLiteral("+5"));
    EXPECT_EQ(riassuntoSconti(sc(10, 5, 3, 2), QStringLiteral("10")), QStringLiteral("10+5+3+2"));
    EXPECT_EQ(posting::etichettaRiga(QStringLiteral("VP"), QStringLiteral("VF"), QStringLiteral("*"), QString()),
              QStringLiteral("Pre.-Busta"));
    EXPECT_EQ(posting::etichettaRiga(QStringLiteral("VP"), QStringLiteral("VF"), QString(), QStringLiteral("f5")),
              QStringLiteral("Prenot. (F5)"));
    // The key column needs the movement type: with an empty type there is no key, although f5 is
    // given. The label accepts the lower-case f5 and shows it in capitals.
    EXPECT_EQ(posting::chiavePrenotazione(QString(), QStringLiteral("f5")), QString());
    EXPECT_EQ(posting::etichettaRiga(QStringLiteral("VE"), QStringLiteral("NC"), QString(), QString()),
              QStringLiteral("Reso da cli."));

    velmo::testing::DbFixture fx;
    db::DatabasePtr db = fx.create(schema::DbKind::Archive);
    // The article has a volume of 2, a lower-case type and no unit of measure. The line must add
    // the volume to the title, "STORIA/2", and fall back on NR for the unit.
    db->execute(QStringLiteral("INSERT INTO vlm_art (CODICE, VOLUME, TART, UM) VALUES ('A1', '2', 'e', NULL)"));
    // ORA is a full timestamp whose date part means nothing, so the cell joins the day from DATAOP
    // with the time from ORA: 05/03 and 09:07.
    db->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, NUMPER, "
                               "DATAOP, ORA) VALUES (1, 'VF', 7, 'A1', 'STORIA', 'VE', 2, 'N0005', '2024-03-05', "
                               "'1899-12-30T09:07:00')"));
    db::Recordset r = db->openRecordset(QStringLiteral("SELECT * FROM vlm_01c"));
    const posting::LineaRiga l = posting::lineaRiga(*db, r, true, QString(), 1, QStringLiteral("VF"),
                                                    QStringLiteral("0"), QStringLiteral("0.00"));
    ASSERT_TRUE(l.mostrata);
    EXPECT_EQ(l.celle[1], QStringLiteral("N0005"));
    EXPECT_EQ(l.celle[2], QStringLiteral("STORIA/2"));
    EXPECT_EQ(l.celle[7], QStringLiteral("05/03 09:07"));
    EXPECT_EQ(l.celle[14], QStringLiteral("0007"));
    EXPECT_EQ(l.um, QStringLiteral("NR"));
    // The row now names an article that does not exist. The recordset has to be read again to see
    // the new code, and the line reports the missing article through a flag instead of failing.
    db->execute(QStringLiteral("UPDATE vlm_01c SET CODICE = 'NONCE'"));
    r.Requery();
    EXPECT_TRUE(posting::lineaRiga(*db, r, true, QString(), 1, QStringLiteral("VF"), {}, {}).articoloMancante);
}

TEST(AperturaModuli, CustomerPickerListAlignsItsColumns) {
    velmo::testing::DbFixture fx;
    db::DatabasePtr db = fx.create(schema::DbKind::Archive);
    // With no customers the list is empty altogether: not even the entry for a new customer is
    // offered.
    EXPECT_TRUE(vociClientiVendite(*db).isEmpty());
    // Three kinds of customer: a complete one with a phone number too long for its column, one
    // whose name is all blanks, and the generic one, with no name either. The blank one is left
    // out and the generic one gets a name of its own.
    db->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC, CF, TELEFONO, CITTA, VIA) VALUES "
                               "('C1', 'Rossi', 'RSSCF', '0612345678901', 'Roma', 'Via A'), "
                               "('C2', '   ', '', '', '', ''), ('CL-GE', '', '', '', '', '')"));
    const QStringList v = vociClientiVendite(*db);
    ASSERT_EQ(v.size(), 5);
    EXPECT_EQ(v[0], QStringLiteral("NUOVO CLIENTE --(NUOVO CLIENTE)"));
    EXPECT_EQ(v[2], QStringLiteral("CLIENTE GENERICO --(CL-GE)"));
    // Found by its code in brackets, so the check does not depend on where the sorting puts it.
    const QString rossi = v.filter(QStringLiteral("(C1)")).value(0);
    // The columns have fixed widths: the name takes 5 + 28 = 33 characters, the fiscal code 5 + 11
    // = 16, the phone is cut to 10 digits, the street takes 5 + 13 = 18 and the town 4 + 11 = 15.
    // The code closes the line after "--".
    EXPECT_EQ(rossi, QStringLiteral("Rossi") + QString(28, QLatin1Char(' ')) + QStringLiteral("  RSSCF") +
                         QString(11, QLatin1Char(' ')) + QStringLiteral("  0612345678  Via A") +
                         QString(13, QLatin1Char(' ')) + QStringLiteral("   Roma") + QString(11, QLatin1Char(' ')) +
                         QStringLiteral("  --(C1)"));
    EXPECT_TRUE(v.filter(QStringLiteral("(C2)")).isEmpty());
}

} // namespace
} // namespace velmo::sales
