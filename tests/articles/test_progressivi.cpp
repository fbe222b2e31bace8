/*
 * Rebuilds an article's stock counters from its movement rows and checks them against
 * hand-computed numbers, against the counters that posting leaves, and between the one-article and
 * the whole-archive rebuild. A helper writes the rows straight into vlm_01c or vlm_01cb; after the
 * rebuild the results are read from vlm_01s per store, vlm_01e per variant or batch, and vlm_art
 * for the article's total. Operation numbers come from one running counter that the tests read
 * back when a later statement must point at a row. Expected message boxes have to be queued before
 * the rebuild that raises them. The closing tests cover empty counters and the availability
 * figure.
 */
#include "fixture.h"

#include "articles/contabili.h"
#include "articles/progressivi.h"
#include "posting/movimenta_magazzino.h"
#include "posting/riga_magazzino.h"

#include <gtest/gtest.h>

#include <map>

using namespace velmo;
using namespace velmo::articles;
using vb::Currency;

namespace {

// Gives each test an article ART with no movements, plus helpers to write a row, rebuild one store
// and read the counters back.
class ProgressiviTest : public test::ArticoliTest {
protected:
    void SetUp() override {
        ArticoliTest::SetUp();
        // The article must exist: a rebuild for a code missing from vlm_art fails with error 3021.
        articolo(QStringLiteral("ART"), QStringLiteral("Articolo"));
    }

    // The defaults describe an ordinary row of store DP, so a test spells out just what makes its
    // row special. Rows are written as positional lists, so inserting or reordering fields would
    // silently shift the values in them.
    struct Mov {
        const char* tqua;
        const char* tipo;
        double qua;
        const char* maga = "DP";
        // Key of the variant or batch the row belongs to; empty for plain stock.
        const char* numper = "";
        qint64 opeAcqu = 0;
        // Not zero for a row carried over from last year. Such rows are left out, except bookings.
        qint64 opeAp = 0;
        qint64 opefatdif = 0; // kPropria: the row's own operation
        // Link to another row. When it ends with the row's own article code the row is a mere
        // extra description line; with another code it is a kit's component and does move stock.
        const char* legatoa = "";
        // vlm_01c for ordinary documents, vlm_01cb for delivery documents; the rebuild reads both.
        const char* tabella = "vlm_01c";
        const char* testAcqu = "N";
    };
    // A marker, because the operation number is not known until mov() assigns it. It is resolved
    // for opeAcqu and opefatdif, not for opeAp.
    static constexpr qint64 kPropria = -1;
    // Raised before use, so the first row is 101, and after mov() it holds the number of the row
    // just written. Tests that need that number later must copy it before the next call.
    int operazione = 100;
    void mov(const Mov& m, const QString& codice = QStringLiteral("ART")) {
        ++operazione;
        auto propria = [this](qint64 v) { return v == kPropria ? qint64(operazione) : v; };
        // The table name is put into the text because it cannot be a bound parameter; the values
        // are bound. The row number is fixed at 1, so a row is told apart by its operation.
        arc->execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, MAGA, NUMPER, OPE_ACQU, "
                                    "OPE_AP, OPEFATDIF, LEGATOA, TEST_ACQU) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                         .arg(QLatin1String(m.tabella)),
                     {operazione, QString::fromLatin1(m.tipo), codice, QString::fromLatin1(m.tqua), m.qua,
                      QString::fromLatin1(m.maga), QString::fromLatin1(m.numper), propria(m.opeAcqu), m.opeAp,
                      propria(m.opefatdif), QString::fromLatin1(m.legatoa), QString::fromLatin1(m.testAcqu)});
    }
    // Arguments are taken by value because the rebuild rewrites the variables it is given. Their
    // order differs from RICALCOLAprogressivi: mode comes first here and fifth there.
    bool ricalcola(QString modo = {}, QString tipo = {}, QString chiave = {}, QString maga = QStringLiteral("DP"),
                   bool totali = false, CaselleProgressivi* caselle = nullptr, QString codice = QStringLiteral("ART")) {
        // The rebuild appends to this text, so errors of an earlier call would otherwise still be
        // in it.
        errori.clear();
        return RICALCOLAprogressivi(codice, maga, tipo, chiave, modo, totali, errori, caselle);
    }
    // The counters of a stock row, by name.
    std::map<QString, double> contatori(const QString& tabella = QStringLiteral("vlm_01s"),
                                        const QString& maga = QStringLiteral("DP"), const QString& numper = {}) {
        std::map<QString, double> out;
        QString sql = QStringLiteral("SELECT * FROM %1 WHERE CODICE = 'ART' AND MAGA = ?").arg(tabella);
        QVariantList p{maga};
        if (!numper.isEmpty()) {
            sql += QStringLiteral(" AND NUMPER = ?");
            p << numper;
        }
        db::Recordset rs = arc->openRecordset(sql, p);
        // No row gives an empty map, which is not the same as a row of zeros. Reading it with []
        // hides the difference, so tests that care use empty() or at().
        if (rs.EOF_())
            return out;
        for (const char* c : {"GIACENZA", "GIAINI", "GIACENZAU", "ACQUISTO", "OMAFOR", "RECLI", "VENDUTO", "OMAGGIO",
                              "RESOA", "SAGGI", "VIFOR", "PRENOTATO"})
            out[QString::fromLatin1(c)] = rs[QString::fromLatin1(c)].toDouble();
        return out;
    }
    // The article's total in vlm_art, which adds up its stores or variants, as opposed to the
    // GIACENZA of a single stock row.
    double giacenzaArticolo(const QString& codice = QStringLiteral("ART")) {
        return Currency::fromVariant(valore(QStringLiteral("SELECT GIACENZA FROM vlm_art WHERE CODICE = ?"), {codice})).toDouble();
    }
    QString errori;
};

// The pair of row type and document type decides the counter and the sign. For instance VE on a
// sale adds 2 to VENDUTO, while VE on a credit note leaves VENDUTO alone and adds 2 to RECLI.
TEST_F(ProgressiviTest, EachMovementGoesToItsCounter) {
    // One row of 2 pieces per case: what it does to the counters (others stay 0).
    const struct {
        const char* tqua;
        const char* tipo;
        // Lists just the counters that change; a name left out must come back as 0. DC shows why
        // that matters: the goods were already in stock on consignment, so buying them moves 2
        // from VIFOR to ACQUISTO and GIACENZA must stay 0.
        std::map<QString, double> atteso;
    } casi[] = {
        {"AM", "AM", {{"ACQUISTO", 2}, {"GIACENZA", 2}}},
        {"CM", "CM", {}}, // a document kind whose rows are not valid movements
        // A load's row that bought consignment goods: from consignment to purchases, as posted.
        {"DC", "AM", {{"ACQUISTO", 2}, {"VIFOR", -2}}},
        {"DO", "AM", {{"OMAFOR", 2}, {"VIFOR", -2}}}, // ... kept as the supplier's gift
        {"BF", "AM", {{"RESOA", 2}, {"GIACENZA", -2}}},
        {"BF", "BF", {{"RESOA", 2}, {"GIACENZA", -2}}},
        {"AM", "BF", {{"RESOA", 2}, {"GIACENZA", -2}}}, // a return document's row is a return
        {"OF", "AM", {{"OMAFOR", 2}, {"GIACENZA", 2}}},
        {"OF", "BF", {{"OMAFOR", -2}, {"GIACENZA", -2}}},
        {"VE", "VF", {{"VENDUTO", 2}, {"GIACENZA", -2}}},
        {"ve", "VF", {{"VENDUTO", 2}, {"GIACENZA", -2}}},
        {"NC", "VF", {{"VENDUTO", 2}, {"GIACENZA", -2}}},
        {"VE", "NC", {{"RECLI", 2}, {"GIACENZA", 2}}},
        {"SV", "SV", {{"VENDUTO", -2}, {"GIACENZA", 2}}},
        {"VP", "VF", {{"PRENOTATO", 2}}},
        {"VP", "NC", {}},
        {"OC", "VF", {{"OMAGGIO", 2}, {"GIACENZA", -2}}},
        {"OC", "NC", {{"OMAGGIO", -2}, {"GIACENZA", 2}}},
        {"SS", "SS", {{"SAGGI", 2}, {"GIACENZA", -2}}},
        {"CP", "SS", {{"SAGGI", 2}, {"GIACENZA", -2}}},
        {"SO", "SS", {{"OMAGGIO", 2}, {"GIACENZA", -2}}},
        {"VU", "VF", {{"GIACENZAU", -2}}},
        {"AU", "VF", {{"GIACENZAU", 2}}},
        {"DU", "VF", {{"GIACENZAU", 2}}},
        {"CD", "AM", {{"VIFOR", 2}, {"GIACENZA", 2}}},
        {"CD", "BF", {{"VIFOR", -2}, {"GIACENZA", -2}}},
        {"VG", "VG", {{"GIACENZA", 2}}},
        {"GI", "GI", {{"GIAINI", 2}, {"GIACENZA", 2}}},
        {"SP", "SS", {{"PRENOTATO", 2}}},
        {"PU", "VF", {}},
        {"RE", "VF", {}}, // a removed row
    };
    for (const auto& c : casi) {
        // The movements go but the store row stays, so a case also proves that the rebuild resets
        // the counters the previous case had filled.
        arc->execute(QStringLiteral("DELETE FROM vlm_01c"));
        mov({c.tqua, c.tipo, 2});
        // Rows the valid-movement condition leaves out: the article has no movement.
        if (QLatin1String(c.tipo) == QLatin1String("CM") || QLatin1String(c.tqua) == QLatin1String("RE"))
            dlg->expectMsgBox(QStringLiteral("Articolo non movimentato"), dialogs::vbYes);
        ASSERT_TRUE(ricalcola()) << c.tqua << " " << c.tipo << errori.toStdString();
        // A copy, since looking up a missing name with [] inserts it with value 0 and the table of
        // cases is constant.
        std::map<QString, double> atteso = c.atteso;
        for (auto& [k, v] : contatori())
            EXPECT_EQ(v, atteso[k]) << c.tqua << "/" << c.tipo << " " << k.toStdString();
        EXPECT_EQ(giacenzaArticolo(), atteso[QStringLiteral("GIACENZA")]) << c.tqua << "/" << c.tipo;
    }
}

// The quantities differ from row to row, so a row counted by mistake shows in the total: the valid
// sales add up to 31, and letting in the one carried over from last year would give 51.
TEST_F(ProgressiviTest, RowsThatAreNotValidMovementsCountNothing) {
    mov({"VE", "VF", 1});
    mov({"VE", "VF", 20, "DP", "", 0, 7});                // carried over from last year
    mov({"VP", "VF", 3, "DP", "", 0, 7});                 // ... but a booking of last year counts
    mov({"VE", "VF", 40, "DP", "", kPropria, 0, kPropria, "", "vlm_01c", "S"}); // a copy made by invoicing
    mov({"VE", "VF", 4, "DP", "", 0, 0, 99});             // a voucher's row its invoice took: it stands
    mov({"VE", "VF", 8, "DP", "", 99, 0, 99, "", "vlm_01cb", "S"}); // a delivery-note row taken whole
    mov({"VE", "VF", 80, "DP", "", 0, 0, 0, "1-_-ART"});  // an extra description line of its row
    mov({"VE", "VF", 16, "DP", "", 0, 0, 0, "1-_-KIT"});  // a kit's component moves its stock
    mov({"VE", "VF", 160, "ALTRO"});                      // another store
    mov({"VE", "VF", 2, "DP", "", 0, 0, 0, "", "vlm_01cb"}); // a delivery document
    // A row written by acquiring a delivery-note row: its movement was taken back.
    mov({"VE", "VF", 32});
    // SCRITTA marks the sale row as produced by the acquisition and points at it through
    // operation, type and row number. Its 32 pieces must not be counted.
    arc->execute(QStringLiteral("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, "
                                "QUA, INTERA, SCRITTA) VALUES (?, 'VF', 1, 'VLM_01TB', 5, 1, 'DDTVEN', 32, 1, 1)"),
                 {operazione});
    ASSERT_TRUE(ricalcola());
    EXPECT_EQ(contatori()[QStringLiteral("VENDUTO")], 1 + 4 + 8 + 16 + 2);
    EXPECT_EQ(contatori()[QStringLiteral("PRENOTATO")], 3);
}

// What a row stands for: its quantity, plus what acquisitions took off a delivery-note row in
// part, plus what was bought of a consignment row (QUAF), also once its rest is taken whole.
TEST_F(ProgressiviTest, ARowCountsWhatWasTakenOffItInPart) {
    mov({"VE", "VF", 3, "DP", "", 0, 0, 0, "", "vlm_01cb"});
    // Saved now because the next mov() moves the counter on, and the acquisitions below must name
    // this delivery note.
    const int nota = operazione;
    for (int parte : {1, 2})
        arc->execute(QStringLiteral("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, "
                                    "COSA, QUA, INTERA, SCRITTA) VALUES (900, 'VF', ?, 'VLM_01TB', ?, 1, 'DDTVEN', ?, 0, 1)"),
                     {parte, nota, parte});
    // The same numbers in the other table, and a whole take, add nothing.
    arc->execute(QStringLiteral("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, COSA, "
                                "QUA, INTERA, SCRITTA) VALUES (901, 'VF', 1, 'VLM_01T', ?, 1, 'DDTVEN', 50, 0, 1), "
                                "(902, 'VF', 1, 'VLM_01TB', ?, 1, 'DDTVEN', 70, 1, 1)"),
                 {nota, nota});
    mov({"CD", "AM", 4});
    // mov() has no argument for QUAF, so it is filled in afterwards on the row just written.
    arc->execute(QStringLiteral("UPDATE vlm_01c SET QUAF = 1 WHERE OPERAZIONE = ?"), {operazione});
    mov({"DC", "AM", 5, "DP", "", 300, 0, 300, "", "vlm_01c", "S"}); // a consignment row taken whole
    arc->execute(QStringLiteral("UPDATE vlm_01c SET QUAF = 2 WHERE OPERAZIONE = ?"), {operazione});
    ASSERT_TRUE(ricalcola());
    // The note still shows 3 pieces; the two partial takes of 1 and 2 are added back, giving 6.
    // The take of 50 names another table and the one of 70 is a whole take, so neither counts.
    EXPECT_EQ(contatori()[QStringLiteral("VENDUTO")], 3 + 1 + 2);
    // The consignment rows stand for 4 + 1 and 5 + 2 pieces, 12 in all. The second counts as
    // consignment received although its type has become DC, because it was taken whole.
    EXPECT_EQ(contatori()[QStringLiteral("VIFOR")], 4 + 1 + 5 + 2);
    EXPECT_EQ(giacenzaArticolo(), 12 - 6);
}

// The whole archive's rebuild leaves out the searches of acquisitions the archive holds none of:
// with only rows taken in part, only rows written, both or neither, it counts what the
// article's own rebuild counts.
TEST_F(ProgressiviTest, TheWholeRebuildCountsEachKindOfAcquisitionAsTheArticlesOwn) {
    struct Caso {
        const char* nome;
        bool presa, scritta;
        double venduto;
    };
    // The note is worth 3 and the sale row 32. A partial take adds its 2 pieces to the note; a
    // written acquisition cancels the 32. So the four cases give 35, 37, 3 and 5.
    const Caso casi[] = {{"neither", false, false, 3 + 32}, {"taken in part", true, false, 3 + 2 + 32},
                         {"written", false, true, 3}, {"both", true, true, 3 + 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // All three tables are emptied so that the archive holds exactly the kinds of acquisition
        // the case names.
        arc->execute(QStringLiteral("DELETE FROM vlm_01c"));
        arc->execute(QStringLiteral("DELETE FROM vlm_01cb"));
        arc->execute(QStringLiteral("DELETE FROM vlm_acquisiti"));
        mov({"VE", "VF", 3, "DP", "", 0, 0, 0, "", "vlm_01cb"});
        const int nota = operazione;
        mov({"VE", "VF", 32});
        const int scritta = operazione;
        // The kind is written here as 'ddt ', in lower case and with a trailing space, and still
        // has to be recognised as a delivery-note take.
        if (c.presa)
            arc->execute(QStringLiteral("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, "
                                        "COSA, QUA, INTERA, SCRITTA) VALUES (900, 'VF', 1, 'VLM_01TB', ?, 1, 'ddt ', 2, 0, 0)"),
                         {nota});
        if (c.scritta)
            arc->execute(QStringLiteral("INSERT INTO vlm_acquisiti (OPERAZIONE, TIPO, NUMRIG, ARKIVIO, OPESORG, RIGASORG, "
                                        "COSA, QUA, INTERA, SCRITTA) VALUES (?, 'VF', 1, 'VLM_01TB', 5, 1, 'DDTVEN', 32, 1, 1)"),
                         {scritta});
        ASSERT_TRUE(ricalcola());
        const auto proprio = contatori();
        EXPECT_EQ(proprio.at(QStringLiteral("VENDUTO")), c.venduto);
        // Wiped so that the whole rebuild has to write these values itself; otherwise the figures
        // of the article's own rebuild would still be there and the comparison would prove
        // nothing.
        arc->execute(QStringLiteral("UPDATE vlm_01s SET VENDUTO = 0, GIACENZA = 0"));
        arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0"));
        QString errori;
        ASSERT_TRUE(RICALCOLAtuttiprogressivi(errori)) << errori.toStdString();
        EXPECT_EQ(contatori(), proprio);
        // Sales are the only movements here, so the stock is the sold quantity with its sign
        // turned.
        EXPECT_EQ(giacenzaArticolo(), -c.venduto);
    }
}

// Stores that only the movement rows name, many more than the store rows the archive holds,
// codes written in another letter case: each article and store gets its counters, as its own
// rebuild gives them.
TEST_F(ProgressiviTest, TheWholeRebuildFindsEveryStoreOfManyArticles) {
    constexpr int kQuanti = 900;
    {
        // One transaction around all the articles and their 2700 movement rows, in place of a
        // separate commit for each statement.
        db::Transaction t(*arc);
        for (int i = 0; i < kQuanti; ++i) {
            const QString codice = QStringLiteral("ART%1").arg(i);
            articolo(codice, QStringLiteral("Articolo"));
            // Every third article has its code in lower case on this row alone, so its purchases
            // and sales agree only if codes are matched without regard to case. The quantity
            // cycles from 1 to 7.
            mov({"AM", "AM", double(i % 7 + 1)}, i % 3 == 0 ? codice.toLower() : codice);
            mov({"VE", "VF", 1, "M2"}, codice);
            // Odd articles write DP and even ones dp, and both must end in the same store row.
            mov({"VE", "VF", 2, i % 2 ? "DP" : "dp"}, codice);
        }
        t.commit();
    }
    QString errori;
    ASSERT_TRUE(RICALCOLAtuttiprogressivi(errori)) << errori.toStdString();
    // Two stores per article, DP and M2. A higher count would mean that dp and DP had been given
    // separate rows.
    EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM vlm_01s")).toInt(), 2 * kQuanti);
    for (int i : {0, 1, 2, 3, 450, kQuanti - 1}) {
        const QString codice = QStringLiteral("ART%1").arg(i);
        // Purchases less the 1 + 2 pieces sold: article 3 bought 4 and keeps 1, article 0 bought 1
        // and ends at -2, so negative stock is kept as it is.
        EXPECT_EQ(giacenzaArticolo(codice), i % 7 + 1 - 3) << i;
        EXPECT_EQ(valore(QStringLiteral("SELECT SUM(VENDUTO) FROM vlm_01s WHERE CODICE = ?"), {codice}).toDouble(), 3) << i;
        QString c = codice, maga = QStringLiteral("DP"), tipo, chiave, modo = QStringLiteral("RICALCOLI");
        // The article's own rebuild, asked for totals in silent mode, must leave the stock the
        // whole rebuild had set.
        ASSERT_TRUE(RICALCOLAprogressivi(c, maga, tipo, chiave, modo, true, errori));
        EXPECT_EQ(giacenzaArticolo(codice), i % 7 + 1 - 3) << i;
    }
}

// A row of unknown type is left out and reported with its operation number, and the call still
// succeeds.
TEST_F(ProgressiviTest, UnknownMovementTypesAreToldAndTheRebuildGoesOn) {
    mov({"OU", "VF", 1});
    const int ou = operazione;
    mov({"", "VF", 1});
    const int vuoto = operazione;
    mov({"VE", "VF", 2});
    // For an empty type the text has nothing between "previsto" and "per", unlike the OU message
    // below.
    dlg->expectMsgBox(QStringLiteral("Attenzione : Movimento non previsto per l'operazione numero %1").arg(vuoto),
                      dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("Attenzione : Movimento non previsto OU per l'operazione numero %1").arg(ou),
                      dialogs::vbOK);
    ASSERT_TRUE(ricalcola());
    EXPECT_EQ(contatori()[QStringLiteral("VENDUTO")], 2);
}

TEST_F(ProgressiviTest, ScriptedPostingsEqualTheRunningCounters) {
    // The counters as the postings of this script leave them, store by store.
    mov({"GI", "GI", 10});
    mov({"AM", "AM", 20});
    mov({"VE", "VF", 5});
    mov({"VE", "NC", 1});
    mov({"BF", "BF", 3});
    mov({"AM", "BF", 2});
    // A correction carries its own sign: this one takes 4 pieces off the stock.
    mov({"VG", "VG", -4});
    mov({"OC", "VF", 1});
    mov({"VP", "VF", 2});
    mov({"SS", "SS", 1});
    mov({"SV", "SV", 1});
    mov({"CD", "AM", 6});
    mov({"CD", "BF", 2});
    mov({"AM", "AM", 7, "NEG"});
    mov({"VE", "VF", 3, "NEG"});
    // Worked out by hand: VENDUTO is 5 sold less 1 for the SV row, RESOA is 3 + 2, VIFOR is 6 - 2,
    // and the stock comes to 20.
    const std::map<QString, double> dp{{"GIAINI", 10},  {"ACQUISTO", 20}, {"VENDUTO", 4}, {"RECLI", 1},
                                       {"RESOA", 5},    {"OMAGGIO", 1},   {"PRENOTATO", 2}, {"SAGGI", 1},
                                       {"VIFOR", 4},    {"OMAFOR", 0},    {"GIACENZAU", 0},
                                       {"GIACENZA", 10 + 20 + 1 + 4 - (4 + 1 + 5 + 1) - 4}};
    ASSERT_TRUE(ricalcola());
    // A call rebuilds the one store it is given, so NEG needs its own.
    ASSERT_TRUE(ricalcola(QString(), QString(), QString(), QStringLiteral("NEG")));
    EXPECT_EQ(contatori(), dp);
    EXPECT_EQ(contatori(QStringLiteral("vlm_01s"), QStringLiteral("NEG"))[QStringLiteral("GIACENZA")], 4);
    // The article's total is the sum over its stores.
    EXPECT_EQ(giacenzaArticolo(), 20 + 4);
    // A second rebuild changes nothing.
    ASSERT_TRUE(ricalcola());
    // Counters are set from the rows and not added to what is stored, so repeating the rebuild
    // cannot double them.
    EXPECT_EQ(contatori(), dp);
    EXPECT_EQ(giacenzaArticolo(), 24);
}

// Compares two independent routes to the same counters: MOVIMENTAmagazzino, which moves them one
// row at a time, and the rebuild, which works them out from the saved rows. A movement type
// handled differently by the two shows up here.
TEST_F(ProgressiviTest, RebuildRightAfterPostingsChangesNothing) {
    // The customer and supplier that the rows posted below name as their party.
    arc->execute(QStringLiteral("INSERT INTO vlm_cl (CODICE, RAGSOC) VALUES ('CL1', 'Cliente')"));
    arc->execute(QStringLiteral("INSERT INTO vlm_fo (CODICE, RAGSOC) VALUES ('FO1', 'Fornitore')"));
    // Each row is written and its counters moved as the document windows post it.
    auto posta = [&](const char* tqua, const char* tipo, double qua, const char* parte, const char* maga = "DP") {
        posting::RigaMagazzino r;
        r.tqua = QString::fromLatin1(tqua);
        r.tipo = QString::fromLatin1(tipo);
        // Built from row type and document type together, so both must be set before this call.
        r.tipoCombinato = posting::RIASSEGNAtipo(r.tqua, r.tipo);
        r.codice = QStringLiteral("ART");
        r.quantita = Currency::fromDouble(qua);
        r.colli = Currency::fromInt(1);
        r.parte = QString::fromLatin1(parte);
        r.maga = QString::fromLatin1(maga);
        r.data = QDate(2024, 9, 12);
        // A purchase row on a return document is saved as BF, while the posting still receives the
        // combined type AMBF. The saved row has to carry BF because that is what the rebuild will
        // read.
        const QString salvato = r.tipoCombinato == QLatin1String("AMBF") ? QStringLiteral("BF") : r.tqua;
        db::Transaction t(*arc);
        // Inserted blank to obtain an operation number and the store, then completed by the update
        // below. Row and counters go in one transaction, so one is not saved without the other.
        mov({"", "", 0, maga});
        arc->execute(QStringLiteral("UPDATE vlm_01c SET TQUA = ?, TIPO = ?, QUA = ? WHERE OPERAZIONE = ?"),
                     {salvato, r.tipo, qua, operazione});
        posting::MOVIMENTAmagazzino(r);
        t.commit();
    };
    posta("AM", "AM", 20, "FO1");
    posta("VE", "VF", 5, "CL1");
    posta("VE", "NC", 1, "CL1");
    posta("AM", "BF", 2, "FO1");
    posta("BF", "BF", 3, "FO1");
    posta("OC", "VF", 1, "CL1");
    posta("OC", "NC", 0.5, "CL1");
    posta("VP", "VF", 2, "CL1");
    posta("VP", "NC", 4, "CL1");
    posta("SS", "SS", 1, "INS1");
    posta("SO", "SS", 1, "INS1");
    posta("SP", "SS", 3, "INS1");
    posta("CD", "AM", 6, "FO1");
    posta("CD", "BF", 2, "FO1");
    posta("OF", "AM", 2, "FO1");
    posta("OF", "BF", 1, "FO1");
    posta("AU", "VF", 1, "CL1");
    posta("DU", "VF", 2, "CL1");
    posta("VU", "VF", 1, "CL1");
    posta("PU", "VF", 1, "CL1");
    posta("AM", "AM", 7, "FO1", "NEG");
    posta("VE", "VF", 3, "CL1", "NEG");

    auto esclusaGiacenza = [this](const QString& maga) {
        auto c = contatori(QStringLiteral("vlm_01s"), maga);
        // The store's own GIACENZA is left out of the before-and-after comparison; it is checked
        // at the end through the sum over the stores.
        c.erase(QStringLiteral("GIACENZA"));
        return c;
    };
    // Read before the rebuild, as the postings left them; read any later, the rebuild would be
    // compared with itself.
    const auto dp = esclusaGiacenza(QStringLiteral("DP"));
    const auto neg = esclusaGiacenza(QStringLiteral("NEG"));
    const double articolo = giacenzaArticolo();
    ASSERT_TRUE(ricalcola(QStringLiteral("RICALCOLI")));
    ASSERT_TRUE(ricalcola(QStringLiteral("RICALCOLI"), {}, {}, QStringLiteral("NEG")));
    EXPECT_EQ(esclusaGiacenza(QStringLiteral("DP")), dp);
    EXPECT_EQ(esclusaGiacenza(QStringLiteral("NEG")), neg);
    EXPECT_EQ(giacenzaArticolo(), articolo);
    // Comes to 17.5. The bookings (VP, SP), the used goods (AU, DU, VU) and the PU row do not
    // appear because they leave this stock alone.
    EXPECT_EQ(articolo, 20 - 5 + 1 - 2 - 3 - 1 + 0.5 - 1 - 1 + 6 - 2 + 2 - 1 + 7 - 3);
    // The store stock the rebuild sets adds up to the article's stock.
    EXPECT_EQ(contatori()[QStringLiteral("GIACENZA")] + contatori(QStringLiteral("vlm_01s"), QStringLiteral("NEG"))[QStringLiteral("GIACENZA")],
              articolo);
}

// Runs both rebuilds on the same mixed archive and compares the complete contents of the two
// counter tables, so an extra or missing store row is caught as well as a wrong number.
TEST_F(ProgressiviTest, WholeArchiveRebuildEqualsTheOneByOneRebuild) {
    articolo(QStringLiteral("ALTRO"), QStringLiteral("Altro"));
    // A store with old figures and no movements. No row leads to it, yet both routes must bring it
    // to the same result.
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIAINI, VENDUTO) VALUES ('ALTRO', 'VUOTO', 3, 9)"));
    const Mov righe[] = {
        {"GI", "GI", 10}, {"AM", "AM", 20}, {"ve", "VF", 5}, {"VE", "NC", 1}, {"AM", "BF", 2}, {"OC", "VF", 1},
        {"VP", "NC", 4}, {"SO", "SS", 1}, {"SP", "SS", 3}, {"CD", "AM", 6}, {"AU", "VF", 2}, {"VG", "VG", -4},
        {"VE", "VF", 10, "DP", "", 55}, {"VE", "VF", 20, "DP", "", 0, 7}, {"VP", "VF", 3, "DP", "", 0, 7},
        {"VE", "VF", 40, "DP", "", 0, 0, 99}, {"VE", "VF", 80, "DP", "", 0, 0, 0, "X"},
        {"AM", "AM", 7, "NEG"}, {"VE", "VF", 3, "neg"}, {"VE", "VF", 2, "DP", "", 0, 0, 0, "", "vlm_01cb"},
    };
    for (const Mov& m : righe)
        mov(m);
    // The article code in lower case must still reach ALTRO.
    mov({"AM", "AM", 5}, QStringLiteral("altro"));
    mov({"ZZ", "VF", 1}, QStringLiteral("ALTRO"));
    // The number of the ZZ row, needed for the message that each pass over the archive raises
    // again.
    const int ignota = operazione;
    auto contenuto = [this] {
        QStringList out;
        db::Recordset rs = arc->openRecordset(
            QStringLiteral("SELECT CODICE, MAGA, GIACENZA, GIAINI, GIACENZAU, ACQUISTO, OMAFOR, RECLI, VENDUTO, OMAGGIO, "
                           "RESOA, SAGGI, VIFOR, PRENOTATO FROM vlm_01s ORDER BY CODICE, MAGA"));
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList r;
            // Codes are compared in upper case, since the two routes may leave a store written in
            // different letter case; the counters are turned into text from their numeric value.
            for (const QString& c : rs.fieldNames())
                r << (c == QLatin1String("CODICE") || c == QLatin1String("MAGA") ? rs[c].str().toUpper()
                                                                                  : QString::number(rs[c].toDouble()));
            out << r.join(QLatin1Char(' '));
        }
        db::Recordset a = arc->openRecordset(QStringLiteral("SELECT CODICE, GIACENZA FROM vlm_art ORDER BY CODICE"));
        for (; !a.EOF_(); a.MoveNext())
            out << a[QStringLiteral("CODICE")].str() + QLatin1Char(' ') + QString::number(Currency::fromVariant(a[QStringLiteral("GIACENZA")].value()).toDouble());
        return out;
    };
    // One by one, as a whole archive is recalculated store by store.
    const QString messaggio = QStringLiteral("Attenzione : Movimento non previsto ZZ per l'operazione numero %1").arg(ignota);
    dlg->expectMsgBox(messaggio, dialogs::vbOK);
    // Covers every article and store pair of the archive: three named by movements and VUOTO,
    // known just from its store row.
    for (const auto& [codice, maga] : {std::pair{"ART", "DP"}, {"ART", "NEG"}, {"ALTRO", "DP"}, {"ALTRO", "VUOTO"}})
        ASSERT_TRUE(ricalcola(QStringLiteral("RICALCOLI"), {}, {}, QString::fromLatin1(maga), false, nullptr,
                              QString::fromLatin1(codice)));
    const QStringList unoAllaVolta = contenuto();
    // Spoils the figures first, so equality can come only from the whole rebuild having written
    // them again.
    arc->execute(QStringLiteral("UPDATE vlm_01s SET GIACENZA = 1, GIAINI = 1, VENDUTO = 1, PRENOTATO = 1"));
    arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0"));
    dlg->expectMsgBox(messaggio, dialogs::vbOK);
    QString errori;
    ASSERT_TRUE(RICALCOLAtuttiprogressivi(errori)) << errori.toStdString();
    EXPECT_EQ(contenuto(), unoAllaVolta);

    // Rows of an article that does not exist: said, that article left out, the others rebuilt.
    mov({"AM", "AM", 1}, QStringLiteral("FANTASMA"));
    // The article totals are cleared once more, so the comparison below shows that the existing
    // articles were rebuilt even though the call reports a failure.
    arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0"));
    dlg->expectMsgBox(messaggio, dialogs::vbOK);
    errori.clear();
    EXPECT_FALSE(RICALCOLAtuttiprogressivi(errori));
    EXPECT_EQ(errori, QStringLiteral("Codice articolo FANTASMA: ERRORE 3021 Articolo inesistente.\n"));
    EXPECT_EQ(contenuto(), unoAllaVolta);
    EXPECT_FALSE(valore(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = 'FANTASMA'")).isValid());
}

// Where the opening stock comes from depends on the working year. With opening row 8, stored
// opening 50 and 3 sold, the stock is 8 - 3 = 5 under the newer rule and 50 - 3 = 47 under the
// older.
TEST_F(ProgressiviTest, StockStartsFromTheOpeningRowsFrom2010AndFromTheStoredOpeningBefore) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIAINI) VALUES ('ART', 'DP', 50)"));
    mov({"GI", "GI", 8});
    mov({"VE", "VF", 3});
    ASSERT_TRUE(ricalcola());
    EXPECT_EQ(contatori()[QStringLiteral("GIAINI")], 8);
    EXPECT_EQ(contatori()[QStringLiteral("GIACENZA")], 5); // at once, not at the next rebuild

    ctx().ANNOcorrente = QStringLiteral("2009");
    // The first rebuild replaced the stored opening with 8, so it is put back before the older
    // rule is tried.
    arc->execute(QStringLiteral("UPDATE vlm_01s SET GIAINI = 50"));
    ASSERT_TRUE(ricalcola());
    EXPECT_EQ(contatori()[QStringLiteral("GIAINI")], 50);
    EXPECT_EQ(contatori()[QStringLiteral("GIACENZA")], 47);
}

TEST_F(ProgressiviTest, ArticleWithoutMovementsAsksBeforeClearing) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIAINI, GIACENZA, VENDUTO, ACQUISTO) "
                                "VALUES ('ART', 'DP', 4, 9, 3, 12)"));
    // Given in full here. Other tests queue just "Articolo non movimentato", so an expected
    // message is matched on part of its text.
    const QString domanda = QStringLiteral("Attenzione: Articolo non movimentato !\n\n"
                                           "SI VOGLIONO COMUNQUE AZZERARE I DATI EVENTUALMENTE PRESENTI NEI PROGRESSIVI ? ");
    // Answering no is not an error: the rebuild returns true and leaves the old figures.
    dlg->expectMsgBox(domanda, dialogs::vbNo);
    ASSERT_TRUE(ricalcola());
    EXPECT_EQ(contatori()[QStringLiteral("VENDUTO")], 3);
    EXPECT_EQ(dlg->lastCall()->flags, dialogs::vbYesNo | dialogs::vbInformation);

    dlg->expectMsgBox(domanda, dialogs::vbYes);
    ASSERT_TRUE(ricalcola());
    // After a yes all twelve counters go to zero, the stored opening of 4 included.
    const std::map<QString, double> zero{{"GIACENZA", 0}, {"GIAINI", 0}, {"GIACENZAU", 0}, {"ACQUISTO", 0},
                                         {"OMAFOR", 0},   {"RECLI", 0},  {"VENDUTO", 0},   {"OMAGGIO", 0},
                                         {"RESOA", 0},    {"SAGGI", 0},  {"VIFOR", 0},     {"PRENOTATO", 0}};
    EXPECT_EQ(contatori(), zero);
    EXPECT_EQ(giacenzaArticolo(), 0);

    // The silent mode asks nothing.
    arc->execute(QStringLiteral("UPDATE vlm_01s SET VENDUTO = 3"));
    // No message is queued, as silent mode takes the yes for granted and clears the counters.
    ASSERT_TRUE(ricalcola(QStringLiteral("RICALCOLI")));
    EXPECT_EQ(contatori()[QStringLiteral("VENDUTO")], 0);
}

// ANAGRAFICA mode hands the figures to the caller's boxes as text with a decimal comma and leaves
// the archive as it was.
TEST_F(ProgressiviTest, EditorModeShowsAndWritesNothing) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, GIAINI, VENDUTO) VALUES ('ART', 'DP', 50, 1)"));
    mov({"GI", "GI", 6});
    mov({"AM", "AM", 10});
    mov({"VE", "VF", 2.5});
    mov({"SS", "SS", 1});
    mov({"SO", "SS", 1});
    mov({"AU", "VF", 3});
    mov({"VP", "VF", 4});
    CaselleProgressivi c;
    ASSERT_TRUE(ricalcola(QStringLiteral("ANAGRAFICA"), {}, {}, QStringLiteral("DP"), false, &c));
    // 6 opening + 10 bought - 2.5 sold - 1 sample - 1 given away through a sample document = 11.5.
    EXPECT_EQ(c.txtgia, QStringLiteral("11,5"));
    EXPECT_EQ(c.TXTGIAINI, QStringLiteral("6"));
    EXPECT_EQ(c.TXTACQ, QStringLiteral("10"));
    EXPECT_EQ(c.TXTVEN, QStringLiteral("2,5"));
    // The samples box adds the SS row and the SO row, although in the stored counters an SO row
    // goes to OMAGGIO.
    EXPECT_EQ(c.TXTSAG, QStringLiteral("2"));
    EXPECT_EQ(c.TXTGIAUSA, QStringLiteral("3"));
    EXPECT_EQ(c.TXTPRE, QStringLiteral("4"));
    // Still the value inserted at the start; a write would have made it 2.5.
    EXPECT_EQ(contatori()[QStringLiteral("VENDUTO")], 1);
    // Showing another store, without movements there, creates no counter row.
    dlg->expectMsgBox(QStringLiteral("Articolo non movimentato"), dialogs::vbNo);
    ASSERT_TRUE(ricalcola(QStringLiteral("ANAGRAFICA"), {}, {}, QStringLiteral("DP2"), false, &c));
    EXPECT_TRUE(contatori(QStringLiteral("vlm_01s"), QStringLiteral("DP2")).empty());
}

// The mode is recognised in lower case. The stored 99 differs from the single sale in the
// movements, so it would change to 1 if the other counters were written too.
TEST_F(ProgressiviTest, BookingModeWritesTheBookedQuantityOnly) {
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, VENDUTO) VALUES ('ART', 'DP', 99)"));
    mov({"VP", "VF", 4});
    mov({"VE", "VF", 1});
    ASSERT_TRUE(ricalcola(QStringLiteral("prenot")));
    EXPECT_EQ(contatori()[QStringLiteral("PRENOTATO")], 4);
    EXPECT_EQ(contatori()[QStringLiteral("VENDUTO")], 99);
}

// A variant's counters live in vlm_01e under its key, and the article's total adds up the
// variants. The store row in vlm_01s takes figures of its own when totals are asked for.
TEST_F(ProgressiviTest, VariantsAndBatchesHaveTheirOwnRows) {
    mov({"AM", "AM", 5, "DP", "S    ROSSO"});
    mov({"VE", "VF", 2, "DP", "S    ROSSO"});
    mov({"AM", "AM", 4, "DP", "M    BLU"});
    mov({"GI", "GI", 1, "DP", "S    ROSSO"});
    mov({"GI", "GI", 100, "DP"}); // the store's opening: not the variant's
    // The type is accepted in lower case. The key has to match the rows exactly, inner spaces
    // included.
    ASSERT_TRUE(ricalcola({}, QStringLiteral("a"), QStringLiteral("S    ROSSO")));
    const auto v = contatori(QStringLiteral("vlm_01e"), QStringLiteral("DP"), QStringLiteral("S    ROSSO"));
    EXPECT_EQ(v.at(QStringLiteral("ACQUISTO")), 5);
    // 5 bought - 2 sold + 1 from the variant's own opening row. The opening of 100 has no key and
    // stays out.
    EXPECT_EQ(v.at(QStringLiteral("GIACENZA")), 4);
    EXPECT_EQ(valore(QStringLiteral("SELECT TIPOVARIANTE FROM vlm_01e WHERE NUMPER = 'S    ROSSO'")).toString(),
              QStringLiteral("AB"));
    // The store row is made sure of.
    EXPECT_TRUE(valore(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = 'ART' AND MAGA = 'DP'")).isValid());
    ASSERT_TRUE(ricalcola({}, QStringLiteral("A"), QStringLiteral("M    BLU")));
    // 4 for each of the two variants. The second one's rebuild is what brings the total up to
    // date.
    EXPECT_EQ(giacenzaArticolo(), 8); // over the variants

    // The article's totals over every variant, with the store's opening rows only.
    ASSERT_TRUE(ricalcola({}, QStringLiteral("A"), {}, QStringLiteral("DP"), true));
    EXPECT_EQ(contatori()[QStringLiteral("ACQUISTO")], 9);
    // The variant's opening of 1 is not added: for the totals, opening rows that carry a key are
    // skipped.
    EXPECT_EQ(contatori()[QStringLiteral("GIAINI")], 100);
    // 100 opening + 9 bought - 2 sold.
    EXPECT_EQ(contatori()[QStringLiteral("GIACENZA")], 107);

    // A batch.
    mov({"AM", "AM", 3, "DP", "LOTTO1"});
    // A batch goes through the same table and the same key column as a variant, and is told apart
    // by TIPOVARIANTE.
    ASSERT_TRUE(ricalcola({}, QStringLiteral("L"), QStringLiteral("LOTTO1")));
    EXPECT_EQ(valore(QStringLiteral("SELECT TIPOVARIANTE FROM vlm_01e WHERE NUMPER = 'LOTTO1'")).toString(),
              QStringLiteral("LO"));
    EXPECT_EQ(contatori(QStringLiteral("vlm_01e"), QStringLiteral("DP"), QStringLiteral("LOTTO1"))[QStringLiteral("ACQUISTO")], 3);
}

TEST_F(ProgressiviTest, ArgumentsAreNormalisedInTheCallersVariables) {
    mov({"VE", "VF", 1, "DP"});
    // The variables themselves are checked after the call: an empty store becomes DP, and D, which
    // is neither a variant nor a batch type, is emptied.
    QString codice = QStringLiteral("ART"), maga, tipo = QStringLiteral("D"), chiave, modo;
    ASSERT_TRUE(RICALCOLAprogressivi(codice, maga, tipo, chiave, modo, false, errori));
    EXPECT_EQ(maga, QStringLiteral("DP"));
    EXPECT_EQ(tipo, QString());
    // Even a valid type is emptied when totals are asked for, because the result then concerns the
    // whole article and not one variant.
    tipo = QStringLiteral("A");
    ASSERT_TRUE(RICALCOLAprogressivi(codice, maga, tipo, chiave, modo, true, errori));
    EXPECT_EQ(tipo, QString());
}

// Calls the rebuild directly, since the helper would clear the text whose preservation is being
// checked.
TEST_F(ProgressiviTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    mov({"VE", "VF", 1}, QStringLiteral("SPARITO"));
    QString codice = QStringLiteral("SPARITO"), maga = QStringLiteral("DP"), tipo, chiave, modo;
    errori = QStringLiteral("prima\n");
    EXPECT_FALSE(RICALCOLAprogressivi(codice, maga, tipo, chiave, modo, false, errori));
    // The earlier text is kept in front and the new error added as a line of its own, so a caller
    // can collect the errors of many articles in one string.
    EXPECT_TRUE(errori.startsWith(QStringLiteral("prima\nCodice articolo SPARITO: ERRORE 3021 ")));
    EXPECT_TRUE(errori.endsWith(QLatin1Char('\n')));
    // The store row that a rebuild creates when it is missing must not survive the failure.
    EXPECT_FALSE(valore(QStringLiteral("SELECT 1 FROM vlm_01s WHERE CODICE = 'SPARITO'")).isValid());
}

// --- counter defaults and availability ---------------------------------------------------------

TEST_F(ProgressiviTest, EmptyCountersBecomeZero) {
    // An older archive whose counters take Null.
    arc->execute(QStringLiteral("CREATE TABLE vecchia (CODICE TEXT, VENDUTO REAL, GIAINI REAL, SAGGI REAL, NOTE TEXT)"));
    arc->execute(QStringLiteral("INSERT INTO vecchia VALUES ('ART', NULL, NULL, 4, NULL)"));
    db::Recordset rs = arc->openRecordset(QStringLiteral("SELECT * FROM vecchia"));
    // Works on whatever counter fields the recordset has; this table holds just three of them.
    VERIFICAcontabili(rs);
    // Read again from the table, to see what was stored and not what the first recordset holds in
    // memory.
    db::Recordset dopo = arc->openRecordset(QStringLiteral("SELECT * FROM vecchia"));
    EXPECT_FALSE(dopo[QStringLiteral("VENDUTO")].isNull());
    EXPECT_EQ(dopo[QStringLiteral("VENDUTO")].toDouble(), 0);
    EXPECT_FALSE(dopo[QStringLiteral("GIAINI")].isNull());
    EXPECT_EQ(dopo[QStringLiteral("SAGGI")].toDouble(), 4);
    // NOTE is not a counter, so its Null must stay.
    EXPECT_TRUE(dopo[QStringLiteral("NOTE")].isNull());
}

// Availability is stock less bookings and, when the setting asks for it, plus the order
// quantities. These come from the recordset if it has the fields and from vlm_ord otherwise.
TEST_F(ProgressiviTest, AvailabilityWithAndWithoutOrders) {
    arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 10"));
    arc->execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA, PRENOTATO) VALUES ('ART', 'DP', 3)"));
    // ART's lines give 5 + 1 on order and 2 to order. The 0.5 is under the threshold of 1, and
    // ALTRO's line must not be picked up.
    arc->execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, QUANT, QUANTITA) VALUES ('ART', 5, 2), ('ART', 1, 0), "
                                "('ART', 0, 0.5), ('ALTRO', 100, 100)"));
    // Constants take the place of the order fields, so this query shows that the values in the
    // recordset are used: adding up the order lines would give 15 and not 14.
    const QString conOrdini = QStringLiteral(
        "SELECT vlm_art.GIACENZA, vlm_art.CODICE, PRENOTATO, 5 AS QUANT, 2 AS QUANTITA FROM vlm_art "
        "INNER JOIN vlm_01s ON vlm_art.CODICE = vlm_01s.CODICE");
    const QString senzaOrdini = QStringLiteral(
        "SELECT vlm_art.GIACENZA, vlm_art.CODICE, PRENOTATO FROM vlm_art INNER JOIN vlm_01s ON vlm_art.CODICE = vlm_01s.CODICE");
    ctx().DISPONIBILITAconordini = false;
    // 10 in stock - 3 booked; the order fields are present but ignored while the setting is off.
    EXPECT_EQ(CALCOLAdisponibilita(arc->openRecordset(conOrdini)), Currency::fromInt(7));
    ctx().DISPONIBILITAconordini = true;
    // The same 7, plus 5 on order and 2 to order.
    EXPECT_EQ(CALCOLAdisponibilita(arc->openRecordset(conOrdini)), Currency::fromInt(14));
    // Without the order fields: every order line of the article, to-order only from 1 up.
    EXPECT_EQ(CALCOLAdisponibilita(arc->openRecordset(senzaOrdini)), Currency::fromInt(15));
    arc->execute(QStringLiteral("UPDATE vlm_art SET GIACENZA = 0"));
    arc->execute(QStringLiteral("UPDATE vlm_01s SET PRENOTATO = 0"));
    ctx().DISPONIBILITAconordini = false;
    // With no stock and no bookings the result is a plain zero, although order lines still exist.
    EXPECT_EQ(CALCOLAdisponibilita(arc->openRecordset(senzaOrdini)), Currency());
}

} // namespace
