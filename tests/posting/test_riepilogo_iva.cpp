// The VAT summary of an operation across additions and removals of rows.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/riepilogo_iva.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;
using vb::Currency;

// The tests work on one summary, operation 42 of type VF, created empty in SetUp. registra adds or
// takes back a row through SOMMAivariga, and riepilogo turns the stored record into one line of
// text, so a single comparison covers the six slots, their order and the used-book total.
class PostingRiepilogoIva : public velmo::testing::ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        // 42 is the key the summary is found by (OPERMAGA), while 121 ends up in its OPERAZIONE
        // column.
        AGGIUNGERECiva(QStringLiteral("vlm_01i"), QStringLiteral("42"), QStringLiteral("VF"), 121);
    }

    // Slots as "code:taxable/VAT", then the used-book total.
    QString riepilogo(const QString& tabella = QStringLiteral("vlm_01i"), qint64 operazione = 42) {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERMAGA = ? AND TIPO = 'VF'").arg(tabella),
                                              {operazione});
        // An absent record must not be confused with an empty one, which reads "usato 0".
        if (rs.EOF_())
            return QStringLiteral("<none>");
        QStringList p;
        for (int k = 1; k <= 6; ++k) {
            const QString c = rs[QStringLiteral("CIVA%1").arg(k)].str();
            const Currency imp = rs[QStringLiteral("TOTIMP%1").arg(k)].cur();
            const Currency iva = rs[QStringLiteral("TOTIVA%1").arg(k)].cur();
            // A slot is left out only when its code and both amounts are empty. An amount left
            // behind without a code would show as ":5/0" and fail the comparison.
            if (!c.isEmpty() || !imp.isZero() || !iva.isZero())
                p << QStringLiteral("%1:%2/%3").arg(c, calcolo::testoImporto(imp), calcolo::testoImporto(iva));
        }
        p << QStringLiteral("usato ") + calcolo::testoImporto(rs[QStringLiteral("IMPORTOUSATO")].cur());
        return p.join(QLatin1Char(' '));
    }

    // Amounts are for one copy and the routine multiplies them by the quantity: 10 and 2.20 with 3
    // copies become 30 and 6,6. The used-book amount is multiplied too, 8.32 x 2 = 16,64.
    void registra(int modo, const char* codice, const char* imp, const char* iva, const char* qta,
                  const char* usato = "0", QDate data = QDate(2024, 3, 15)) {
        // These are named variables because SOMMAivariga may rewrite the amounts and the code it
        // receives; registra drops the rewritten values.
        Currency i = eur(imp), v = eur(iva);
        QString c = QString::fromLatin1(codice);
        REGISTRAiva::SOMMAivariga(i, v, c, eur(qta), {QStringLiteral("vlm_01i"), 42, QStringLiteral("VF")}, modo,
                                  eur(usato), data, {}, {QString(), QStringLiteral("VF")}, false);
    }
};

TEST_F(PostingRiepilogoIva, CreatedOnceWithEveryTotalAtZero) {
    EXPECT_EQ(riepilogo(), "usato 0");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OPERAZIONE FROM vlm_01i WHERE OPERMAGA = 42")).toInt(), 121);
    // A row goes in before the second AGGIUNGERECiva, so the checks below would reveal both a
    // duplicate record and amounts set back to zero.
    registra(REGISTRAiva::AGGIUNGE, "22", "10", "2.20", "1");
    AGGIUNGERECiva(QStringLiteral("vlm_01i"), QStringLiteral("42"), QStringLiteral("VF"), 121);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01i")).toInt(), 1);
    EXPECT_EQ(riepilogo(), "22:10/2,2 usato 0");
    // A quote's summary lives in vlm_pri.
    AGGIUNGERECiva(QStringLiteral(" SELECT * FROM vlm_PRi WHERE operMAGA = 42"), QStringLiteral("42"),
                   QStringLiteral("VF"), 0);
    // The call above passes a whole query, with the table name in mixed case, instead of a bare
    // name, and the record still lands in vlm_pri.
    EXPECT_EQ(riepilogo(QStringLiteral("vlm_pri")), "usato 0");
}

// Each step starts from the summary the previous one left, so changing or moving a step alters
// every expectation after it.
TEST_F(PostingRiepilogoIva, AdditionsAndRemovalsStepByStep) {
    // atteso is the whole summary after the step, not just the slot touched, so a move that
    // disturbs another code is caught as well.
    struct Passo {
        int modo;
        const char *codice, *imp, *iva, *qta, *usato;
        const char* atteso;
    } passi[] = {
        {REGISTRAiva::AGGIUNGE, "22", "10", "2.20", "3", "0", "22:30/6,6 usato 0"},
        {REGISTRAiva::AGGIUNGE, "10", "5", "0.50", "2", "0", "22:30/6,6 10:10/1 usato 0"},
        {REGISTRAiva::AGGIUNGE, "4", "8", "0.32", "2", "8.32", "22:30/6,6 10:10/1 4:16/0,64 usato 16,64"},
        // Each bucket to the cent, as the recalculation leaves it: a copy of 4,07 brings 40,67,
        // its taxable 33,3361 to 33,34 and its VAT the 7,33 left.
        {REGISTRAiva::AGGIUNGE, "22", "3.3361", "0.7339", "1", "0", "22:33,34/7,33 10:10/1 4:16/0,64 usato 16,64"},
        // A bucket its rows sum nothing in lets its code go, the ones after it moving up.
        {REGISTRAiva::STORNA, "10", "5", "0.50", "2", "0", "22:33,34/7,33 4:16/0,64 usato 16,64"},
        {REGISTRAiva::STORNA, "22", "3.3361", "0.7339", "1", "0", "22:30/6,6 4:16/0,64 usato 16,64"},
        {REGISTRAiva::STORNA, "4", "8", "0.32", "1", "8.32", "22:30/6,6 4:8/0,32 usato 8,32"},
        // A removal whose code holds no slot takes the first free one, with negative totals.
        {REGISTRAiva::STORNA, "ES", "7", "0", "1", "0", "22:30/6,6 4:8/0,32 ES:-7/0 usato 8,32"},
        // Any other mode changes no amount.
        {1, "22", "100", "22", "1", "0", "22:30/6,6 4:8/0,32 ES:-7/0 usato 8,32"},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.atteso);
        registra(p.modo, p.codice, p.imp, p.iva, p.qta, p.usato);
        EXPECT_EQ(riepilogo(), QString::fromLatin1(p.atteso));
    }
}

// Copies of 10,00 at 4 % (9,6154 and 0,3846 each) written and taken back one by one: each bucket
// is what the rows sum to the cent, as the recalculation gives it (three copies 28,85 / 1,15),
// never the cents of the last figure moved again (9,62 + 9,6154 would give 19,24, not 19,23). A
// counter sale keeps each copy's share as computed.
TEST_F(PostingRiepilogoIva, EachBucketIsWhatItsRowsSumToTheCent) {
    // The same row goes to two operations: atteso is operation 42, kept to the cent, and banco is
    // operation 43, the counter sale, kept to four decimals. The removals matter as much as the
    // additions: from a rounded 19,23, taking away 9,6154 leaves 9,6146, hence 9,61, where the one
    // remaining copy gives 9,62.
    const struct {
        int modo;
        const char* atteso;
        const char* banco;
    } passi[] = {
        {REGISTRAiva::AGGIUNGE, "4:9,62/0,38 usato 0", "4:9,6154/0,3846 usato 0"},
        {REGISTRAiva::AGGIUNGE, "4:19,23/0,77 usato 0", "4:19,2308/0,7692 usato 0"},
        {REGISTRAiva::AGGIUNGE, "4:28,85/1,15 usato 0", "4:28,8462/1,1538 usato 0"},
        {REGISTRAiva::STORNA, "4:19,23/0,77 usato 0", "4:19,2308/0,7692 usato 0"},
        {REGISTRAiva::AGGIUNGE, "4:28,85/1,15 usato 0", "4:28,8462/1,1538 usato 0"},
        {REGISTRAiva::STORNA, "4:19,23/0,77 usato 0", "4:19,2308/0,7692 usato 0"},
        {REGISTRAiva::STORNA, "4:9,62/0,38 usato 0", "4:9,6154/0,3846 usato 0"},
        {REGISTRAiva::STORNA, "usato 0", "usato 0"},
    };
    // Operation 43 gets a header whose MENUPROV marks it as a counter sale. It must be there
    // before the first row is registered, since the rounding depends on it.
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV) VALUES (43, 'VF', 'VB')"));
    AGGIUNGERECiva(QStringLiteral("vlm_01i"), QStringLiteral("43"), QStringLiteral("VF"), 122);
    for (const auto& p : passi) {
        SCOPED_TRACE(p.atteso);
        registra(p.modo, "4", "9.6154", "0.3846", "1");
        EXPECT_EQ(riepilogo(), QString::fromLatin1(p.atteso));
        // Amounts and code are set again at each step because the routine takes them as variables
        // it may change, and a changed value would carry over into the next row.
        Currency i = eur("9.6154"), v = eur("0.3846");
        QString c = QStringLiteral("4");
        REGISTRAiva::SOMMAivariga(i, v, c, eur("1"), {QStringLiteral("vlm_01i"), 43, QStringLiteral("VF")}, p.modo, {},
                                  QDate(2024, 3, 15), {}, {QString(), QStringLiteral("VF")}, false);
        EXPECT_EQ(riepilogo(QStringLiteral("vlm_01i"), 43), QString::fromLatin1(p.banco));
    }
}

TEST_F(PostingRiepilogoIva, WritingThenRemovingLeavesEveryFigureWhereItWas) {
    // Three copies give 24,5901 and 5,4099, stored as 24,59 and 5,41, so the starting point is
    // already a rounded one.
    registra(REGISTRAiva::AGGIUNGE, "22", "8.1967", "1.8033", "3");
    const QString prima = riepilogo();
    // A fractional quantity of tiny amounts, about 0,03 in all, moves the bucket to 24,62. Taking
    // it back must return exactly 24,59.
    registra(REGISTRAiva::AGGIUNGE, "22", "0.0041", "0.0009", "7.5");
    // Negative amounts open a second slot at about -2,47. Its removal has to bring the slot to
    // zero and free the code, or the final text would still show it.
    registra(REGISTRAiva::AGGIUNGE, "10", "-1.2345", "-0.1235", "2");
    registra(REGISTRAiva::STORNA, "22", "0.0041", "0.0009", "7.5");
    registra(REGISTRAiva::STORNA, "10", "-1.2345", "-0.1235", "2");
    EXPECT_EQ(riepilogo(), prima);
}

TEST_F(PostingRiepilogoIva, NetPricesKeepTheRowsVatBothWays) {
    // With prices without VAT the bucket's VAT follows its taxable amount: 30 at 22 % is 6,6, and
    // one copy less leaves 20 and 4,4.
    ctx().PREZZIivacompresa = QStringLiteral("N");
    registra(REGISTRAiva::AGGIUNGE, "22", "10", "2.20", "3");
    EXPECT_EQ(riepilogo(), "22:30/6,6 usato 0");
    registra(REGISTRAiva::STORNA, "22", "10", "2.20", "1");
    EXPECT_EQ(riepilogo(), "22:20/4,4 usato 0");
}

TEST_F(PostingRiepilogoIva, SeventhCodeIsRefusedBeforeAnythingIsWritten) {
    // The seven codes are added to the VAT list first. A code absent from the list is refused for
    // that reason alone, and the limit of six slots would not be reached.
    for (const char* c : {"A1", "A2", "A3", "A4", "A5", "A6", "A7"})
        codiceIva(QString::fromLatin1(c), 10);
    for (const char* c : {"A1", "A2", "A3", "A4", "A5", "A6"})
        registra(REGISTRAiva::AGGIUNGE, c, "1", "0.10", "1", "1");
    // Six codes have now filled the six slots. The refused row carries a used-book amount of 1, so
    // a write made before the refusal would change the "usato" figure even if no slot moved.
    const QString prima = riepilogo();
    // The message is declared before the call that raises it, and must name the code that found no
    // slot.
    dlg->expectMsgBox("A7", dialogs::vbOK);
    EXPECT_THROW(registra(REGISTRAiva::AGGIUNGE, "A7", "1", "0.10", "1", "1"), PostingRefused);
    EXPECT_EQ(riepilogo(), prima);
    // A code already in the summary still goes in.
    registra(REGISTRAiva::AGGIUNGE, "A3", "1", "0.10", "1");
    // Full slots do not stop a code that already holds one: A3 goes from 1 and 0,1 to 2 and 0,2.
    EXPECT_TRUE(riepilogo().contains(QStringLiteral("A3:2/0,2")));
}

TEST_F(PostingRiepilogoIva, NullSlotCountsAsFree) {
    // In SQL a NULL equals nothing, not even the empty text, so a search for a free slot by
    // comparing with an empty code would pass over these two.
    db().execute(QStringLiteral("UPDATE vlm_01i SET CIVA1 = NULL, CIVA2 = NULL"));
    registra(REGISTRAiva::AGGIUNGE, "22", "10", "2.20", "1");
    EXPECT_EQ(riepilogo(), "22:10/2,2 usato 0");
}

TEST_F(PostingRiepilogoIva, MissingVatCodeIsRefusedBeforeAnythingIsWritten) {
    dlg->expectMsgBox("Impossibile continuare", dialogs::vbOK);
    EXPECT_THROW(registra(REGISTRAiva::AGGIUNGE, "99", "10", "2.20", "1"), PostingRefused);
    // The record is still there, with no code and no amount: the refusal comes before the first
    // write.
    EXPECT_EQ(riepilogo(), "usato 0");
}

TEST_F(PostingRiepilogoIva, CodeTwentyBecomesTwentyOneFromSeptember2011) {
    // 12.20 is the price with VAT, from which the amounts can be split again at a new rate: at 20
    // % it gives 10,1667 + 2,0333, at 21 % 10,0826 + 2,1174.
    const REGISTRAiva::Riga riga{eur("12.20"), {}, {}, {}, {}, {}};
    const REGISTRAiva::Testata testata{QString(), QStringLiteral("VF")};
    // Code and amounts are taken by reference so that the test sees what the routine rewrites for
    // its caller.
    auto registraAllaData = [&](QDate data, QString& codice, Currency& imp, Currency& iva) {
        REGISTRAiva::SOMMAivariga(imp, iva, codice, eur("1"), {QStringLiteral("vlm_01i"), 42, QStringLiteral("VF")},
                                  REGISTRAiva::AGGIUNGE, {}, data, riga, testata, false);
    };
    QString codice = QStringLiteral("20");
    Currency imp = eur("10.1667"), iva = eur("2.0333");
    // 16 September 2011 is the last day on which 20 stays 20, so the caller's values come back
    // unchanged.
    registraAllaData(QDate(2011, 9, 16), codice, imp, iva);
    EXPECT_EQ(codice, "20");
    EXPECT_EQ(imp, eur("10.1667"));

    // From the 17th the code becomes 21 and the price is split again. The variables still hold the
    // values of the first call, so the change is the routine's doing.
    registraAllaData(QDate(2011, 9, 17), codice, imp, iva);
    EXPECT_EQ(codice, "21");
    EXPECT_EQ(imp, eur("10.0826"));
    EXPECT_EQ(iva, eur("2.1174"));
    // The row of the 16th stays under code 20: the change applies by row date and does not move
    // what was already registered. Each pair still adds up to 12,20.
    EXPECT_EQ(riepilogo(), "20:10,17/2,03 21:10,08/2,12 usato 0");
}

TEST_F(PostingRiepilogoIva, RecordsetFormReadsTheWindowsRecordsetsAndRequeriesTheSummary) {
    // The header and the row must exist before the recordsets below are opened, since the routine
    // reads them from those.
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CODIVA) VALUES (42, 'VF', '')"));
    db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, PREZZO) VALUES (42, 'VF', 1, 12.2)"));
    db::Recordset rsIva = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 42"));
    db::Recordset rsCorpo = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE OPERAZIONE = 42"));
    db::Recordset rsTesta = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 42"));
    Currency imp = eur("10"), iva = eur("2.20");
    QString codice = QStringLiteral("22");
    REGISTRAiva::SOMMAivariga(imp, iva, codice, eur("2"), rsIva, QStringLiteral("vlm_01i"), REGISTRAiva::AGGIUNGE, {},
                              QDate(2024, 3, 15), rsCorpo, rsTesta, false);
    // rsIva was opened before the amounts were written. Finding 2 x 10 = 20 in it without a new
    // query shows that the routine refreshed the caller's recordset.
    EXPECT_EQ(rsIva[QStringLiteral("TOTIMP1")].cur(), eur("20"));
    EXPECT_EQ(rsIva[QStringLiteral("TOTIVA1")].cur(), eur("4.40"));
}
