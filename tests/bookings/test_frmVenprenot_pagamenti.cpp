// The payments page of the sales-and-bookings window driven by keys: a sale, a deposit on a
// booking, the account listed, and the deposit left over offered on coming back to the page.
#include "fixture_prenot.h"

#include "bookings/consegne_odierne.h"
#include "bookings/frmVenprenot.h"
#include "lookup/codici.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "support/verifica_prova.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

class PaginaPagamenti : public FinestraPrenotTest {
protected:
    // A new operation with one book sold (F9) and one booked (F4).
    qint64 venditaEPrenotazione() {
        w->TXTTESTricerca->setFocus();
        premi(Qt::Key_F11);
        scrive(QStringLiteral("Rossi Luca"));
        premi(Qt::Key_F4);
        for (auto [bc, tasto] : {std::pair{"9788800000011", Qt::Key_F9}, std::pair{"9788800000028", Qt::Key_F4}}) {
            scrive(QLatin1String(bc));
            premi(Qt::Key_Return);
            premi(tasto);
        }
        return w->TXTNUMOPE->text().toLongLong();
    }
    QStringList colonna(int k) {
        QStringList l;
        for (int r = 0; r < w->MOVImenti->rowCount(); ++r)
            l << (w->MOVImenti->item(r, k) ? w->MOVImenti->item(r, k)->text() : QString());
        return l;
    }
    vb::Currency pagato(qint64 n) {
        return vb::Currency::fromVariant(valore(QStringLiteral("SELECT PAGATO FROM vlm_01t WHERE OPERAZIONE = ?"), {n}));
    }
};

TEST_F(PaginaPagamenti, DepositoEIncassoNelConto) {
    const auto base = posting::verifica::riferimento(*ctx().DBazienda);
    const qint64 n = venditaEPrenotazione();
    ASSERT_GT(n, 0);
    premi(Qt::Key_Escape); // to the payments page
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(w->CMD(1)->text(), QStringLiteral("F&1 Inserisce pagamenti"));
    EXPECT_EQ(w->CMD(11)->text(), QStringLiteral("&F11 Visualizza consegne odierne"));
    EXPECT_FALSE(w->CMD(4)->isEnabled());
    EXPECT_EQ(w->MOVImenti->columnCount(), 7);
    // The sale of 10,00 is owed; the booking is not.
    EXPECT_EQ(w->txtPdiff->text(), QStringLiteral("10,00"));
    EXPECT_EQ(w->TXTDIF->text(), QStringLiteral("10,00"));

    // A deposit on the booking: F1, the kind, the amount, F4.
    premi(Qt::Key_F1);
    EXPECT_EQ(focus(), w->TXTpIMP);
    EXPECT_EQ(w->txtdesope->text(), QStringLiteral("Incasso --(RA)"));
    w->LISTApag->setCurrentIndex(4);
    w->txtdesope->setText(w->LISTApag->currentText().trimmed());
    w->PREPARApagamento();
    w->TXTpIMP->setFocus();
    scrive(QStringLiteral("15"));
    premi(Qt::Key_F4);
    EXPECT_EQ(w->txtincmom->text(), QStringLiteral("15,00"));
    EXPECT_EQ(w->txtdesope->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->TXTpIMP->isEnabled());
    EXPECT_EQ(focus(), w->CMD(1));
    // Listed, but still owed back: the difference stays.
    EXPECT_TRUE(colonna(3).contains(QStringLiteral("CAUZIONE: VERSAMENTO (cassa)")));
    EXPECT_EQ(w->txtPdiff->text(), QStringLiteral("10,00"));

    // The sale collected: the account closes.
    premi(Qt::Key_F1);
    scrive(QStringLiteral("10"));
    premi(Qt::Key_F4);
    EXPECT_EQ(w->txtincmom->text(), QStringLiteral("25,00"));
    EXPECT_EQ(w->txtPdiff->text(), QStringLiteral("0,00"));
    EXPECT_EQ(colonna(3).last(), QStringLiteral("CHIUSO "));
    EXPECT_EQ(valore(QStringLiteral("SELECT PAGATO || ' ' || ACCONPREN FROM vlm_01t WHERE OPERAZIONE = ?"), {n})
                  .toString(),
              QStringLiteral("10.0 15.0"));

    // A second deposit above what the booking still owes (the copy booked at 20,00, 15,00 of it
    // deposited) is refused, naming what is left: nothing posted, the amount to type again.
    premi(Qt::Key_F1);
    w->LISTApag->setCurrentIndex(4);
    w->txtdesope->setText(w->LISTApag->currentText().trimmed());
    w->TXTpIMP->setFocus();
    scrive(QStringLiteral("7"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 7,00 supera il residuo dell'operazione %1 (5,00)").arg(n),
                      dialogs::vbOK);
    premi(Qt::Key_F4);
    EXPECT_EQ(focus(), w->TXTpIMP);
    EXPECT_EQ(w->txtincmom->text(), QStringLiteral("25,00"));
    EXPECT_EQ(valore(QStringLiteral("SELECT PAGATO || ' ' || ACCONPREN FROM vlm_01t WHERE OPERAZIONE = ?"), {n})
                  .toString(),
              QStringLiteral("10.0 15.0"));
    w->TXTpIMP->selectAll();
    scrive(QStringLiteral("5"));
    premi(Qt::Key_F4);
    EXPECT_EQ(w->txtPcau->text(), QStringLiteral("20,00"));

    // The booked copy taken back leaves the deposit above what is booked: the summary marks it,
    // and coming back to the page offers the excess as payment.
    w->ANAgrafica->setCurrentIndex(1);
    for (int r = 0; r < w->COrpo->rowCount(); ++r)
        if (w->COrpo->item(r, 0)->data(Qt::UserRole).toInt() == 2)
            emit w->COrpo->cellClicked(r, 0);
    dlg->expectMsgBox(QStringLiteral("STORNARE"), dialogs::vbYes);
    premi(Qt::Key_F3);
    ASSERT_EQ(valore(QStringLiteral("SELECT TOTALEP FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toDouble(), 0.0);
    dlg->expectInput(QStringLiteral("2"));
    w->ANAgrafica->setCurrentIndex(2);
    ASSERT_FALSE(dlg->calls().empty());
    EXPECT_TRUE(dlg->calls().back().text.startsWith(QStringLiteral("Cauzione versata maggiore")));
    EXPECT_EQ(dlg->calls().back().value, QStringLiteral("20,00"));
    EXPECT_EQ(w->txtpren->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->txtPcau->property("BackColor").toInt(), 8421631);
    EXPECT_EQ(w->txtpren->property("BackColor").toInt(), 8421631);
    EXPECT_EQ(valore(QStringLiteral("SELECT PAGATO || ' ' || ACCONPREN FROM vlm_01t WHERE OPERAZIONE = ?"), {n})
                  .toString(),
              QStringLiteral("12.0 18.0"));
    EXPECT_TRUE(colonna(3).contains(QStringLiteral("CAUZIONE: UTILIZZO (cassa)")));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*ctx().DBazienda, &base));
}

// With prices without VAT the page asks the sale's net with its VAT and takes for the booked copy
// its net with its VAT: LIB1 sold at 10,00 (4 %) is 10,40 to pay, LIB2 booked at 20,00 takes a
// deposit of 20,80 and not a cent more.
TEST_F(PaginaPagamenti, ConPrezziSenzaIvaSiPagaIlNettoConLaSuaIva) {
    ctx().PREZZIivacompresa = QStringLiteral("N");
    const auto base = posting::verifica::riferimento(*ctx().DBazienda);
    const qint64 n = venditaEPrenotazione();
    ASSERT_GT(n, 0);
    premi(Qt::Key_Escape); // to the payments page
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(w->txtPdiff->text(), QStringLiteral("10,40"));
    EXPECT_EQ(w->TXTDIF->text(), QStringLiteral("10,40"));
    premi(Qt::Key_F1);
    scrive(QStringLiteral("10,40"));
    premi(Qt::Key_F4);
    EXPECT_EQ(w->txtPdiff->text(), QStringLiteral("0,00"));
    EXPECT_EQ(pagato(n), counter::test::euro("10.40"));
    const auto deposito = [&](const char* importo) {
        premi(Qt::Key_F1);
        w->LISTApag->setCurrentIndex(4);
        w->txtdesope->setText(w->LISTApag->currentText().trimmed());
        w->PREPARApagamento();
        w->TXTpIMP->setFocus();
        w->TXTpIMP->selectAll();
        scrive(QLatin1String(importo));
        premi(Qt::Key_F4);
    };
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 20,81 supera il residuo dell'operazione %1 (20,80)").arg(n),
                      dialogs::vbOK);
    deposito("20,81");
    dlg->expectAllAnswered();
    EXPECT_EQ(valore(QStringLiteral("SELECT ACCONPREN FROM vlm_01t WHERE OPERAZIONE = ?"), {n}).toDouble(), 0.0);
    w->TXTpIMP->selectAll();
    scrive(QStringLiteral("20,80"));
    premi(Qt::Key_F4);
    EXPECT_EQ(w->txtPcau->text(), QStringLiteral("20,80"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*ctx().DBazienda, &base));
}

// A booking whose every copy is delivered and paid takes no more money: a cent typed on its
// payments page is refused with the page's words, nothing is posted and the archive adds up.
TEST_F(PaginaPagamenti, UnaPrenotazioneConsegnataEPagataNonPrendeAltro) {
    const auto base = posting::verifica::riferimento(*ctx().DBazienda);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    scrive(QStringLiteral("Rossi Luca"));
    premi(Qt::Key_F4);
    scrive(QStringLiteral("9788800000011"));
    premi(Qt::Key_Return);
    w->txtpre->setFocus();
    w->txtpre->selectAll();
    scrive(QStringLiteral("57,60"));
    premi(Qt::Key_F9);
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    premi(Qt::Key_Escape); // to the payments page
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(w->txtPdiff->text(), QStringLiteral("57,60"));
    premi(Qt::Key_F1);
    scrive(QStringLiteral("57,60"));
    premi(Qt::Key_F4);
    EXPECT_EQ(w->txtPdiff->text(), QStringLiteral("0,00"));
    EXPECT_EQ(pagato(n), counter::test::euro("57.60"));
    auto linee = [&] { return valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ?"), {n}).toInt(); };
    const int prima = linee();

    premi(Qt::Key_F1);
    scrive(QStringLiteral("0,01"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: operazione già chiusa."), dialogs::vbOK);
    premi(Qt::Key_F4);
    dlg->expectAllAnswered();
    EXPECT_EQ(focus(), w->TXTpIMP);
    EXPECT_EQ(pagato(n), counter::test::euro("57.60"));
    EXPECT_EQ(linee(), prima);
    EXPECT_EQ(w->txtincmom->text(), QStringLiteral("57,60"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*ctx().DBazienda, &base));
}

// A click on the difference puts it in the amount to record; an amount typed there before gives
// way with a word that names both.
TEST_F(PaginaPagamenti, ClicSullaDifferenzaDiceQualeImportoDigitatoSostituisce) {
    const struct {
        const char* digitato; // nullptr: nothing typed
        const char* avviso;   // nullptr: none
    } casi[] = {
        {nullptr, nullptr},
        {"10", nullptr},
        {"12", "Attenzione: l'importo da registrare diventa la differenza (10) al posto dell'importo digitato (12)."},
    };
    venditaEPrenotazione();
    premi(Qt::Key_Escape);
    ASSERT_EQ(w->txtPdiff->text(), QStringLiteral("10,00"));
    premi(Qt::Key_F1);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.digitato ? c.digitato : "-");
        // A click into the amount empties it (the window's 0).
        QTest::mouseClick(w->TXTpIMP, Qt::LeftButton);
        ASSERT_EQ(focus(), w->TXTpIMP);
        if (c.digitato)
            scrive(QLatin1String(c.digitato));
        if (c.avviso)
            dlg->expectMsgBox(QLatin1String(c.avviso), dialogs::vbOK);
        QTest::mouseClick(w->txtPdiff, Qt::LeftButton);
        dlg->expectAllAnswered();
        EXPECT_EQ(w->TXTpIMP->text(), QStringLiteral("10"));
        EXPECT_EQ(focus(), w->CMD(4));
    }
}

// A collection deleted from its line needs the right to change and delete.
TEST_F(PaginaPagamenti, EliminaIncassoDallaRiga) {
    const qint64 n = venditaEPrenotazione();
    premi(Qt::Key_Escape);
    premi(Qt::Key_F1);
    scrive(QStringLiteral("4"));
    premi(Qt::Key_F4);
    const int riga = int(colonna(2).indexOf(QStringLiteral("0101")));
    ASSERT_GE(riga, 0);
    ctx().UTENTEabilitatomodifiche = false;
    dlg->expectMsgBox(QStringLiteral("SI VUOLE ELIMINARE L'INCASSO"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Utente non abilitato"), dialogs::vbOK);
    w->MOVImenti_Click(riga);
    EXPECT_TRUE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(pagato(n), counter::test::euro("4"));

    ctx().UTENTEabilitatomodifiche = true;
    dlg->expectMsgBox(QStringLiteral("SI VUOLE ELIMINARE L'INCASSO"), dialogs::vbYes);
    dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare l'incasso"), dialogs::vbYes);
    w->MOVImenti_Click(riga);
    EXPECT_FALSE(w->st.OPERAZIONEcaricata);
    EXPECT_EQ(pagato(n), vb::Currency());
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ? AND CONTO = '0101'"), {n}).toInt(),
              0);
}

// Two books booked, one at 18,90 less 10 % and one at 24,00: the booked value is 41,01, what
// the customer will be charged for them, on the rows page, in the summary and on the payments
// page; a deposit of 42,90 exceeds it by 1,89, which is offered back.
TEST_F(PaginaPagamenti, IlPrenotatoEQuantoLeRigheAddebitano) {
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    scrive(QStringLiteral("Rossi Luca"));
    premi(Qt::Key_F4);
    const struct {
        const char *barcode, *prezzo, *sconto;
    } libri[] = {{"9788800000011", "18,90", "10"}, {"9788800000028", "24", nullptr}};
    for (const auto& l : libri) {
        scrive(QLatin1String(l.barcode));
        premi(Qt::Key_Return);
        w->txtpre->setFocus();
        w->txtpre->selectAll();
        scrive(QLatin1String(l.prezzo));
        if (l.sconto) {
            w->TXTSCO1->setFocus();
            w->TXTSCO1->selectAll();
            scrive(QLatin1String(l.sconto));
        }
        premi(Qt::Key_F4);
    }
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = ? AND TQUA = 'VP'"), {n}).toInt(), 2);
    EXPECT_EQ(vb::Currency::fromVariant(valore(QStringLiteral("SELECT TOTALEP FROM vlm_01t WHERE OPERAZIONE = ?"), {n})),
              counter::test::euro("41.01"));
    EXPECT_EQ(w->TXTTOTPARPRE->text(), QStringLiteral("41,01"));
    EXPECT_EQ(w->txtvalp->text(), QStringLiteral("41,01"));

    premi(Qt::Key_Escape); // to the payments page
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    EXPECT_EQ(w->txtpren->text(), QStringLiteral("41,01"));
    // A deposit of the books' list prices is more than the booking owes: refused, naming what
    // the rows charge.
    premi(Qt::Key_F1);
    w->LISTApag->setCurrentIndex(4);
    w->txtdesope->setText(w->LISTApag->currentText().trimmed());
    w->PREPARApagamento();
    w->TXTpIMP->setFocus();
    scrive(QStringLiteral("42,90"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: l'importo 42,90 supera il residuo dell'operazione %1 (41,01)").arg(n),
                      dialogs::vbOK);
    premi(Qt::Key_F4);
    EXPECT_EQ(w->txtPcau->text(), QStringLiteral("0,00"));
    w->TXTpIMP->selectAll();
    scrive(QStringLiteral("41,01"));
    premi(Qt::Key_F4);
    EXPECT_EQ(w->txtPcau->text(), QStringLiteral("41,01"));
    EXPECT_NE(w->txtpren->property("BackColor").toInt(), 8421631);
}

// Today's deliveries seen from the payments page with an article in hand, whether the view lists
// some or only says there are none: back from it the window is on the payments page in free
// input, and on the rows page the article's keys act again (F7 enters the used-book entry).
TEST_F(PaginaPagamenti, DopoLeConsegneOdierneITastiDellArticoloAgiscono) {
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    scrive(QStringLiteral("Rossi Luca"));
    premi(Qt::Key_F4);
    struct Caso {
        const char* nome;
        const char* scelto; // nullptr: the view only tells there is nothing
    } casi[] = {{"nessuna", nullptr}, {"una scelta", "LIB1"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        impostaVistaConsegne([&c](const QString&) {
            if (!c.scelto)
                MsgBox(QStringLiteral("Nessuna consegna in data ordierna."), dialogs::vbOKOnly);
            return c.scelto ? QString::fromLatin1(c.scelto) : QString();
        });
        ASSERT_EQ(focus(), w->txtcodart);
        scrive(QStringLiteral("9788800000011"));
        premi(Qt::Key_Return);
        ASSERT_TRUE(w->st.MODOriga);
        QTabBar* b = w->ANAgrafica->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(2).center());
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
        ASSERT_EQ(w->CMD(11)->text(), QStringLiteral("&F11 Visualizza consegne odierne"));
        if (!c.scelto)
            dlg->expectMsgBox(QStringLiteral("Nessuna consegna"), dialogs::vbOK);
        QTest::mouseClick(w->CMD(11), Qt::LeftButton);
        dlg->expectAllAnswered();
        EXPECT_EQ(w->st.MODOfinestra, QStringLiteral("INPUTLIBERO"));
        EXPECT_EQ(w->ANAgrafica->currentIndex(), 2);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(1).center());
        ASSERT_EQ(w->ANAgrafica->currentIndex(), 1);
        ASSERT_TRUE(w->st.MODOriga);
        ASSERT_EQ(focus(), w->txtqua);
        premi(Qt::Key_F7);
        EXPECT_TRUE(w->st.INPUTusato);
        EXPECT_EQ(focus(), w->txtpre);
        // F11 takes the used-book entry back to the new articles, Esc lets the article go.
        premi(Qt::Key_F11);
        EXPECT_FALSE(w->st.INPUTusato);
        w->txtqua->setFocus();
        premi(Qt::Key_Escape);
        ASSERT_FALSE(w->st.MODOriga);
    }
    impostaVistaConsegne({});
}

// Money given back on the payments page is what the operation owes the customer and no cent
// more: on an operation owing nothing a refund of 5,00 is refused (and a payment of nothing); a
// deposit of 20,00 on the copy booked, the copy taken back and the deposit used, leaves 20,00 in
// the customer's credit, which RIMBORSO AL CLIENTE gives back, 20,01 refused first. The cash
// takes the deposit once, its use moves none, the refund gives it back.
TEST_F(PaginaPagamenti, UnRimborsoRestituisceAlPiuIlCredito) {
    const auto base = posting::verifica::riferimento(*ctx().DBazienda);
    w->TXTTESTricerca->setFocus();
    premi(Qt::Key_F11);
    scrive(QStringLiteral("Rossi Luca"));
    premi(Qt::Key_F4);
    const qint64 n = w->TXTNUMOPE->text().toLongLong();
    const vb::Currency cassa = saldo(QStringLiteral("vlm_con"), ctx().CONTOcassa);
    auto linee = [&] { return valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = ?"), {n}).toInt(); };
    const auto tipo = [&](int k) {
        w->LISTApag->setCurrentIndex(k);
        w->txtdesope->setText(w->LISTApag->currentText().trimmed());
        w->PREPARApagamento();
        w->TXTpIMP->setFocus();
        w->TXTpIMP->selectAll();
    };
    const auto rifiutato = [&](const char* importo, const QString& testo) {
        const int prima = linee();
        scrive(QLatin1String(importo));
        dlg->expectMsgBox(testo, dialogs::vbOK);
        premi(Qt::Key_F4);
        dlg->expectAllAnswered();
        EXPECT_EQ(focus(), w->TXTpIMP);
        EXPECT_EQ(linee(), prima);
        w->TXTpIMP->selectAll();
    };
    premi(Qt::Key_Escape); // to the payments page
    ASSERT_EQ(w->ANAgrafica->currentIndex(), 2);
    premi(Qt::Key_F1);
    tipo(2); // RIMBORSO AL CLIENTE
    rifiutato("5", QStringLiteral("Attenzione: l'importo 5,00 supera il credito dell'operazione %1 (0,00): il pagamento non "
                                  "è stato registrato.")
                       .arg(n));
    rifiutato("0", QStringLiteral("Attenzione: Non è stato digitato l'importo."));

    // A copy booked at 20,00 and its deposit.
    w->ANAgrafica->setCurrentIndex(1);
    w->txtcodart->setFocus();
    scrive(QStringLiteral("9788800000028"));
    premi(Qt::Key_Return);
    premi(Qt::Key_F4);
    w->ANAgrafica->setCurrentIndex(2);
    premi(Qt::Key_F1);
    tipo(4); // CAUZIONE: VERSAMENTO
    scrive(QStringLiteral("20"));
    premi(Qt::Key_F4);
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), ctx().CONTOcassa), cassa + counter::test::euro("20"));
    // The booked copy taken back; back on the page the deposit is offered and used: no money moves.
    w->ANAgrafica->setCurrentIndex(1);
    for (int r = 0; r < w->COrpo->rowCount(); ++r)
        if (w->COrpo->item(r, 0)->data(Qt::UserRole).toInt() == 1)
            emit w->COrpo->cellClicked(r, 0);
    dlg->expectMsgBox(QStringLiteral("STORNARE"), dialogs::vbYes);
    premi(Qt::Key_F3);
    dlg->expectInput(QStringLiteral("20"));
    w->ANAgrafica->setCurrentIndex(2);
    dlg->expectAllAnswered();
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), ctx().CONTOcassa), cassa + counter::test::euro("20"));
    EXPECT_EQ(w->txtPdiff->text(), QStringLiteral("-20,00"));
    EXPECT_EQ(pagato(n), counter::test::euro("20"));
    premi(Qt::Key_F1);
    tipo(2);
    rifiutato("20,01", QStringLiteral("Attenzione: l'importo 20,01 supera il credito dell'operazione %1 (20,00): il pagamento "
                                      "non è stato registrato.")
                           .arg(n));
    scrive(QStringLiteral("20"));
    premi(Qt::Key_F4);
    EXPECT_EQ(w->txtPdiff->text(), QStringLiteral("0,00"));
    EXPECT_EQ(saldo(QStringLiteral("vlm_con"), ctx().CONTOcassa), cassa);
    EXPECT_EQ(valore(QStringLiteral("SELECT RIMBORSO || ' ' || ACCONPREN || ' ' || TESTPARTITA FROM vlm_01t WHERE "
                                    "OPERAZIONE = ?"),
                     {n})
                  .toString(),
              QStringLiteral("20.0 0.0 C"));
    EXPECT_TRUE(velmo::testing::archivioCoerente(*ctx().DBazienda, &base));
}

} // namespace
