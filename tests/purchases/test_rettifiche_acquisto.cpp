// Corrections of a posted purchase entry: one amount at a time, the footer discount, the
// amounts read back and the entry posted anew.
#include "acquisto_prova.h"
#include "support/verifica_prova.h"

#include "posting/calcolo.h"
#include "purchases/movimenti_acquisto.h"
#include "purchases/rettifiche_acquisto.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;
using vb::Currency;

// Each test posts purchases with acquisto(), corrects them and compares the ledger rows as text.
// Purchase n has its entry under operation 200 + n, while its payments are posted under numbers
// below 200, so a test can look at either without the other.
class RettificheAcquistoTest : public AcquistoPosting {
protected:
    // The rows of the operation's entry without their registration number.
    QString entrata(qint64 numero) {
        // The expression strips the number and slash in front of each row, so 201/1 F FORN1
        // becomes 1 F FORN1 and the expected texts hold whatever the purchase number.
        return righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(200 + numero))
            .join(u'|')
            .replace(QRegularExpression(QStringLiteral("\\d+/")), QString());
    }
};

TEST_F(RettificheAcquistoTest, EachKindMovesItsLedgerRowTheSupplierRowAndBothBalancesByTheSameAmount) {
    // The first three amounts are those the purchase is posted with, on goods of 100 with VAT of
    // 22. Then come the kind of correction with its new and old amount, and last the whole entry
    // as row number, account type, account, side and amount.
    struct Caso {
        const char* nome;
        TabelleAcquisto t;
        const char *trasporto, *altre, *esenti;
        const char *tipo, *nuovo, *vecchio;
        const char* entrata; // after the correction
    } casi[] = {
        {"transport added", kCarico, "0", "0", "0", "ST", "12", "0",
         "1 F FORN1 A 134|2 O 0401 D 100|3 O 0302 D 22|4 O 0402 D 12"},
        {"transport added on a return", kReso, "0", "0", "0", "ST", "12", "0",
         "1 F FORN1 D 134|2 O 0401 A 100|3 O 0302 A 22|4 O 0402 A 12"},
        {"transport set, not added to", kCarico, "12", "0", "0", "ST", "20", "12",
         "1 F FORN1 A 144,64|2 O 0401 D 100|3 O 0302 D 24,64|4 O 0402 D 20"},
        {"transport gone", kCarico, "12", "0", "0", "ST", "0", "12",
         "1 F FORN1 A 124,64|2 O 0401 D 100|3 O 0302 D 24,64"},
        // Other and exempt expenses share the account, each on its own row.
        {"exempt out of its own row", kCarico, "0", "10", "4", "SE", "0", "4",
         "1 F FORN1 A 134,2|2 O 0401 D 100|3 O 0302 D 24,2|4 O 0404 D 10"},
        {"exempt set on its own row", kCarico, "0", "10", "4", "SE", "7", "4",
         "1 F FORN1 A 141,2|2 O 0401 D 100|3 O 0302 D 24,2|4 O 0404 D 10|5 O 0404 D 7"},
        {"exempt added beside the other expenses", kCarico, "0", "10", "0", "SE", "4", "0",
         "1 F FORN1 A 138,2|2 O 0401 D 100|3 O 0302 D 24,2|4 O 0404 D 10|5 O 0404 D 4"},
        {"other expenses leave the exempt row alone", kCarico, "0", "10", "4", "SI", "6", "10",
         "1 F FORN1 A 134,2|2 O 0401 D 100|3 O 0302 D 24,2|4 O 0404 D 6|5 O 0404 D 4"},
        {"other expenses added beside the exempt ones", kCarico, "0", "0", "4", "SI", "3", "0",
         "1 F FORN1 A 129|2 O 0401 D 100|3 O 0302 D 22|4 O 0404 D 4|5 O 0404 D 3"},
        {"VAT moved by the difference", kCarico, "0", "0", "0", "AI", "25", "22",
         "1 F FORN1 A 125|2 O 0401 D 100|3 O 0302 D 25"},
        {"VAT set for the re-posting", kCarico, "0", "0", "0", "RI", "20", "0",
         "1 F FORN1 A 120|2 O 0401 D 100|3 O 0302 D 20"},
        {"levy added", kCarico, "0", "0", "0", "CO", "3", "0",
         "1 F FORN1 A 125|2 O 0401 D 100|3 O 0302 D 22|4 O 0503 D 3"},
        {"levy gone", kCarico, "0", "0", "0", "CO", "0", "3", "1 F FORN1 A 122|2 O 0401 D 100|3 O 0302 D 22"},
    };
    // A number of its own for each case keeps the entries apart, while the supplier stays the
    // same: the balance check therefore runs on the sum of the cases done so far.
    qint64 numero = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        acquisto(c.t, numero, c.trasporto, c.altre, c.esenti);
        // The posting helper is given no levy, so one has to be added before it can be removed:
        // 122 goes up to 125 here and back to 122 in the correction under test, which also deletes
        // the levy's row.
        if (QLatin1String(c.nome) == QLatin1String("levy gone"))
            ASSERT_TRUE(REGISTRAdifferenza(db(), c.t, numero, QStringLiteral("FORN1"), QStringLiteral("CO"), eur("3"), eur("0")));
        // The new amount comes before the old one. Transport from 12 to 20 raises the supplier by
        // 8, from 136,64 to 144,64, and leaves the VAT row at 24,64. Kind AI adds the difference
        // of the two amounts to the VAT (25 - 22 = 3), whereas RI puts 20 in place of the posted
        // 22 although the old amount given is 0.
        EXPECT_TRUE(REGISTRAdifferenza(db(), c.t, numero, QStringLiteral("FORN1"), QLatin1String(c.tipo), eur(c.nuovo),
                                       eur(c.vecchio)));
        EXPECT_EQ(entrata(numero), QLatin1String(c.entrata));
        EXPECT_TRUE(saldiCoerenti());
        ++numero;
    }
    // A row added by a correction carries its label, the supplier document and the user.
    db::Recordset r = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = 201 AND NUMRIGA = 4"));
    // Row 4 of operation 201 is the transport row that the first case added to an entry of three
    // rows.
    EXPECT_EQ(r[QStringLiteral("DESCRIZIONE")].str(), QStringLiteral("Trasporto"));
    EXPECT_EQ(r[QStringLiteral("TIPORIGA")].str(), QStringLiteral("C"));
    EXPECT_EQ(r[QStringLiteral("DOCUMENTO")].str(), QStringLiteral("F1"));
    EXPECT_EQ(r[QStringLiteral("DATAINS")].date(), QDate(2024, 3, 2));
}

TEST_F(RettificheAcquistoTest, AmountsThatCancelOutAreRefusedAndPaymentsAreNeverTouched) {
    // Transport of 12 carries its own VAT of 2,64, so the entry starts at 100 + 24,64 + 12 =
    // 136,64.
    acquisto(kCarico, 1, "12");
    PagamentoAcquisto p;
    p.TIPOpagamento = QStringLiteral("B");
    p.TXTpIMP = QStringLiteral("50");
    p.txtdatapag = QStringLiteral("10/03/2024");
    p.txtCODcli = QStringLiteral("FORN1");
    ASSERT_TRUE(REGISTRApagamento(db(), kCarico, 1, p).registrato);
    const QString prima = istantanea();
    dlg->expectMsgBox(QStringLiteral("Attenzione: Non è stato digitato l'importo."), dialogs::vbOK);
    // Neither amount is 0, but 5 and -5 add up to 0, and that is treated as no amount typed. The
    // snapshots before and after must be identical.
    EXPECT_FALSE(REGISTRAdifferenza(db(), kCarico, 1, QStringLiteral("FORN1"), QStringLiteral("ST"), eur("5"), eur("-5")));
    EXPECT_EQ(istantanea(), prima);
    // The payment's supplier line is not the entry's: the correction moves the entry only.
    ASSERT_TRUE(REGISTRAdifferenza(db(), kCarico, 1, QStringLiteral("FORN1"), QStringLiteral("ST"), eur("10"), eur("12")));
    // The payment of purchase 1 is operation 121 and has a supplier row too. A correction that
    // looked for the supplier's rows by account alone would alter this one as well.
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 121")).join(u'|'),
              QStringLiteral("121/1 F FORN1 D 50|121/2 O 0101 A 50"));
    // Transport goes from 12 to 10, so the supplier drops by 2 to 134,64; the VAT row is not
    // recalculated by this kind of correction.
    EXPECT_EQ(entrata(1), QStringLiteral("1 F FORN1 A 134,64|2 O 0401 D 100|3 O 0302 D 24,64|4 O 0402 D 10"));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(RettificheAcquistoTest, PostedAmountsAreReadBackSlotBySlot) {
    // Goods 100, transport 12, other expenses 10 and exempt expenses 4. VAT is 22 percent of the
    // first three, 26,84, and the supplier's row is the sum of it all, 152,84.
    acquisto(kCarico, 1, "12", "10", "4");
    posting::ArrayContabili a;
    // Slot 6 is filled beforehand to show that reading overwrites the slots it finds a row for and
    // does not clear the others first.
    a.conto[6] = QStringLiteral("ALTRO");
    a.importo[6] = eur("9");
    LEGGEimportiregistrati(db(), kCarico, 1, QStringLiteral("FORN1"), a);
    // The transport and both expenses rows are there, each in its slot; the levy slot has no
    // row and keeps its content.
    const char* atteso[] = {"", "F FORN1 A 152,84", "O 0401 D 100", "O 0302 D 26,84", "O 0402 D 12", "O 0404 D 10",
                            " ALTRO  9", "O 0404 D 4"};
    // Slot 0 is not used. Slots 5 and 7 hold the same account 0404, so the two expenses must be
    // told apart by something other than the account.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(QStringLiteral("%1 %2 %3 %4")
                      .arg(a.tipo[k], a.conto[k], a.sezione[k], posting::calcolo::testoImporto(a.importo[k])),
                  QLatin1String(atteso[k]))
            << k;
}

TEST_F(RettificheAcquistoTest, TheFooterDiscountTakesItsShareOffTheBucketsAndTheRowsFollow) {
    acquisto(kCarico, 1, "12");
    const QString prima = istantanea();
    // An empty text, a zero and a word are no discount, and none of them may touch the summary or
    // the entry.
    for (const char* testo : {"", "0", "dieci"})
        APPLICAscontopiede(db(), kCarico, 1, QStringLiteral("FORN1"), QLatin1String(testo));
    EXPECT_EQ(istantanea(), prima);

    APPLICAscontopiede(db(), kCarico, 1, QStringLiteral("FORN1"), QStringLiteral("10,5")); // 10 percent
    db::Recordset iva = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 1"));
    // The goods bucket goes from 100 to 90 and its VAT from 22 to 19,80. The transport amount is
    // not discounted, so its VAT of 2,64 still comes on top in the ledger row.
    EXPECT_EQ(iva[QStringLiteral("TOTIMP1")].cur(), eur("90"));
    EXPECT_EQ(iva[QStringLiteral("TOTIVA1")].cur(), eur("19.8"));
    EXPECT_EQ(iva[QStringLiteral("IMPTRA")].cur(), eur("12"));
    // Goods 90, VAT 19,80 + 2,64 on transport, transport 12: the supplier owes the sum.
    EXPECT_EQ(entrata(1), QStringLiteral("1 F FORN1 A 124,44|2 O 0401 D 90|3 O 0302 D 22,44|4 O 0402 D 12"));
    EXPECT_TRUE(saldiCoerenti());
    // This purchase is the supplier's single movement here, so the credit balance has to equal the
    // entry's supplier row.
    EXPECT_EQ(saldo(QStringLiteral("F"), QStringLiteral("FORN1")).avere, eur("124.44"));
}

TEST_F(RettificheAcquistoTest, ReRegistrationRebuildsTheEntryFromTheRowsAndLeavesPaymentsAlone) {
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, CODIVA) VALUES ('LIB1', 'Libro', '22')"));
    for (const TabelleAcquisto& t : {kCarico, kReso}) {
        SCOPED_TRACE(t.tipo.toStdString());
        const qint64 n = t.tipo == QLatin1String("AM") ? 1 : 2;
        acquisto(t, n);
        // The goods row is put straight into the table, past the posting. The entry therefore
        // still says 100 while the rows say 3 x 50 = 150, and the re-registration has that gap to
        // close.
        db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, PREZZO, CODIVA, "
                                    "CLIFOR, TCLIFOR) VALUES (?, ?, 1, 'LIB1', ?, 3, 50, '22', 'FORN1', 'F')"),
                     {n, t.tipo, t.tipo});
        PagamentoAcquisto p;
        p.TIPOpagamento = QStringLiteral("C");
        p.TXTpIMP = QStringLiteral("40");
        p.txtdatapag = QStringLiteral("10/03/2024");
        p.txtCODcli = QStringLiteral("FORN1");
        ASSERT_TRUE(REGISTRApagamento(db(), t, n, p).registrato);
        // Operations below 200 are the payments. They are kept as text before the entry is
        // rebuilt, to show afterwards that not a row of them changed.
        const QStringList pagamenti = righeContabili(QStringLiteral("WHERE OPERAZIONE < 200"));
        const auto base = posting::verifica::riferimento(db());
        ContabilitaAcquisto c;
        RIREGISTRAacquisto(db(), t, n, c);
        // Three copies at 50 with their VAT: the new entry under the same number; a return has
        // the same lines on the other sides.
        if (n == 1)
            EXPECT_EQ(entrata(n), QStringLiteral("1 F FORN1 A 183|2 O 0401 D 150|3 O 0302 D 33"));
        else
            EXPECT_EQ(entrata(n), QStringLiteral("1 F FORN1 D 183|2 O 0401 A 150|3 O 0302 A 33"));
        EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE < 200")), pagamenti);
        // The caller's object starts empty and comes back with the entry's row count: supplier,
        // goods and VAT.
        EXPECT_EQ(c.NUMERORIGAcoge, 3);
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
}

} // namespace
} // namespace velmo::purchases
