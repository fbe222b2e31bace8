// Deleting a saved counter sale without the window: rows of every sort, lines of deleted
// parties, the records that hang on it and the documents invoiced into it.
#include "posting/elimina_vendita.h"

#include "fixture_banco.h"
#include "platform/context.h"
#include "platform/dialogs.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::counter;
using namespace velmo::posting;
using vb::Currency;

namespace {

// Exercises ELIMINAoperazione straight on the archive, with no window. Each test seeds headers,
// rows or accounting lines by SQL, queues the answers to the dialogs, calls the deletion for sale
// 42 and reads the tables back. Because the seeds bypass the normal posting, stock and balances
// never moved when the rows were inserted, so the expected figures show the reversal alone. The
// answers have to be queued before the call, which asks its questions while it runs.
class EliminaOperazioneTest : public velmo::counter::test::BancoTest {
protected:
    // Only the operation number is set; the other fields keep their defaults.
    VenditaAperta vendita(qint64 n) {
        VenditaAperta v;
        v.operazione = n;
        return v;
    }
    // Queues a yes to both questions, in the order the deletion asks them.
    void conferma() {
        dlg->expectMsgBox(QStringLiteral("Sicuri di eliminare la vendita? "), dialogs::vbYes);
        dlg->expectMsgBox(QStringLiteral("Confermi la cancellazione della vendita e dei relativi movimenti ? "),
                          dialogs::vbYes);
    }
    int conta(const char* sql) { return valore(QString::fromLatin1(sql)).toInt(); }
};

TEST_F(EliminaOperazioneTest, RowsOfEverySortAndLinesOfDeletedPartiesGoWithTheSale) {
    testata(42, QStringLiteral("VB"));
    // Three sorts of row: a description without article or quantity, one copy of LIB1 in store DP,
    // and two of LIB2 with an empty store.
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, TQUA, QUA, PREZZO, MAGA, "
                                "CODIVA) VALUES (42, 'VF', 1, '', 'Solo descrizione', '', 0, 0, '', ''), "
                                "(42, 'VF', 2, 'LIB1', 'Libro uno', 'VE', 1, 10, 'DP', '4'), "
                                "(42, 'VF', 3, 'LIB2', 'Libro due', 'VE', 2, 20, '', '4')"));
    // A line of a customer deleted since: it goes, with no balance to take it from.
    arc->execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, "
                                "SEZIONE, IMPORTODOC) VALUES (7, 1, 42, 'VF', 'C', 'SPARITO', 'D', 50), "
                                "(7, 2, 42, 'VF', 'O', '0101', 'A', 50)"));
    conferma();
    ASSERT_TRUE(ELIMINAoperazione(*arc, vendita(42), true));
    dlg->expectAllAnswered();
    // Accounting lines belong to the sale through OPERMOMA; their own OPERAZIONE is 7, the number
    // of the entry.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM vlm_01m WHERE OPERMOMA = 42"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM vlm_01t WHERE OPERAZIONE = 42"), 0);
    // Each article row went back to stock once; a row without store goes back to the main one.
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB1'"))),
              Currency::fromInt(6));
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = 'LIB2'"))),
              Currency::fromInt(5));
    // The two copies of LIB2 had no store, yet DP's sold counter takes the reversal: 0 - 2 = -2,
    // as the seeded row never raised it.
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT VENDUTO FROM vlm_01s WHERE CODICE = 'LIB2' AND MAGA = 'DP'"))),
              Currency::fromInt(-2));
    // The 50 in section A is taken off the credit side, 0 - 50 = -50, even though the customer on
    // the entry's other line no longer exists.
    EXPECT_EQ(Currency::fromVariant(valore(QStringLiteral("SELECT SALDOAVERE FROM vlm_con WHERE CODICE = '0101'"))),
              Currency::fromInt(-50));
}

// Pointing at number 42 is not enough to be freed: the kind must match too. The 'VF' documents
// lose their link, while the 'BF' ones, also holding 42, stay as seeded.
TEST_F(EliminaOperazioneTest, DocumentsInvoicedIntoTheSaleAreFreedAndOthersKeepTheirMarks) {
    testata(42, QStringLiteral("VB"));
    // Delivery voucher 7 invoiced into sale 42, with its row; voucher 8 of another kind with the
    // same number; a sale row of operation 50 invoiced into 42.
    arc->execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPEFATDIF, TESTFATT) "
                                "VALUES (7, 'VF', 'ROSSI', 'C', 42, 'N'), (8, 'BF', 'ROSSI', 'C', 42, 'N')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, OPEFATDIF, OPE_ACQU, TEST_ACQU) "
                                "VALUES (7, 'VF', 1, 'LIB1', 42, 42, 'S'), (8, 'BF', 1, 'LIB1', 42, 42, 'S')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, OPEFATDIF, OPE_ACQU, TEST_ACQU) "
                                "VALUES (50, 'VF', 1, 'LIB1', 42, 42, 'S')"));
    conferma();
    ASSERT_TRUE(ELIMINAoperazione(*arc, vendita(42), true));
    // Each query joins its columns into one string: "0S" is OPEFATDIF 0 with TESTFATT S, "4242S"
    // is both links still at 42 with the mark S. A column left NULL would make the whole string
    // NULL and fail the comparison.
    struct Caso {
        const char* sql;
        const char* atteso;
    } casi[] = {
        {"SELECT OPEFATDIF || TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 7", "0S"},
        {"SELECT OPEFATDIF || TESTFATT FROM vlm_01tb WHERE OPERAZIONE = 8", "42N"},
        {"SELECT OPEFATDIF || OPE_ACQU || TEST_ACQU FROM vlm_01cb WHERE OPERAZIONE = 7", "00N"},
        {"SELECT OPEFATDIF || OPE_ACQU || TEST_ACQU FROM vlm_01cb WHERE OPERAZIONE = 8", "4242S"},
        {"SELECT OPEFATDIF || OPE_ACQU || TEST_ACQU FROM vlm_01c WHERE OPERAZIONE = 50", "00N"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(valore(QString::fromLatin1(c.sql)).toString(), QLatin1String(c.atteso)) << c.sql;
}

// The purchase rows stand in operation 30 and name their buyer sale in OPEUSATOCONS; PROGUSATO
// identifies the copy on both sides. Deleting sale 42 resets the mark to N and the link to 0, and
// TQUA takes the kind kept in TIPOUSATOINGR: copy 6, seeded as AU with DU kept, ends as DU.
TEST_F(EliminaOperazioneTest, UsedCopiesTheSaleSoldAreAvailableAgain) {
    testata(30, QStringLiteral("VB"));
    testata(42, QStringLiteral("VB"));
    // Copy 5 bought outright, copy 6 taken in consignment, both sold by sale 42; copy 7 sold
    // by another sale keeps its mark.
    arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, MAGA, CODIVA, "
                                "PROGUSATO, TIPOUSATOINGR, TESTUSATOCONS, OPEUSATOCONS) VALUES "
                                "(30, 'VF', 1, 'LIB1', 'AU', 1, 6, 'DP', '4', 5, 'AU', 'S', 42), "
                                "(30, 'VF', 2, 'LIB1', 'AU', 1, 6, 'DP', '4', 6, 'DU', 'S', 42), "
                                "(30, 'VF', 3, 'LIB1', 'AU', 1, 6, 'DP', '4', 7, 'AU', 'S', 50), "
                                "(42, 'VF', 1, 'LIB1', 'VU', 1, 7, 'DP', '4', 5, NULL, NULL, 0), "
                                "(42, 'VF', 2, 'LIB1', 'VU', 1, 7, 'DP', '4', 6, NULL, NULL, 0)"));
    conferma();
    ASSERT_TRUE(ELIMINAoperazione(*arc, vendita(42), true));
    const char* attesi[] = {"AU N 0", "DU N 0", "AU S 50"};
    // Copies 5 to 7 map to entries 0 to 2, so copy 7 is checked against "AU S 50", its seeded
    // state.
    for (int copia = 5; copia <= 7; ++copia)
        EXPECT_EQ(valore(QStringLiteral("SELECT TQUA || ' ' || TESTUSATOCONS || ' ' || CAST(OPEUSATOCONS AS INTEGER) "
                                        "FROM vlm_01c WHERE OPERAZIONE = 30 AND PROGUSATO = ?"),
                         {copia})
                      .toString(),
                  QLatin1String(attesi[copia - 5]))
            << copia;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 42"), 0);
}

// No header 42 is seeded, which stands for a sale already gone. Both confirmations are still
// asked; only then does the deletion report the missing operation and return false.
TEST_F(EliminaOperazioneTest, ASaleDeletedElsewhereMeanwhileIsReportedNotDeletedAgain) {
    conferma();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Operazione non trovata."), dialogs::vbOK);
    EXPECT_FALSE(ELIMINAoperazione(*arc, vendita(42), true));
    dlg->expectAllAnswered();
}

} // namespace
