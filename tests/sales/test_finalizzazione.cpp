// The window-free procedures of a sales document's finalisation: summary string, document
// discount, credit-note numbers, VAT recalculation, acquisition candidates, change of customer.
#include "platform/context.h"
#include "posting/sconto_piede.h"
#include "posting/scontrino_cartaceo.h"
#include "posting/tipi.h"
#include "sales/acquisizioni.h"
#include "sales/cambio_cliente.h"
#include "sales/numeri_vendita.h"
#include "sales/ricalcolo_iva.h"
#include "sales/riepilogo_documento.h"
#include "sales/sconto_documento.h"
#include "support/archivio_vendite.h"

#include <gtest/gtest.h>

namespace velmo::sales {
namespace {

using testing::ArchivioVendite;
using vb::Currency;

// Fixture for the tests below. The database, context and dialog double come from the base class,
// and this adds one helper that stores a complete posted document, so the discount tests start
// from amounts they can check by hand.
class Finalizzazione : public ArchivioVendite {
protected:
    // An invoice (or credit note) of 100 + 22 VAT in bucket 1, 50 + 2 in bucket 6 and 10 of
    // transport with 2,20 VAT, posted on four lines.
    void fattura(qint64 operazione, const QString& tipo, bool nota) {
        // An invoice debits the customer (D) and credits the counterparts (A). A credit note swaps
        // the two sides and keeps the amounts, so one set of figures serves both.
        const Context& c = ctx();
        const QString cl = nota ? QStringLiteral("A") : QStringLiteral("D");
        const QString ri = nota ? QStringLiteral("D") : QStringLiteral("A");
        // OPERCO 500 is the entry number under which the four lines below are posted; it ties the
        // header to its own lines.
        testata(QStringLiteral("vlm_01t"), operazione, tipo, QStringLiteral("ROSSI"), QStringLiteral("OPERCO"), {500});
        riepilogoIva(operazione, tipo, QStringLiteral("22"), "100", "22",
                     QStringLiteral("CIVA6, TOTIMP6, TOTIVA6, IMPTRA, IVATRA"), {QStringLiteral("4"), 50.0, 2.0, 10.0, 2.2});
        // The customer owes 100 + 22 + 10 + 2.20 = 134.20, and the three counterparts 100, 24.20
        // and 10 add up to the same. The 52 of bucket 6 is in the VAT summary but in none of the
        // lines.
        riga(500, 1, operazione, tipo, QStringLiteral("C"), QStringLiteral("ROSSI"), cl, "134.20");
        riga(500, 2, operazione, tipo, QStringLiteral("O"), c.CONTOvendite, ri, "100");
        riga(500, 3, operazione, tipo, QStringLiteral("O"), c.CONTOivavendite, ri, "24.20");
        riga(500, 4, operazione, tipo, QStringLiteral("O"), c.CONTOricavitrasporto, ri, "10");
    }
};

// --- summary string ---------------------------------------------------------------------------

TEST_F(Finalizzazione, SummaryStringWritesEveryTagWithAParsableValue) {
    DatiRiepilogo d;
    // Entry 0 goes to tag 1 and so on, so the twelfth entry lands on tag C after 1 to 9, A and B.
    // The values mix the forms to be read: comma decimals, a dot for thousands, negatives, and
    // blank or non-numeric text, which counts as zero.
    d.contatori = {QStringLiteral("3"), QStringLiteral("45,50"), QString(), QStringLiteral("abc"),
                   QStringLiteral("-2"), QStringLiteral("-12,5"), {}, {}, {}, {}, {}, QStringLiteral("1.500,25")};
    d.differenza = QStringLiteral("-4,10");
    d.soloMovimentiGiorno = true;
    d.totaleDare = euro("122.00");
    posting::ArrayContabili a;
    // The account slots count from 1.
    a.conto[1] = QStringLiteral("ROSSI");
    a.importo[1] = euro("122");
    a.conto[2] = ctx().CONTOvendite;
    a.importo[2] = euro("100");
    a.conto[3] = ctx().CONTOivavendite;
    a.importo[3] = euro("22");
    const QString r = PREPARAriepilogo(d, a);
    // A number takes 12 characters, nine digits, a comma and two decimals, and follows its tag
    // with no separator. A minus sign takes the place of the first digit, so -2 becomes
    // -00000002,00 and the width stays the same.
    EXPECT_TRUE(r.startsWith(QStringLiteral("-?1000000003,00-?2000000045,50-?3"))) << r.toStdString();
    struct Caso {
        const char* tag;
        // D is the one field in this table that holds a letter and not an amount. G is 100 + 22
        // from the revenue and VAT slots, and M is the difference set above.
        const char* valore;
    } casi[] = {{"-?3", "000000000,00"}, {"-?4", "000000000,00"}, {"-?5", "-00000002,00"}, {"-?6", "-00000012,50"},
                {"-?C", "000001500,25"}, {"-?D", "N"},           {"-?E", "000000000,00"},  {"-?F", "000000000,00"},
                {"-?G", "000000122,00"}, {"-?M", "-00000004,10"}, {"-?N", "000000001,00"}, {"-?O", "000000122,00"}};
    for (const Caso& c : casi) {
        auto v = posting::campoRiepilogo(r, QLatin1String(c.tag));
        // This must be an ASSERT: the next line dereferences the optional, which is empty when the
        // tag is not found.
        ASSERT_TRUE(v) << c.tag;
        EXPECT_TRUE(v->startsWith(QLatin1String(c.valore))) << c.tag << " " << v->toStdString();
    }
    // Pins O as the closing field, with nothing written after it.
    EXPECT_TRUE(r.endsWith(QStringLiteral("-?O000000122,00")));
    // The flag travels as an amount, 1,00 when set and 0,00 when not.
    d.soloMovimentiGiorno = false;
    EXPECT_TRUE(PREPARAriepilogo(d, a).contains(QStringLiteral("-?N000000000,00")));
}

// What the customer is to pay is everything the document charges: goods and VAT, and the
// transport, other and exempt expenses and the packaging levy; the party's line and any other
// account are not counted.
TEST_F(Finalizzazione, SummaryAmountToPayHoldsTheDocumentsExpenses) {
    const Context& c = ctx();
    posting::ArrayContabili a;
    // Slots 2 to 7 add up to 100 + 24.20 + 10 + 3 + 2 + 0.50 = 139.70, the same as the party's
    // line in slot 1. Counting that line as well would double the result.
    const std::pair<QString, const char*> slot[] = {{QStringLiteral("ROSSI"), "139.70"}, {c.CONTOvendite, "100"},
                                                    {c.CONTOivavendite, "24.20"},    {c.CONTOricavitrasporto, "10"},
                                                    {c.CONTOproventivari, "3"},     {c.CONTOricaviesenti, "2"},
                                                    {c.CONTOconai, "0.50"}};
    for (int k = 1; k <= 7; ++k) {
        // The table counts from 0 and the slots from 1, hence the shift by one.
        a.conto[k] = slot[k - 1].first;
        a.importo[k] = euro(slot[k - 1].second);
    }
    // With no transport account configured, slot 4 would carry an empty name and the comparisons
    // below would no longer test a real account.
    ASSERT_FALSE(c.CONTOricavitrasporto.isEmpty());
    EXPECT_EQ(posting::campoRiepilogo(PREPARAriepilogo(DatiRiepilogo{}, a), QStringLiteral("-?G")), QStringLiteral("000000139,70"));
    // An account that is none of the known ones drops its 10 from the sum: 139.70 - 10 = 129.70.
    a.conto[4] = QStringLiteral("9999");
    EXPECT_EQ(posting::campoRiepilogo(PREPARAriepilogo(DatiRiepilogo{}, a), QStringLiteral("-?G")), QStringLiteral("000000129,70"));
    // A credit note posts its revenue in Dare: the customer is owed it, below nought.
    a.conto[4] = c.CONTOricavitrasporto;
    // Slot 1 is the party and takes the side opposite to the other six. The sign of the result
    // follows the side of the counterparts.
    for (int k = 1; k <= 7; ++k) a.sezione[k] = k == 1 ? QStringLiteral("A") : QStringLiteral("D");
    EXPECT_EQ(posting::campoRiepilogo(PREPARAriepilogo(DatiRiepilogo{}, a), QStringLiteral("-?G")), QStringLiteral("-00000139,70"));
    // With the invoice sides written out, the result equals the one obtained earlier with the
    // sides left unset.
    for (int k = 1; k <= 7; ++k) a.sezione[k] = k == 1 ? QStringLiteral("D") : QStringLiteral("A");
    EXPECT_EQ(posting::campoRiepilogo(PREPARAriepilogo(DatiRiepilogo{}, a), QStringLiteral("-?G")), QStringLiteral("000000139,70"));
}

// --- document discount --------------------------------------------------------------------------

TEST_F(Finalizzazione, DiscountPercentageAndBucketRounding) {
    // Blank, zero and non-numeric text give no percentage at all, not a percentage of zero. Both
    // comma and dot are accepted as the decimal sign, and surrounding blanks are ignored.
    struct {
        const char* testo;
        std::optional<double> p;
    } casi[] = {{"", {}}, {"0", {}}, {"abc", {}}, {"10", 10.0}, {"5,5", 5.5}, {"5.5", 5.5}, {" 3 ", 3.0}};
    for (const auto& c : casi)
        EXPECT_EQ(percentualeSconto(QLatin1String(c.testo)), c.p) << c.testo;
    EXPECT_EQ(posting::scontaImporto(euro("100"), 10), euro("90"));
    EXPECT_EQ(posting::scontaImporto(euro("22"), 10), euro("19.80"));
    EXPECT_EQ(posting::scontaImporto(euro("0.05"), 10), euro("0.04")); // 0,045 to even
    // The two half-cent cases work as a pair: rounding halves up would turn 0,045 into 0.05, and
    // cutting off would turn 0,135 into 0.13. Only rounding to even gives both 0.04 and 0.14.
    EXPECT_EQ(posting::scontaImporto(euro("0.15"), 10), euro("0.14")); // 0,135 to even
}

// Runs the same 10 % discount on an invoice and on a credit note. The amounts must come out equal,
// with the sides swapped and the customer's balance moving the opposite way.
TEST_F(Finalizzazione, DiscountMovesLinesAndBalancesByWhatTheyHeld) {
    for (bool nota : {false, true}) {
        SCOPED_TRACE(nota ? "nota credito" : "fattura");
        const qint64 op = nota ? 8 : 7;
        const QString tipo = nota ? QStringLiteral("NC") : QStringLiteral("VF");
        fattura(op, tipo, nota);
        // Read after posting and before the discount, so the difference checked at the end is the
        // discount's movement alone.
        const Currency clientePrima = saldo(QStringLiteral("C"), QStringLiteral("ROSSI"));
        const EsitoSconto e = APPLICAscontodocumento(db(), QStringLiteral("vlm_01i"), op, tipo, QStringLiteral("ROSSI"), 10);
        EXPECT_TRUE(e.applicato);
        EXPECT_TRUE(e.righeMancanti.isEmpty());
        db::Recordset iva = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = ?"), {op});
        EXPECT_EQ(iva[QStringLiteral("TOTIMP1")].cur(), euro("90"));
        EXPECT_EQ(iva[QStringLiteral("TOTIVA1")].cur(), euro("19.80"));
        // Bucket 6 is discounted but left out of the lines.
        EXPECT_EQ(iva[QStringLiteral("TOTIMP6")].cur(), euro("45"));
        // Bucket 6 goes from 50 to 45 and from 2 to 1.80 in the summary, while the customer's line
        // below does not include it.
        EXPECT_EQ(iva[QStringLiteral("TOTIVA6")].cur(), euro("1.80"));
        // Customer 90 + 10 + 19,80 + 2,20; VAT line the new VAT; revenue buckets 1-5.
        const QString cl = nota ? QStringLiteral("A") : QStringLiteral("D");
        const QString ri = nota ? QStringLiteral("D") : QStringLiteral("A");
        EXPECT_EQ(righe(500), (QStringList{QStringLiteral("1 C ROSSI ") + cl + QStringLiteral(" 122,00"),
                                           QStringLiteral("2 O 0501 ") + ri + QStringLiteral(" 90,00"),
                                           QStringLiteral("3 O 0301 ") + ri + QStringLiteral(" 22,00"),
                                           QStringLiteral("4 O 0502 ") + ri + QStringLiteral(" 10,00")}));
        EXPECT_TRUE(saldiCoerenti());
        // The customer's line falls from 134.20 to 122, which is 12.20 less. That lowers the
        // balance when the line is in D and raises it when it is in A.
        EXPECT_EQ(saldo(QStringLiteral("C"), QStringLiteral("ROSSI")) - clientePrima,
                  nota ? euro("12.20") : -euro("12.20"));
        // Both rounds post under entry 500, so the lines and the balances are cleared here.
        // Otherwise the credit note's check of entry 500 would also find the invoice's lines.
        db().execute(QStringLiteral("DELETE FROM vlm_01m"));
        db().execute(QStringLiteral("UPDATE vlm_cl SET SALDO = 0, SALDODARE = 0, SALDOAVERE = 0"));
        db().execute(QStringLiteral("UPDATE vlm_con SET SALDO = 0, SALDODARE = 0, SALDOAVERE = 0"));
    }
}

// A deposit collected on a voucher and moved onto the invoice names the same customer: the
// discount rewrites the invoice's own entry only.
TEST_F(Finalizzazione, DiscountLeavesACollectionOnTheDocumentAlone) {
    fattura(7, QStringLiteral("VF"), false);
    // Names entry 500 in the VAT summary as the document's own. The collection below is posted
    // under entry 400.
    db().execute(QStringLiteral("UPDATE vlm_01i SET OPERAZIONE = 500 WHERE OPERMAGA = 7"));
    // This line has the same operation, type and customer as the invoice's first line. Only the
    // entry number and the side tell them apart, so a search by operation and customer alone would
    // match both.
    riga(400, 1, 7, QStringLiteral("VF"), QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("A"), "30");
    riga(400, 2, 7, QStringLiteral("VF"), QStringLiteral("O"), ctx().CONTOcassa, QStringLiteral("D"), "30");
    const EsitoSconto e = APPLICAscontodocumento(db(), QStringLiteral("vlm_01i"), 7, QStringLiteral("VF"), QStringLiteral("ROSSI"), 10);
    EXPECT_TRUE(e.righeMancanti.isEmpty());
    EXPECT_EQ(righe(400), (QStringList{QStringLiteral("1 C ROSSI A 30,00"), QStringLiteral("2 O ") + ctx().CONTOcassa +
                                                                                 QStringLiteral(" D 30,00")}));
    EXPECT_EQ(righe(500).value(0), QStringLiteral("1 C ROSSI D 122,00"));
    EXPECT_TRUE(saldiCoerenti());
}

// Entry 501 has no VAT line. The discount reports it under the name "iva" and still rewrites the
// two lines it finds.
TEST_F(Finalizzazione, DiscountSkipsAMissingLineAndNamesIt) {
    testata(QStringLiteral("vlm_01t"), 9, QStringLiteral("VF"), QStringLiteral("ROSSI"));
    riepilogoIva(9, QStringLiteral("VF"), QStringLiteral("22"), "100", "22");
    riga(501, 1, 9, QStringLiteral("VF"), QStringLiteral("C"), QStringLiteral("ROSSI"), QStringLiteral("D"), "122");
    riga(501, 2, 9, QStringLiteral("VF"), QStringLiteral("O"), ctx().CONTOvendite, QStringLiteral("A"), "100");
    const EsitoSconto e = APPLICAscontodocumento(db(), QStringLiteral("vlm_01i"), 9, QStringLiteral("VF"), QStringLiteral("ROSSI"), 50);
    EXPECT_EQ(e.righeMancanti, QStringList{QStringLiteral("iva")});
    // At 50 % the taxable is 50 and the VAT 11. The customer's line takes both, 61, even though
    // there is no VAT line to carry the 11.
    EXPECT_EQ(righe(501), (QStringList{QStringLiteral("1 C ROSSI D 61,00"), QStringLiteral("2 O 0501 A 50,00")}));
    EXPECT_TRUE(saldiCoerenti());
}

// --- credit-note numbers --------------------------------------------------------------------------

TEST_F(Finalizzazione, CreditNoteNumbersAreCheckedPerSectionAndWrittenWithTheCounter) {
    // Operation 1 already holds number 5 of section 1. Operations 2 and 3 start without a number.
    testata(QStringLiteral("vlm_01t"), 1, QStringLiteral("NC"), QStringLiteral("ROSSI"), QStringLiteral("FAT, SEZIONALE, DATAFAT"),
            {QStringLiteral("5"), QStringLiteral("1"), QDate(2024, 2, 1)});
    testata(QStringLiteral("vlm_01t"), 2, QStringLiteral("NC"), QStringLiteral("BIANCHI"));
    testata(QStringLiteral("vlm_01t"), 3, QStringLiteral("NC"), QStringLiteral("ROSSI"));
    Documento d = Documento::perProgramma(QStringLiteral("CL_NOTE"), QStringLiteral("NC"), QStringLiteral("vlm_01t"),
                                          QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
    auto numero = [](const char* numero, const char* sezione) {
        // The section comes first in the structure, although the lambda takes the number first. No
        // weight is set, which is why PESO is expected to be zero further down.
        NumeroDocumento n{QLatin1String(sezione), QLatin1String(numero), QStringLiteral("15/03/2024")};
        n.colli = QStringLiteral("4");
        return n;
    };
    auto fat = [this](qint64 op) {
        // IFNULL turns a missing number and section into empty text, so a header without a number
        // reads as "/".
        return db().scalar(QStringLiteral("SELECT IFNULL(FAT, '') || '/' || IFNULL(SEZIONALE, '') FROM vlm_01t WHERE OPERAZIONE = ?"), {op})
            .toString();
    };
    auto nocre = [this] { return db().scalar(QStringLiteral("SELECT nocre FROM vlm_ditt")).toLongLong(); };

    d.operazione = 2;
    // A trailing letter, an inner blank, a sign and a decimal comma are each refused with a
    // message, and the call returns false.
    for (const char* n : {"12a", "1 2", "-3", "1,5"}) {
        // The expected box and its answer are queued before the call that opens it.
        dlg->expectMsgBox(QStringLiteral("deve contenere solo cifre"), dialogs::vbOK);
        NumeroDocumento x = numero(n, "1");
        EXPECT_FALSE(ASSEGNAnumeronotacredito(db(), d, x)) << n;
    }
    // Another customer's number 5 in section 1 is asked about; in section 2 it is free.
    NumeroDocumento x = numero("5", "1");
    dlg->expectMsgBox(QStringLiteral("La nota credito 5 è già stata emessa in data 01/02/2024 al cliente ROSSI.  VUOI FORZARE ??"),
                      dialogs::vbNo);
    EXPECT_FALSE(ASSEGNAnumeronotacredito(db(), d, x));
    // Answering no leaves the header as it was, with neither number nor section.
    EXPECT_EQ(fat(2), QStringLiteral("/"));
    // A second note of the same customer is asked about too: only the note itself passes.
    d.operazione = 3;
    x = numero("5", "1");
    dlg->expectMsgBox(QStringLiteral("La nota credito 5 è già stata emessa in data 01/02/2024 al cliente ROSSI."), dialogs::vbNo);
    EXPECT_FALSE(ASSEGNAnumeronotacredito(db(), d, x));
    EXPECT_EQ(fat(3), QStringLiteral("/"));
    // Operation 1 is the holder of number 5, so the question about a number already issued does
    // not come up. The check for a gap still runs and asks about number 4.
    d.operazione = 1;
    x = numero("5", "1");
    dlg->expectMsgBox(QStringLiteral("la nota credito numero 4 non è stata emessa. VUOI FORZARE ??"), dialogs::vbYes);
    EXPECT_TRUE(ASSEGNAnumeronotacredito(db(), d, x));
    EXPECT_EQ(fat(1), QStringLiteral("5/1"));

    // Number 3 of section 2, a gap forced: written with its date and packages, and the counter
    // takes the number even when lower than what it held.
    d.operazione = 2;
    x = numero("3", "2");
    // The gap is looked for within the section: section 2 has no notes yet, so number 3 raises the
    // question about number 2.
    dlg->expectMsgBox(QStringLiteral("la nota credito numero 2 non è stata emessa"), dialogs::vbYes);
    EXPECT_TRUE(ASSEGNAnumeronotacredito(db(), d, x));
    db::Recordset t = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 2"));
    EXPECT_EQ(t[QStringLiteral("FAT")].str(), QStringLiteral("3"));
    EXPECT_EQ(t[QStringLiteral("SEZIONALE")].str(), QStringLiteral("2"));
    EXPECT_EQ(t[QStringLiteral("DATAFAT")].date(), QDate(2024, 3, 15));
    EXPECT_EQ(t[QStringLiteral("TOTCOLLI")].cur(), euro("4"));
    EXPECT_EQ(t[QStringLiteral("PESO")].cur(), Currency());
    // The note was numbered in section 2 and the number went into this same nocre field.
    EXPECT_EQ(nocre(), 3);
}

// Two workstations proposed their credit notes from the counter at 7: one takes 9 (its gap
// accepted), the other then 8. The counter stays at 9, the number given last by the first one:
// taken back to 8, every next proposal would be 9, a number already given. On one workstation a
// lower number still takes the counter down, proposed from the counter as it stands or typed.
TEST_F(Finalizzazione, ACreditNoteCounterMovedByAnotherWorkstationIsOnlyRaised) {
    auto nocre = [this] { return db().scalar(QStringLiteral("SELECT nocre FROM vlm_ditt")).toLongLong(); };
    // Creates a fresh header for each call and numbers it. The last argument is the counter value
    // the proposal was made from, or nothing when the user typed the number.
    auto numera = [this](qint64 operazione, const char* numero, std::optional<qint64> proposta) {
        testata(QStringLiteral("vlm_01t"), operazione, QStringLiteral("NC"), QStringLiteral("ROSSI"));
        Documento d = Documento::perProgramma(QStringLiteral("CL_NOTE"), QStringLiteral("NC"), QStringLiteral("vlm_01t"),
                                              QStringLiteral("vlm_01c"), QStringLiteral("vlm_01i"));
        d.operazione = operazione;
        NumeroDocumento n{QStringLiteral("1"), QLatin1String(numero), QStringLiteral("15/03/2024")};
        n.contatoreProposta = proposta;
        return ASSEGNAnumeronotacredito(db(), d, n);
    };
    db().execute(QStringLiteral("UPDATE vlm_ditt SET nocre = 7"));
    dlg->expectMsgBox(QStringLiteral("la nota credito numero 8 non è stata emessa"), dialogs::vbYes);
    ASSERT_TRUE(numera(11, "9", 7));
    EXPECT_EQ(nocre(), 9);
    // The counter now holds 9 while this proposal was made from 7, so it is only raised: the
    // higher of 9 and 8 stays. The gap question goes by the notes themselves: it asks about 7
    // although the counter had started there.
    dlg->expectMsgBox(QStringLiteral("la nota credito numero 7 non è stata emessa"), dialogs::vbYes);
    ASSERT_TRUE(numera(12, "8", 7));
    EXPECT_EQ(nocre(), 9);
    // Checks that both gap questions were really asked, not just that the numbers came out right.
    dlg->expectAllAnswered();

    // In the first case the proposal matches the counter, 9 and 9; in the second there is no
    // proposal to compare. Both let number 3 bring the counter down from 9 to 3.
    const struct {
        const char* nome;
        std::optional<qint64> proposta;
    } uno[] = {{"proposed from the counter", 9}, {"typed over the counter", std::nullopt}};
    qint64 op = 13;
    for (const auto& c : uno) {
        SCOPED_TRACE(c.nome);
        db().execute(QStringLiteral("UPDATE vlm_ditt SET nocre = 9"));
        dlg->expectMsgBox(QStringLiteral("la nota credito numero 2 non è stata emessa"), dialogs::vbYes);
        ASSERT_TRUE(numera(op++, "3", c.proposta));
        EXPECT_EQ(nocre(), 3);
        // Frees number 3 for the next round, which would otherwise be asked about a number already
        // issued. The operation was advanced in the call above, hence the minus one.
        db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = NULL WHERE OPERAZIONE = ?"), {op - 1});
    }
}

// --- VAT recalculation ----------------------------------------------------------------------------

TEST_F(Finalizzazione, ControlTotalCountsEveryBucketAndExpenseOnce) {
    riepilogoIva(3, QStringLiteral("VF"), QStringLiteral("22"), "100", "22",
                 QStringLiteral("TOTIMP6, TOTIVA6, IMPTRA, IVATRA, IMPALT, IVAALT, IMPESE, IVAESE, IMPCONAI, IVACONAI, IMPORTOUSATO"),
                 {1.0, 0.1, 10.0, 2.2, 5.0, 1.1, 3.0, 0.0, 0.5, 0.11, 40.0});
    db::Recordset iva = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 3"));
    // 123.10 for buckets 1 and 6, 12.20 for transport, 6.10 for other expenses, 3 for exempt ones
    // and 0.61 for the levy make 145.01. The 40 of IMPORTOUSATO stays out.
    EXPECT_EQ(totaleControllo(iva), euro("145.01"));
}

TEST_F(Finalizzazione, NetPricesRecomputeTheVatOfBucketsWithATaxable) {
    // Bucket 1 has a taxable and no VAT; bucket 2 has VAT and no taxable. Only the first is to be
    // recomputed.
    riepilogoIva(3, QStringLiteral("VF"), QStringLiteral("22"), "100.10", "0", QStringLiteral("CIVA2, TOTIMP2, TOTIVA2"),
                 {QStringLiteral("10"), 0.0, 3.5});
    db::Recordset iva = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 3"));
    ricalcolaIvaBuckets(iva);
    // Reads the row again, so the checks see what was stored.
    iva.Requery();
    // 100,10 at 22 % is 22,022: to the cent, as the recalculation from the rows gives it.
    EXPECT_EQ(iva[QStringLiteral("TOTIVA1")].cur(), euro("22.02"));
    EXPECT_EQ(iva[QStringLiteral("TOTIVA2")].cur(), euro("3.5")); // no taxable: kept

    // The unknown code sits in bucket 2 while bucket 1 is valid, and its new taxable of 50 would
    // give 11.00. Finding 22.02 afterwards shows that the codes are checked before the first
    // write.
    db().execute(QStringLiteral("UPDATE vlm_01i SET CIVA2 = 'XX', TOTIMP2 = 10, TOTIMP1 = 50"));
    iva.Requery();
    dlg->expectMsgBox(QStringLiteral("XX"), dialogs::vbOK);
    EXPECT_THROW(ricalcolaIvaBuckets(iva), posting::PostingRefused);
    iva.Requery();
    EXPECT_EQ(iva[QStringLiteral("TOTIVA1")].cur(), euro("22.02")); // nothing written
}

// --- acquisition candidates -----------------------------------------------------------------------

TEST_F(Finalizzazione, DeliveryNoteCandidatesListEachRowOnceInDateOrder) {
    auto ddt = [&](qint64 op, const char* data, const char* fat, const char* bolla, const char* testfatt) {
        db().execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, FAT, BOLLA, TESTFATT) "
                                    "VALUES (?, 'VF', 'ROSSI', 'C', ?, ?, ?, ?)"),
                     {op, QLatin1String(data), QLatin1String(fat), QLatin1String(bolla), QLatin1String(testfatt)});
        // The rows go in as 2 then 1, so the expected order 1, 2 can only come from sorting by row
        // number.
        for (int r : {2, 1})
            db().execute(QStringLiteral("INSERT INTO vlm_01cb (OPERAZIONE, TIPO, NUMRIG, CODICE, QUA) VALUES (?, 'VF', ?, 'ART1', 1)"),
                         {op, r});
    };
    db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ) VALUES ('ART1', 'Libro')"));
    // The article is held in two warehouses. A join that returned one line per warehouse would
    // list each row twice.
    for (const char* maga : {"M1", "M2"})
        db().execute(QStringLiteral("INSERT INTO vlm_01s (CODICE, MAGA) VALUES ('ART1', ?)"), {QLatin1String(maga)});
    // An empty invoice number and a "0" both count as not yet invoiced. Note 20 is inserted first
    // but carries the later date, so it must come after 21.
    ddt(20, "2024-03-02", "", "B20", "S");
    ddt(21, "2024-03-01", "0", "B21", "S");
    ddt(22, "2024-03-01", "F7", "B22", "S"); // invoiced
    ddt(23, "2024-03-01", "", "", "S");      // no delivery-note number
    ddt(24, "2024-03-01", "", "B24", "N");   // not for invoicing
    ddt(30, "2024-03-01", "", "B30", "S");   // the open document itself
    db::Recordset rs = candidatiDdt(db(), QStringLiteral("ROSSI"), QStringLiteral("VF"), 30);
    QStringList visti;
    for (; !rs.EOF_(); rs.MoveNext())
        visti << rs[QStringLiteral("vlm_01cb.operazione")].str() + QLatin1Char('/') + rs[QStringLiteral("NUMRIG")].str();
    EXPECT_EQ(visti, (QStringList{QStringLiteral("21/1"), QStringLiteral("21/2"), QStringLiteral("20/1"), QStringLiteral("20/2")}));

    EXPECT_TRUE(candidatiDdt(db(), QStringLiteral("BIANCHI"), QStringLiteral("VF"), 0).EOF_());
}

TEST_F(Finalizzazione, VoucherAndQuoteCandidates) {
    auto buono = [&](const QString& tabella, qint64 op, const char* fat, const char* bolla, qint64 fatdif) {
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, DATA, FAT, BOLLA, TESTFATT, OPEFATDIF) "
                                    "VALUES (?, 'VF', 'ROSSI', 'C', '2024-03-01', ?, ?, 'S', ?)")
                         .arg(tabella),
                     {op, fat ? QVariant(QLatin1String(fat)) : QVariant(), QLatin1String(bolla), fatdif});
    };
    // A delivery-note number of "0" counts as none, so this one is a voucher.
    buono(QStringLiteral("vlm_01tb"), 40, "", "0", 0);
    buono(QStringLiteral("vlm_01tb"), 41, "", "B41", 0); // a delivery note, not a voucher
    buono(QStringLiteral("vlm_01t"), 42, nullptr, "", 0);
    buono(QStringLiteral("vlm_01t"), 43, "", "", 99);   // already in a deferred invoice
    buono(QStringLiteral("vlm_01t"), 44, "", "", 0);    // the open document
    auto numeri = [](db::Recordset rs) {
        QStringList out;
        for (; !rs.EOF_(); rs.MoveNext())
            out << rs[QStringLiteral("OPERAZIONE")].str();
        return out;
    };
    // The excluded operation 44 is in the other table, so here only 41 drops out, because of its
    // delivery-note number.
    EXPECT_EQ(numeri(candidatiBuoni(db(), QStringLiteral("vlm_01tb"), QStringLiteral("ROSSI"), QStringLiteral("VF"), 44)),
              QStringList{QStringLiteral("40")});
    // Here 43 drops out for its deferred invoice and 44 as the open document, which leaves the one
    // with the NULL number.
    EXPECT_EQ(numeri(candidatiBuoni(db(), QStringLiteral("vlm_01t"), QStringLiteral("ROSSI"), QStringLiteral("VF"), 44)),
              QStringList{QStringLiteral("42")});
    // The customers' table is no source of vouchers: the call must throw and not return an empty
    // list.
    EXPECT_ANY_THROW(candidatiBuoni(db(), QStringLiteral("vlm_cl"), QStringLiteral("ROSSI"), QStringLiteral("VF"), 0));

    testata(QStringLiteral("vlm_pr"), 3, QStringLiteral("VF"), QStringLiteral("ROSSI"), QStringLiteral("TESTFATT"), {QStringLiteral("S")});
    testata(QStringLiteral("vlm_pr"), 4, QStringLiteral("VF"), QStringLiteral("ROSSI"), QStringLiteral("TESTFATT"), {QStringLiteral("N")});
    // A quote is a candidate only when its TESTFATT is S, so number 4 is left out.
    EXPECT_EQ(numeri(candidatiPreventivi(db(), QStringLiteral("ROSSI"), QStringLiteral("VF"))), QStringList{QStringLiteral("3")});
}

// --- change of customer ---------------------------------------------------------------------------

TEST_F(Finalizzazione, ChangeOfCustomerQuestionShowsBothCustomers) {
    const QString cinque(5, QLatin1Char(' '));
    // Each customer shows code, name, town and a last field, with five blanks before the town and
    // before the last field. Bianchi has neither of the two, yet the blanks stay, so that line
    // ends with ten of them.
    EXPECT_EQ(domandaCambioCliente(db(), QStringLiteral("ROSSI"), QStringLiteral("BIANCHI")),
              QStringLiteral("Confermi la variazione del cliente\r\nVecchio codice : ROSSI Rossi Mario") + cinque +
                  QStringLiteral("Pavia") + cinque + QStringLiteral("01234567890\r\nNuovo codice   : BIANCHI Bianchi Anna") +
                  cinque + cinque);
}

} // namespace
} // namespace velmo::sales
