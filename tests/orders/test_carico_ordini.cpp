// The receipt against orders without its window: the list's lines, a line loaded into the
// purchase, the order line settled, reordered and closed, the sale prices from the cost.
#include "carico_prova.h"

#include "orders/carico_ordini.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/prima_della_riga.h"
#include "posting/vendita_aperta.h"
#include "purchases/acquisizione_ordini.h"
#include "purchases/contabilita_acquisto.h"
#include "support/verifica_prova.h"

#include <chrono>
#include <thread>

namespace velmo::testing {
namespace {

using namespace velmo::orders;
using dialogs::vbNo;
using dialogs::vbYes;
using vb::Currency;

// Fixture for the receipt without its window. The inherited archive behind db() and the scripted
// dialogs in dlg are shared by the steps of a test, and these helpers add what the window would
// supply: the key of an order line, a filled editor and the list of open lines. An order's state
// is read back as "QUANT/QUANTITA", the copies on order before the slash and the copies to reorder
// after it.
class TestCaricoOrdini : public CaricoOrdini {
protected:
    // The key of the first order line of the article and supplier, as the list line carries it.
    ChiaveOrdine chiave(const QString& codice, const QString& fornitore = QStringLiteral("FORN1")) {
        // MIN picks the lowest row when a supplier has several lines of the same article, so a
        // test that needs one given line must keep the others out. With no match MIN yields NULL
        // and the row number becomes 0.
        return {db().scalar(QStringLiteral("SELECT MIN(ROWID) FROM vlm_ord WHERE CODICE = ? AND FORNIT = ?"),
                            {codice, fornitore})
                    .toLongLong(),
                codice, fornitore};
    }
    // The dialog's line of ART2 of FORN1 at VAT 22 %: quantity, price and first discount as typed.
    static EditorCarico editoreArt2(const char* quantita, const char* prezzo, const char* sconto = "0") {
        // The fields hold text as typed, decimal comma included, so the parsing of "7,66" is
        // exercised too. Only the first of the four discounts varies; the others are "0", not
        // empty.
        EditorCarico e;
        e.TXTCODART = QStringLiteral("ART2");
        e.txtdes = QStringLiteral("Articolo ART2");
        e.TXTQUA = QLatin1String(quantita);
        e.TXTQUACOLLI = QStringLiteral("1");
        e.txtpre = QLatin1String(prezzo);
        e.sco = {QLatin1String(sconto), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        e.TXTCODIVA = e.txtiva = QStringLiteral("22");
        e.TXTFOR = QStringLiteral("FORN1");
        return e;
    }
    QList<RigaOrdine> righe(const QString& fornitore = QStringLiteral("FORN1"), QDate data = QDate(2024, 3, 15)) {
        // The supplier passed in chooses whose orders are listed, while the last-purchase columns
        // are asked for FORN1 whatever it is. The closing 10 is the discount shown for an article
        // with no last purchase: it comes back as "10,00".
        db::Recordset rs = purchases::ordiniAperti(db(), fornitore);
        return righeOrdini(db(), rs, QStringLiteral("FORN1"), data, Currency::fromInt(10));
    }
};

// Checks each source of a list line in turn: the order row, the article, its last purchase and its
// stock row. Five orders are inserted and three come back for FORN1, since one has nothing ordered
// and one belongs to GEN.
TEST_F(TestCaricoOrdini, ListaOrdini_colonneDaOrdineArticoloUltimoAcquistoEDeposito) {
    ordine(QStringLiteral("ART1"), 5, 0, QStringLiteral("M    ROSSO"), 12);
    ordine(QStringLiteral("ART2"), 3, 1);
    ordine(QStringLiteral("SPARITO"), 2, 0);
    ordine(QStringLiteral("ART3"), 0, 4);  // nothing ordered: not offered
    ordine(QStringLiteral("ART2"), 9, 0, {}, 0, QStringLiteral("GEN"));
    // Values unlike the other articles' are put on ART2, so that a column filled from the wrong
    // field shows up in the checks on the third line.
    db().execute(QStringLiteral("UPDATE vlm_art SET CODIVA = '20', PREZZO2 = 11.5, RICAR = 30, BC = '8001', "
                                "ALTROCODICE = 'ALT2', ULTFORN = 'GEN' WHERE CODICE = 'ART2'"));
    // Two stock rows for one article would double the order line in a plain join. The different
    // bookings, 2 in DP and 1 in M2, also tell which store the column was read from.
    db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, PRENOTATO) VALUES ('ART2', 'DP', 2), ('ART2', 'M2', 1)"));
    // The last purchase has a NULL discount. The row exists, so ART1 must show "0" and not the
    // default "10,00" that the other two lines get.
    db().execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR, PREZZOLORDO, UQUA, ULTIMOSCONTO, UDATA) "
                                "VALUES ('FORN1', 'ART1', 'F', 12.5, 3, NULL, '2024-01-20')"));

    const QList<RigaOrdine> l = righe();
    // SPARITO has no article (its producer is Null and sorts first); ART2 has two stock rows
    // and is offered once.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].tag, QStringLiteral("SPARITO"));
    // With no article behind it, the line still shows its code and the 2 copies ordered, while the
    // descriptions are empty and the prices read "0" instead of being left blank.
    EXPECT_EQ(l[0].c.mid(0, 7), (QStringList{"SPARITO", "", "", "0", "0", "2", "0"}));
    EXPECT_EQ(l[0].c[colCodiva], QString());
    EXPECT_EQ(l[0].c[colCodart], QStringLiteral("SPARITO"));
    EXPECT_EQ(l[0].c.mid(colUltprefor, 4), (QStringList{"0", "0", "10,00", ""}));

    // A variant code takes the place of the house code in column 1.
    EXPECT_EQ(l[1].c.mid(0, 9), (QStringList{"ART1", "M    ROSSO", "Articolo ART1", "10", "0", "5", "0",
                                             "M    ROSSO", "C-ART1"}));
    EXPECT_EQ(l[1].c[colPrezzo], QStringLiteral("12"));
    EXPECT_EQ(l[1].c.mid(colUltprefor, 4), (QStringList{"12,5", "3", "0", "20/01/2024"}));

    EXPECT_EQ(l[2].c[colPrenotato], QStringLiteral("2"));
    // The ids must differ because the code alone can't tell apart two lines of the same article.
    EXPECT_NE(l[1].id, l[2].id);
    // The article carries code 20 but the list shows 21: the code is translated for the purchase's
    // date, not copied from the article.
    EXPECT_EQ(l[2].c[colCodiva], QStringLiteral("21"));
    // No purchase of ART2 from FORN1 is recorded, so quantity and date are "0" and empty and the
    // discount is the default. The price still reads 10, whereas the line without an article reads
    // 0.
    EXPECT_EQ(l[2].c.mid(colUltprefor, 4), (QStringList{"10", "0", "10,00", ""}));
    EXPECT_EQ(l[2].c.mid(colUltprezzoa, 2), (QStringList{"7", "GEN"}));
    EXPECT_EQ(l[2].c.mid(colListino1, 2), (QStringList{"10", "11,5"}));
    EXPECT_EQ(l[2].c[colRic1], QStringLiteral("30"));
    EXPECT_EQ(l[2].c.mid(colBarcode, 2), (QStringList{"8001", "ALT2"}));
    EXPECT_EQ(l[2].c.size(), NUMEROcolonne);
    // A line of another store shows what is booked there.
    db().execute(QStringLiteral("UPDATE vlm_ord SET MAGA = 'M2' WHERE CODICE = 'ART2' AND FORNIT = 'FORN1'"));
    EXPECT_EQ(righe()[2].c[colPrenotato], QStringLiteral("1"));

    // The VAT code in force on the purchase's date.
    EXPECT_EQ(righe(QStringLiteral("FORN1"), QDate(2011, 9, 16))[2].c[colCodiva], QStringLiteral("20"));
    // The change falls between 16 and 17 September 2011, and the 17th already counts as the new
    // period. A comparison off by one day would fail one of the two checks.
    EXPECT_EQ(righe(QStringLiteral("FORN1"), QDate(2011, 9, 17))[2].c[colCodiva], QStringLiteral("21"));
    // Another supplier's lines still carry the purchase supplier's last purchase.
    const QList<RigaOrdine> altro = righe(QStringLiteral("GEN"));
    ASSERT_EQ(altro.size(), 1);
    EXPECT_EQ(altro[0].c[colOrdinato], QStringLiteral("9"));
}

// Writes one row per loading key and reads it back from the archive, without an order involved.
// SCRIVEriga takes numrig by reference and leaves in it the number given to the new row.
TEST_F(TestCaricoOrdini, ScriveRiga_movimentoTastoNumeroVarianteEQuantitaZero) {
    // The expected stock is 10 plus the quantity: 3 gives 13, 2 gives 12, 1 gives 11 and 0 leaves
    // 10. The variant is expected only where the row's own type is "A", although the variant boxes
    // are filled in each case.
    struct Caso {
        const char* tasto;
        const char* tqua;
        const char* tipo;
        const char* quantita;
        const char* numper;
        const char* giacenza;
    } casi[] = {
        {"F9", "AM", "A", "3", "M    ROSSO", "13"},
        {"F5", "CD", "", "2", "", "12"},
        {"F6", "OF", "A", "1", "M    ROSSO", "11"},
        {"F9", "AM", "", "0", "", "10"},
    };
    // Starting from 4 shows that numbering continues from the caller's value: the first case is
    // written as row 5.
    int numrig = 4;
    for (const Caso& c : casi) {
        // Stock is put back to 10 on each pass. Otherwise the second case would start from 13 and
        // its expected 12 would be wrong.
        db().execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 10 WHERE CODICE = 'ART1'"));
        EditorCarico e;
        e.TXTCODART = QStringLiteral("ART1");
        e.txtdes = QStringLiteral("Articolo ART1");
        e.TXTQUA = QLatin1String(c.quantita);
        e.TXTQUACOLLI = QStringLiteral("1");
        e.txtpre = QStringLiteral("10");
        e.sco = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        e.TXTCODIVA = e.txtiva = QStringLiteral("22");
        e.TXTFOR = QStringLiteral("FORN1");
        // The article's type stays "A" while the row's type below changes with the case, which
        // shows that the row's type decides whether NUMPER is filled.
        e.txtTIPOarticolo = QStringLiteral("A");
        e.TIPOarticoloriga = QLatin1String(c.tipo);
        // The trailing blanks matter: the size fills five characters, and joining it to the colour
        // gives "M    ROSSO", the same text that an order line carries.
        e.TXTGEN1 = QStringLiteral("M    ");
        e.TXTGEN2 = QStringLiteral("ROSSO");
        const int prima = numrig;
        ASSERT_TRUE(SCRIVEriga(db(), documento(), e, QLatin1String(c.tasto), QLatin1String(c.tqua), QStringLiteral("FORN1"),
                               numrig))
            << c.tasto;
        EXPECT_EQ(numrig, prima + 1);
        // The row is looked up with the updated numrig, so this also proves that the number handed
        // back is the one stored.
        db::Recordset r = db().openRecordset(
            QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 100 AND NUMRIG = ?"), {numrig});
        ASSERT_FALSE(r.EOF_()) << c.tasto;
        EXPECT_EQ(r[QStringLiteral("TQUA")].str(), QLatin1String(c.tqua) == QLatin1String("AM") ? "AM" : c.tqua);
        EXPECT_EQ(r[QStringLiteral("TIPOF")].str(), QLatin1String(c.tasto));
        // The key is kept in TIPOF and its movement in TQUA, while TIPO stays "AM" for F5 and F6
        // as well. Code that needs to know which key loaded a row must not look at TIPO.
        EXPECT_EQ(r[QStringLiteral("TIPO")].str(), QStringLiteral("AM"));
        EXPECT_EQ(r[QStringLiteral("MAGA")].str(), QStringLiteral("DP"));
        EXPECT_EQ(r[QStringLiteral("NUMPER")].str(), QLatin1String(c.numper)) << c.tasto;
        // A quantity of 0 is not refused: the row exists with QUA 0 and the stock does not move.
        EXPECT_EQ(r[QStringLiteral("QUA")].cur(), Currency::parse(QLatin1String(c.quantita))) << c.tasto;
        EXPECT_EQ(Currency::fromVariant(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART1'"))),
                  Currency::parse(QLatin1String(c.giacenza)))
            << c.tasto;
    }

    // Recall and expiry dates typed in the editor are stored with the variant.
    EditorCarico e;
    e.TXTCODART = QStringLiteral("ART1");
    e.txtdes = QStringLiteral("Articolo ART1");
    e.TXTQUA = e.TXTQUACOLLI = QStringLiteral("1");
    e.txtpre = QStringLiteral("10");
    e.sco = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    e.TXTCODIVA = e.txtiva = QStringLiteral("22");
    e.txtTIPOarticolo = e.TIPOarticoloriga = QStringLiteral("A");
    e.TXTGEN1 = QStringLiteral("M    ");
    e.TXTGEN2 = QStringLiteral("ROSSO");
    // The years are typed with two digits and must land in this century: "24" becomes 2024 and
    // "25" becomes 2025.
    e.TXTDATArichi = QStringLiteral("15/04/24");
    e.txtdatsca = QStringLiteral("30/06/25");
    ASSERT_TRUE(SCRIVEriga(db(), documento(), e, QStringLiteral("F9"), QStringLiteral("AM"), QStringLiteral("FORN1"), numrig));
    // The dates are found by article and variant together, so the row was stored under the joined
    // "M    ROSSO" and not under the bare article.
    db::Recordset v = db().openRecordset(
        QStringLiteral("SELECT DATARICHI, DATASCAD FROM vlm_01e WHERE CODICE = 'ART1' AND NUMPER = 'M    ROSSO'"));
    ASSERT_FALSE(v.EOF_());
    EXPECT_EQ(v[QStringLiteral("DATARICHI")].date(), QDate(2024, 4, 15));
    EXPECT_EQ(v[QStringLiteral("DATASCAD")].date(), QDate(2025, 6, 30));
}

// A line loaded while another workstation holds the archive: a hold that lasts is told, and
// neither the row, its stock and entry nor the order line is written; a short one is waited out
// and the row goes in with its entry and its order line settled, the archive adding up.
TEST_F(TestCaricoOrdini, CaricaRiga_rigaEntrataEOrdineInsiemeONiente) {
    // The purchase gets its invoice number, date and accounting operation before the snapshot
    // below, so these edits do not count as differences later on.
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F7', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 100"));
    ordine(QStringLiteral("ART2"), 3, 0);
    // Snapshot taken before any line is loaded. The later archivioCoerente calls compare against
    // it, so what the setup left in the archive is not blamed on the load.
    const auto base = posting::verifica::riferimento(db());
    purchases::DocumentoAcquisto d = documento();
    d.RECORDcontabile = true;
    purchases::ContabilitaAcquisto c;
    purchases::APREcontabilitaAcquisto(db(), d.tabelle, 100, true, c);
    EditorCarico e = editoreArt2("3", "10");
    SaldoOrdine saldo;
    // The answers about the order are given up front: the line was found and is to be closed.
    // CARICAriga therefore settles it without a question, and any dialog seen here concerns the
    // busy archive.
    saldo.trovata = saldo.chiude = true;
    // TOTAL gives 0 where SUM would give NULL on no rows, so "no entry yet" compares equal to a
    // zero Currency.
    auto fornitore = [&] {
        return Currency::fromVariant(db().scalar(
            QStringLiteral("SELECT TOTAL(IMPORTODOC) FROM vlm_01m WHERE OPERMOMA = 100 AND TIPOMOMA = 'AM' AND TCLIFOR = 'F'")));
    };
    // A short wait keeps the refused attempt quick. It is also well under the 300 ms hold further
    // down, so one busy wait of this connection would not be enough to outlast that hold.
    db().setBusyTimeout(50);
    db::DatabasePtr altra = db::Database::open(db().hostPath());
    // The update is what takes the write lock; a transaction merely begun may hold nothing yet.
    // The lock lasts until the rollback, which also undoes the change to the company name.
    auto tiene = [&] {
        altra->beginTrans();
        altra->execute(QStringLiteral("UPDATE vlm_ditt SET DITTA = 'Libreria'"));
    };

    tiene();
    dlg->expectMsgBox(QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."),
                      dialogs::vbOK);
    int numrig = 0;
    // numrig is checked right after this refusal: it must stay 0, or the next attempt would leave
    // a gap in the row numbers.
    EXPECT_FALSE(CARICAriga(db(), d, e, QStringLiteral("F9"), QStringLiteral("AM"), QStringLiteral("FORN1"), numrig,
                            chiave(QStringLiteral("ART2")), Currency::fromInt(3), saldo));
    dlg->expectAllAnswered();
    altra->rollback();
    EXPECT_EQ(numrig, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 100")).toInt(), 0);
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("3/0"));
    EXPECT_EQ(fornitore(), Currency());
    EXPECT_TRUE(archivioCoerente(db(), &base));

    tiene();
    // The hold is released from a second thread because CARICAriga blocks this one. The lambda
    // captures by reference and the main thread leaves altra alone until the join.
    std::thread libera([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        altra->rollback();
    });
    // EXPECT and not ASSERT, so that a failure still reaches the join: destroying a thread that is
    // still joinable ends the whole program.
    EXPECT_TRUE(CARICAriga(db(), d, e, QStringLiteral("F9"), QStringLiteral("AM"), QStringLiteral("FORN1"), numrig,
                           chiave(QStringLiteral("ART2")), Currency::fromInt(3), saldo));
    libera.join();
    dlg->expectAllAnswered(); // no message: the staff never knew
    EXPECT_EQ(numrig, 1);
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("0/0"));
    // 3 × 10,00 + 22 %, before the purchase window posts its entry on closing.
    EXPECT_EQ(fornitore(), Currency::parse(QStringLiteral("36,6")));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// The dialog closed while another workstation holds the archive: the purchase's totals rebuilt
// from its rows and its entry posted from them go together or not at all. 6 copies at 7,66 less
// 10 % are 6 x 6,89 = 41,34 of goods and 9,09 of VAT at 22 %, the supplier 50,43: the row's own
// write leaves them so already, to the cent, and the rebuild finds them again.
TEST_F(TestCaricoOrdini, ChiusuraDialogo_totaliEdEntrataInsiemeONiente) {
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F7', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 100"));
    ordine(QStringLiteral("ART2"), 6, 0);
    const auto base = posting::verifica::riferimento(db());
    purchases::DocumentoAcquisto d = documento();
    d.RECORDcontabile = true;
    purchases::ContabilitaAcquisto c;
    purchases::APREcontabilitaAcquisto(db(), d.tabelle, 100, true, c);
    // Figures chosen to show where rounding happens. 7,66 less 10 % is 6,894: rounded per copy it
    // is 6,89 and six make 41,34, while rounding only the sum would give 41,36 and VAT of 9,10 in
    // place of 9,09.
    EditorCarico e = editoreArt2("6", "7,66", "10");
    SaldoOrdine saldo;
    saldo.trovata = saldo.chiude = true;
    int numrig = 0;
    ASSERT_TRUE(CARICAriga(db(), d, e, QStringLiteral("F9"), QStringLiteral("AM"), QStringLiteral("FORN1"), numrig,
                           chiave(QStringLiteral("ART2")), Currency::fromInt(6), saldo));
    // Goods, VAT and supplier entry are joined in one string, so a single comparison catches any
    // of the three moving alone. Four decimals make a stray fraction of a cent visible.
    auto stato = [&] {
        return db().scalar(QStringLiteral("SELECT printf('%.4f', TOTALEL) FROM vlm_01t WHERE OPERAZIONE = 100")).toString() +
               u'/' +
               db().scalar(QStringLiteral("SELECT printf('%.4f', TOTIVA1) FROM vlm_01i WHERE OPERMAGA = 100")).toString() +
               u'/' +
               db().scalar(QStringLiteral("SELECT printf('%.4f', TOTAL(IMPORTODOC)) FROM vlm_01m WHERE OPERMOMA = 100 AND "
                                          "TIPOMOMA = 'AM' AND TCLIFOR = 'F'"))
                   .toString();
    };
    const QString dallaRiga = stato();
    const QString ricostruito = QStringLiteral("41.3400/9.0900/50.4300");
    ASSERT_EQ(dallaRiga, ricostruito);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    db().setBusyTimeout(50);
    db::DatabasePtr altra = db::Database::open(db().hostPath());
    altra->beginTrans();
    altra->execute(QStringLiteral("UPDATE vlm_ditt SET DITTA = 'Libreria'"));
    dlg->expectMsgBox(QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."),
                      dialogs::vbOK);
    // A copy of the accounting state from before the refused attempt. The count of entries held in
    // memory must not advance when the archive was not written.
    purchases::ContabilitaAcquisto prima = c;
    EXPECT_FALSE(purchases::RICALCOLAeREGISTRAacquisto(db(), d.tabelle, 100, c));
    dlg->expectAllAnswered();
    altra->rollback();
    EXPECT_EQ(stato(), dallaRiga);
    EXPECT_EQ(c.NUMEROregistrazioni, prima.NUMEROregistrazioni);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // The same call succeeds with the same state object once the lock is gone, so the refusal left
    // nothing behind that blocks a retry.
    EXPECT_TRUE(purchases::RICALCOLAeREGISTRAacquisto(db(), d.tabelle, 100, c));
    dlg->expectAllAnswered();
    EXPECT_EQ(stato(), ricostruito);
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

// A rule on rows in force refuses a receipt line from each loading key: neither the row, its
// stock and figures, the order line nor the sale prices move; within it the line is loaded.
TEST_F(TestCaricoOrdini, CaricaRiga_unaRegolaSulleRigheValePerOgniTasto) {
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'F7', DATAFAT = '2024-03-14', OPERCO = 300 WHERE OPERAZIONE = 100"));
    ordine(QStringLiteral("ART2"), 3, 0);
    const auto base = posting::verifica::riferimento(db());
    purchases::DocumentoAcquisto d = documento();
    d.RECORDcontabile = true;
    purchases::ContabilitaAcquisto contabilita;
    purchases::APREcontabilitaAcquisto(db(), d.tabelle, 100, true, contabilita);
    EditorCarico e = editoreArt2("3", "10");
    // A first sale price of 77 travels with the line. If the prices were saved before the rule was
    // asked, PREZZO would change even though the row is refused.
    const std::array<QString, 5> listini{QStringLiteral("77"), QStringLiteral("0"), QStringLiteral("0"),
                                         QStringLiteral("0"), QStringLiteral("0")};
    SaldoOrdine saldo;
    saldo.trovata = saldo.chiude = true;
    const QString prezzo = db().scalar(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'ART2'")).toString();
    const QString giacenza = db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART2'")).toString();
    const QString limite = QStringLiteral("Attenzione: non più di 2 pezzi per riga.");
    QStringList detti;
    // The rule applies while this object lives, so it covers the accepted load at the end too. A
    // text returned refuses the row and is shown to the user; an empty string lets it pass.
    posting::RegolaInVigore regola([&](const posting::RigaDaScrivere& r) {
        detti << r.tasto + u' ' + r.codice;
        return r.cifre.quantita > Currency::fromInt(2) ? limite : QString();
    });
    int numrig = 0;
    struct Caso {
        const char* tasto;
        const char* tqua;
    } casi[] = {{"F9", "AM"}, {"F5", "CD"}, {"F6", "OF"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasto);
        dlg->expectMsgBox(limite, dialogs::vbOK);
        EXPECT_FALSE(CARICAriga(db(), d, e, QLatin1String(c.tasto), QLatin1String(c.tqua), QStringLiteral("FORN1"), numrig,
                                chiave(QStringLiteral("ART2")), Currency::fromInt(3), saldo, &listini));
        dlg->expectAllAnswered();
    }
    // Exactly one entry per attempt: each key consults the rule, and none asks it twice for the
    // same row.
    EXPECT_EQ(detti, (QStringList{QStringLiteral("F9 ART2"), QStringLiteral("F5 ART2"), QStringLiteral("F6 ART2")}));
    EXPECT_EQ(numrig, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 100")).toInt(), 0);
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("3/0"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'ART2'")).toString(), prezzo);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'ART2'")).toString(), giacenza);
    EXPECT_TRUE(archivioCoerente(db(), &base));

    // Two copies are at the limit and not over it, so the rule accepts them.
    e.TXTQUA = QStringLiteral("2");
    EXPECT_TRUE(CARICAriga(db(), d, e, QStringLiteral("F9"), QStringLiteral("AM"), QStringLiteral("FORN1"), numrig,
                           chiave(QStringLiteral("ART2")), Currency::fromInt(2), saldo, &listini));
    // The three refusals used up no numbers: the first accepted line is row 1.
    EXPECT_EQ(numrig, 1);
    // Two of the three ordered copies were loaded, yet nothing stays on order, because
    // saldo.chiude tells the load to close the line whatever remains.
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("0/0"));
    EXPECT_TRUE(archivioCoerente(db(), &base));
}

TEST_F(TestCaricoOrdini, AggiornaOrdine_consegnaPienaCortaRiordinoAzzeramento) {
    // Each order starts with 1 copy already to reorder. Loading 6 of 10 asks up to two questions:
    // Yes to the first moves the missing 4 there, giving 0/5; No then Yes drops them, 0/1; No
    // twice leaves them on order, 4/1. A full or larger delivery asks nothing and never goes below
    // zero.
    struct Caso {
        double ordinato;
        const char* caricato;
        std::vector<int> risposte;
        const char* dopo;  // QUANT/QUANTITA
    } casi[] = {
        {10, "10", {}, "0/1"},
        {10, "12", {}, "0/1"},
        {10, "6", {vbYes}, "0/5"},
        {10, "6", {vbNo, vbYes}, "0/1"},
        {10, "6", {vbNo, vbNo}, "4/1"},
        {2.5, "1", {vbNo, vbNo}, "1,5/1"},
        {2.5, "2,5", {}, "0/1"},  // decimals settle: the line is found by its key
        {0.75, "0,25", {vbYes}, "0/1,5"},
    };
    for (const Caso& c : casi) {
        // The table is emptied so that chiave() finds the line of this case and not one left by
        // the case before.
        db().execute(QStringLiteral("DELETE FROM vlm_ord"));
        ordine(QStringLiteral("ART1"), c.ordinato, 1);
        for (int r : c.risposte)
            dlg->expectMsgBox(r);
        AGGIORNAordine(db(), chiave(QStringLiteral("ART1")), Currency::parse(QLatin1String(c.caricato)));
        EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QLatin1String(c.dopo)) << c.caricato << " of " << c.ordinato;
        // Checked inside the loop, so an answer left over from one case can't be used up by the
        // next.
        dlg->expectAllAnswered();
    }
}

TEST_F(TestCaricoOrdini, AggiornaOrdine_domandaDellaConsegnaCorta) {
    ordine(QStringLiteral("ART1"), 10, 0);
    // This answer is queued without a text because the full wording is compared afterwards, from
    // the recorded messages.
    dlg->expectMsgBox(vbNo);
    dlg->expectMsgBox(QStringLiteral("SI VUOLE PROCEDERE AZZERARE LA QUANTITA RIMASTA IN ORDINE (10) ? "), vbNo);
    const ChiaveOrdine k = chiave(QStringLiteral("ART1"));
    // Nothing was loaded, so the whole 10 is the difference and appears in both questions.
    AGGIORNAordine(db(), k, Currency());
    EXPECT_EQ(dlg->messages().first(),
              QStringLiteral("ATTENZIONE: QUANTITA' IN CARICO MINORE DELLA QUANTITA' ORDINATA. \r\n\r\n"
                             "Quantità ordinata        10\r\nQuantità caricata        0\r\n"
                             "Differenza da riordinare 10\r\n\r\n"
                             "SI VUOLE PROCEDERE CON IL RIORDINO DELLA DIFFERENZA DI 10 ? "));
    // The second button, No, is the default: pressing Enter by habit does not put the difference
    // on reorder.
    EXPECT_EQ(dlg->calls().front().flags, dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2);
    EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QStringLiteral("10/0"));

    // The line given to another article meanwhile: nothing is asked or settled.
    db().execute(QStringLiteral("UPDATE vlm_ord SET CODICE = 'ART2' WHERE CODICE = 'ART1'"));
    // The row number in the key still exists, but the article no longer matches. Going by the row
    // number alone would settle 7 copies of somebody else's order.
    AGGIORNAordine(db(), k, Currency::fromInt(7));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("10/0"));
    EXPECT_EQ(dlg->messages().size(), 2);
}

TEST_F(TestCaricoOrdini, Riordina_eChiusuraDegliOrdiniRimasti) {
    ordine(QStringLiteral("ART1"), 10, 2);
    ordine(QStringLiteral("ART2"), 3, 0);
    ordine(QStringLiteral("ART2"), 4, 0, {}, 0, QStringLiteral("GEN"));
    const ChiaveOrdine k = chiave(QStringLiteral("ART1"));
    // The ordered quantity is cleared as a whole, not reduced by 6, and the 6 are added to the 2
    // already waiting: 10/2 becomes 0/8.
    EXPECT_TRUE(RIORDINAriga(db(), k, Currency::fromInt(6)));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART1")), QStringLiteral("0/8"));
    // The line gone: nothing is written.
    db().execute(QStringLiteral("DELETE FROM vlm_ord WHERE CODICE = 'ART1'"));
    EXPECT_FALSE(RIORDINAriga(db(), k, Currency::fromInt(6)));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_ord WHERE CODICE = 'ART1'")).toInt(), 0);

    // The question names the supplier, and No leaves the order as it was. ART2 is also on order
    // from GEN, which shows that closing is limited to one supplier.
    dlg->expectMsgBox(QStringLiteral("rimasti ordinati per il fornitore FORN1 ?"), vbNo);
    CHIUDEordinirimasti(db(), QStringLiteral("FORN1"));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("3/0"));
    dlg->expectMsgBox(vbYes);
    CHIUDEordinirimasti(db(), QStringLiteral("FORN1"));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2")), QStringLiteral("0/0"));
    EXPECT_EQ(statoOrdine(QStringLiteral("ART2"), QStringLiteral("GEN")), QStringLiteral("4/0"));
    // Nothing left ordered: no question.
    CHIUDEordinirimasti(db(), QStringLiteral("FORN1"));
    EXPECT_EQ(dlg->messages().size(), 2);
}

// Feeds the price calculation with text as it stands in the boxes. The lists are passed in and
// changed in place, and the result says whether anything was calculated.
TEST_F(TestCaricoOrdini, PrezziVendita_dalCostoNettoConMaggiorazioneRicaricoEIva) {
    // calcolati is false where the price is zero or not a number; then neither the mark-up nor the
    // surcharge may touch a list. In the surcharge case 8,1967 plus 10 % is 9,0164, and with VAT
    // back 11,00.
    struct Caso {
        const char* ivaCompresa;
        const char* prezzo;
        const char* sco1;
        const char* mag;
        std::array<const char*, 5> ric;
        bool calcolati;
        std::array<const char*, 5> listini;
    } casi[] = {
        // 10 less the VAT is 8,1967; +30% 10,6557; VAT back 13,00. Lists without mark-up keep theirs.
        {"S", "10", "0", "0", {"30", "0", "0", "0", "0"}, true, {"13,00", "2", "3", "4", "5"}},
        // The surcharge alone rewrites every list.
        {"S", "10", "0", "10", {"0", "0", "0", "0", "0"}, true, {"11,00", "11,00", "11,00", "11,00", "11,00"}},
        // Prices without VAT: 20 less 50% is 10; +50% 15.
        {"N", "20", "50", "0", {"50", "0", "0", "0", "0"}, true, {"15,00", "2", "3", "4", "5"}},
        {"S", "0", "0", "10", {"30", "0", "0", "0", "0"}, false, {"1", "2", "3", "4", "5"}},
        // A price of 0 as its box shows it, and a price with its decimals.
        {"S", "0,00", "0", "10", {"30", "0", "0", "0", "0"}, false, {"1", "2", "3", "4", "5"}},
        {"S", "10,00", "0", "0", {"30", "0", "0", "0", "0"}, true, {"13,00", "2", "3", "4", "5"}},
        {"S", "abc", "0", "10", {"30", "0", "0", "0", "0"}, false, {"1", "2", "3", "4", "5"}},
    };
    for (const Caso& c : casi) {
        // The setting lives in the shared context, so each case sets it anew instead of relying on
        // the one before.
        ctx().PREZZIivacompresa = QLatin1String(c.ivaCompresa);
        // Lists start as bare "1" to "5", so one that was rewritten is recognisable by its two
        // decimals as well as by its value.
        std::array<QString, 5> listini{"1", "2", "3", "4", "5"};
        std::array<QString, 5> ric;
        for (int i = 0; i < 5; ++i)
            ric[i] = QLatin1String(c.ric[i]);
        EXPECT_EQ(CALCOLAprezzivendita(QLatin1String(c.prezzo), {QLatin1String(c.sco1), "0", "0", "0"},
                                       QStringLiteral("22"), QLatin1String(c.mag), ric, listini),
                  c.calcolati)
            << c.prezzo;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(listini[i], QLatin1String(c.listini[i])) << c.prezzo << " list " << i + 1;
    }
}

TEST_F(TestCaricoOrdini, PrezziVendita_codiceIvaSconosciutoLasciaIListini) {
    dlg->expectMsgBox(QStringLiteral("Attenzione il codice iva 99"), dialogs::vbOK);
    std::array<QString, 5> listini{"1", "2", "3", "4", "5"};
    // List 1 has a 30 % mark-up and a valid price, so the unknown VAT code alone stops the
    // calculation. The user is told and the list keeps its value.
    EXPECT_FALSE(CALCOLAprezzivendita(QStringLiteral("10"), {"0", "0", "0", "0"}, QStringLiteral("99"),
                                      QStringLiteral("0"), {"30", "0", "0", "0", "0"}, listini));
    EXPECT_EQ(listini[0], QStringLiteral("1"));
}

} // namespace
} // namespace velmo::testing
