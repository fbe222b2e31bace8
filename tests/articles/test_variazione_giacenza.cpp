// A stock variation posted outside any document: the article's stock or the store's opening
// stock, the article fields it carries, the barcode check, variants, and one dated movement row.
#include "fixture.h"

#include "articles/variazione_giacenza.h"
#include "platform/jeterror.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::articles;
using vb::Currency;

namespace {

// Posts stock variations through MODIFICAgiacenza and reads back what they leave in the article,
// store, variant and movement tables. SetUp prepares a book, an article with variants and a second
// book that owns other barcodes. The helper varia changes just the stock by passing markers for
// the other article fields, while tests about prices, texts and barcodes call MODIFICAgiacenza
// directly. A rebuild derives the store figures from the movement rows, so a test that sets an
// opening stock by hand must also write its row. The key builder chiaveVariante is tested apart,
// without an archive.
Currency q(double v) { return Currency::fromDouble(v); }

class VariazioneTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        ctx().DEPOSITOprincipale = QStringLiteral("DP");
        Art a;
        a.codice = QStringLiteral("LIB1");
        a.descriz = QStringLiteral("Il libro");
        a.bc = QStringLiteral("9788800000011");
        a.prezzo = 12;
        articolo(a);
        arc->execute(QStringLiteral("UPDATE vlm_art SET PREZZOA = 8, UBICAZIONE = 'A1' WHERE CODICE = 'LIB1'"));
        // This opening stock of 3 has no movement row behind it, so the first rebuild discards it:
        // after a variation of 2 the store is expected at 2, not 5.
        arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIAINI) VALUES ('LIB1', 'DP', 3)"));
        a = Art{};
        a.codice = QStringLiteral("MAGLIA");
        a.descriz = QStringLiteral("Maglia");
        a.tart = QStringLiteral("A");
        a.prezzo = 20;
        articolo(a);
        arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES ('MAGLIA', 'DP')"));
        articolo(QStringLiteral("ALTRO"), QStringLiteral("Altro libro"), QStringLiteral("9788800000028"));
        // ALTRO and LIB1 each own an alternative barcode, so the tests can tell a code that
        // belongs to another article from one of the article's own.
        barcodeAlternativo(QStringLiteral("ALTRO"), QStringLiteral("9788800000035"));
        barcodeAlternativo(QStringLiteral("LIB1"), QStringLiteral("9788800000042"));
    }
    // Only the stock changes: every other article field keeps its marker.
    bool varia(double quanto, const QString& codice = QStringLiteral("LIB1"), int iniziale = 0,
               const QString& accumulo = QString(), const QString& chiave = QString(), const QString& tipo = QString(),
               int nonRicalcolare = 0) {
        // The prices go in as purchase, then sale, and the three text markers stand for location,
        // barcode and description. Mind the tail: varia takes accumulo right after iniziale, while
        // MODIFICAgiacenza takes it last, after nonRicalcolare.
        return MODIFICAgiacenza(q(quanto), codice, kPrezzoInvariato, kPrezzoInvariato, chiave, tipo, kTestoInvariato,
                                kTestoInvariato, kTestoInvariato, iniziale, nonRicalcolare, accumulo);
    }
    double num(const QString& sql, const QVariantList& p = {}) { return Currency::fromVariant(valore(sql, p)).toDouble(); }
    double giacenza(const QString& c = QStringLiteral("LIB1")) {
        return num(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {c});
    }
    double deposito(const char* campo, const QString& c = QStringLiteral("LIB1")) {
        // The column name is put into the text because an SQL parameter can stand for a value but
        // not for a name; campo must be a column of vlm_01s.
        return num(QStringLiteral("SELECT %1 FROM vlm_01s WHERE CODICE = ? AND MAGA = 'DP'").arg(QLatin1String(campo)), {c});
    }
    QString testo(const QString& sql, const QVariantList& p = {}) { return valore(sql, p).toString(); }
    int righe(const QString& c = QStringLiteral("LIB1")) {
        return valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE CODICE = ?"), {c}).toInt();
    }
};

// Mode 0 moves the stock with a VG row; modes 1 and 2 work on the opening stock with a GI row, and
// accumulo chooses between adding and replacing. With "GIAINI", 3 and 4 give 7 and the row holds
// 4. With an empty accumulo, 11 replaced by 7 gives 7 and the row holds 7 - 11 = -4. Without the
// rebuild, 3 replaced by 4 sets GIAINI and the article's stock to 4, but the store's GIACENZA
// stays 3.
TEST_F(VariazioneTest, StockOrOpeningStockMovesByTheQuantityWithOneDatedRow) {
    struct Caso {
        const char* nome;
        double quanto;
        int iniziale;
        const char* accumulo;
        int nonRicalcolare;
        double prima;                      // the opening stock before, on its opening row
        double giacenza, giaini, deposito; // what the shop expects afterwards
        const char* tipo;
        double riga;                       // the movement the row holds
    };
    // The stock stands on its rows, opening rows included: the rebuild makes the store row's
    // opening stock and stock the sums of its rows. Replacing the opening stock, the row holds
    // the change that brings it to the quantity.
    const Caso casi[] = {
        {"carico di 5", 5, 0, "", 0, 0, 5, 0, 5, "VG", 5},
        {"scarico di 2", -2, 0, "", 0, 0, -2, 0, -2, "VG", -2},
        {"zero scrive comunque la riga", 0, 0, "", 0, 0, 0, 0, 0, "VG", 0},
        {"iniziale aggiunta", 4, 1, "GIAINI", 0, 3, 7, 7, 7, "GI", 4},
        {"iniziale con modo 2 uguale", 4, 2, "GIAINI", 0, 3, 7, 7, 7, "GI", 4},
        {"iniziale diminuita", -1, 1, "GIAINI", 0, 3, 2, 2, 2, "GI", -1},
        {"iniziale sostituita", 7, 1, "", 0, 11, 7, 7, 7, "GI", -4},
        {"iniziale sostituita con modo 2", 7, 2, "", 0, 11, 7, 7, 7, "GI", -4},
        {"iniziale sostituita senza ricalcolo", 4, 1, "", 1, 3, 4, 4, 3, "GI", 1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // Cases share one archive, so each begins by removing the earlier movements; rows left
        // behind would be added up by the next rebuild.
        arc->execute(QStringLiteral("DELETE FROM vlm_01c"));
        arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = ? WHERE CODICE = 'LIB1'"), {k.prima});
        arc->execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = ?, GIAINI = ? WHERE CODICE = 'LIB1'"), {k.prima, k.prima});
        // A nonzero opening stock needs this row, or the rebuild would lose it and adding 4 to 3
        // would end at 4 instead of 7.
        if (k.prima != 0)
            arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, TEST_ACQU) "
                                        "VALUES (1, 'GI', 1, 'LIB1', 'GI', ?, 'DP', 'N')"),
                         {k.prima});
        ASSERT_TRUE(varia(k.quanto, QStringLiteral("LIB1"), k.iniziale, QString::fromLatin1(k.accumulo), QString(), QString(),
                          k.nonRicalcolare));
        EXPECT_EQ(giacenza(), k.giacenza);
        EXPECT_EQ(deposito("GIAINI"), k.giaini);
        EXPECT_EQ(deposito("GIACENZA"), k.deposito);
        // The posted row is found by its OPERAZIONE; the opening row written above has 1 and stays
        // out of the checks.
        const QString riga = QStringLiteral("OPERAZIONE = -9999");
        ASSERT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE ") + riga).toInt(), 1);
        // In SQLite one NULL makes the whole || chain NULL, so this also requires NUMPER to be an
        // empty text. NUMRIG is 1 even when the opening GI row already has number 1: that row,
        // under another OPERAZIONE, does not push the numbering on.
        EXPECT_EQ(testo(QStringLiteral("SELECT OPERAZIONE || '|' || TIPO || '|' || TQUA || '|' || NUMRIG || '|' || MAGA || "
                                       "'|' || NUMPER || '|' || UTENTE || '|' || TEST_ACQU FROM vlm_01c WHERE ") + riga),
                  QStringLiteral("-9999|%1|%1|1|DP||ROSSI|N").arg(QLatin1String(k.tipo)));
        EXPECT_EQ(num(QStringLiteral("SELECT QUA FROM vlm_01c WHERE ") + riga), k.riga);
        EXPECT_EQ(valore(QStringLiteral("SELECT DATAOP FROM vlm_01c WHERE ") + riga).toDate(), QDate(2024, 9, 12));
        EXPECT_FALSE(testo(QStringLiteral("SELECT ORA FROM vlm_01c WHERE ") + riga).isEmpty());
        // The call passed the marker for the description, and the row still gets a text: the
        // article's own.
        EXPECT_EQ(testo(QStringLiteral("SELECT DESCRIZ FROM vlm_01c WHERE ") + riga), QStringLiteral("Il libro"));
        EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
    }
}

TEST_F(VariazioneTest, RowsOfOneKindTakeTheNextNumberAndTheNoRebuildFlagLeavesTheStoreRow) {
    ASSERT_TRUE(varia(2));
    ASSERT_TRUE(varia(3, QStringLiteral("LIB1"), 0, QString(), QString(), QString(), 1));
    // The article's stock takes each quantity at once, 2 + 3 = 5, so it runs ahead of the store
    // until a rebuild adds up the rows: 2 + 3 + 1 = 6 on both sides.
    EXPECT_EQ(giacenza(), 5.0);
    EXPECT_EQ(deposito("GIACENZA"), 2.0); // the second variation was not rebuilt into it
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
    // The next rebuild takes every row, the opening row too.
    ASSERT_TRUE(varia(1, QStringLiteral("LIB1"), 1, QStringLiteral("GIAINI")));
    // The inner ORDER BY feeds the rows to GROUP_CONCAT in the order they were written. Numbers
    // run within a kind, so the first GI row is 1 although two VG rows precede it.
    EXPECT_EQ(testo(QStringLiteral("SELECT GROUP_CONCAT(TIPO || NUMRIG, ',') FROM (SELECT * FROM vlm_01c ORDER BY rowid)")),
              QStringLiteral("VG1,VG2,GI1"));
    EXPECT_EQ(giacenza(), 6.0);
    EXPECT_EQ(deposito("GIACENZA"), 6.0);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
}

TEST_F(VariazioneTest, TheFieldsTakeTheValuesPassedUnlessTheyCarryTheMarker) {
    // Markers: nothing but the stock changes.
    ASSERT_TRUE(varia(1));
    // SQLite gives REAL values a decimal part when it joins them to text, hence 12.0 and 8.0.
    EXPECT_EQ(testo(QStringLiteral("SELECT PREZZO || '|' || PREZZOA || '|' || UBICAZIONE || '|' || BC || '|' || DESCRIZ "
                                   "FROM vlm_art WHERE CODICE = 'LIB1'")),
              QStringLiteral("12.0|8.0|A1|9788800000011|Il libro"));
    // Values, then empty texts that clear the fields.
    ASSERT_TRUE(MODIFICAgiacenza(q(1), QStringLiteral("LIB1"), q(7.5), q(13.9), QString(), QString(), QStringLiteral("B2"),
                                 QStringLiteral("9788800000042"), QStringLiteral("Il libro nuovo"), 0, 0, QString()));
    EXPECT_EQ(testo(QStringLiteral("SELECT PREZZO || '|' || PREZZOA || '|' || UBICAZIONE || '|' || BC || '|' || DESCRIZ "
                                   "FROM vlm_art WHERE CODICE = 'LIB1'")),
              QStringLiteral("13.9|7.5|B2|9788800000042|Il libro nuovo"));
    EXPECT_EQ(testo(QStringLiteral("SELECT DESCRIZ FROM vlm_01c ORDER BY rowid DESC LIMIT 1")), QStringLiteral("Il libro nuovo"));
    // Zero is a real price and is written; the marker is what leaves a price alone. Empty texts
    // are stored as NULL, which IFNULL turns into a dash, whereas an empty string would show
    // nothing between the bars.
    ASSERT_TRUE(MODIFICAgiacenza(q(1), QStringLiteral("LIB1"), q(0), q(0), QString(), QString(), QString(), QString(),
                                 QString(), 0, 0, QString()));
    EXPECT_EQ(testo(QStringLiteral("SELECT PREZZO || '|' || PREZZOA || '|' || IFNULL(UBICAZIONE, '-') || '|' || "
                                   "IFNULL(BC, '-') || '|' || IFNULL(DESCRIZ, '-') FROM vlm_art WHERE CODICE = 'LIB1'")),
              QStringLiteral("0.0|0.0|-|-|-"));
    EXPECT_EQ(giacenza(), 3.0);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
}

TEST_F(VariazioneTest, ABarcodeOfAnotherArticleRefusesTheWholeVariation) {
    struct Caso {
        const char* nome;
        const char* attuale; // the article's barcode before (nullptr: none)
        const char* nuovo;
        const char* messaggio; // nullptr: posted
    };
    // Keep the refused cases first: the loop resets stock, barcode and movements but not PREZZO,
    // which stays at 15 once a variation is posted, while a refused case expects 12.
    const Caso casi[] = {
        {"di un altro articolo", "9788800000011", "9788800000028", "Attenzione: Barcode già attribuito all'articolo ALTRO"},
        {"articolo che non ne aveva", nullptr, "9788800000028", "Attenzione: Barcode già attribuito all'articolo ALTRO"},
        {"alternativo di un altro", "9788800000011", "9788800000035",
         "Attenzione: Barcode già attribuito all'articolo (barcode alternativi) ALTRO"},
        {"alternativo suo", "9788800000011", "9788800000042", nullptr},
        {"uguale al suo", "9788800000011", "9788800000011", nullptr},
        {"libero", nullptr, "9788800000059", nullptr},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        arc->execute(QStringLiteral("DELETE FROM vlm_01c"));
        arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0, BC = ? WHERE CODICE = 'LIB1'"),
                     {k.attuale ? QVariant(QString::fromLatin1(k.attuale)) : QVariant()});
        // The answer has to be queued before the call, since the message comes up while
        // MODIFICAgiacenza runs. The text is read as UTF-8 for its accented letters.
        if (k.messaggio)
            dlg->expectMsgBox(QString::fromUtf8(k.messaggio), dialogs::vbOK);
        // A quantity of 2 and a sale price of 15 travel with the barcode, so a refusal can be seen
        // to leave stock, price, barcode and movements all untouched.
        const bool fatto = MODIFICAgiacenza(q(2), QStringLiteral("LIB1"), kPrezzoInvariato, q(15), QString(), QString(),
                                            kTestoInvariato, QString::fromLatin1(k.nuovo), kTestoInvariato, 0, 0, QString());
        dlg->expectAllAnswered();
        EXPECT_EQ(fatto, k.messaggio == nullptr);
        EXPECT_EQ(righe(), fatto ? 1 : 0);
        EXPECT_EQ(giacenza(), fatto ? 2.0 : 0.0);
        EXPECT_EQ(testo(QStringLiteral("SELECT IFNULL(BC, '') FROM vlm_art WHERE CODICE = 'LIB1'")),
                  QString::fromLatin1(fatto ? k.nuovo : (k.attuale ? k.attuale : "")));
        EXPECT_EQ(num(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'LIB1'")), fatto ? 15.0 : 12.0);
    }
}

TEST_F(VariazioneTest, AVariantCountsOnceOnItsRowAndKeepsTheArticlePrices) {
    variante(QStringLiteral("MAGLIA"), QStringLiteral("DP"), QStringLiteral("S    ROSSO"), QStringLiteral("AB"));
    // S is padded to five characters before ROSSO, which gives the ten-character key of the row
    // just made. With other padding the variation would not meet that row.
    const QString chiave = chiaveVariante(QStringLiteral("S"), QStringLiteral("ROSSO"));
    ASSERT_EQ(chiave, QStringLiteral("S    ROSSO"));
    // The prices 9 and 25 are real values, not markers, yet with a variant key the article's
    // PREZZO is expected to stay 20.
    ASSERT_TRUE(MODIFICAgiacenza(q(3), QStringLiteral("MAGLIA"), q(9), q(25), chiave, QStringLiteral("A"), kTestoInvariato,
                                 kTestoInvariato, kTestoInvariato, 0, 0, QString()));
    // One movement row, with the key.
    EXPECT_EQ(testo(QStringLiteral("SELECT GROUP_CONCAT(TIPO || ':' || NUMPER || ':' || QUA) FROM vlm_01c")),
              QStringLiteral("VG:S    ROSSO:3.0"));
    auto variantes = [&](const QString& k) {
        return num(QStringLiteral("SELECT GIACENZA FROM vlm_01e WHERE CODICE = 'MAGLIA' AND NUMPER = ?"), {k});
    };
    // Variant row and article both show 3: the quantity reaches each of them once, and the article
    // is not raised a second time because of the variant.
    EXPECT_EQ(variantes(chiave), 3.0);
    EXPECT_EQ(giacenza(QStringLiteral("MAGLIA")), 3.0);
    EXPECT_EQ(num(QStringLiteral("SELECT PREZZO FROM vlm_art WHERE CODICE = 'MAGLIA'")), 20.0);

    // Without the rebuild the variant row still takes the quantity; a key without a row gets one.
    ASSERT_TRUE(varia(2, QStringLiteral("MAGLIA"), 0, QString(), chiave, QStringLiteral("a"), 1));
    EXPECT_EQ(variantes(chiave), 5.0);
    const QString nuova = chiaveVariante(QStringLiteral("M"), QStringLiteral("BLU"));
    ASSERT_TRUE(varia(4, QStringLiteral("MAGLIA"), 0, QString(), nuova, QStringLiteral("A")));
    EXPECT_EQ(variantes(nuova), 4.0);
    // The row made for the new key gets AB as its TIPOVARIANTE, although the call passes the kind
    // "A".
    EXPECT_EQ(testo(QStringLiteral("SELECT TIPOVARIANTE FROM vlm_01e WHERE NUMPER = ?"), {nuova}), QStringLiteral("AB"));
    // The three variations add up on the article, 3 + 2 + 4 = 9, including the one posted without
    // the rebuild.
    EXPECT_EQ(giacenza(QStringLiteral("MAGLIA")), 9.0);
    EXPECT_EQ(righe(QStringLiteral("MAGLIA")), 3);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));

    // Kind "D", or no kind, or a key of blanks: no variant step.
    for (const auto& [tipo, k] : {std::pair{"D", "S    ROSSO"}, std::pair{"", "S    ROSSO"}, std::pair{"A", "          "}}) {
        ASSERT_TRUE(varia(1, QStringLiteral("LIB1"), 0, QString(), QString::fromLatin1(k), QString::fromLatin1(tipo)));
        EXPECT_EQ(testo(QStringLiteral("SELECT NUMPER FROM vlm_01c ORDER BY rowid DESC LIMIT 1")), QString());
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01e WHERE CODICE = 'LIB1'")).toInt(), 0);
    EXPECT_TRUE(velmo::testing::archivioCoerente(*arc));
}

TEST_F(VariazioneTest, AMissingArticleOrStoreRowWritesNothing) {
    // Runs a call that must throw JetError with NoCurrentRecord. ADD_FAILURE is reached when the
    // call returns normally and does not stop the test, so the checks on the tables still run; an
    // exception of another type passes through and fails the test.
    auto manca = [&](const std::function<void()>& f) {
        try {
            f();
            ADD_FAILURE() << "nessun errore";
        } catch (const JetError& e) {
            EXPECT_EQ(e.number(), jet::NoCurrentRecord);
        }
    };
    manca([&] { varia(1, QStringLiteral("NESSUNO")); });
    // The article exists but its store row is now gone, and the call works on the opening stock.
    // The error must leave no trace: neither a movement row nor the quantity of 1 on the article's
    // stock.
    arc->execute(QStringLiteral("DELETE FROM vlm_01s WHERE CODICE = 'LIB1'"));
    manca([&] { varia(1, QStringLiteral("LIB1"), 1, QStringLiteral("GIAINI")); });
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01c")).toInt(), 0);
    EXPECT_EQ(giacenza(), 0.0);
}

TEST(ChiaveVariante, EachBoxIsFiveCharactersPaddedOrCut) {
    struct Caso {
        const char *primo, *secondo, *chiave;
    };
    // SETTEXX is cut to SETTE and an empty second box becomes five blanks, giving ten characters.
    // An empty first box still takes its five places, so BLU starts at the sixth. Two empty boxes
    // are the exception: the key is empty, not ten blanks.
    for (const Caso& k : {Caso{"S", "ROSSO", "S    ROSSO"}, Caso{"SETTEXX", "", "SETTE     "}, Caso{"", "", ""},
                          Caso{"AB", "C", "AB   C    "}, Caso{"", "BLU", "     BLU  "}})
        EXPECT_EQ(chiaveVariante(QString::fromLatin1(k.primo), QString::fromLatin1(k.secondo)), QString::fromLatin1(k.chiave))
            << k.primo << "|" << k.secondo;
}

} // namespace
