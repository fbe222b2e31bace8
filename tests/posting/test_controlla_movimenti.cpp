// The accounting entry of an invoice or credit note checked, put back into its standard form
// and renumbered when a sales document is opened.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/controlla_movimenti.h"
#include "posting/saldi.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;

namespace {

// Writes accounting entries for operation 42 straight into vlm_01m, runs the check or the
// renumbering on them and compares the rows and balances that result. Each Riga is one row of such
// an entry, and its position in the list matters, because the check expects a given kind of
// account at each place. registrazione() stores the rows and posts them to the balances, so
// saldiCoerenti() can tell whether a correction moved both together. controlla() fixes the
// customer, the entry number and the type, leaving only the program to vary.
struct Riga {
    const char* tc;
    const char* conto;
    const char* sez;
    const char* importo;
    // Stays 0 for a row of the operation itself; a fifth value in the braces marks a row that came
    // from another one.
    int exOperMoma = 0;
};

class ControllaMovimenti : public velmo::testing::ArchivioPosting {
protected:
    void SetUp() override {
        ArchivioPosting::SetUp();
        sottoconto(QStringLiteral("RTRA"));
        ctx().CONTOricavitrasporto = QStringLiteral("RTRA");
    }
    // The entry of operation 42 under accounting number 120, rows numbered from `primo`.
    void registrazione(const std::vector<Riga>& righe, int primo = 1, qint64 operazione = 120) {
        int n = primo;
        for (const Riga& r : righe) {
            db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, EXOPERMOMA, TCLIFOR, "
                                        "CONTO, SEZIONE, IMPORTODOC) VALUES (?, ?, 42, 'VF', ?, ?, ?, ?, ?)"),
                         {operazione, n++, r.exOperMoma, QLatin1String(r.tc), QLatin1String(r.conto), QLatin1String(r.sez),
                          eur(r.importo).toVariant()});
            // The insert leaves the balances alone, so each row is posted here too; without this
            // the coherence check would fail before any correction was judged.
            movimentaSaldo(db(), QLatin1String(r.tc), QLatin1String(r.conto), eur(r.importo), QLatin1String(r.sez), +1);
        }
    }
    bool controlla(const char* programma = "VENDITE_F") {
        return CONTROLLAmovimenti(QLatin1String(programma), QStringLiteral("ROSSI"), 120, QStringLiteral("VF"));
    }
};

TEST_F(ControllaMovimenti, DeliveryNotesAndQuotesAreAlwaysInOrder) {
    // With the table gone, any query on the entry would fail, so the answer has to come from the
    // program alone.
    db().execute(QStringLiteral("DROP TABLE vlm_01m")); // nothing is read
    EXPECT_TRUE(controlla("VENDITE_B"));
    EXPECT_TRUE(controlla("PREVENTIVI"));
}

TEST_F(ControllaMovimenti, AnEntryInOrderIsRewrittenWithTheSameValues) {
    // The fourth row spells the account in lower case while the context holds RTRA: it must still
    // be recognised, and the unchanged snapshot shows that its spelling is kept.
    registrazione({{"C", "ROSSI", "D", "122"}, {"O", "0501", "A", "100"}, {"O", "0301", "A", "22"},
                   {"O", "rtra", "A", "0"}});
    const QString prima = istantanea();
    EXPECT_TRUE(controlla());
    EXPECT_EQ(istantanea(), prima);
}

// The answer and the correction are separate things. A revenue row on 0404 is put back on 0501 and
// the answer is still false, while a row of BIANCHI is moved to ROSSI and the answer is true. For
// CL_NOTE the sides are swapped, so 122 in D becomes 122 in A.
TEST_F(ControllaMovimenti, EntriesOutOfOrder) {
    const struct {
        const char* nome;
        std::vector<Riga> righe;
        const char* programma;
        bool atteso;
        // The rows expected after the call, as righeContabili() writes them: entry/row, type,
        // account, side, amount.
        QStringList dopo;
    } casi[] = {
        {"no rows", {}, "VENDITE_F", false, {}},
        {"amounts adding up to zero", {{"C", "ROSSI", "D", "0"}, {"O", "0501", "A", "0"}, {"O", "0301", "A", "0"}},
         "VENDITE_F", false,
         {"120/1 C ROSSI D 0", "120/2 O 0501 A 0", "120/3 O 0301 A 0"}},
        {"a revenue row on another account",
         {{"C", "ROSSI", "D", "122"}, {"O", "0404", "A", "100"}, {"O", "0301", "A", "22"}}, "VENDITE_F", false,
         {"120/1 C ROSSI D 122", "120/2 O 0501 A 100", "120/3 O 0301 A 22"}},
        {"a party row that is not a customer's",
         {{"O", "0101", "D", "122"}, {"O", "0501", "A", "100"}, {"O", "0301", "A", "22"}}, "VENDITE_F", false,
         {"120/1 C ROSSI D 122", "120/2 O 0501 A 100", "120/3 O 0301 A 22"}},
        {"another customer's row is moved to the document's customer",
         {{"C", "BIANCHI", "D", "122"}, {"O", "0501", "A", "100"}, {"O", "0301", "A", "22"}}, "VENDITE_F", true,
         {"120/1 C ROSSI D 122", "120/2 O 0501 A 100", "120/3 O 0301 A 22"}},
        {"a credit note's sides",
         {{"C", "ROSSI", "D", "122"}, {"O", "0501", "A", "100"}, {"O", "0301", "A", "22"}}, "CL_NOTE", true,
         {"120/1 C ROSSI A 122", "120/2 O 0501 D 100", "120/3 O 0301 D 22"}},
        // A fourth row on a foreign account makes the entry out of order but is not deleted
        // here (it used to be): the re-posting decides, in its own transaction.
        {"a fourth row on a foreign account",
         {{"C", "ROSSI", "D", "132"}, {"O", "0501", "A", "100"}, {"O", "0301", "A", "22"}, {"O", "0404", "A", "10"}},
         "VENDITE_F", false,
         {"120/1 C ROSSI D 132", "120/2 O 0501 A 100", "120/3 O 0301 A 22", "120/4 O 0404 A 10"}},
        {"a fourth row from another operation",
         {{"C", "ROSSI", "D", "132"}, {"O", "0501", "A", "100"}, {"O", "0301", "A", "22"}, {"O", "0404", "A", "10", 9}},
         "VENDITE_F", false,
         {"120/1 C ROSSI D 132", "120/2 O 0501 A 100", "120/3 O 0301 A 22", "120/4 O 0404 A 10"}},
        {"exempt expenses on the exempt-revenue account are in order",
         {{"C", "ROSSI", "D", "132"}, {"O", "0501", "A", "100"}, {"O", "0301", "A", "22"}, {"O", "0505", "A", "10"}},
         "VENDITE_F", true,
         {"120/1 C ROSSI D 132", "120/2 O 0501 A 100", "120/3 O 0301 A 22", "120/4 O 0505 A 10"}},
    };
    for (const auto& c : casi) {
        // All cases share one archive, so rows and balances are cleared together; balances left
        // from the previous case would no longer match any row.
        db().execute(QStringLiteral("DELETE FROM vlm_01m"));
        for (const char* t : {"vlm_cl", "vlm_con"})
            db().execute(QStringLiteral("UPDATE %1 SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0").arg(QLatin1String(t)));
        registrazione(c.righe);
        EXPECT_EQ(controlla(c.programma), c.atteso) << c.nome;
        EXPECT_EQ(righeContabili(), c.dopo) << c.nome;
        // The balances follow the rows that moved or went.
        EXPECT_TRUE(saldiCoerenti()) << c.nome;
    }
}

TEST_F(ControllaMovimenti, RowsAreTakenInRowNumberOrder) {
    // Stored as 3, 1, 2: the rows are read in row order and each takes the form of its place.
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC) VALUES (120, 3, 42, 'VF', 'O', '0301', 'A', 22), "
                                "(120, 1, 42, 'VF', 'C', 'ROSSI', 'D', 122), (120, 2, 42, 'VF', 'O', '0501', 'A', 100)"));
    // Taken in stored order, the 0301 row would come first and be given the customer's form with
    // its 22. No balances were posted for these rows, so only the rows are compared.
    EXPECT_TRUE(controlla());
    EXPECT_EQ(righeContabili(), (QStringList{"120/1 C ROSSI D 122", "120/2 O 0501 A 100", "120/3 O 0301 A 22"}));
}

// The rows start at 7, clear of the slot numbers, and are stored as 7 to 11. The first ROSSI row
// (8) becomes 1 and the first 0501 row (9) becomes 2; the second 0501 row keeps 10 and the ROSSI
// row from another operation keeps 11. Slot 3 names an account with no row, so nothing becomes 3
// and the 0301 row keeps 7.
TEST_F(ControllaMovimenti, RenumberingGivesTheFirstRowOfEachSlotItsNumber) {
    registrazione({{"O", "0301", "A", "22"}, {"C", "ROSSI", "D", "122"}, {"O", "0501", "A", "100"},
                   {"O", "0501", "A", "5"}, {"C", "ROSSI", "D", "5", 7}},
                  7);
    // The index of a slot is the number its row will get; account and type together say which row
    // that is.
    ArrayContabili a;
    a.conto[1] = QStringLiteral("ROSSI");
    a.tipo[1] = QStringLiteral("C");
    a.conto[2] = QStringLiteral("0501");
    a.tipo[2] = QStringLiteral("O");
    a.conto[3] = QStringLiteral("0399"); // no row on this account
    a.tipo[3] = QStringLiteral("O");
    CONTROLLAnumerorigheCOGE(a, 42, QStringLiteral("VF"));
    // Reading by rowid gives the numbers in insertion order, so each can be matched to the row it
    // was given to; sorting by NUMRIGA would hide a swap.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(NUMRIGA, ' ') FROM (SELECT NUMRIGA FROM vlm_01m ORDER BY rowid)"))
                  .toString(),
              QStringLiteral("7 1 2 10 11"));
}

} // namespace
