// The purchase window's header page on a posted load: F1 and F5 find and open it, F1 on the
// open load starts the header edit, and a supplier code typed there moves the load to that
// supplier with both balances following.
#include "acquisto_prova.h"

#include "lookup/helpanag.h"
#include "lookup/ricerca.h"
#include "lookup/ricerca_motore.h"
#include "platform/context.h"
#include "platform/forms.h"
#include "purchases/frmAcquisti.h"
#include "purchases/movimenti_acquisto.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;
using velmo::testing::eur;
using velmo::testing::kCarico;

namespace {

// Drives the real window against a load posted in the test database, by key clicks or through
// ESEGUEtasto, and then reads both the widgets and the tables. SetUp posts load 10 for FORN1 and
// shows the window; each test opens the load by a search before it acts on it. Message boxes are
// announced to dlg before the key that raises them, and expectAllAnswered then confirms that they
// appeared.
class TestataAcquisti : public velmo::testing::AcquistoPosting {
protected:
    void SetUp() override {
        AcquistoPosting::SetUp();
        ctx().UTENTEcorrente = QStringLiteral("ANNA");
        lookup::installaMotoreRicerca();
        fornitore(QStringLiteral("FORN2"));
        db().execute(QStringLiteral("UPDATE vlm_fo SET RAGSOC = 'Carta srl', CITTA = 'Prato', PIVA = '0123' "
                                    "WHERE CODICE = 'FORN2'"));
        // The registry name must equal the NOME written on the load below, since the tests search
        // by it and expect it in the confirmation text.
        db().execute(QStringLiteral("UPDATE vlm_fo SET RAGSOC = 'Libri Uno spa' WHERE CODICE = 'FORN1'"));
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('LIB1', 'Libro', '22')"));
        acquisto(kCarico, 10);
        db().execute(QStringLiteral("UPDATE vlm_01t SET NOME = 'Libri Uno spa' WHERE OPERAZIONE = 10"));
        // One row of 2 at 50 makes the 100 of goods that, with 22% VAT, gives the 122 checked
        // later. It carries the supplier code too, so a move has to rewrite it as well as the
        // header.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, "
                                    "CLIFOR, TCLIFOR) VALUES (10, 'AM', 1, 'LIB1', 'AM', 2, 50, '22', 'FORN1', 'F')"));
        f = new frmAcquisti;
        f->setDeleteOnUnload(true);
        // Table names, program name and caption are set before Load, so they are in place when the
        // window loads.
        f->ARK_TVEN = QStringLiteral(" VLM_01T ");
        f->ARK_CVEN = QStringLiteral(" VLM_01C ");
        f->ARK_IVEN = QStringLiteral(" VLM_01I ");
        f->PRO_GRAMMAMMA = QStringLiteral("ACQUISTI");
        f->INTESTA_form = QStringLiteral("Carico da fattura");
        f->Load();
        f->TI_PO = QStringLiteral("AM");
        f->VDATAcar = QDate(2024, 3, 1);
        f->Show();
        // Qt reports a focus widget only for the active window, and the tests compare
        // QApplication::focusWidget().
        QApplication::setActiveWindow(f);
        f->activateWindow();
    }
    void TearDown() override {
        if (f->isLoaded())
            f->Unload();
        // No event loop runs between tests, so a deletion deferred by Unload is carried out here,
        // before the fixture below is taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms::destroyInstances();
        // The search engine is installed globally in SetUp; an empty one is put back so that the
        // next test doesn't inherit it.
        lookup::impostaMotoreRicerca({});
        lookup::helpanag().Unload();
        AcquistoPosting::TearDown();
    }
    // The load opened as the search opens it, left on the header page.
    void apreTestata() {
        f->TXTTESTricerca->setText(QStringLiteral("Libri"));
        f->ESEGUEtasto(1);
        ASSERT_TRUE(f->st.OPERAZIONEaperta);
        // A successful search ends on the rows page, where key 1 means something else; the header
        // edit starts from page 0.
        f->scheda(0);
    }
    // Joins the captions of the enabled keys from 1 to 11, so one comparison also catches a key
    // enabled by mistake. Key 0, used as Esc, is left out.
    QString tasti() {
        QStringList l;
        for (int k = 1; k <= 11; ++k)
            if (f->CMD(k)->isEnabled())
                l << f->CMD(k)->text();
        return l.join(u'|');
    }
    QString intestatario() {
        return db().scalar(QStringLiteral("SELECT CLIFOR || '/' || NOME FROM vlm_01t WHERE OPERAZIONE = 10")).toString();
    }

    frmAcquisti* f = nullptr;
};

TEST_F(TestataAcquisti, F1ByNameAndF5ByInvoiceOpenTheLoadOnTheRowsPage) {
    struct Caso {
        int tasto;
        const char* cercato;
    } casi[] = {{1, "Zeta"}, {1, "Libri"}, {5, "F9"}, {5, "F1"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cercato);
        // "F1" here is the supplier's invoice number, searched with the F5 key, not the key of
        // that name.
        const bool trovato = QLatin1String(c.cercato) == QLatin1String("Libri") || QLatin1String(c.cercato) == QLatin1String("F1");
        f->TXTTESTricerca->setText(QLatin1String(c.cercato));
        QTest::keyClick(f->TXTTESTricerca, c.tasto == 1 ? Qt::Key_F1 : Qt::Key_F5);
        EXPECT_EQ(f->st.OPERAZIONEaperta, trovato);
        if (!trovato) {
            // A search that finds nothing leaves the typed text, the page and the focus alone,
            // ready for a correction.
            EXPECT_EQ(f->TXTTESTricerca->text(), QLatin1String(c.cercato));
            EXPECT_EQ(f->ANAgrafica->currentIndex(), 0);
            EXPECT_EQ(QApplication::focusWidget(), f->TXTTESTricerca);
            continue;
        }
        // The box now holds the operation number in place of the text searched for.
        EXPECT_EQ(f->TXTTESTricerca->text(), QStringLiteral("10"));
        EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), f->txtcodart);
        EXPECT_EQ(f->CMD(1)->text(), QStringLiteral("F&1 Produttore"));
        EXPECT_EQ(f->COrpo->rowCount(), 1);
        EXPECT_TRUE(f->keyBar()->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Esc on the header closes it for the next search.
        f->scheda(0);
        // The third case, F9, expects no open load, so the one opened by "Libri" must be closed
        // first.
        f->ESEGUEtasto(0);
        ASSERT_FALSE(f->st.OPERAZIONEaperta);
    }
}

TEST_F(TestataAcquisti, TheHeaderEditMovesTheLoadToTheTypedSupplierAndBothBalancesFollow) {
    apreTestata();
    EXPECT_FALSE(f->ANAGRAFICI->isEnabled());
    // With a load open, the same key that searched before now starts the edit.
    f->ESEGUEtasto(1);
    EXPECT_TRUE(f->ANAGRAFICI->isEnabled());
    EXPECT_EQ(f->st.FASEcorrente, QStringLiteral("TEMODIFICA"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtCODcli);
    EXPECT_EQ(tasti(), QStringLiteral("F&2 Lista fornitori|F&4 Salva"));

    // A code the registry lacks: no question.
    f->txtCODcli->setText(QStringLiteral("ZZZ"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Codice fornitore inesistente."), dialogs::vbOK);
    QTest::keyClick(f->txtCODcli, Qt::Key_F4);
    dlg->expectAllAnswered();
    EXPECT_EQ(intestatario(), QStringLiteral("FORN1/Libri Uno spa"));

    f->txtCODcli->setText(QStringLiteral("FORN2"));
    // The old name comes from the load, while the new name, town and VAT number come from FORN2's
    // registry row.
    dlg->expectMsgBox(QStringLiteral("Confermi la variazione del fornitore\r\nVecchio codice FORN1 Libri Uno spa          \r\n"
                                     "Nuovo codice  FORN2 Carta srl     Prato     0123"),
                      dialogs::vbYes);
    // Return in the code field saves as F4 does.
    QTest::keyClick(f->txtCODcli, Qt::Key_Return);
    dlg->expectAllAnswered();
    EXPECT_EQ(intestatario(), QStringLiteral("FORN2/Carta srl"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CLIFOR) FROM vlm_01c WHERE OPERAZIONE = 10")).toString(),
              QStringLiteral("FORN2"));
    EXPECT_EQ(f->txtCODcli->text(), QStringLiteral("FORN2"));
    EXPECT_EQ(f->txtnome->text(), QStringLiteral("Carta srl"));
    EXPECT_EQ(f->st.FASEcorrente, QStringLiteral("INPUTLIBERO"));
    EXPECT_EQ(f->CMD(1)->text(), QStringLiteral("F&1 Modifica"));
    EXPECT_EQ(QApplication::focusWidget(), f->TXTTESTricerca);
    // The entry keeps its number 210 and its amount, 100 + 22 = 122 in Avere; only the supplier on
    // its line changes.
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 210 AND TCLIFOR = 'F'")),
              QStringList{QStringLiteral("210/1 F FORN2 A 122")});
    EXPECT_EQ(f->TXTTOTDEB->text(), QStringLiteral("122,00"));
    EXPECT_TRUE(saldiCoerenti());
    // Both sides are checked: FORN1 must lose the 122 as well as FORN2 gain it.
    EXPECT_TRUE(saldo(QStringLiteral("F"), QStringLiteral("FORN1")).saldo.isZero());
    EXPECT_FALSE(saldo(QStringLiteral("F"), QStringLiteral("FORN2")).saldo.isZero());
}

TEST_F(TestataAcquisti, APaymentOnTheLoadKeepsItsSupplier) {
    apreTestata();
    // The order matters: starting the edit before the payment exists gets past the check on F1, so
    // the refusal below can come only from the save.
    f->ESEGUEtasto(1); // the edit begins: no payment yet
    ASSERT_TRUE(f->ANAGRAFICI->isEnabled());
    PagamentoAcquisto p;
    p.TIPOpagamento = QStringLiteral("B");
    p.TXTpIMP = QStringLiteral("50");
    p.txtdatapag = QStringLiteral("10/03/2024");
    p.txtCODcli = QStringLiteral("FORN1");
    // Registered directly on the database, without the window being told, so the save has to look
    // at the stored movements again.
    ASSERT_TRUE(REGISTRApagamento(db(), kCarico, 10, p).registrato);
    // Taken after the payment, so the final comparison shows that neither refusal wrote anything.
    const QString prima = istantanea();
    const QString rifiuto = QStringLiteral("Attenzione: Movimenti contabili presenti, impossibile modificare.");

    // A payment registered while the supplier data stood open refuses the move too.
    f->txtCODcli->setText(QStringLiteral("FORN2"));
    dlg->expectMsgBox(rifiuto, dialogs::vbOK);
    QTest::keyClick(f->txtCODcli, Qt::Key_Return);
    dlg->expectAllAnswered();
    // The refused save puts the stored code back and leaves the edit.
    EXPECT_EQ(f->txtCODcli->text(), QStringLiteral("FORN1"));
    EXPECT_EQ(f->CMD(1)->text(), QStringLiteral("F&1 Modifica"));

    dlg->expectMsgBox(rifiuto, dialogs::vbOK);
    // This time the payment is already there, so the edit is refused before it starts.
    f->ESEGUEtasto(1);
    dlg->expectAllAnswered();
    EXPECT_NE(f->st.FASEcorrente, QStringLiteral("TEMODIFICA"));
    EXPECT_EQ(QApplication::focusWidget(), f->TXTTESTricerca);
    EXPECT_EQ(istantanea(), prima);
    EXPECT_EQ(intestatario(), QStringLiteral("FORN1/Libri Uno spa"));
}

} // namespace
