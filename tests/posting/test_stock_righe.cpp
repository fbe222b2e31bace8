// The combined code, the header's running totals, the row writer and the row front end.
#include "test_stock_fixture.h"

#include "platform/context.h"
#include "posting/prog_ope.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::posting;
using vb::Currency;

// Covers the posting of one document row from its smallest step to the whole. RIASSEGNAtipo joins
// the row's code and the document's kind into the combined code, AGGIORNAprogOPE uses that code to
// choose which header totals to move, and confermaRiga asks its questions, writes the row and
// moves stock. The header and the body are recordsets held by the operation, so tests requery or
// reopen them before reading what was stored. In this table the order of the pair matters, as do
// letter case and trailing blanks, and an unknown pair gives an empty string.
TEST(StockRiassegnaTipo, PairsOfTheTableAndNothingElse) {
    struct {
        // Row code, document kind and expected combined code. Several inputs may share a result:
        // AM and BF on a BF document both give AMBF, while CDAM and DCAM on AM both give AMDCAM.
        const char *tqua, *tipo, *atteso;
    } casi[] = {
        {"VE", "VF", "VEVF"}, {"VF", "VE", ""},        {"ve", "VF", ""},         {"VE ", "VF", ""},
        {"AM", "BF", "AMBF"}, {"BF", "BF", "AMBF"},    {"BF", "AM", ""},         {"CDAM", "AM", "AMDCAM"},
        {"DCAM", "AM", "AMDCAM"}, {"DC", "AM", "DCAM"}, {"DC", "BF", ""},        {"VU", "NC", ""},
        {"RE", "VF", "RE"},   {"RE", "NC", ""},        {"", "VF", ""},           {"VE", "", ""},
        {"SP", "SS", "SPSS"}, {"OU", "VF", "OUVF"},    {"VE", "CM", ""},         {"VG", "VG", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(RIASSEGNAtipo(QLatin1String(c.tqua), QLatin1String(c.tipo)), QLatin1String(c.atteso))
            << c.tqua << "/" << c.tipo;
}

class StockRighe : public ArchivioMagazzino {};

TEST_F(StockRighe, HeaderTotalsOfASaleAndItsReversal) {
    auto op = operazione(700, QStringLiteral("VF"), QStringLiteral("VENDITE_V"), QStringLiteral("CL-GE"));
    // Requery comes first because the totals are read through the operation's own recordset, which
    // has to fetch the header again to show the new values.
    auto campi = [&] {
        op->testata.Requery();
        return QStringList{op->testata[QStringLiteral("TOTALEL")].str(), op->testata[QStringLiteral("ARTICV")].str(),
                           op->testata[QStringLiteral("TOTCOLLI")].str(), op->testata[QStringLiteral("PESO")].str()};
    };
    // 2 pieces at 10.50 make 21, and 2 at weight 0.3 make 0.6. The package count is taken as given
    // and not multiplied by the quantity.
    AGGIORNAprogOPE(op->testata, Currency::fromInt(2), Currency::fromInt(1), eur("10.50"), 0, QStringLiteral("VEVF"),
                    eur("0.3"));
    EXPECT_EQ(campi(), (QStringList{"21", "2", "1", "0,6"}));
    // Storno -1 with the same figures has to bring every one of the four totals back to exactly 0.
    AGGIORNAprogOPE(op->testata, Currency::fromInt(2), Currency::fromInt(1), eur("10.50"), -1, QStringLiteral("VEVF"),
                    eur("0.3"));
    EXPECT_EQ(campi(), (QStringList{"0", "0", "0", "0"}));

    // The amount is rounded per row: two rows of 0,333 add 0,66.
    for (int i = 0; i < 2; ++i)
        AGGIORNAprogOPE(op->testata, Currency::fromInt(1), {}, eur("0.333"), 0, QStringLiteral("VEVF"), {});
    // 0.333 rounds to 0.33 on each row and 0.33 + 0.33 = 0.66. Rounding only the sum, 0.666, would
    // give 0.67.
    EXPECT_EQ(campi().first(), QStringLiteral("0,66"));
}

TEST_F(StockRighe, HeaderTotalsByKindOfRow) {
    auto op = operazione(701, QStringLiteral("VF"), QStringLiteral("VENDITE_P"), QStringLiteral("ROSSI"));
    // Compares the counters before and after one call, so what earlier calls left in the header
    // does not disturb the result, and a column that should not move shows up as an extra entry.
    auto dopo = [&](const char* codice, int storno) {
        const QMap<QString, Currency> prima = contatori();
        AGGIORNAprogOPE(op->testata, Currency::fromInt(2), Currency::fromInt(1), eur("5"), storno, QLatin1String(codice),
                        eur("1"));
        return differenze(prima, contatori());
    };
    // A used copy moves its own count and amount besides TOTALEL, but neither packages nor weight,
    // although both were passed.
    EXPECT_EQ(dopo("VUVF", 0), (QStringList{"tes[701/VF].ARTICVU=2", "tes[701/VF].TOTALEL=10", "tes[701/VF].TOTALEVU=10"}));
    // A gift moves pieces, weight and packages but no amount, even with a price of 5.
    EXPECT_EQ(dopo("OCVF", 0), (QStringList{"tes[701/VF].ARTICV=2", "tes[701/VF].PESO=2", "tes[701/VF].TOTCOLLI=1"}));
    // A consignment load counts its packages both ways.
    EXPECT_EQ(dopo("CDAM", 0), (QStringList{"tes[701/VF].ARTICP=2", "tes[701/VF].TOTALEP=10", "tes[701/VF].TOTCOLLI=1"}));
    EXPECT_EQ(dopo("CDAM", -1),
              (QStringList{"tes[701/VF].ARTICP=-2", "tes[701/VF].TOTALEP=-10", "tes[701/VF].TOTCOLLI=-1"}));
    // A code with no rule for the header is reported in a box and changes nothing. The text
    // differs between posting and reversal, so both directions are tried.
    dlg->expectMsgBox(QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO TIPOVENDOUVF"), dialogs::vbOK);
    EXPECT_EQ(dopo("OUVF", 0), QStringList());
    dlg->expectMsgBox(QStringLiteral("AGGIORNA_PROGOPE NON AGGIORNATO OUVF"), dialogs::vbOK);
    EXPECT_EQ(dopo("OUVF", -1), QStringList());
}

TEST_F(StockRighe, RowWriterStoresTheRowAsTheWindowGaveIt) {
    auto op = operazione(702, QStringLiteral("VF"), QStringLiteral("VENDITE_B"), QStringLiteral("ROSSI"), QStringLiteral("vlm_01tb"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"), 4);
    // DESCRIZ keeps 55 characters. The longer text is cut without an error, and the row is still
    // written.
    r.descriz = QString(60, QLatin1Char('x'));
    r.dastamp = 0;
    r.grscontrino = 7;
    r.bc = QStringLiteral("9788800000001");
    // The result starts with the row's final price, written with a decimal comma.
    EXPECT_EQ(confermaRiga(*op, r, false), QStringLiteral("10,00A-_"));
    riapri(*op);
    op->suRiga(4);
    db::Recordset& c = op->corpo;
    EXPECT_EQ(c[QStringLiteral("DESCRIZ")].str(), QString(55, QLatin1Char('x')));
    EXPECT_EQ(c[QStringLiteral("DASTAMP")].str(), QStringLiteral("N"));
    EXPECT_EQ(c[QStringLiteral("TMOV")].str(), QStringLiteral("BC"));
    EXPECT_EQ(c[QStringLiteral("TQUA")].str(), QStringLiteral("VE"));
    EXPECT_EQ(c[QStringLiteral("QUA")].cur(), Currency::fromInt(2));
    EXPECT_EQ(c[QStringLiteral("PREZZO")].cur(), Currency::fromInt(10));
    EXPECT_EQ(c[QStringLiteral("GRSCONTRINO")].toInt(), 7);
    EXPECT_EQ(c[QStringLiteral("TEST_ACQU")].str(), QStringLiteral("N"));
    EXPECT_EQ(c[QStringLiteral("UTENTE")].str(), QStringLiteral("MARIO"));
    EXPECT_EQ(c[QStringLiteral("CLIFOR")].str(), QStringLiteral("ROSSI"));
    EXPECT_EQ(c[QStringLiteral("TCLIFOR")].str(), QStringLiteral("C"));
    EXPECT_EQ(c[QStringLiteral("DATAOP")].date(), QDate(2024, 3, 15));
    EXPECT_EQ(c[QStringLiteral("BC")].str(), QStringLiteral("9788800000001"));

    // Rewritten with 3 more: the quantity accumulates, the number and the receipt group stay.
    RichiestaRiga r2 = richiesta(*op, QStringLiteral("VE"), 9);
    r2.qua = vb::Currency::fromInt(3);
    r2.modifica = 1;
    r2.grscontrino = 8;
    EXPECT_EQ(confermaRiga(*op, r2, false), QStringLiteral("10,00A-_"));
    riapri(*op);
    op->suRiga(4);
    // 2 pieces stored plus 3 in the request make 5. A caller who wants the quantity unchanged has
    // to pass 0.
    EXPECT_EQ(op->corpo[QStringLiteral("QUA")].cur(), Currency::fromInt(5));
    EXPECT_EQ(op->corpo[QStringLiteral("GRSCONTRINO")].toInt(), 7);
}

TEST_F(StockRighe, BookedCopySoldTakesTheSalesReceiptGroup) {
    auto op = operazione(703, QStringLiteral("VF"), QStringLiteral("VENDITE_P"), QStringLiteral("ROSSI"));
    // The row is first booked as VP with receipt group 1 and then rewritten as VE. This change of
    // code is what lets the group be replaced, whereas a VE row rewritten as VE keeps its group.
    RichiestaRiga r = richiesta(*op, QStringLiteral("VP"));
    r.grscontrino = 1;
    confermaRiga(*op, r, false);
    riapri(*op);
    op->suRiga(1);
    EXPECT_EQ(op->corpo[QStringLiteral("DATAP")].date(), QDate(2024, 3, 15));
    RichiestaRiga v = richiesta(*op, QStringLiteral("VE"));
    v.modifica = 1;
    // Quantities add up on a rewrite, so 0 leaves the booked pieces as they are.
    v.qua = vb::Currency();
    v.grscontrino = 5;
    v.data = QDate(2024, 3, 20);
    confermaRiga(*op, v, false);
    riapri(*op);
    op->suRiga(1);
    EXPECT_EQ(op->corpo[QStringLiteral("GRSCONTRINO")].toInt(), 5);
    EXPECT_EQ(op->corpo[QStringLiteral("DATAOP")].date(), QDate(2024, 3, 20));
    EXPECT_EQ(op->corpo[QStringLiteral("TQUA")].str(), QStringLiteral("VE"));
}

TEST_F(StockRighe, UsedCopiesBoughtTakeConsecutiveNumbers) {
    // The last number given out is kept in vlm_ditt. Starting at 40, the two purchases must take
    // 41 and 42.
    db().execute(QStringLiteral("UPDATE vlm_ditt SET PROGUSATO = 40"));
    auto op = operazione(704, QStringLiteral("VF"), QStringLiteral("VENDITE_P"), QStringLiteral("ROSSI"));
    for (int n = 1; n <= 2; ++n) {
        RichiestaRiga r = richiesta(*op, QStringLiteral("AU"), n);
        confermaRiga(*op, r, false);
    }
    riapri(*op);
    op->suRiga(1);
    EXPECT_EQ(op->corpo[QStringLiteral("PROGUSATO")].toInt(), 41);
    EXPECT_EQ(op->corpo[QStringLiteral("TESTUSATO")].str(), QStringLiteral("S"));
    EXPECT_EQ(op->corpo[QStringLiteral("TIPOUSATOINGR")].str(), QStringLiteral("AU"));
    op->suRiga(2);
    EXPECT_EQ(op->corpo[QStringLiteral("PROGUSATO")].toInt(), 42);
    // A rewrite keeps its number.
    RichiestaRiga r = richiesta(*op, QStringLiteral("AU"), 2);
    // The body still stands on row 2 from the check above, and that is the row rewritten. The
    // counter must remain at 42, or each correction would use up a number.
    r.modifica = 1;
    confermaRiga(*op, r, false);
    riapri(*op);
    op->suRiga(2);
    EXPECT_EQ(op->corpo[QStringLiteral("PROGUSATO")].toInt(), 42);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PROGUSATO FROM vlm_ditt")).toInt(), 42);
}

TEST_F(StockRighe, TakenOverConsignmentIsStoredAsInvoicedConsignment) {
    auto op = operazione(705, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("CDAM"));
    confermaRiga(*op, r, false);
    riapri(*op);
    op->suRiga(1);
    // The request's CDAM is not stored as it came: TQUA holds DC.
    EXPECT_EQ(op->corpo[QStringLiteral("TQUA")].str(), QStringLiteral("DC"));
}

TEST_F(StockRighe, PriceQuestionsOfASale) {
    // The two warnings are switched on in the context, and the below-cost and zero-price questions
    // are tested with both active.
    ctx().AVVISOsottocosto = true;
    ctx().AVVISOprezzozero = true;
    auto op = operazione(706, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    const QString sottocosto = QStringLiteral("Attenzione: Vendita sottocosto, si vuole comunque continuare ?");
    const QString zero = QStringLiteral("Attenzione: Vendita con prezzo 0, si vuole comunque continuare ?");

    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"));
    // Cost 12.5 against a price of 10 makes this a sale below cost.
    r.costo = posting::cifraCampo(QStringLiteral("12,5"));
    dlg->expectMsgBox(sottocosto, dialogs::vbNo);
    // A declined question is an ordinary result with a short code, SC here and V0 for the zero
    // price. It is not an exception.
    EXPECT_EQ(confermaRiga(*op, r), QStringLiteral("SC"));
    // The second button, No, is the default, so pressing Enter does not confirm the sale.
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
    // Only the header's last visit and discount mark are written.
    op->testata.Requery();
    EXPECT_EQ(op->testata[QStringLiteral("DATAULTACCESSO")].date(), QDate(2024, 3, 15));
    EXPECT_EQ(op->testata[QStringLiteral("SCODE")].str(), QStringLiteral("N"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt(), 0);
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art"))), Currency::fromInt(10));

    RichiestaRiga z = richiesta(*op, QStringLiteral("VE"));
    z.prezzo = vb::Currency();
    dlg->expectMsgBox(zero, dialogs::vbNo);
    EXPECT_EQ(confermaRiga(*op, z), QStringLiteral("V0"));

    // A gift, a quantity of -1, a quantity of -9999999 and a customer return ask nothing.
    RichiestaRiga g = richiesta(*op, QStringLiteral("OC"));
    g.prezzo = vb::Currency();
    EXPECT_EQ(confermaRiga(*op, g), QStringLiteral("0,00A-_"));
    RichiestaRiga m = richiesta(*op, QStringLiteral("VE"), 2);
    m.prezzo = vb::Currency();
    m.qua = vb::Currency::fromInt(-1);
    EXPECT_EQ(confermaRiga(*op, m), QStringLiteral("0,00A-_"));
    RichiestaRiga e = richiesta(*op, QStringLiteral("VE"), 3);
    e.prezzo = vb::Currency();
    // The cost of 5 is above the price of 0, so either question could apply, and still none is
    // asked. The quantity is set to 0 in the caller's request.
    e.qua = vb::Currency::fromInt(-9999999);
    e.costo = vb::Currency::fromInt(5);
    EXPECT_EQ(confermaRiga(*op, e), QStringLiteral("0,00A-_"));
    EXPECT_EQ(e.qua, Currency());
    // Two boxes in the whole test: the below-cost one and the zero-price one.
    EXPECT_EQ(dlg->messages().size(), 2);
}

TEST_F(StockRighe, NoPriceQuestionsForReturnsPurchasesQuotes) {
    ctx().AVVISOsottocosto = true;
    ctx().AVVISOprezzozero = true;
    auto nc = operazione(707, QStringLiteral("NC"), QStringLiteral("CL_NOTE"), QStringLiteral("ROSSI"));
    RichiestaRiga r = richiesta(*nc, QStringLiteral("VE"));
    // A cost of 50 against a price of 10 would be far below cost on a sale, but on a customer's
    // credit note it raises no question.
    r.costo = vb::Currency::fromInt(50);
    EXPECT_EQ(confermaRiga(*nc, r), QStringLiteral("10,00A-_"));
    auto pr = operazione(708, QStringLiteral("VF"), QStringLiteral("PREVENTIVI"), QStringLiteral("ROSSI"), QStringLiteral("vlm_pr"));
    RichiestaRiga q = richiesta(*pr, QStringLiteral("VE"));
    q.prezzo = vb::Currency();
    EXPECT_EQ(confermaRiga(*pr, q, false), QStringLiteral("0,00A-_"));
    // A quote never moves stock.
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art"))), Currency::fromInt(12));
    EXPECT_TRUE(dlg->messages().isEmpty());
}

TEST_F(StockRighe, SupplierReturnQuestions) {
    articolo(QStringLiteral("ART2"));
    db().execute(QStringLiteral("UPDATE vlm_art SET CODICEFO = 'GEN' WHERE CODICE = 'ART2'"));
    fornitore(QStringLiteral("FORN2"));
    auto op = operazione(709, QStringLiteral("BF"), QStringLiteral("FO_NOTE"), QStringLiteral("FORN2"));
    const QString nonMovimentato =
        QStringLiteral("Attenzione: Articolo non movimentato per il fornitore FORN2. Continuare comunque ?");
    const QString diverso =
        QStringLiteral("Attenzione: Reso ad un fornitore diverso di quello abituale. Continuare comunque ?");

    RichiestaRiga r = richiesta(*op, QStringLiteral("BF"));
    // The questions come in a fixed order, and the first No ends the call with that question's
    // code. To reach the second question, the first one has to be answered Yes.
    dlg->expectMsgBox(nonMovimentato, dialogs::vbNo);
    EXPECT_EQ(confermaRiga(*op, r), QStringLiteral("NM"));
    dlg->expectMsgBox(nonMovimentato, dialogs::vbYes);
    dlg->expectMsgBox(diverso, dialogs::vbNo);
    EXPECT_EQ(confermaRiga(*op, r), QStringLiteral("FD"));

    // With a purchase on record for FORN2, neither of the first two questions is asked. The
    // quantities are compared instead: 1 bought is less than the 2 being returned.
    db().execute(QStringLiteral("INSERT INTO vlm_01p (CODCLIFOR, CODARTIC, CLIFOR, TOTACVE) VALUES ('FORN2', 'ART1', 'F', 1)"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Quantità acquistata minore della quantità resa. Continuare comunque ?"),
                      dialogs::vbNo);
    EXPECT_EQ(confermaRiga(*op, r), QStringLiteral("QM"));

    // The generic supplier's articles ask nothing.
    RichiestaRiga g = richiesta(*op, QStringLiteral("BF"));
    g.codice = QStringLiteral("ART2");
    // The supplier is given in lower case while the article's row holds GEN, and the return still
    // passes without a question.
    g.fornit = QStringLiteral("gen");
    g.tipoVariante.clear();
    EXPECT_EQ(confermaRiga(*op, g), QStringLiteral("10,00A-_"));
}

TEST_F(StockRighe, UsedCopySoldCountsItsVariationTwice) {
    auto op = operazione(710, QStringLiteral("VF"), QStringLiteral("VENDITE_P"), QStringLiteral("ROSSI"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VU"));
    r.variaz = eur("1.50");
    r.qua = vb::Currency::fromInt(1);
    // 10 + 1.50 + 1.50 = 13. The quantity is set to 1 so that the doubling cannot be put down to
    // the number of pieces.
    EXPECT_EQ(confermaRiga(*op, r, false), QStringLiteral("13,00A-_"));
    RichiestaRiga zero = richiesta(*op, QStringLiteral("VU"), 2);
    zero.variaz = eur("1.50");
    zero.prezzo = vb::Currency();
    // With a price of 0 the variation is not added at all, so the result is 0 and not 3.
    EXPECT_EQ(confermaRiga(*op, zero, false), QStringLiteral("0,00A-_"));
}

TEST_F(StockRighe, EmptyStoreBecomesTheMainStoreAndTextsBecomeNumbers) {
    auto op = operazione(711, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"));
    r.maga.clear();
    // A box's text is read once into the request: what is no number is 0.
    const struct {
        const char* testo;
        Currency cifra;
    } caselle[] = {{"abc", {}}, {"", {}}, {"12,5", eur("12.5")}, {"-1", Currency::fromInt(-1)}, {"0,0001", eur("0.0001")}};
    for (const auto& c : caselle)
        EXPECT_EQ(posting::cifraCampo(QLatin1String(c.testo)), c.cifra) << c.testo;
    r.sco1 = posting::cifraCampo(QStringLiteral("abc"));
    r.colli = posting::cifraCampo(QString());
    r.scontoDefiscalizzato = -1;
    EXPECT_EQ(confermaRiga(*op, r, false), QStringLiteral("10,00A-_"));
    // The defaults are written back into the caller's request, so the window can show the store
    // that was really used.
    EXPECT_EQ(r.maga, QStringLiteral("DP"));
    EXPECT_EQ(r.sco1, Currency());
    EXPECT_EQ(r.colli, Currency());
    op->testata.Requery();
    // A non-zero scontoDefiscalizzato, -1 as VB writes True, sets the header's mark to S.
    EXPECT_EQ(op->testata[QStringLiteral("SCODE")].str(), QStringLiteral("S"));
}

TEST_F(StockRighe, RowCopiedFromAnEstimateMovesStockAtItsNetPrice) {
    auto op = operazione(712, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"));
    // This kind marks a row whose body line is not to be written here: the call returns an empty
    // string and vlm_01c stays empty, but the stock falls from 10 to 8. The request's kind is
    // turned into VF on the way.
    r.tipo = QStringLiteral("FATTURA-PREVE");
    r.sco1 = vb::Currency::fromInt(10);
    EXPECT_EQ(confermaRiga(*op, r, false), QString());
    EXPECT_EQ(r.tipo, QStringLiteral("VF"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt(), 0);
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art"))), Currency::fromInt(8));
    // The customer's last price is the row's net price, not 0.
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT UPREZZO FROM vlm_pc WHERE CODCLIFOR = 'ROSSI'"))),
              Currency::fromInt(9));
}

TEST_F(StockRighe, AnAnomalyLeavesNothingOfTheRow) {
    auto op = operazione(713, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    // Taken once and compared after each refusal, so a trace left by one case would also fail the
    // cases after it.
    const QString prima = contenuto();

    // XX has no combined code on a VF document, so the row is refused before anything is stored.
    // Refusals show their box and then throw PostingRefused, unlike a declined question, which
    // returns a code.
    RichiestaRiga senzaCodice = richiesta(*op, QStringLiteral("XX"));
    dlg->expectMsgBox(QStringLiteral("Anomalia verifica tipo vendita."), dialogs::vbOK);
    EXPECT_THROW(confermaRiga(*op, senzaCodice), PostingRefused);
    EXPECT_EQ(contenuto(), prima);

    RichiestaRiga mancante = richiesta(*op, QStringLiteral("VE"));
    mancante.codice = QStringLiteral("NONCE");
    dlg->expectMsgBox(QStringLiteral("Anomalia lettura codice articolo contabile NONCE"), dialogs::vbOK);
    EXPECT_THROW(confermaRiga(*op, mancante), PostingRefused);
    EXPECT_EQ(contenuto(), prima);

    RichiestaRiga iva = richiesta(*op, QStringLiteral("VE"));
    iva.codiva = QStringLiteral("99");
    dlg->expectMsgBox(QStringLiteral("Attenzione il codice iva 99 non è definito"), dialogs::vbOK);
    EXPECT_THROW(confermaRiga(*op, iva), PostingRefused);
    EXPECT_EQ(contenuto(), prima);

    RichiestaRiga cliente = richiesta(*op, QStringLiteral("VE"));
    // The box names the party kind, C for a customer, before the code that was not found.
    cliente.parte = QStringLiteral("NESSUNO");
    dlg->expectMsgBox(QStringLiteral("ANAGRAFICA    C   NESSUNO  NON TROVATA."), dialogs::vbOK);
    EXPECT_THROW(confermaRiga(*op, cliente), PostingRefused);
    EXPECT_EQ(contenuto(), prima);
}

TEST_F(StockRighe, AFailureAfterTheRowWriteLeavesNothingBehind) {
    auto op = operazione(714, QStringLiteral("VF"), QStringLiteral("VENDITE_V"), QStringLiteral("ROSSI"));
    // A first sale that succeeds gives the rollback something to preserve: one row and a header
    // total of 2 x 10 = 20.
    RichiestaRiga prima = richiesta(*op, QStringLiteral("VE"));
    confermaRiga(*op, prima);
    riapri(*op);
    const QString contenutoPrima = contenuto();
    const QMap<QString, Currency> contatoriPrima = contatori();

    // The store counters cannot be written: the row, the header and the VAT summary go too.
    db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON vlm_01s BEGIN SELECT RAISE(ABORT, 'guasto'); END"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"), 2);
    EXPECT_THROW(confermaRiga(*op, r), JetError);
    EXPECT_EQ(contenuto(), contenutoPrima);
    EXPECT_EQ(differenze(contatoriPrima, contatori()), QStringList());
    // The window's recordsets show the archive again.
    EXPECT_EQ(op->testata[QStringLiteral("TOTALEL")].cur(), Currency::fromInt(20));
    EXPECT_EQ(op->corpo.RecordCount(), 1);

    db().execute(QStringLiteral("DROP TRIGGER guasto"));
    // The same request is posted again once the trigger is gone, so the failed attempt must not
    // have spoiled it. Stock ends at 10 - 2 - 2 = 6, with nothing taken by the failed attempt.
    EXPECT_EQ(confermaRiga(*op, r), QStringLiteral("10,00A-_"));
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art"))), Currency::fromInt(6));
}
