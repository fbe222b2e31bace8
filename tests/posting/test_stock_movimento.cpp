// What the stock movement records beside its counters: loads, variants, prices, dates.
#include "test_stock_fixture.h"

#include "platform/context.h"
#include "posting/aggiorna_pc.h"
#include "posting/movimenta_magazzino.h"
#include "posting/ordini.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::testing;
using namespace velmo::posting;
using vb::Currency;

// Posts rows through confermaRiga, or calls AGGIUNGEordine, MOVIMENTAmagazzino and AGGIORNApc
// directly, then reads the archive back with SQL to see which prices, dates and party records
// moved. A test opens an operation, takes a request from richiesta, overrides the fields it cares
// about and posts it. Rows posted within a test share one archive, so later expectations build on
// earlier rows. Boxes are announced to dlg before the call that shows them. Where a test sets
// nothing else, a request carries 2 pieces of ART1 at price 10 from store DP.
class StockMovimento : public ArchivioMagazzino {
protected:
    // Returns the raw QVariant, which lets a test tell a column that is still NULL from one that
    // holds zero or empty text.
    QVariant campo(const QString& sql) { return db().scalar(sql); }
    // Amounts are compared as Currency, with four fixed decimals, so no expectation depends on
    // floating-point equality.
    Currency valore(const QString& sql) { return Currency::fromVariant(db().scalar(sql)); }
};

// One supplier load reaches five tables: the article, its store row, its variant row, the
// supplier's last price and the supplier's own record. The queries take them in turn.
TEST_F(StockMovimento, ALoadRecordsPricesDatesAndTheLastSupplier) {
    auto op = operazione(800, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("AM"));
    r.prezzo = vb::Currency::fromInt(10);
    r.sco1 = vb::Currency::fromInt(10);
    // List price as typed text with a decimal comma. It has to arrive as 12.50 both in the
    // article's PREZZO and in the variant row's LISTINO.
    r.listino = QStringLiteral("12,50");
    // Texts are read day first: this one is 1 September, stored as 2024-09-01, not 9 January.
    r.dataRichiamo = QStringLiteral("01/09/2024");
    r.descrizVariante = QStringLiteral("Taglia M rosso");
    // 1 January 1900 counts as no date, so DATAPROD is expected to be NULL instead of holding that
    // day.
    r.dataProduzione = QDate(1900, 1, 1);
    r.dataScadenzaTesto = QStringLiteral("31/12/2026");
    confermaRiga(*op, r, false);

    // The net price of a load is worked out again: 10 less 10 %.
    EXPECT_EQ(valore(QStringLiteral("SELECT PREZZOA FROM vlm_art")), Currency::fromInt(9));
    EXPECT_EQ(valore(QStringLiteral("SELECT PREZZO FROM vlm_art")), eur("12.50"));
    EXPECT_EQ(campo(QStringLiteral("SELECT ULTFORN FROM vlm_art")).toString(), QStringLiteral("FORN1"));
    EXPECT_EQ(valore(QStringLiteral("SELECT ULTIMOPREZZO FROM vlm_01s")), Currency::fromInt(9));
    EXPECT_EQ(campo(QStringLiteral("SELECT DTULACQ FROM vlm_01s")).toString(), QStringLiteral("2024-03-15"));
    EXPECT_EQ(campo(QStringLiteral("SELECT NUMPER FROM vlm_01s")).toString(), QStringLiteral("M-ROSSO"));
    EXPECT_EQ(campo(QStringLiteral("SELECT TIPOVARIANTE FROM vlm_01e")).toString(), QStringLiteral("AB"));
    EXPECT_EQ(campo(QStringLiteral("SELECT ALTROCODICE FROM vlm_01e")).toString(), QStringLiteral("Taglia M rosso"));
    EXPECT_EQ(campo(QStringLiteral("SELECT DATARICHI FROM vlm_01e")).toString(), QStringLiteral("2024-09-01"));
    EXPECT_TRUE(campo(QStringLiteral("SELECT DATAPROD FROM vlm_01e")).isNull());
    EXPECT_EQ(campo(QStringLiteral("SELECT DATASCAD FROM vlm_01e")).toString(), QStringLiteral("2026-12-31"));
    EXPECT_EQ(valore(QStringLiteral("SELECT LISTINO FROM vlm_01e")), eur("12.50"));
    EXPECT_EQ(valore(QStringLiteral("SELECT UPREZZO FROM vlm_pc WHERE CLIFOR = 'F'")), Currency::fromInt(9));
    // The supplier's last-price row keeps the gross price 10 and the discount 10 next to the net
    // 9, so mixing up net and gross would show here.
    EXPECT_EQ(valore(QStringLiteral("SELECT PREZZOLORDO FROM vlm_pc WHERE CLIFOR = 'F'")), Currency::fromInt(10));
    EXPECT_EQ(valore(QStringLiteral("SELECT ULTIMOSCONTO FROM vlm_pc WHERE CLIFOR = 'F'")), Currency::fromInt(10));
    EXPECT_EQ(campo(QStringLiteral("SELECT ULTMOVIMENTOMAGA FROM vlm_fo WHERE CODICE = 'FORN1'")).toString(),
              QStringLiteral("2024-03-15"));
}

// The discount is taken on the variant row's list price, (list - price) / list. With list 9, a
// price of 6 gives 3 / 9 = 33.33 % and a price of 4.5 gives 4.5 / 9 = 50 %.
TEST_F(StockMovimento, DiscountOnTheListPriceComparedWithTheLastLoad) {
    auto op = operazione(801, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
    // The variant row has to be there before the first load, because it supplies the list price 9.
    // ULTIMOSCONTO is left NULL, which is what makes the first load have nothing to compare with.
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, TIPOVARIANTE, NUMPER, LISTINO) "
                                "VALUES ('ART1', 'DP', 'AB', 'M-ROSSO', 9)"));
    // Each call posts under its own row number, so the four loads are new rows and not rewrites of
    // one row. The discount is then read back from the single variant row.
    auto carica = [&](int riga, const char* prezzo) {
        RichiestaRiga r = richiesta(*op, QStringLiteral("AM"), riga);
        r.prezzo = posting::cifraCampo(QLatin1String(prezzo));
        confermaRiga(*op, r, false);
        return Currency::fromVariant(db().scalar(QStringLiteral("SELECT ULTIMOSCONTO FROM vlm_01e")));
    };
    // First load: no earlier discount, nothing shown; 9 on 6 is 33,333...%.
    EXPECT_EQ(carica(1, "6"), eur("33.3333"));
    // Same price: the same discount, no box.
    EXPECT_EQ(carica(2, "6"), eur("33.3333"));
    // The previous discount appears with more decimals than a Currency can hold, so the text comes
    // from the stored number and not from a value cut to 33.3333.
    dlg->expectMsgBox(QStringLiteral("Attenzione sconto attuale diverso da quello apllicato nell'ultimo acquisto.\r\n\r\n"
                                     "Sconto attuale: 50,00\r\nSconto precedente: 33,3333333333333"),
                      dialogs::vbOK);
    EXPECT_EQ(carica(3, "4,5"), Currency::fromInt(50));
    // A load at price 0: a discount of 100, the last prices stay.
    dlg->expectMsgBox(QStringLiteral("Sconto attuale: 100,00"), dialogs::vbOK);
    EXPECT_EQ(carica(4, "0"), Currency::fromInt(100));
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT ULTIMOPREZZO FROM vlm_01s"))), eur("4.5"));
    // Only the store row's ULTIMOPREZZO stays at 4.5. The article's PREZZOA does follow the load
    // down to 0, so the two columns treat a zero price differently.
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT PREZZOA FROM vlm_art"))), Currency());
}

TEST_F(StockMovimento, ConsignmentAndGiftLoads) {
    auto op = operazione(802, QStringLiteral("AM"), QStringLiteral("ACQUISTI"), QStringLiteral("FORN1"));
    // 7 differs from the request's price of 10, so a purchase price left alone can be told from
    // one written again.
    db().execute(QStringLiteral("UPDATE vlm_art SET PREZZOA = 7"));
    RichiestaRiga omaggio = richiesta(*op, QStringLiteral("OF"));
    // Text that is no number is replaced by "0" in the caller's own request, and the article's
    // PREZZO keeps its 10 instead of dropping to 0.
    omaggio.listino = QStringLiteral("abc");
    confermaRiga(*op, omaggio, false);
    EXPECT_EQ(omaggio.listino, QStringLiteral("0"));
    EXPECT_EQ(valore(QStringLiteral("SELECT PREZZOA FROM vlm_art")), Currency::fromInt(7));
    EXPECT_EQ(valore(QStringLiteral("SELECT PREZZO FROM vlm_art")), Currency::fromInt(10));
    EXPECT_TRUE(campo(QStringLiteral("SELECT UPREZZO FROM vlm_pc")).isNull());

    RichiestaRiga conto = richiesta(*op, QStringLiteral("CD"), 2);
    confermaRiga(*op, conto, false);
    // The store row records no purchase for goods on consignment, the variant row does.
    EXPECT_TRUE(campo(QStringLiteral("SELECT DTULACQ FROM vlm_01s")).isNull());
    EXPECT_EQ(campo(QStringLiteral("SELECT DTULACQ FROM vlm_01e")).toString(), QStringLiteral("2024-03-15"));
    // Unlike the gift before it, the consignment load does replace the article's purchase price,
    // from 7 to 10.
    EXPECT_EQ(valore(QStringLiteral("SELECT PREZZOA FROM vlm_art")), Currency::fromInt(10));
}

TEST_F(StockMovimento, VariantKindsAndMissingRows) {
    articolo(QStringLiteral("ART2"), QStringLiteral("a"));
    articolo(QStringLiteral("ART3"), QStringLiteral("E"));
    // The row sits in store ALTRO while the sale leaves from DP. Its 5 pieces less the 2 sold must
    // give 3, which shows that this row was used.
    db().execute(QStringLiteral("INSERT INTO vlm_01e (CODICE, MAGA, NUMPER, GIACENZA) VALUES ('ART3', 'ALTRO', '12', 5)"));
    auto op = operazione(803, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    RichiestaRiga minuscola = richiesta(*op, QStringLiteral("VE"));
    minuscola.codice = QStringLiteral("ART2");
    // A lower-case a is not taken as the variant type A: the sale gets a store row but no variant
    // row.
    minuscola.tipoVariante = QStringLiteral("a");
    confermaRiga(*op, minuscola, false);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01e WHERE CODICE = 'ART2'")).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01s WHERE CODICE = 'ART2' AND MAGA = 'DP'")).toInt(), 1);

    // An issue is found by its key alone, whatever its store.
    RichiestaRiga numero = richiesta(*op, QStringLiteral("VE"), 2);
    numero.codice = QStringLiteral("ART3");
    numero.tipoVariante = QStringLiteral("E");
    numero.numper = QStringLiteral("12");
    confermaRiga(*op, numero, false);
    EXPECT_EQ(valore(QStringLiteral("SELECT GIACENZA FROM vlm_01e WHERE CODICE = 'ART3'")), Currency::fromInt(3));
    EXPECT_EQ(valore(QStringLiteral("SELECT VENDUTO FROM vlm_01e WHERE CODICE = 'ART3'")), Currency::fromInt(2));
    EXPECT_EQ(campo(QStringLiteral("SELECT DTULVEN FROM vlm_01e WHERE CODICE = 'ART3'")).toString(),
              QStringLiteral("2024-03-15"));
    // A new issue is created without a variant type.
    RichiestaRiga nuovo = richiesta(*op, QStringLiteral("VE"), 3);
    nuovo.codice = QStringLiteral("ART3");
    nuovo.tipoVariante = QStringLiteral("E");
    nuovo.numper = QStringLiteral("13");
    confermaRiga(*op, nuovo, false);
    EXPECT_TRUE(campo(QStringLiteral("SELECT TIPOVARIANTE FROM vlm_01e WHERE NUMPER = '13'")).isNull());
    // A row created by the sale takes the request's store, whereas the existing issue 12 was
    // updated where it lay.
    EXPECT_EQ(campo(QStringLiteral("SELECT MAGA FROM vlm_01e WHERE NUMPER = '13'")).toString(), QStringLiteral("DP"));
}

TEST_F(StockMovimento, TheCustomersDatesAndTheGenericCustomer) {
    auto op = operazione(804, QStringLiteral("VF"), QStringLiteral("VENDITE_V"), QStringLiteral("CL-GE"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("VE"));
    // Two sales on different days separate the two date columns: DATAINIZIO is set by the first
    // and kept, ULTMOVIMENTOMAGA moves on to the second.
    r.data = QDate(2024, 3, 1);
    confermaRiga(*op, r, false);
    RichiestaRiga r2 = richiesta(*op, QStringLiteral("VE"), 2);
    r2.data = QDate(2024, 3, 9);
    confermaRiga(*op, r2, false);
    EXPECT_EQ(campo(QStringLiteral("SELECT DATAINIZIO FROM vlm_cl WHERE CODICE = 'CL-GE'")).toString(),
              QStringLiteral("2024-03-01"));
    EXPECT_EQ(campo(QStringLiteral("SELECT ULTMOVIMENTOMAGA FROM vlm_cl WHERE CODICE = 'CL-GE'")).toString(),
              QStringLiteral("2024-03-09"));
    // The generic customer keeps a last price but no progressives.
    EXPECT_EQ(valore(QStringLiteral("SELECT UPREZZO FROM vlm_pc WHERE CODCLIFOR = 'CL-GE'")), Currency::fromInt(10));
    // The count covers the whole table, so not even an empty progressive row may be created for
    // this customer.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01p")).toInt(), 0);
}

TEST_F(StockMovimento, ReturnsAndGiftsKeepOrTakeTheLastPrice) {
    auto nc = operazione(805, QStringLiteral("NC"), QStringLiteral("CL_NOTE"), QStringLiteral("ROSSI"));
    RichiestaRiga reso = richiesta(*nc, QStringLiteral("VE"));
    // Each row has a price of its own, 8 for the return and 3 for the gift, so UPREZZO tells which
    // of them wrote it.
    reso.prezzo = vb::Currency::fromInt(8);
    confermaRiga(*nc, reso, false);
    EXPECT_TRUE(campo(QStringLiteral("SELECT UPREZZO FROM vlm_pc")).isNull());
    RichiestaRiga omaggio = richiesta(*nc, QStringLiteral("OC"), 2);
    omaggio.prezzo = vb::Currency::fromInt(3);
    confermaRiga(*nc, omaggio, false);
    EXPECT_EQ(valore(QStringLiteral("SELECT UPREZZO FROM vlm_pc")), Currency::fromInt(3));
    // Both rows of the credit note count as returned, gift included: 2 + 2 = 4.
    EXPECT_EQ(valore(QStringLiteral("SELECT TOTRESO FROM vlm_01p")), Currency::fromInt(4));
}

TEST_F(StockMovimento, SampleCopiesLeaveEveryPartyRecordAlone) {
    // group_concat skips NULLs, so COALESCE turns a missing date into a dash. Without it,
    // customers with no movement would be absent from the comparison.
    const QString prima = db().scalar(QStringLiteral("SELECT group_concat(COALESCE(ULTMOVIMENTOMAGA, '-')) FROM vlm_cl")).toString();
    auto op = operazione(806, QStringLiteral("SS"), QStringLiteral("SAGGI"), QStringLiteral("ROSSI"));
    RichiestaRiga r = richiesta(*op, QStringLiteral("SS"));
    confermaRiga(*op, r, false);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(COALESCE(ULTMOVIMENTOMAGA, '-')) FROM vlm_cl")).toString(), prima);
    EXPECT_EQ(valore(QStringLiteral("SELECT TOTACVE FROM vlm_01p WHERE CLIFOR = 'I'")), Currency::fromInt(2));
}

// Bookings gather on one order line per article and supplier. Quantity 0 adds no line, 2 and 3 for
// FORN1 become a single line of 5, and FORN2 gets its own line.
TEST_F(StockMovimento, OrderLinesOfBookings) {
    AGGIUNGEordine(QStringLiteral("ART1"), QString(), QStringLiteral("FORN1"), Currency(), QStringLiteral("CASA1"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ord")).toInt(), 0);
    AGGIUNGEordine(QStringLiteral("ART1"), QString(), QStringLiteral("FORN1"), Currency::fromInt(2), QStringLiteral("CASA1"));
    AGGIUNGEordine(QStringLiteral("ART1"), QString(), QStringLiteral("FORN1"), Currency::fromInt(3), QStringLiteral("CASA1"));
    AGGIUNGEordine(QStringLiteral("ART1"), QString(), QStringLiteral("FORN2"), Currency::fromInt(1), QStringLiteral("CASA1"));
    // Variant A is stored as AB, and CODBASE comes out empty although X was passed.
    AGGIUNGEordine(QStringLiteral("ART9"), QStringLiteral("A"), QStringLiteral("FORN1"), Currency::fromInt(1), QStringLiteral("X"));
    // Joining with || gives NULL as soon as one part is NULL, and group_concat would then drop the
    // line, hence the COALESCE around the variant type.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(CODICE || '/' || FORNIT || '/' || CODBASE || '/' || "
                                         "COALESCE(TIPOVARIANTE, '-') || '/' || QUANTITA, ' ') FROM vlm_ord"))
                  .toString(),
              QStringLiteral("ART1/FORN1/CASA1/-/5.0 ART1/FORN2/CASA1/-/1.0 ART9/FORN1//AB/1.0"));
}

TEST_F(StockMovimento, QuotesSkippedRowsAndEmptyCodesMoveNothing) {
    auto op = operazione(807, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    // Whole-archive snapshot. The three calls that follow each have one reason to be skipped, and
    // the previous reason is undone first so that it cannot hide the next.
    const QString prima = contenuto();
    RigaMagazzino r;
    r.codice = QStringLiteral("ART1");
    r.tipo = QStringLiteral("VF");
    r.tipoCombinato = QStringLiteral("VEVF");
    r.quantita = Currency::fromInt(1);
    r.parte = QStringLiteral("ROSSI");
    r.programma = QStringLiteral("PREVENTIVI");
    MOVIMENTAmagazzino(r);
    r.programma = QStringLiteral("VENDITE_F");
    r.salta = true;
    MOVIMENTAmagazzino(r);
    r.salta = false;
    r.codice.clear();
    MOVIMENTAmagazzino(r);
    EXPECT_EQ(contenuto(), prima);

    // Another document kind with no combined code goes on and moves nothing.
    r.codice = QStringLiteral("ART1");
    r.tipo = QStringLiteral("SV");
    r.tipoCombinato.clear();
    r.maga = QStringLiteral("DP");
    r.parte.clear();
    // The same box is announced twice because this single call shows it twice. It reports the
    // failed update but does not stop the call with an exception.
    dlg->expectMsgBox(QStringLiteral("AGGIORNA 01  NON AGGIORNATO ARCHIVIO 01"), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("AGGIORNA 01  NON AGGIORNATO ARCHIVIO 01"), dialogs::vbOK);
    MOVIMENTAmagazzino(r);
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art"))), Currency::fromInt(10));
}

TEST_F(StockMovimento, LastPriceRecordsetFormOfTheWindows) {
    db().execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CLIFOR, CODARTIC) VALUES ('BIANCHI', 'C', 'ART1')"));
    // AGGIORNApc works on the row this recordset stands on and closes the recordset when done, so
    // each further call in the test opens a new one.
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_pc WHERE CODCLIFOR = 'BIANCHI'"));
    DatiPrezzoParte d;
    d.articolo = QStringLiteral("ART1");
    d.quantita = Currency::fromInt(4);
    // Net price that agrees with the other fields: 10 gross less 25 % is 7.5.
    d.prezzo = eur("7.5");
    d.sco1 = Currency::fromInt(25);
    d.tipoCombinato = QStringLiteral("VEVF");
    d.prezzoLordo = Currency::fromInt(10).toVariant();
    d.tipo = QStringLiteral("VF");
    d.parte = QStringLiteral("BIANCHI");
    d.data = QDate(2024, 3, 15);
    AGGIORNApc(rs, d);
    EXPECT_THROW(rs.EOF_(), JetError); // closed
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT UPREZZO FROM vlm_pc"))), eur("7.5"));
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT TOTACVE FROM vlm_01p"))), Currency::fromInt(4));

    // A reversal keeps the last price; a kind without party moves no progressive.
    db::Recordset rs2 = db().openRecordset(QStringLiteral("SELECT * FROM vlm_pc WHERE CODCLIFOR = 'BIANCHI'"));
    // The reversal takes the same 4 pieces off again, 4 - 4 = 0. The price is changed to 1 so that
    // a wrongly written last price would be noticed.
    d.storno = -1;
    d.prezzo = Currency::fromInt(1);
    AGGIORNApc(rs2, d);
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT UPREZZO FROM vlm_pc"))), eur("7.5"));
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT TOTACVE FROM vlm_01p"))), Currency());
    db::Recordset rs3 = db().openRecordset(QStringLiteral("SELECT * FROM vlm_pc WHERE CODCLIFOR = 'BIANCHI'"));
    d.storno = 0;
    d.tipo = QStringLiteral("SV");
    AGGIORNApc(rs3, d);
    // The combined code is worked out again from the kind and written back into the caller's
    // struct. SV yields an empty one, yet the last price is still updated to 1.
    EXPECT_EQ(d.tipoCombinato, QString());
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT UPREZZO FROM vlm_pc"))), Currency::fromInt(1));
    EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT TOTACVE FROM vlm_01p"))), Currency());
    // Skipped: nothing, and the recordset stays open.
    db::Recordset rs4 = db().openRecordset(QStringLiteral("SELECT * FROM vlm_pc WHERE CODCLIFOR = 'BIANCHI'"));
    d.salta = -1;
    AGGIORNApc(rs4, d);
    // EOF_ throws on a closed recordset, as seen after the first call, so a plain false proves
    // that this one is still open and on its row.
    EXPECT_FALSE(rs4.EOF_());
}
