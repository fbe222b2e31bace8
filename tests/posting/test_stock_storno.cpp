// Taking rows back: what the reversal rewrites, what it leaves, when it moves no stock.
#include "test_stock_fixture.h"

#include "platform/context.h"
#include "support/piani_query.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::posting;
using vb::Currency;

class StockStorno : public ArchivioMagazzino {
protected:
    Currency giacenza() { return Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art"))); }
};

TEST_F(StockStorno, TheReversedRowKeepsItsGrossPriceAndDiscounts) {
    auto op = operazione(900, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"));
    r.sco1 = vb::Currency::fromInt(10);
    EXPECT_EQ(confermaRiga(*op, r, false), QStringLiteral("9,00A-_"));
    riapri(*op);
    op->suRiga(1);
    RigaStorno s = storno(*op, r);
    EXPECT_EQ(annullaRiga(*op, s, false), QStringLiteral("9,00A-_"));
    riapri(*op);
    op->suRiga(1);
    EXPECT_EQ(op->corpo[QStringLiteral("PREZZO")].cur(), Currency::fromInt(10));
    EXPECT_EQ(op->corpo[QStringLiteral("SCO1")].cur(), Currency::fromInt(10));
    EXPECT_EQ(op->corpo[QStringLiteral("QUA")].cur(), Currency());
    EXPECT_EQ(op->corpo[QStringLiteral("UTENTE")].str(), QStringLiteral("MARIO"));
    EXPECT_EQ(op->testata[QStringLiteral("TOTALEL")].cur(), Currency());
    EXPECT_EQ(giacenza(), Currency::fromInt(10));
    // The customer's last price stays as the sale set it.
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT UPREZZO FROM vlm_pc"))), Currency::fromInt(9));
}

TEST_F(StockStorno, ARowAddedByTheReversalCarriesTheNegativeQuantity) {
    auto op = operazione(901, QStringLiteral("VF"), QStringLiteral("VENDITE_V"), QStringLiteral("CL-GE"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"));
    confermaRiga(*op, r, false);
    RigaStorno s = storno(*op, r, 0);
    s.numrig = 2;
    annullaRiga(*op, s, false);
    riapri(*op);
    op->suRiga(2);
    EXPECT_EQ(op->corpo[QStringLiteral("QUA")].cur(), Currency::fromInt(-2));
    EXPECT_EQ(op->corpo[QStringLiteral("COLLI")].cur(), Currency::fromInt(-1));
    EXPECT_EQ(giacenza(), Currency::fromInt(10));
}

TEST_F(StockStorno, TextRowsQuotesAndRemovedRows) {
    auto op = operazione(902, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    RichiestaRiga testo = richiesta(*op, QStringLiteral("VE"));
    testo.codice.clear();
    const QMap<QString, Currency> prima = contatori();
    confermaRiga(*op, testo, false);
    riapri(*op);
    op->suRiga(1);
    RigaStorno s = storno(*op, testo);
    EXPECT_EQ(annullaRiga(*op, s, false), QStringLiteral("0,00A-_"));
    EXPECT_EQ(s.prezzo, Currency());
    EXPECT_EQ(differenze(prima, contatori()), QStringList());

    // A quote's row leaves its header totals, never the stock.
    auto pr = operazione(903, QStringLiteral("VF"), QStringLiteral("PREVENTIVI"), QStringLiteral("ROSSI"), QStringLiteral("vlm_pr"));
    RichiestaRiga q = richiesta(*pr, QStringLiteral("VE"));
    confermaRiga(*pr, q, false);
    riapri(*pr);
    pr->suRiga(1);
    RigaStorno sq = storno(*pr, q);
    annullaRiga(*pr, sq, false);
    pr->testata.Requery();
    EXPECT_EQ(pr->testata[QStringLiteral("TOTALEL")].cur(), Currency());
    EXPECT_EQ(giacenza(), Currency::fromInt(10));
}

TEST_F(StockStorno, StockOnlyReturnsACopyAsASale) {
    auto op = operazione(904, QStringLiteral("VF"), QStringLiteral("VENDITE_V"), QStringLiteral("ROSSI"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"));
    confermaRiga(*op, r, false);
    const QMap<QString, Currency> prima = contatori();
    RigaStorno s = storno(*op, r, 0);
    s.tqua.clear();
    s.soloMagazzino = -1;
    s.maga.clear();
    annullaRiga(*op, s, false);
    EXPECT_EQ(s.maga, QStringLiteral("DP"));
    EXPECT_EQ(differenze(prima, contatori()),
              (QStringList{"art[ART1].GIACENZA=2", "dep[ART1/DP].GIACOLLI=1", "dep[ART1/DP].VENDUTO=-2",
                           "var[ART1/M-ROSSO].GIACENZA=2", "var[ART1/M-ROSSO].GIACOLLI=1",
                           "var[ART1/M-ROSSO].VENDUTO=-2"}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt(), 1);
}

// A copy made by invoicing names its own operation and repeats a movement its source row stands
// for: its reversal gives no stock back. A source row that an invoice took (another
// operation's number) still stands for its goods and gives them back.
TEST_F(StockStorno, OnlyACopyMadeByInvoicingMovesNoStock) {
    const struct {
        qint64 operazione, opefatdif;
        bool restituisce;
    } casi[] = {{905, 905, false}, {908, 77, true}, {909, 0, true}};
    for (const auto& k : casi) {
        auto op = operazione(k.operazione, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
        RichiestaRiga r = richiesta(*op, QStringLiteral("VE"));
        const Currency prima = giacenza();
        confermaRiga(*op, r, false);
        db().execute(QStringLiteral("UPDATE vlm_01c SET OPEFATDIF = ? WHERE OPERAZIONE = ?"), {k.opefatdif, k.operazione});
        riapri(*op);
        op->suRiga(1);
        RigaStorno s = storno(*op, r);
        annullaRiga(*op, s, false);
        EXPECT_EQ(giacenza(), k.restituisce ? prima : prima - Currency::fromInt(2)) << k.opefatdif;
        op->testata.Requery();
        EXPECT_EQ(op->testata[QStringLiteral("TOTALEL")].cur(), Currency()) << k.opefatdif;
    }
}

TEST_F(StockStorno, NoCountersRowIsAnAnomalyAndChangesNothing) {
    auto op = operazione(906, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"));
    confermaRiga(*op, r, false);
    db().execute(QStringLiteral("DELETE FROM vlm_01s"));
    riapri(*op);
    op->suRiga(1);
    const QString prima = contenuto();
    RigaStorno s = storno(*op, r);
    dlg->expectMsgBox(QStringLiteral("Anomalia lettura codice articolo contabile ART1"), dialogs::vbOK);
    EXPECT_THROW(annullaRiga(*op, s, false), PostingRefused);
    EXPECT_EQ(contenuto(), prima);
    EXPECT_EQ(op->testata[QStringLiteral("TOTALEL")].cur(), Currency::fromInt(20));
}

// A booking's reversal takes back from the order line only what the line still holds to order
// beyond the other open bookings: once the order was sent, what is to order is other customers'
// copies, which stay, and the line never goes below zero. Where the line holds less than the
// booking ordered (the order printed for good), the reversal asks first, whoever reaches it: No
// leaves the line as it is.
TEST_F(StockStorno, TheOrderLineGivesBackOnlyWhatItStillHoldsToOrderForTheBooking) {
    auto daOrdinare = [this] { return Currency::fromVariant(db().scalar(QStringLiteral("SELECT QUANTITA FROM vlm_ord"))); };
    const struct {
        qint64 operazione;
        int risposta;
        int dopo;
    } risposte[] = {{909, dialogs::vbNo, 1}, {907, dialogs::vbYes, 0}};
    for (const auto& k : risposte) {
        SCOPED_TRACE(k.operazione);
        db().execute(QStringLiteral("DELETE FROM vlm_ord"));
        auto op = operazione(k.operazione, QStringLiteral("VF"), QStringLiteral("VENDITE_P"), QStringLiteral("ROSSI"));
        RichiestaRiga r = richiesta(*op, QStringLiteral("VP"));
        r.quaOrdine = Currency::fromInt(3);
        confermaRiga(*op, r, false);
        // The order was sent meanwhile: only 1 is still to order.
        db().execute(QStringLiteral("UPDATE vlm_ord SET QUANTITA = 1, QUANT = 2"));
        riapri(*op);
        op->suRiga(1);
        RigaStorno s = storno(*op, r);
        dlg->expectMsgBox(QStringLiteral("è stato stampato in definitivo.\r\n\r\nLo storno della quantità prenotata ( 3) "
                                         "porterebbe la quantità da ordinare a -2"),
                          k.risposta);
        annullaRiga(*op, s, false);
        dlg->expectAllAnswered();
        EXPECT_EQ(daOrdinare(), Currency::fromInt(k.dopo));
        EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT PRENOTATO FROM vlm_01s"))), Currency());
    }
    auto op = operazione(910, QStringLiteral("VF"), QStringLiteral("VENDITE_P"), QStringLiteral("ROSSI"));

    // Two bookings: the first one's order sent and received, the second still to order. The
    // first one's reversal leaves the second one's copy on the line; the second takes it back.
    RichiestaRiga r2 = richiesta(*op, QStringLiteral("VP"), 2);
    r2.quaOrdine = Currency::fromInt(2);
    r2.tasto = QStringLiteral("F5");
    confermaRiga(*op, r2, false);
    db().execute(QStringLiteral("UPDATE vlm_ord SET QUANTITA = 0, QUANT = 0"));
    RichiestaRiga r3 = richiesta(*op, QStringLiteral("VP"), 3);
    r3.quaOrdine = Currency::fromInt(2);
    r3.tasto = QStringLiteral("F5");
    confermaRiga(*op, r3, false);
    ASSERT_EQ(daOrdinare(), Currency::fromInt(2));
    riapri(*op);
    op->suRiga(2);
    RigaStorno s2 = storno(*op, r2, 2);
    RaccoltaIstruzioni raccolta(db());
    raccolta.accendi();
    annullaRiga(*op, s2, false);
    raccolta.spegni();
    EXPECT_EQ(daOrdinare(), Currency::fromInt(2));
    // The other bookings are counted through their own index, not among every row of the title.
    statisticheArchivioGrande(db());
    const auto lette = piani(db(), raccolta.istruzioni(), {QLatin1String("UPPER(TIPOF) = 'F5'")});
    EXPECT_EQ(lette.size(), 2u);
    for (const auto& [sql, piano] : lette)
        EXPECT_TRUE(piano.contains(QLatin1String("_ordinate "))) << sql.toStdString() << "\n" << piano.toStdString();
    senzaStatistiche(db());
    riapri(*op);
    op->suRiga(3);
    RigaStorno s3 = storno(*op, r3, 3);
    annullaRiga(*op, s3, false);
    EXPECT_EQ(daOrdinare(), Currency());
    dlg->expectAllAnswered();
}

TEST_F(StockStorno, ASupplierReturnTakesTheReturnedQuantityBack) {
    auto op = operazione(908, QStringLiteral("BF"), QStringLiteral("FO_NOTE"), QStringLiteral("FORN1"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("BF"));
    dlg->expectMsgBox(QStringLiteral("non movimentato"), dialogs::vbYes);
    confermaRiga(*op, r, false);
    riapri(*op);
    op->suRiga(1);
    RigaStorno s = storno(*op, r);
    annullaRiga(*op, s, false);
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT RESOA FROM vlm_01s"))), Currency());
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT ACQUISTO FROM vlm_01s"))), Currency());
}
