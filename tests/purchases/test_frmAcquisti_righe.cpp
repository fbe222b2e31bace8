// A supplier invoice entered in the purchase window row by row: numbered and opened from the
// entry dialog, rows written, one reversed, posted on the summary page, closed and reopened.
#include "finestra_prova.h"
#include "archivio_prova.h"
#include "support/verifica_prova.h"

#include "app/core_commands.h"
#include "articles/frmArticoli.h"
#include "lookup/memoria.h"
#include "platform/context.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "purchases/apertura_acquisti.h"
#include "purchases/frmAcqMaster.h"
#include "purchases/frmAcquisti.h"
#include "sales/acquisizione.h"
#include "sales/frmComodo.h"
#include "support/piani_query.h"
#include "support/temp_drives.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::purchases;
using velmo::testing::eur;
using vb::Currency;

namespace {

class FinestraRigheTest : public velmo::testing::FinestraAcquistiProva {
protected:
    void SetUp() override {
        FinestraAcquistiProva::SetUp();
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, CODICEFO, PESO, UM) VALUES "
                                    "('LIB1', 'Libro uno', '22', 15, 'FORN1', 0.5, 'PZ'), "
                                    "('LIB2', 'Libro due', '22', 20, 'FORN1', 0.5, 'PZ')"));
    }
    void riga(frmAcquisti* f, const char* codice, const char* qua, const char* prezzo) {
        f->txtcodart->setText(QLatin1String(codice));
        f->CARICAarticolo();
        f->txtqua->setText(QLatin1String(qua));
        f->txtpre->setText(QLatin1String(prezzo));
        f->TXTSCO1->clear();
        f->ESEGUEtasto(9);
    }
    Currency giacenza(const char* codice) {
        return Currency::fromVariant(
            db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {QLatin1String(codice)}));
    }
};

TEST_F(FinestraRigheTest, AnInvoiceEnteredRowByRowIsPostedAndReopenedAsSaved) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    const QString numero = f->TXTTESTricerca->text();
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_TRUE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT || '/' || CLIFOR FROM vlm_01t WHERE OPERAZIONE = ?"), {numero})
                  .toString(),
              QLatin1String("45/FORN1"));
    const qint64 operco = f->TXTOPECON->text().toLongLong();
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 0|%1/2 O 0401 D 0|%1/3 O 0302 D 0").arg(operco));

    riga(f, "LIB1", "3", "10");
    riga(f, "LIB2", "2", "20");
    EXPECT_EQ(f->COrpo->rowCount(), 2);
    EXPECT_EQ(f->COrpo->item(0, 0)->text(), QLatin1String("LIB2")); // the last row on top
    EXPECT_EQ(f->COrpo->item(0, 14)->text(), QLatin1String("0002"));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("70,00"));
    EXPECT_EQ(giacenza("LIB1"), eur("3"));
    EXPECT_EQ(giacenza("LIB2"), eur("2"));
    EXPECT_TRUE(f->txtcodart->text().isEmpty());

    // The second row taken back from the list: its stock and its value go with it.
    f->COrpo_ItemClick(0);
    EXPECT_EQ(f->txtcodart->text(), QLatin1String("LIB2"));
    EXPECT_EQ(f->CMD(3)->text(), QLatin1String("F&3 Storna"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE IL CARICO ? "), dialogs::vbYes);
    f->ESEGUEtasto(3);
    EXPECT_EQ(f->COrpo->rowCount(), 1);
    EXPECT_EQ(giacenza("LIB2"), eur("0"));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("30,00"));

    // The summary page recomputes the operation and posts its entry.
    f->scheda(2);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 36,6|%1/2 O 0401 D 30|%1/3 O 0302 D 6,6").arg(operco));
    EXPECT_TRUE(saldiCoerenti());

    // The summary saved with transport: its own line, its VAT, and the window shows the
    // operation again as saved.
    f->txtspetra->setText(QStringLiteral("5"));
    bool intera = false;
    f->SALVAdocumento(intera);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 42,7|%1/2 O 0401 D 30|%1/3 O 0302 D 7,7|%1/4 O 0402 D 5").arg(operco));
    EXPECT_TRUE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(f->txtspetra->text(), QLatin1String("5"));
    EXPECT_EQ(f->COrpo->rowCount(), 1);
    EXPECT_TRUE(saldiCoerenti());

    // Closed and opened again: the same row, the same totals, the entry untouched.
    f->scheda(0);
    f->CHIUDEoperazione(false);
    EXPECT_FALSE(f->st.OPERAZIONEaperta);
    f->TXTTESTricerca->setText(numero);
    f->CARICAoperazione();
    f->PREPARAlistarighe();
    f->CARICAlistarighe();
    EXPECT_EQ(f->COrpo->rowCount(), 1);
    EXPECT_EQ(f->COrpo->item(0, 0)->text(), QLatin1String("LIB1"));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("30,00"));
    EXPECT_EQ(f->txtnome->text(), QLatin1String("FORN1"));
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 42,7|%1/2 O 0401 D 30|%1/3 O 0302 D 7,7|%1/4 O 0402 D 5").arg(operco));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT STATUS_UTENTE FROM vlm_01t WHERE OPERAZIONE = ?"), {numero}).toString(),
              QLatin1String("ANNA"));
    // The summary of a load shows the goods loaded as loaded, never as returns.
    EXPECT_EQ(f->lbl_txtartv->text(), QLatin1String("Art. caricati"));
    EXPECT_EQ(f->lbl_txtvalv->text(), QLatin1String("Valore caricati"));
    EXPECT_EQ(f->txtartv->text(), QLatin1String("3"));
    EXPECT_EQ(f->txtvalv->text(), QLatin1String("30,00"));
}

// A footer discount saved from its box comes off the invoice's VAT summary, not its rows: 94,00 at
// 22 less 1 % is 93,06 + 20,47; changed to 2 % it is 92,12, taken off the rows' 94 again, and 0
// gives the rows' figures back. The books add up after each save.
TEST_F(FinestraRigheTest, AFooterDiscountComesOffTheSummaryOnceWhateverItWasBefore) {
    const auto base = posting::verifica::riferimento(db());
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    const QString numero = f->TXTTESTricerca->text();
    riga(f, "LIB1", "1", "94");
    f->scheda(2);
    const struct {
        const char *sconto, *imponibile, *iva;
    } casi[] = {{"1", "93.06", "20.4732"}, {"2", "92.12", "20.2664"}, {"0", "94", "20.68"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sconto);
        f->txtPsco->setText(QLatin1String(c.sconto));
        bool sconto = true;
        f->SALVAdocumento(sconto);
        db::Recordset iva = db().openRecordset(
            QStringLiteral("SELECT CIVA1, TOTIMP1, TOTIVA1 FROM vlm_01i WHERE OPERMAGA = ? AND TIPO = 'AM'"), {numero});
        ASSERT_FALSE(iva.EOF_());
        EXPECT_EQ(iva[QStringLiteral("CIVA1")].str().trimmed(), QLatin1String("22"));
        EXPECT_EQ(iva[QStringLiteral("TOTIMP1")].cur(), eur(c.imponibile));
        EXPECT_EQ(iva[QStringLiteral("TOTIVA1")].cur(), eur(c.iva));
        EXPECT_EQ(Currency::fromVariant(db().scalar(
                      QStringLiteral("SELECT TOTAL(PREZZO * QUA) FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'AM'"), {numero})),
                  eur("94"));
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

// Whatever number the search box shows, a new load's footer save goes into the load open: an
// old load keeps its own supplier invoice, and the window shows the new load again.
TEST_F(FinestraRigheTest, TheFooterSaveGoesIntoTheLoadOpenNotTheNumberTypedInTheSearchBox) {
    const auto base = posting::verifica::riferimento(db());
    frmAcquisti* vecchia = apreFattura(QStringLiteral("10/03/2026"), QStringLiteral("7001"));
    ASSERT_NE(vecchia, nullptr);
    const QString numeroVecchio = vecchia->TXTTESTricerca->text();
    riga(vecchia, "LIB1", "1", "10");
    vecchia->scheda(2);
    bool intera = false;
    vecchia->SALVAdocumento(intera);
    vecchia->scheda(0);
    vecchia->ESEGUEtasto(0);
    ASSERT_FALSE(vecchia->st.OPERAZIONEaperta);
    vecchia->SBLOCCAoperazione();
    velmo::testing::chiudeFinestreAcquisti(); // the new load in a window of its own, as the menu opens it
    velmo::testing::contestoFinestraAcquisti();

    frmAcquisti* f = apreFattura(QStringLiteral("12/03/2026"), QStringLiteral("7285"));
    ASSERT_NE(f, nullptr);
    const QString numero = f->TXTTESTricerca->text();
    ASSERT_NE(numero, numeroVecchio);
    riga(f, "LIB2", "2", "20");
    f->scheda(2);
    f->TXTTESTricerca->setText(numeroVecchio); // typed, never confirmed with Enter
    f->SALVAdocumento(intera);
    auto fattura = [&](const QString& n) {
        return db().scalar(QStringLiteral("SELECT FAT || ' ' || CLIFOR FROM vlm_01t WHERE OPERAZIONE = ? AND TIPO = 'AM'"), {n})
                .toString();
    };
    EXPECT_EQ(fattura(numeroVecchio), QLatin1String("7001 FORN1"));
    EXPECT_EQ(fattura(numero), QLatin1String("7285 FORN1"));
    EXPECT_EQ(f->TXTNUMOPE->text(), numero);
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// The supplier's discount stands in the first discount of every new row of a new operation, as
// the supplier record holds it, and goes into the row written with it.
TEST_F(FinestraRigheTest, ScontoDelFornitoreProposto) {
    const auto base = posting::verifica::riferimento(db());
    db().execute(QStringLiteral("UPDATE vlm_fo SET SCONTO = 10 WHERE CODICE = 'FORN1'"));
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TXTSCO1->text(), QLatin1String("10"));
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    EXPECT_EQ(f->TXTSCO1->text(), QLatin1String("10"));
    f->txtqua->setText(QStringLiteral("2"));
    f->txtpre->setText(QStringLiteral("10"));
    f->ESEGUEtasto(9);
    EXPECT_EQ(f->TXTSCO1->text(), QLatin1String("10")) << "la riga successiva non propone lo sconto";
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT SCO1 FROM vlm_01c WHERE TIPO = 'AM' AND CODICE = 'LIB1'"))), eur("10"));
    f->scheda(2);
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A supplier's gift of 4 copies at 10,00: 40,00 in the gifts total, still 40,00 once the
// summary page has recomputed the operation from its rows, and 0,00 when it is taken back.
TEST_F(FinestraRigheTest, AGiftsValueIsCountedByTheRecalculationAndTakenBackToNothing) {
    const auto base = posting::verifica::riferimento(db());
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    const QString numero = f->TXTTESTricerca->text();
    auto omaggi = [&] {
        return Currency::fromVariant(db().scalar(QStringLiteral("SELECT TOTALEVU FROM vlm_01t WHERE OPERAZIONE = ?"), {numero}));
    };
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    f->txtqua->setText(QStringLiteral("4"));
    f->txtpre->setText(QStringLiteral("10"));
    f->TXTSCO1->clear();
    ASSERT_EQ(f->CMD(6)->text(), QLatin1String("F&6 Omaggio"));
    f->ESEGUEtasto(6);
    EXPECT_EQ(f->txtartoval->text(), QLatin1String("40,00"));
    EXPECT_EQ(omaggi(), eur("40"));

    f->scheda(2);
    f->scheda(1);
    EXPECT_EQ(omaggi(), eur("40"));
    EXPECT_EQ(f->txtartoval->text(), QLatin1String("40,00"));

    f->COrpo_ItemClick(0);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE IL CARICO ? "), dialogs::vbYes);
    f->ESEGUEtasto(3);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->COrpo->rowCount(), 0);
    EXPECT_EQ(f->txtartoval->text(), QLatin1String("0,00"));
    EXPECT_EQ(omaggi(), Currency());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// An article with two extra description lines: each is a row of the article's code, quantity 1
// and price 0, linked to the article's row; the stock and the article's purchase price follow
// the article's row alone, and deleting the invoice gives back exactly that row's stock.
TEST_F(FinestraRigheTest, DescriptionLinesCarryTheArticleAndMoveNothing) {
    db().execute(QStringLiteral("UPDATE vlm_art SET DESCRIZ1 = 'Volume primo', DESCRIZ2 = 'Con allegato', GIACENZA = 5 "
                                "WHERE CODICE = 'LIB1'"));
    const auto base = posting::verifica::riferimento(db());
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    const QString numero = f->TXTTESTricerca->text();
    riga(f, "LIB1", "3", "10");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(NUMRIG || ':' || CODICE || ':' || CAST(QUA AS INTEGER) || ':' || "
                                         "CAST(PREZZO AS INTEGER) || ':' || TQUA || ':' || COALESCE(LEGATOA, '') || ':' || DESCRIZ, '|') "
                                         "FROM (SELECT * FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG)"),
                          {numero})
                  .toString(),
              QLatin1String("1:LIB1:3:10:AM::Libro uno|2:LIB1:1:0:AM:1-_-LIB1:Volume primo|"
                            "3:LIB1:1:0:AM:1-_-LIB1:Con allegato"));
    EXPECT_EQ(giacenza("LIB1"), eur("8"));
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT PREZZOA FROM vlm_art WHERE CODICE = 'LIB1'"))),
              eur("10"));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("30,00"));

    f->scheda(2);
    f->scheda(0);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 0);
    f->IMPOSTAtastioperazione();
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare il carico di magazzino? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione del carico di magazzino e dei relativi movimenti ? "),
                      dialogs::vbYes);
    f->ESEGUEtasto(3);
    dlg->expectAllAnswered();
    EXPECT_EQ(giacenza("LIB1"), eur("5"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A 13-digit barcode read into the quantity, key by key as the scanner types it, is no quantity:
// the box keeps ten characters, and not the first ten digits of the code either; the scan's
// Enter writes nothing and F9 then writes the quantity that was there. A row is never written
// with a code put into the box otherwise.
TEST_F(FinestraRigheTest, ABarcodeReadIntoTheQuantityIsNeverTakenForIt) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    f->activateWindow();
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    f->txtpre->setText(QStringLiteral("10"));
    f->txtqua->setFocus();
    f->txtqua->setText(QStringLiteral("2"));
    f->txtqua->selectAll();
    // The box's length drops none of the code's digits: the rule, not the length, refuses it.
    ASSERT_GE(f->txtqua->maxLength(), 13);
    dlg->expectMsgBox(QStringLiteral("un codice a barre non è una quantità"), dialogs::vbOK);
    QTest::keyClicks(f->txtqua, QStringLiteral("8012345678901"));
    QTest::keyClick(f->txtqua, Qt::Key_Return); // the scanner's own Enter
    QCoreApplication::processEvents();
    dlg->expectAllAnswered();
    EXPECT_EQ(QApplication::focusWidget(), f->txtqua);
    EXPECT_EQ(f->txtqua->text(), QLatin1String("2"));
    EXPECT_EQ(f->COrpo->rowCount(), 0);

    f->txtqua->setText(QStringLiteral("97888046"));
    f->txtpre->setText(QStringLiteral("10"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Valore errato."), dialogs::vbOK);
    f->ESEGUEtasto(9);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->COrpo->rowCount(), 0);
    // Back in the box, emptied.
    EXPECT_EQ(QApplication::focusWidget(), f->txtqua);
    EXPECT_EQ(f->txtqua->text(), QString());
    EXPECT_EQ(giacenza("LIB1"), Currency());
}

TEST_F(FinestraRigheTest, TheRowPageKeysSearchAnArticleAndLoadIt) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    ctx().HELPunarticolo = false;
    db().execute(QStringLiteral("UPDATE vlm_art SET INVISIBILE = 0"));
    f->txtcodart->setText(QStringLiteral("Libro d"));
    f->ESEGUEtasto(2);
    EXPECT_EQ(f->txtcodart->text(), QLatin1String("LIB2"));
    EXPECT_TRUE(f->st.RIGAattiva);
    EXPECT_EQ(f->CMD(9)->text(), QLatin1String("F&9 Carico"));
    EXPECT_TRUE(f->isEnabled());
}

// The article search's F4 reads "F&4 Filtro" and has no action: it is shown disabled, and the
// notes' F4 saves the note.
TEST_F(FinestraRigheTest, TheArticleSearchsFilterKeyIsShownDisabled) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(f->CMD(4)->text(), QLatin1String("F&4 Filtro"));
    EXPECT_FALSE(f->CMD(4)->isEnabled());
    EXPECT_TRUE(f->CMD(2)->isEnabled());
    f->ESEGUEtasto(5);
    EXPECT_EQ(f->CMD(4)->text(), QLatin1String("F4 Salva note"));
    EXPECT_TRUE(f->CMD(4)->isEnabled());
}

// Enter on the number of the load shown lets it go and opens it again: a new load without rows,
// which goes as it is let go, leaves the window searching, with the search's bar.
TEST_F(FinestraRigheTest, ALoadLetGoByEnterOnItsNumberLeavesTheSearchsBar) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    f->ANAgrafica->setCurrentIndex(0);
    f->TXTTESTricerca->setFocus();
    QTest::keyClick(f->TXTTESTricerca, Qt::Key_Return);
    ASSERT_FALSE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(f->CMD(1)->text(), QLatin1String("F&1 Ricerca fornitore"));
    EXPECT_FALSE(f->CMD(3)->isEnabled());
    EXPECT_FALSE(f->CMD(7)->isEnabled());
}

// A key is lit where its action acts: on the page shown, from the box that has the focus, over
// the load as it stands.
TEST_F(FinestraRigheTest, TheBarLightsTheKeysThatActOnThePageAndFromTheBoxShown) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    // An article in hand: its bare F4 has nothing to do, its F9 writes the row.
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    ASSERT_TRUE(f->st.RIGAattiva);
    EXPECT_EQ(f->CMD(4)->text(), QLatin1String("F&4"));
    EXPECT_FALSE(f->CMD(4)->isEnabled());
    EXPECT_TRUE(f->CMD(9)->isEnabled());
    riga(f, "LIB1", "2", "10");

    // The summary's keys act from its key buttons; its boxes let F4 alone through.
    f->ANAgrafica->setCurrentIndex(2);
    QApplication::setActiveWindow(f);
    ASSERT_EQ(f->CMD(6)->text(), QLatin1String("F&6 Anteprima ricevuta"));
    const struct {
        int tasto;
        const char* didascalia;
    } riepilogo[] = {{1, "F&1 Inserisce pagamenti"},
                     {2, "F&2 Assegna articoli alle prenotazioni"},
                     {3, "F&3 Stampa prenotazioni del carico"},
                     {6, "F&6 Anteprima ricevuta"},
                     {7, "F&7 Stampa ricevuta"},
                     {10, "F1&0 Seleziona modulo di stampa o stampante"}};
    const struct {
        QWidget* fuoco;
        const char* nome;
    } fuochi[] = {{f->CMD(1), "F1"}, {f->TXTCOLLI, "colli"}, {f->txtPsco, "sconto"}, {f->CMD(0), "Esc"}};
    for (const auto& w : fuochi) {
        w.fuoco->setFocus();
        ASSERT_TRUE(w.fuoco->hasFocus()) << w.nome;
        for (const auto& k : riepilogo) {
            SCOPED_TRACE(std::string(w.nome) + " " + k.didascalia);
            EXPECT_EQ(f->CMD(k.tasto)->text(), QLatin1String(k.didascalia));
            EXPECT_EQ(f->CMD(k.tasto)->isEnabled(), qobject_cast<QPushButton*>(w.fuoco) != nullptr);
        }
    }

    // A payment of the load open, saved over a figure.
    f->CMD(1)->setFocus();
    f->ESEGUEtasto(1);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 3);
    ASSERT_TRUE(f->TXTpIMP->hasFocus());
    f->TXTpIMP->setText(QStringLiteral("abc"));
    EXPECT_FALSE(f->CMD(4)->isEnabled());
    f->TXTpIMP->setText(QStringLiteral("5"));
    EXPECT_EQ(f->CMD(4)->text(), QLatin1String("F&4 Salva pagamento"));
    EXPECT_TRUE(f->CMD(4)->isEnabled());
    EXPECT_FALSE(f->CMD(6)->isEnabled());
    // Saved into the load open, whatever its search box was typed since.
    const QString numero = f->TXTTESTricerca->text();
    f->TXTTESTricerca->setText(QStringLiteral("999"));
    f->ESEGUEtasto(4);
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {numero})),
              eur("5"));
    f->TXTTESTricerca->setText(numero);
    f->CMD(0)->setFocus();
    f->ESEGUEtasto(1);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 3);

    // Back on the header of a load let go, nothing is left to delete or print.
    f->TXTpIMP->setText(QStringLiteral("0"));
    f->ESEGUEtasto(0);
    f->ANAgrafica->setCurrentIndex(2);
    f->CMD(1)->setFocus();
    f->ESEGUEtasto(0);
    ASSERT_FALSE(f->st.OPERAZIONEaperta);
    ASSERT_EQ(f->ANAgrafica->currentIndex(), 0);
    f->IMPOSTAtastioperazione();
    for (int k : {2, 3, 6, 7, 9})
        EXPECT_FALSE(f->CMD(k)->isEnabled()) << k;
    EXPECT_TRUE(f->CMD(1)->isEnabled());
}

// An article from production in hand: its bar offers the load from production, which has no
// action here, so the key reads its caption and stays grey; free input gives F7 its search back.
TEST_F(FinestraRigheTest, TheLoadFromProductionOfAnArticleInHandIsShownGrey) {
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, CODICEFO, TART, UM) VALUES "
                                "('PROD1', 'Fatto in casa', '22', 15, 'FORN1', 'M', 'PZ')"));
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    f->txtcodart->setText(QStringLiteral("PROD1"));
    f->CARICAarticolo();
    ASSERT_TRUE(f->st.RIGAattiva);
    EXPECT_EQ(f->CMD(7)->text(), QLatin1String("F&7 Carico da produzione"));
    for (QWidget* fuoco : std::initializer_list<QWidget*>{f->txtqua, f->txtpre, f->CMD(9)}) {
        fuoco->setFocus();
        EXPECT_FALSE(f->CMD(7)->isEnabled()) << fuoco->objectName().toStdString();
    }
    EXPECT_TRUE(f->CMD(9)->isEnabled());
    const QString prima = istantanea();
    f->ESEGUEtasto(7);
    EXPECT_EQ(istantanea(), prima);
    EXPECT_TRUE(f->st.RIGAattiva);

    // A plain article's F7 is off; back in free input it searches by supplier.
    f->ESEGUEtasto(0);
    ASSERT_FALSE(f->st.RIGAattiva);
    EXPECT_EQ(f->CMD(7)->text(), QLatin1String("F&7 Fornitore"));
    EXPECT_TRUE(f->CMD(7)->isEnabled());
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    EXPECT_EQ(f->CMD(7)->text(), QLatin1String("F&7"));
    EXPECT_FALSE(f->CMD(7)->isEnabled());
}

// F10 of an article in hand writes back the code changed or picks a variant: a box entered after
// the change takes the offer back ("F1&0"), and the key goes grey with it.
TEST_F(FinestraRigheTest, F10IsLitOnlyWhileItHasAFieldToWriteOrAVariantToPick) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    ASSERT_TRUE(f->st.RIGAattiva);
    EXPECT_FALSE(f->CMD(10)->isEnabled());
    f->Txtcodcas->setFocus();
    f->Txtcodcas->setText(QStringLiteral("CASA-7"));
    EXPECT_EQ(f->CMD(10)->text(), QLatin1String("F1&0 Aggiorna codicecasa"));
    EXPECT_TRUE(f->CMD(10)->isEnabled());
    for (QLineEdit* box : {f->txtpre, f->txtqua}) {
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(f->CMD(10)->text(), QLatin1String("F1&0")) << box->objectName().toStdString();
        EXPECT_FALSE(f->CMD(10)->isEnabled()) << box->objectName().toStdString();
    }
    // Changed again, written back by F10: the offer is spent.
    f->Txtcodcas->setFocus();
    f->Txtcodcas->setText(QStringLiteral("CASA-8"));
    ASSERT_TRUE(f->CMD(10)->isEnabled());
    f->ESEGUEtasto(10);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODICECASA FROM vlm_art WHERE CODICE = 'LIB1'")).toString(),
              QLatin1String("CASA-8"));
    EXPECT_FALSE(f->CMD(10)->isEnabled());
}

// Esc from a row picked in the list, or opened for a change, gives the keyboard back to the
// article code: the entry frame the row locked takes the next article.
TEST_F(FinestraRigheTest, EscFromAPickedRowGivesTheArticleCodeBack) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    riga(f, "LIB1", "2", "10");
    ASSERT_EQ(f->COrpo->rowCount(), 1);
    for (bool modifica : {false, true}) {
        SCOPED_TRACE(modifica ? "modifica" : "scelta");
        f->COrpo_ItemClick(0);
        ASSERT_FALSE(f->ANAart->isEnabled());
        if (modifica) {
            f->ESEGUEtasto(1);
            ASSERT_FALSE(f->txtcodart->isEnabled());
        }
        f->CMD(0)->setFocus();
        f->ESEGUEtasto(0);
        EXPECT_FALSE(f->st.RIGAattiva);
        EXPECT_TRUE(f->txtcodart->isEnabled());
        EXPECT_TRUE(f->txtcodart->hasFocus());
        // The search key bar acts from there: the next article comes into the row.
        f->txtcodart->setText(QStringLiteral("LIB2"));
        QTest::keyClick(f->txtcodart, Qt::Key_Return);
        EXPECT_TRUE(f->st.RIGAattiva);
        EXPECT_EQ(f->Txtdes->text(), QLatin1String("Libro due"));
        f->ESEGUEtasto(0);
    }
    EXPECT_EQ(f->COrpo->rowCount(), 1);
}

TEST_F(FinestraRigheTest, RowKeysOfALoadedArticle) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    EXPECT_EQ(f->CMD(9)->text(), QLatin1String("F&9 Carico"));
    EXPECT_EQ(f->CMD(5)->text(), QLatin1String("F&5 C/to deposito"));

    // F2 adds the typed quantity to the optimal stock, or asks for a number.
    f->txtqua->setText(QStringLiteral("abc"));
    dlg->expectMsgBox(QStringLiteral("Digitare la quantità da aggiungere o diminuire al valore attuale della scorta "
                                     "minima."),
                      dialogs::vbOK);
    f->ESEGUEtasto(2);
    f->txtqua->setText(QStringLiteral("3"));
    f->ESEGUEtasto(2);
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZAO FROM vlm_01s WHERE CODICE = 'LIB1'"))),
              eur("3"));

    // F8 asks the card viewer for the article's card (an article without movements has none, and
    // the window says so) and gives the window back.
    dlg->expectMsgBox(QStringLiteral("Attenzione: Articolo non movimentato !"), dialogs::vbOK);
    f->ESEGUEtasto(8);
    EXPECT_EQ(dlg->pending(), 0u);
    EXPECT_TRUE(f->isEnabled());

    // F10 writes the changed house code into the article.
    f->Txtcodcas->setText(QStringLiteral("CASA-9"));
    f->st.CAMPOdaaggiornare = QStringLiteral("CODCASA");
    f->ESEGUEtastoFarticoli(10);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CODICECASA FROM vlm_art WHERE CODICE = 'LIB1'")).toString(),
              QLatin1String("CASA-9"));

    // F9 with a recall date on a plain article writes a consignment row.
    f->txtqua->setText(QStringLiteral("2"));
    f->txtpre->setText(QStringLiteral("10"));
    f->TXTSCO1->clear();
    f->TXTDATArichi->setText(QStringLiteral("30/04/2026"));
    f->ESEGUEtasto(9);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TQUA || TIPOF FROM vlm_01c WHERE CODICE = 'LIB1'")).toString(),
              QLatin1String("CDF5"));
    EXPECT_EQ(f->TXTTOTPARPRE->text(), QLatin1String("20,00"));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("0,00"));
}

TEST_F(FinestraRigheTest, NoteLinesAreWrittenAsTextRowsOneAfterTheOther) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    f->ESEGUEtasto(5);
    EXPECT_EQ(f->st.FASEcorrente, QLatin1String("NOTE"));
    EXPECT_EQ(f->CMD(4)->text(), QLatin1String("F4 Salva note"));
    EXPECT_TRUE(f->txtqua->isReadOnly());
    f->Txtdes->setText(QStringLiteral("Consegna al magazzino B"));
    f->ESEGUEtasto(5); // "Altre note": written, the next one opened
    EXPECT_EQ(f->st.FASEcorrente, QLatin1String("NOTE"));
    EXPECT_TRUE(f->Txtdes->text().isEmpty());
    f->Txtdes->setText(QStringLiteral("Fragile"));
    f->ESEGUEtasto(4); // "Salva note": written, notes ended
    EXPECT_NE(f->st.FASEcorrente, QLatin1String("NOTE"));
    QStringList righe;
    db::Recordset rs = db().openRecordset(
        QStringLiteral("SELECT CODICE, DESCRIZ, TQUA FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG"),
        {f->TXTTESTricerca->text()});
    for (; !rs.EOF_(); rs.MoveNext())
        righe << rs[QStringLiteral("CODICE")].str() + u'/' + rs[QStringLiteral("DESCRIZ")].str() + u'/' +
                     rs[QStringLiteral("TQUA")].str();
    EXPECT_EQ(righe, QStringList({"/Consegna al magazzino B/AM", "/Fragile/AM"}));
    EXPECT_EQ(f->COrpo->rowCount(), 2);
}

// A load begun from the entry dialog and given up before anything went into it leaves nothing
// behind, whichever way it is left: Esc from its rows and its summary, Esc from its header, or
// the window closed. One with a row stays.
TEST_F(FinestraRigheTest, ALoadGivenUpBeforeAnythingWentIntoItLeavesNothing) {
    const auto base = posting::verifica::riferimento(db());
    auto resta = [&](const QString& numero) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = ?"), {numero}).toInt() +
               db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = ?"), {numero}).toInt() +
               db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ?"), {numero}).toInt();
    };
    enum class Via { RigheEPiede, Testata, Chiusura };
    for (Via via : {Via::RigheEPiede, Via::Testata, Via::Chiusura}) {
        frmAcquisti* f = apreFattura();
        ASSERT_NE(f, nullptr);
        const QString numero = f->TXTTESTricerca->text();
        ASSERT_GT(resta(numero), 0);
        velmo::testing::RaccoltaIstruzioni raccolta(db());
        switch (via) {
        case Via::RigheEPiede:
            QTest::keyClick(f->txtcodart, Qt::Key_Escape);
            ASSERT_EQ(f->ANAgrafica->currentIndex(), 2);
            raccolta.accendi();
            QTest::keyClick(f->CMD(0), Qt::Key_Escape);
            raccolta.spegni();
            EXPECT_FALSE(f->st.OPERAZIONEaperta);
            break;
        case Via::Testata:
            f->scheda(0);
            f->ESEGUEtasto(0);
            EXPECT_FALSE(f->st.OPERAZIONEaperta);
            break;
        case Via::Chiusura:
            f->Unload();
            break;
        }
        dlg->expectAllAnswered();
        EXPECT_EQ(resta(numero), 0) << int(via);
        if (via == Via::RigheEPiede) {
            // It finds what it removes by index on a year's archive.
            velmo::testing::statisticheArchivioGrande(db());
            EXPECT_EQ(velmo::testing::scansioniTabelleGrandi(db(), raccolta.istruzioni()), QStringList{});
            velmo::testing::senzaStatistiche(db());
        }
        velmo::testing::chiudeFinestreAcquisti();
        velmo::testing::contestoFinestraAcquisti();
    }
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));

    // With a row written the load is the shop's: it stays.
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    const QString numero = f->TXTTESTricerca->text();
    riga(f, "LIB1", "1", "10");
    f->Unload();
    dlg->expectAllAnswered();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ?"), {numero}).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = ?"), {numero}).toInt(), 1);
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

TEST_F(FinestraRigheTest, ANewArticleIsLoadedOnlyWhenTheEditorInsertedOne) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    app::registerCoreCommands(util::commands());
    f->txtcodart->setText(QStringLiteral("NUOVO1"));
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbNo);
    EXPECT_FALSE(f->CREAarticolo());

    // The editor closed without saving: nothing is loaded, no row mode.
    QString dove, codice;
    dlg->onModal<articles::frmArticoli>(QStringLiteral("frmArticoli"), [&](articles::frmArticoli& a) {
        dove = a.daDove();
        codice = a.TXTCODICE->text();
        a.Unload();
    });
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
    EXPECT_TRUE(f->CREAarticolo());
    EXPECT_EQ(dove, QLatin1String("ACQUISTI"));
    EXPECT_EQ(codice, QLatin1String("NUOVO1"));
    EXPECT_FALSE(f->st.RIGAattiva);
    EXPECT_TRUE(f->Txtdes->text().isEmpty());

    // An article inserted in the editor is loaded into the row.
    dlg->onModal<articles::frmArticoli>(QStringLiteral("frmArticoli"), [&](articles::frmArticoli& a) {
        // Saved under the code the editor gave it.
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, UM) VALUES ('A0042', 'Nuovo', '22', 'PZ')"));
        QString fi = QStringLiteral("ARTICO"), t = QStringLiteral("INS"), m = QStringLiteral("SCRIVE");
        lookup::ULTIMOinseritomodificato(fi, t, m, QStringLiteral("A0042"));
        a.Unload();
    });
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
    EXPECT_TRUE(f->CREAarticolo());
    EXPECT_EQ(f->txtcodart->text(), QLatin1String("A0042"));
    EXPECT_EQ(f->Txtdes->text(), QLatin1String("Nuovo"));
    EXPECT_TRUE(f->st.RIGAattiva);
}

// Two barcodes nobody has, one after the other: the one article editor opens for each with a
// card of its own (the barcode scanned, a code of its own, nothing of the article before), and
// each row takes the article just made.
TEST_F(FinestraRigheTest, TwoNewArticlesInARowEachGetACardOfTheirOwn) {
    const auto base = posting::verifica::riferimento(db());
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    app::registerCoreCommands(util::commands());
    const QString numero = f->TXTTESTricerca->text();
    struct Nuovo {
        const char* ean;
        const char* descrizione;
        QString codice;
    } nuovi[] = {{"9788800000016", "Antologia", {}}, {"9788800000023", "Grammatica", {}}};
    for (Nuovo& n : nuovi) {
        f->txtcodart->setText(QLatin1String(n.ean));
        dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
        dlg->onModal<articles::frmArticoli>(QStringLiteral("frmArticoli"), [&](articles::frmArticoli& a) {
            QApplication::setActiveWindow(&a);
            QCoreApplication::processEvents();
            EXPECT_TRUE(a.ARTICOLOnuovo) << n.ean;
            EXPECT_EQ(a.Txtbc->text(), QLatin1String(n.ean));
            EXPECT_TRUE(a.Txtdes->text().isEmpty()) << a.Txtdes->text().toStdString();
            n.codice = a.TXTCODICE->text();
            a.Txtdes->setText(QLatin1String(n.descrizione));
            a.Txtiva->setText(QStringLiteral("22"));
            QTest::keyClick(&a, Qt::Key_F4);
            EXPECT_FALSE(a.isLoaded());
        });
        EXPECT_TRUE(f->CREAarticolo());
        dlg->expectAllAnswered();
        EXPECT_EQ(f->txtcodart->text(), n.codice);
        EXPECT_EQ(f->Txtdes->text(), QLatin1String(n.descrizione));
        f->txtqua->setText(QStringLiteral("2"));
        f->txtpre->setText(QStringLiteral("10"));
        f->ESEGUEtasto(9);
        dlg->expectAllAnswered();
    }
    ASSERT_NE(nuovi[0].codice, nuovi[1].codice);
    for (const Nuovo& n : nuovi)
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT DESCRIZ || '|' || BC FROM vlm_art WHERE CODICE = ?"), {n.codice})
                      .toString(),
                  QStringLiteral("%1|%2").arg(QLatin1String(n.descrizione), QLatin1String(n.ean)));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CODICE) FROM (SELECT CODICE FROM vlm_01c WHERE OPERAZIONE = ? "
                                         "ORDER BY NUMRIG)"),
                          {numero})
                  .toString(),
              nuovi[0].codice + u',' + nuovi[1].codice);
    f->scheda(2);
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

TEST_F(FinestraRigheTest, ALotTypedShowsItsStockPriceAndDatesOrSaysItIsMissing) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, TART, UM) VALUES "
                                "('LOT1', 'Farmaco', '22', 'L', 'PZ')"));
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA, LISTINO, DATAPROD, "
                                "DATASCAD, DESCRIZ) VALUES ('LOT1', 'DP', 'LO', 'L2026A', 7, 4.5, '2026-01-10', "
                                "'2027-06-30', 'Primo lotto'), ('LOT1', 'DP', 'AB', 'L2026B', 3, 2, NULL, NULL, NULL)"));
    f->txtcodart->setText(QStringLiteral("LOT1"));
    f->CARICAarticolo();
    EXPECT_EQ(f->txtgen1->maxLength(), 10);
    f->txtgen1->setText(QStringLiteral("L2026A"));
    f->txtgen1_Invio();
    EXPECT_EQ(f->txtgia->text(), QLatin1String("7"));
    EXPECT_EQ(f->txtpre->text(), QLatin1String("4,50"));
    EXPECT_EQ(f->TXTdesvar->text(), QLatin1String("Prod:10/01/26 - Scad:30/06/27 - Primo lotto"));
    EXPECT_FALSE(f->txtdatapro->isEnabled());
    EXPECT_FALSE(f->txtdatasca->isEnabled());

    // A lot not in the archive, or a row of another variant kind: said in the lot's box, the
    // stock and price shown stay.
    for (const char* lotto : {"L9999", "L2026B"}) {
        SCOPED_TRACE(lotto);
        f->txtgen1->setText(QLatin1String(lotto));
        f->txtgen1_Invio();
        EXPECT_EQ(f->TXTdesvar->text(), QLatin1String("LOTTO NON INSERITO"));
        EXPECT_EQ(f->txtgia->text(), QLatin1String("7"));
        EXPECT_EQ(f->txtpre->text(), QLatin1String("4,50"));
    }

    // A load of a lot found keeps the lot's own description.
    f->txtgen1->setText(QStringLiteral("L2026A"));
    f->txtgen1_Invio();
    f->txtqua->setText(QStringLiteral("2"));
    f->ESEGUEtasto(9);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CAST(GIACENZA AS INTEGER) || '/' || DESCRIZ FROM vlm_01e WHERE NUMPER = 'L2026A'"))
                  .toString(),
              QLatin1String("9/Primo lotto"));

    // The next lot article starts with its dates open.
    f->AZZERAinputriga();
    f->txtcodart->setText(QStringLiteral("LOT1"));
    f->CARICAarticolo();
    EXPECT_TRUE(f->txtdatapro->isEnabled());
    EXPECT_FALSE(f->TXTdesvar->isReadOnly());
}

// A listed row of an article with sizes, clicked: the row's own cost in its price box, whatever
// the variant's list price, and the keyboard left in the list.
TEST_F(FinestraRigheTest, AClickedVariantRowShowsItsOwnCostAndTheListKeepsTheKeyboard) {
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA, PREZZO, CODICEFO, TART, UM) VALUES "
                                "('VAR1', 'Maglia', '22', 30, 'FORN1', 'A', 'PZ')"));
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, GIACENZA, LISTINO) VALUES "
                                "('VAR1', 'DP', 'AB', 'TG-42ROSSO', 4, 99)"));
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    f->txtcodart->setText(QStringLiteral("VAR1"));
    f->CARICAarticolo();
    ASSERT_TRUE(f->st.RIGAattiva);
    f->txtgen1->setText(QStringLiteral("TG-42"));
    f->txtgen2->setText(QStringLiteral("ROSSO"));
    f->txtqua->setText(QStringLiteral("2"));
    f->txtpre->setText(QStringLiteral("10"));
    f->ESEGUEtasto(9);
    ASSERT_EQ(f->COrpo->rowCount(), 1);
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT NUMPER || '/' || CAST(PREZZO AS INTEGER) FROM vlm_01c WHERE CODICE = 'VAR1'"))
                  .toString(),
              QLatin1String("TG-42ROSSO/10"));
    f->COrpo->setFocus();
    ASSERT_EQ(f->focusWidget(), f->COrpo);
    f->COrpo_ItemClick(0);
    EXPECT_EQ(f->st.FASEcorrente, QLatin1String("CORPOSELEZIONATO"));
    EXPECT_EQ(f->txtgen1->text() + f->txtgen2->text(), QLatin1String("TG-42ROSSO"));
    EXPECT_EQ(Currency::parse(f->txtqua->text()), eur("2"));
    EXPECT_EQ(Currency::parse(f->txtpre->text()), eur("10"));
    EXPECT_EQ(Currency::parse(f->txttotrig->text()), eur("20"));
    EXPECT_EQ(f->focusWidget(), f->COrpo);
}

TEST_F(FinestraRigheTest, TheSupplierFrameShowsOnlyForAnArticleWithAPurchaseHistory) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* nome;
        const char* sql; // what the article has of a history
        bool frame;
    } casi[] = {
        {"none", "", false},
        {"last supplier without a cost", "UPDATE vlm_art SET ULTFORN = 'GEN', PREZZOA = 0 WHERE CODICE = 'LIB1'", false},
        {"last supplier with a cost", "UPDATE vlm_art SET ULTFORN = 'GEN', PREZZOA = 0.5 WHERE CODICE = 'LIB1'", true},
        {"totals with this supplier",
         "INSERT INTO vlm_01p (CODCLIFOR, CODARTIC, CLIFOR, TOTACVE) VALUES ('FORN1', 'LIB2', 'F', 4)", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (*c.sql)
            db().execute(QLatin1String(c.sql));
        f->AZZERAinputriga();
        f->txtcodart->setText(QLatin1String(c.sql).contains(QLatin1String("LIB2")) ? QStringLiteral("LIB2")
                                                                                     : QStringLiteral("LIB1"));
        f->CARICAarticolo();
        f->POSIZIONApannelloarticolo(true);
        EXPECT_FALSE(f->DATIarticolo->isHidden());
        EXPECT_EQ(!f->daticliart->isHidden(), c.frame);
        f->POSIZIONApannelloarticolo(false);
        EXPECT_TRUE(f->DATIarticolo->isHidden());
        EXPECT_TRUE(f->daticliart->isHidden());
    }

    // The last price of this supplier: a click takes it as the row's price.
    db().execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR, UPREZZO, UQUA) VALUES "
                                "('FORN1', 'LIB2', 'F', 8.4, 2)"));
    f->AZZERAinputriga();
    f->txtcodart->setText(QStringLiteral("LIB2"));
    f->CARICAarticolo();
    f->txtpre->setText(QStringLiteral("1"));
    f->POSIZIONApannelloarticolo(true);
    QTest::mouseClick(f->txtultpre, Qt::LeftButton);
    EXPECT_EQ(f->txtpre->text(), QLatin1String("8,40"));
}

TEST_F(FinestraRigheTest, SalePricesFollowThePurchasePriceOfALoadOnly) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    ctx().PREZZIivacompresa = QStringLiteral("S");
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    f->txtpre->setText(QStringLiteral("12,20"));
    f->TXTSCO1->clear();
    f->TXTRIC1->setText(QStringLiteral("30"));
    f->txtlis2->setText(QStringLiteral("18"));
    f->CALCOLAprezzivendita();
    EXPECT_EQ(f->txtlis1->text(), QLatin1String("15,86"));
    EXPECT_EQ(f->txtlis2->text(), QLatin1String("18")); // no mark-up, no surcharge
    EXPECT_EQ(f->TXTRIC2->text(), QLatin1String("0"));

    // What a load row stores in the article is what the boxes show.
    f->txtqua->setText(QStringLiteral("1"));
    f->ESEGUEtasto(9);
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'LIB1'"))),
              eur("15.86"));

    // A return leaves the sale prices alone.
    f->txtcodart->setText(QStringLiteral("LIB2"));
    f->CARICAarticolo();
    f->txtpre->setText(QStringLiteral("12,20"));
    f->TXTRIC1->setText(QStringLiteral("30"));
    f->txtlis1->setText(QStringLiteral("20"));
    f->PRO_GRAMMAMMA = QStringLiteral("FO_NOTE");
    f->CALCOLAprezzivendita();
    EXPECT_EQ(f->txtlis1->text(), QLatin1String("20"));
    f->PRO_GRAMMAMMA = QStringLiteral("ACQUISTI");
}

TEST_F(FinestraRigheTest, NotesAndTheChangeOfANoteRowGiveEveryEntryFieldBackWhenTheyEnd) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    auto aperti = [f] {
        for (QLineEdit* e : {f->txtqua, f->TXTQUACOLLI, f->TXTSCO1, f->TXTSCO2, f->TXTSCO3, f->TXTSCO4, f->txtpre})
            if (e->isReadOnly())
                return false;
        return f->Txtdes->maxLength() == 55;
    };
    f->ESEGUEtasto(5);
    EXPECT_EQ(f->Txtdes->maxLength(), 50);
    EXPECT_TRUE(f->TXTSCO1->isReadOnly());
    f->ESEGUEtasto(0);
    EXPECT_TRUE(aperti());

    // A note row changed: only its description is open; the change saved, all open again.
    f->ESEGUEtasto(5);
    f->Txtdes->setText(QStringLiteral("Consegna parziale"));
    f->ESEGUEtasto(4);
    ASSERT_EQ(f->COrpo->rowCount(), 1);
    f->COrpo_ItemClick(0);
    f->ESEGUEtasto(1);
    EXPECT_EQ(f->CMD(4)->text(), QLatin1String("F&4 Salva Modifica"));
    EXPECT_TRUE(f->txtqua->isReadOnly());
    EXPECT_TRUE(f->TXTSCO2->isReadOnly());
    EXPECT_FALSE(f->Txtdes->isReadOnly());
    f->Txtdes->setText(QStringLiteral("Consegna completa"));
    f->ESEGUEtasto(4);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DESCRIZ FROM vlm_01c WHERE OPERAZIONE = ?"), {f->TXTTESTricerca->text()})
                  .toString(),
              QLatin1String("Consegna completa"));
    EXPECT_TRUE(aperti());
}

TEST_F(FinestraRigheTest, TheKeyOfABookedRowsLineDeliversNothing) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    riga(f, "LIB1", "3", "10");
    riga(f, "LIB2", "2", "20");
    const QString numero = f->TXTTESTricerca->text();
    db().execute(QStringLiteral("UPDATE vlm_01c SET TQUA = 'VP' WHERE OPERAZIONE = ? AND CODICE = 'LIB2'"), {numero});
    f->PREPARAlistarighe();
    f->CARICAlistarighe();
    int linea = -1;
    for (int i = 0; i < f->COrpo->rowCount(); ++i)
        if (f->COrpo->item(i, 0)->text() == QLatin1String("LIB2"))
            linea = i;
    ASSERT_GE(linea, 0);
    f->COrpo_ItemClick(linea);
    // Offered by its caption, grey: it has no action.
    EXPECT_EQ(f->CMD(9)->text(), QLatin1String("F&9 Consegna prenotato"));
    EXPECT_FALSE(f->CMD(9)->isEnabled());
    const QString prima = istantanea();
    f->ESEGUEtasto(9); // no message, no change
    EXPECT_EQ(istantanea(), prima);
    EXPECT_EQ(f->COrpo->rowCount(), 2);

    // Nor do F4 and F7 of a loaded article (a production load is not one of these).
    f->ESEGUEtasto(0);
    f->txtcodart->setText(QStringLiteral("LIB1"));
    f->CARICAarticolo();
    f->ESEGUEtasto(4);
    f->ESEGUEtastoFarticoli(7);
    EXPECT_EQ(istantanea(), prima);
    EXPECT_TRUE(f->st.RIGAattiva);
}

// The article editor opened from a row of a purchase has the purchase's supplier, and the new
// article it writes carries it.
TEST_F(FinestraRigheTest, TheArticleEditorOpenedFromARowKeepsTheSupplier) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    app::registerCoreCommands(util::commands());
    f->txtcodart->setText(QStringLiteral("NUOVO7"));
    QString fornitore, codice, codicefo;
    dlg->onModal<articles::frmArticoli>(QStringLiteral("frmArticoli"), [&](articles::frmArticoli& a) {
        QCoreApplication::processEvents();
        fornitore = a.fornitore();
        codice = a.TXTCODICE->text();
        codicefo = db().scalar(QStringLiteral("SELECT CODICEFO FROM vlm_art WHERE CODICE = ?"), {codice}).toString();
        a.Unload();
    });
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
    EXPECT_TRUE(f->CREAarticolo());
    EXPECT_TRUE(fornitore.contains(QLatin1String("FORN1"))) << fornitore.toStdString();
    EXPECT_EQ(codicefo, QLatin1String("FORN1")) << codice.toStdString();
}

TEST_F(FinestraRigheTest, ALongTypedCodeReachesTheArticleEditorAsAHouseCode) {
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    app::registerCoreCommands(util::commands());
    f->txtcodart->setText(QStringLiteral("CASAEDITRICE"));
    QString casa, codice;
    dlg->onModal<articles::frmArticoli>(QStringLiteral("frmArticoli"), [&](articles::frmArticoli& a) {
        casa = a.Txtcod->text();
        codice = a.TXTCODICE->text();
        a.Unload();
    });
    dlg->expectMsgBox(QStringLiteral("Si vuole generare un nuovo articolo ?"), dialogs::vbYes);
    EXPECT_TRUE(f->CREAarticolo());
    EXPECT_EQ(casa, QLatin1String("CASAEDITRICE"));
    EXPECT_NE(codice, QLatin1String("CASAEDITRICE"));
}

} // namespace

// A supplier delivery note taken whole into an invoice through the acquisition phase: F11 opens
// it, F5 finds no consignment stock, F1 shows the dialog, whose F9 and Yes take the note's rows;
// the window then shows the rows, the totals and the entry of the invoice as recomputed.
TEST_F(FinestraRigheTest, ASupplierDeliveryNoteTakenIntoTheInvoiceThroughTheAcquisitionPhase) {
    sales::registraComodo(util::commands());
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (TIPO, OPERAZIONE, CLIFOR, TCLIFOR, DATA, BOLLA, DATABOLLA, FAT, "
                                "TESTFATT, CODIVA, TOTALEL, ARTICV) VALUES ('AM', 900, 'FORN1', 'F', '2026-03-01', "
                                "'77', '2026-03-01', '0', 'S', '', 80, 6)"));
    db().execute(QStringLiteral("INSERT INTO vlm_01cb (TIPO, OPERAZIONE, NUMRIG, CODICE, DESCRIZ, QUA, COLLI, PREZZO, "
                                "SCO1, SCO2, SCO3, SCO4, TQUA, CLIFOR, TCLIFOR, CODIVA, DATAOP, OPE_ACQU, TEST_ACQU, "
                                "OPEFATDIF) VALUES "
                                "('AM', 900, 1, 'LIB1', 'Libro uno', 4, 1, 10, 0, 0, 0, 0, 'AM', 'FORN1', 'F', '22', "
                                "'2026-03-01', 0, 'N', 0), "
                                "('AM', 900, 2, 'LIB2', 'Libro due', 2, 1, 20, 0, 0, 0, 0, 'AM', 'FORN1', 'F', '22', "
                                "'2026-03-01', 0, 'N', 0)"));
    // The delivery note already counted its goods.
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 4 WHERE CODICE = 'LIB1'"));
    db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 2 WHERE CODICE = 'LIB2'"));
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACOLLI, ACQUISTO) VALUES ('LIB1', 'DP', 1, 4), "
                                "('LIB2', 'DP', 1, 2)"));
    const auto base = posting::verifica::riferimento(db());
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    const QString numero = f->TXTTESTricerca->text();
    const qint64 operco = f->TXTOPECON->text().toLongLong();

    f->ESEGUEtasto(11);
    EXPECT_EQ(f->st.FASEcorrente, QLatin1String("FASE-ACQUISIZIONI"));
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);
    EXPECT_TRUE(f->FRMacqusizioni->isVisibleTo(f));
    for (int k = 1; k <= 11; ++k)
        EXPECT_FALSE(f->CMD(k)->isEnabled()) << k;
    EXPECT_EQ(f->CMD(0)->text(), QLatin1String("&Esc per finire"));
    // A page click goes back to the frame's page.
    f->ANAgrafica->setCurrentIndex(0);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 3);

    // F5 on the Esc button: no consignment stock, the phase stays. The bar's keys are grey: F8 on
    // the Esc button, and the acquisitions' keys anywhere else on the page, do nothing; the
    // orders have their button.
    dlg->expectMsgBox(QStringLiteral("Nessun dato da acquisire."), dialogs::vbOK);
    QTest::keyClick(f->CMD(0), Qt::Key_F5);
    dlg->expectAllAnswered();
    const struct {
        QWidget* dove;
        Qt::Key tasto;
    } spenti[] = {{f->CMD(0), Qt::Key_F8},   {f->ACQord, Qt::Key_F8},  {f->ACQpre, Qt::Key_F5},
                  {f->PAGAmento, Qt::Key_F7}, {f->ACQddt, Qt::Key_F1}, {f->ANAgrafica->tabBar(), Qt::Key_F5}};
    for (const auto& c : spenti) {
        dlg->clearCalls();
        c.dove->setFocus();
        QTest::keyClick(c.dove, c.tasto);
        EXPECT_EQ(dlg->calls().size(), 0u) << c.dove->objectName().toStdString() << ' ' << c.tasto;
    }
    f->CMD(0)->setFocus();
    dlg->expectMsgBox(QStringLiteral("Nessun ordine in corso."), dialogs::vbOK);
    f->ACQord->click();
    EXPECT_EQ(f->st.FASEcorrente, QLatin1String("FASE-ACQUISIZIONI"));
    dlg->expectAllAnswered();

    bool mostrato = false;
    dlg->onModal<sales::frmComodo>(QStringLiteral("frmComodo"), [&](sales::frmComodo& g) {
        mostrato = true;
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Acquisizione DDT del fornitore  FORN1 (FORN1)"));
        ASSERT_EQ(g.COrpo->rowCount(), 2);
        dlg->expectMsgBox(QStringLiteral("Si vogliono acquisire tutte le righe relative al DDT"), dialogs::vbYes);
        QTest::keyClick(g.COrpo, Qt::Key_F9);
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(g.COrpo->item(r, sales::acquisizione::C_STATO - 1)->text(), QStringLiteral("OK")) << r;
        QTest::keyClick(g.COrpo, Qt::Key_Escape);
        EXPECT_FALSE(g.isLoaded());
    });
    QTest::keyClick(f->CMD(0), Qt::Key_F1);
    ASSERT_TRUE(mostrato);
    dlg->expectAllAnswered();

    // The phase is over, on the rows page with the article key bar and the focus in the article
    // code: "ACQU-FINE", or free input where a window manager handed the window back and the code
    // was entered again.
    QApplication::setActiveWindow(f);
    QTRY_VERIFY(f->txtcodart->hasFocus());
    EXPECT_TRUE(f->st.FASEcorrente == QLatin1String("ACQU-FINE") || f->st.FASEcorrente == QLatin1String("INPUTLIBERO"))
        << f->st.FASEcorrente.toStdString();
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_FALSE(f->FRMacqusizioni->isVisibleTo(f));
    EXPECT_EQ(f->CMD(11)->text(), QLatin1String("&F11 Acquisizioni"));
    // The reference row and the two rows, the counter on the last.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(NUMRIG || ':' || COALESCE(CODICE, '') || ':' || CAST(QUA AS INTEGER), ' ') "
                                         "FROM (SELECT * FROM vlm_01c WHERE OPERAZIONE = ? ORDER BY NUMRIG)"),
                          {numero})
                  .toString(),
              QLatin1String("1::0 2:LIB1:4 3:LIB2:2"));
    EXPECT_EQ(f->op.NUMEROriga, 3);
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("80,00"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(TEST_ACQU || OPE_ACQU) FROM vlm_01cb WHERE OPERAZIONE = 900"))
                  .toString(),
              QStringLiteral("S%1,S%1").arg(numero));
    // Invoiced whole, the delivery note waits no longer: opened, it shows "Da fatturare" off.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 900")).toString(),
              QStringLiteral("N"));
    {
        frmAcquisti* n = velmo::testing::apreFinestraAcquisti(false, true);
        n->TXTTESTricerca->setText(QStringLiteral("900"));
        n->CARICAoperazione();
        dlg->expectAllAnswered();
        ASSERT_TRUE(n->RStesta);
        EXPECT_EQ(n->txtPnumddt->text(), QStringLiteral("77"));
        EXPECT_FALSE(n->txtdafatturare->isChecked());
        n->Unload();
        QApplication::setActiveWindow(f);
    }
    // The goods are counted once; the entry follows the rows.
    EXPECT_EQ(giacenza("LIB1"), eur("4"));
    EXPECT_EQ(giacenza("LIB2"), eur("2"));
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 97,6|%1/2 O 0401 D 80|%1/3 O 0302 D 17,6").arg(operco));
    EXPECT_TRUE(saldiCoerenti());

    // Nothing is offered again: the phase opens and says so.
    f->ESEGUEtasto(11);
    dlg->expectMsgBox(QStringLiteral("Nessun dato da acquisire."), dialogs::vbOK);
    f->ACQUISISCEddt();
    dlg->expectAllAnswered();
    f->acqfine_Click();
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_FALSE(f->FRMacqusizioni->isVisibleTo(f));
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("80,00"));

    // F3 on the header deletes the invoice: the goods stay counted once, by the delivery note,
    // whose rows are offered again and whose totals are whole again.
    f->scheda(0);
    f->IMPOSTAtastioperazione();
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare il carico di magazzino? "), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione del carico di magazzino e dei relativi movimenti ? "),
                      dialogs::vbYes);
    f->ESEGUEtasto(3);
    dlg->expectAllAnswered();
    EXPECT_FALSE(f->st.OPERAZIONEaperta);
    EXPECT_EQ(giacenza("LIB1"), eur("4"));
    EXPECT_EQ(giacenza("LIB2"), eur("2"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CAST(TOTALEL AS INTEGER) || '/' || CAST(ARTICV AS INTEGER) || '/' || "
                                         "OPEFATDIF FROM vlm_01tb WHERE OPERAZIONE = 900"))
                  .toString(),
              QLatin1String("80/6/0"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CAST(QUA AS INTEGER) || TEST_ACQU || OPE_ACQU || OPEFATDIF) "
                                         "FROM vlm_01cb WHERE OPERAZIONE = 900"))
                  .toString(),
              QLatin1String("4N00,2N00"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 900")).toString(),
              QStringLiteral("S"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

// A supplier's consignment row bought through the phase: F9 in the dialog writes a consignment
// purchase into the invoice, closes the source row and the invoice's totals and entry follow.
TEST_F(FinestraRigheTest, AConsignmentRowBoughtThroughTheAcquisitionPhase) {
    sales::registraComodo(util::commands());
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (TIPO, OPERAZIONE, CLIFOR, TCLIFOR, DATA, CODIVA, TOTALEP, ARTICP) "
                                "VALUES ('AM', 901, 'FORN1', 'F', '2026-03-01', '', 30, 3)"));
    db().execute(QStringLiteral("INSERT INTO vlm_01cb (TIPO, OPERAZIONE, NUMRIG, CODICE, DESCRIZ, QUA, COLLI, PREZZO, "
                                "SCO1, SCO2, SCO3, SCO4, TQUA, CLIFOR, TCLIFOR, CODIVA, DATAOP, OPE_ACQU, TEST_ACQU, "
                                "OPEFATDIF) VALUES ('AM', 901, 1, 'LIB1', 'Libro uno', 3, 1, 10, 0, 0, 0, 0, 'CD', "
                                "'FORN1', 'F', '22', '2026-03-01', 0, 'N', 0)"));
    // The consignment load counted its goods.
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIACOLLI, VIFOR) VALUES ('LIB1', 'DP', 1, 3)"));
    const auto base = posting::verifica::riferimento(db());
    auto consegna = [&] {
        return db().scalar(QStringLiteral("SELECT CAST(VIFOR AS INTEGER) || '/' || CAST(ACQUISTO AS INTEGER) FROM vlm_01s "
                                          "WHERE CODICE = 'LIB1'"))
                   .toString() +
               QLatin1Char('|') +
               db().scalar(QStringLiteral("SELECT TOTALEP || '/' || ARTICP || '/' || COALESCE(TOTALEL, 0) FROM vlm_01tb "
                                          "WHERE OPERAZIONE = 901"))
                   .toString() +
               QLatin1Char('|') +
               db().scalar(QStringLiteral("SELECT CAST(QUA AS INTEGER) || TQUA || TEST_ACQU || OPE_ACQU FROM vlm_01cb "
                                          "WHERE OPERAZIONE = 901"))
                   .toString();
    };
    const QString prima = consegna();
    frmAcquisti* f = apreFattura();
    ASSERT_NE(f, nullptr);
    const QString numero = f->TXTTESTricerca->text();
    const qint64 operco = f->TXTOPECON->text().toLongLong();
    f->APREacquisizioni();
    bool mostrato = false;
    dlg->onModal<sales::frmComodo>(QStringLiteral("frmComodo"), [&](sales::frmComodo& g) {
        mostrato = true;
        EXPECT_EQ(g.windowTitle(), QStringLiteral("Acquisizione conto deposito del fornitore  FORN1 (FORN1)"));
        ASSERT_EQ(g.COrpo->rowCount(), 1);
        QTest::keyClick(g.COrpo, Qt::Key_F9);
        EXPECT_EQ(g.COrpo->item(0, sales::acquisizione::C_STATO - 1)->text(), QStringLiteral("OK"));
        QTest::keyClick(g.COrpo, Qt::Key_Escape);
    });
    f->ACQpre->click();
    ASSERT_TRUE(mostrato);
    EXPECT_EQ(f->ANAgrafica->currentIndex(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GROUP_CONCAT(CODICE || ':' || CAST(QUA AS INTEGER) || ':' || TQUA) FROM "
                                         "vlm_01c WHERE OPERAZIONE = ?"),
                          {numero})
                  .toString(),
              QLatin1String("LIB1:3:DC"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TQUA || TEST_ACQU || OPE_ACQU FROM vlm_01cb WHERE OPERAZIONE = 901"))
                  .toString(),
              QStringLiteral("DCS%1").arg(numero));
    EXPECT_EQ(f->op.NUMEROriga, 1);
    EXPECT_EQ(f->TXTTOTOPE->text(), QLatin1String("30,00"));
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(operco)).join(u'|'),
              QStringLiteral("%1/1 F FORN1 A 36,6|%1/2 O 0401 D 30|%1/3 O 0302 D 6,6").arg(operco));
    EXPECT_TRUE(saldiCoerenti());

    // The bought row taken back from the list: the consignment row is on offer again, whole, and
    // the consignment and purchase counters and the consignment's totals are as they were.
    f->COrpo_ItemClick(0);
    ASSERT_EQ(f->CMD(3)->text(), QLatin1String("F&3 Storna"));
    dlg->expectMsgBox(QStringLiteral("SI VUOLE VERAMENTE STORNARE IL CARICO ? "), dialogs::vbYes);
    f->ESEGUEtasto(3);
    dlg->expectAllAnswered();
    EXPECT_EQ(f->COrpo->rowCount(), 0);
    EXPECT_EQ(consegna(), prima);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_acquisiti")).toInt(), 0);
    f->scheda(2); // the summary page posts the entry again
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}
