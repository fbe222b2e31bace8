// The supplier's document numbers of a purchase stored from its summary page.
#include "acquisto_prova.h"

#include "posting/vendita_aperta.h"
#include "purchases/numeri_acquisto.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;
using vb::Currency;

// The UPDATE in SetUp has no WHERE, so it sets the two VAT codes on every row of vlm_ditt, and it
// runs after the base SetUp because it works on the archive prepared there.
class NumeriAcquistoTest : public AcquistoPosting {
protected:
    void SetUp() override {
        AcquistoPosting::SetUp();
        db().execute(QStringLiteral("UPDATE vlm_ditt SET IVASPTRASP = '22', IVAesente = 'ES'"));
    }
};

TEST_F(NumeriAcquistoTest, InvoiceNumbersAreCheckedAgainstTheSupplierStoredDocuments) {
    acquisto(kCarico, 1);
    acquisto(kCarico, 2);
    // Operation 1 becomes the earlier holder of A9 in section 1, while operation 2 has no number
    // yet. Operation 3 holds B7 for another supplier, which lets the last part of the test store
    // B7 on operation 2 without a duplicate question.
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = 'A9', SEZIONALE = '1' WHERE OPERAZIONE = 1"));
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = '' WHERE OPERAZIONE = 2"));
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, FAT, SEZIONALE) VALUES (3, 'AM', 'ALTRO', 'B7', '1')"));
    NumeriRiepilogo n;
    n.txtPfatsez = QStringLiteral("1");
    // An empty text and "0" both count as no number, so the call returns false before any question
    // is asked.
    for (const char* vuoto : {"", "0"}) {
        n.txtPnumfat = QLatin1String(vuoto);
        EXPECT_FALSE(ASSEGNAnumero(db(), kCarico, 2, NumeroFornitore::Fattura, n, QDate(2024, 2, 20), false, "FORN1"));
    }
    // A number of the same supplier and section in another operation is asked about; No
    // stores only the section.
    n.txtPnumfat = QStringLiteral("A9");
    // A blank date mask is replaced by the QDate passed in, after a message, and the duplicate
    // question is still asked.
    n.txtPdatafat = QStringLiteral("  /  /  ");
    dlg->expectMsgBox(QStringLiteral("Assegnazione automatica della data odierna."), dialogs::vbOK);
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  La fattura A9 è già stata registrata in data 01/03/2024, VUOI FORZARE ?? "),
                      dialogs::vbNo);
    bool rifiutato = false;
    EXPECT_FALSE(ASSEGNAnumero(db(), kCarico, 2, NumeroFornitore::Fattura, n, QDate(2024, 2, 20), false, "FORN1",
                               &rifiutato));
    EXPECT_TRUE(rifiutato);
    // The structure is written to as well as read: the date filled in survives the refusal. The
    // next call therefore starts with 20/02/24, shows no date message and stores it as DATAFAT.
    EXPECT_EQ(n.txtPdatafat, QStringLiteral("20/02/24"));
    EXPECT_EQ(campo(2, "FAT").toString(), QString());
    EXPECT_EQ(campo(2, "SEZIONALE").toString(), QStringLiteral("1"));
    // Begun in this window: a number typed on its summary is asked about all the same; the
    // number it holds (its entry dialog checked it) is not asked about again.
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  La fattura A9 è già stata registrata in data 01/03/2024, VUOI FORZARE ?? "),
                      dialogs::vbYes);
    // The flag is still true from the refused call, so it is reset to let the next check show that
    // a forced number is not reported as refused.
    rifiutato = false;
    EXPECT_TRUE(ASSEGNAnumero(db(), kCarico, 2, NumeroFornitore::Fattura, n, QDate(2024, 2, 20), true, "FORN1",
                              &rifiutato));
    EXPECT_FALSE(rifiutato);
    EXPECT_EQ(campo(2, "FAT").toString(), QStringLiteral("A9"));
    EXPECT_EQ(campo(2, "DATAFAT").toDate(), QDate(2024, 2, 20));
    EXPECT_TRUE(ASSEGNAnumero(db(), kCarico, 2, NumeroFornitore::Fattura, n, QDate(2024, 2, 20), true, "FORN1"));
    // Another supplier's number: no question; nor does it hide a later one of the same supplier.
    db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, FAT, SEZIONALE, DATAFAT) VALUES "
                                "(4, 'AM', 'ALTRO', 'Z1', '1', '2024-01-04'), (5, 'AM', 'forn1', 'Z1', '1', '2024-01-05')"));
    n.txtPnumfat = QStringLiteral("Z1");
    // Operation 2 already holds A9, so replacing it with Z1 needs a confirmation of its own,
    // besides the duplicate question.
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  Si vuole veramente cambiare il numero di fattura ? "), dialogs::vbYes);
    // The date tells which row was matched: 05/01/2024 is operation 5, not operation 4 of ALTRO
    // dated 04/01/2024. Operation 5 spells its supplier forn1, so the comparison with FORN1
    // ignores case.
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  La fattura Z1 è già stata registrata in data 05/01/2024, VUOI FORZARE ?? "),
                      dialogs::vbYes);
    EXPECT_TRUE(ASSEGNAnumero(db(), kCarico, 2, NumeroFornitore::Fattura, n, QDate(2024, 2, 20), false, "FORN1"));
    // Its own number, found in its own header first, does not hide another operation's.
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  La fattura Z1 è già stata registrata in data 05/01/2024, VUOI FORZARE ?? "),
                      dialogs::vbYes);
    // Z1 is unchanged here, so no change question comes. With the flag before the supplier false,
    // the duplicate question is asked again even for the number already held, unlike the repeated
    // A9 above, where that flag was true.
    EXPECT_TRUE(ASSEGNAnumero(db(), kCarico, 2, NumeroFornitore::Fattura, n, QDate(2024, 2, 20), false, "FORN1"));
    n.txtPnumfat = QStringLiteral("B7");
    n.TXTPESO = QStringLiteral("2,5");
    // A package count that is not a number does not stop the rest from being stored. The weight is
    // read with a decimal comma, so "2,5" ends up as 2.5.
    n.TXTCOLLI = QStringLiteral("x");
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  Si vuole veramente cambiare il numero di fattura ? "), dialogs::vbYes);
    EXPECT_TRUE(ASSEGNAnumero(db(), kCarico, 2, NumeroFornitore::Fattura, n, QDate(2024, 2, 20), false, "FORN1"));
    EXPECT_EQ(campo(2, "FAT").toString(), QStringLiteral("B7"));
    EXPECT_EQ(Currency::fromVariant(campo(2, "PESO")), eur("2.5"));
    // Answering No to the change returns false and keeps B7. A fragment of the message is enough
    // for the expected text.
    dlg->expectMsgBox(QStringLiteral("cambiare il numero di fattura"), dialogs::vbNo);
    n.txtPnumfat = QStringLiteral("C1");
    EXPECT_FALSE(ASSEGNAnumero(db(), kCarico, 2, NumeroFornitore::Fattura, n, QDate(2024, 2, 20), false, "FORN1"));
    EXPECT_EQ(campo(2, "FAT").toString(), QStringLiteral("B7"));
}

TEST_F(NumeriAcquistoTest, AReturnDeliveryNoteIsCheckedAgainstOtherSuppliersAndMovesItsSectionCounter) {
    // The two descriptions share type and table and differ just in the first name, which is what
    // decides whether a delivery note number is looked up among the stored ones.
    const TabelleAcquisto reso{QStringLiteral("FO_NOTE"), QStringLiteral("BF"), QStringLiteral("vlm_01tb")};
    const TabelleAcquisto richiamato{QStringLiteral("ACQUISTI"), QStringLiteral("BF"), QStringLiteral("vlm_01tb")};
    db().execute(QStringLiteral("UPDATE vlm_ditt SET numbolla1 = 3, numbolla2 = 56"));
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR) VALUES (1, 'BF', 'FORN1'), (2, 'BF', 'FORN1')"));
    db().execute(QStringLiteral("INSERT INTO vlm_01tb (OPERAZIONE, TIPO, CLIFOR, BOLLA, SEZIONALEBOLLA, DATABOLLA) VALUES "
                                "(3, 'BF', 'ALTRO', '57', '2', '2024-01-05'), (4, 'BF', 'FORN1', '58', '2', '2024-01-06')"));
    // Each call builds a fresh structure with a valid date, so no message about a missing date can
    // come between the expected ones.
    auto ddt = [&](const TabelleAcquisto& t, qint64 op, const char* numero, const char* sezione) {
        NumeriRiepilogo n;
        n.txtPnumddt = QLatin1String(numero);
        n.txtPddtsez = QLatin1String(sezione);
        n.txtPdataddt = QStringLiteral("10/03/24");
        n.txtoraINITRA = QStringLiteral("09:30");
        n.txtnumord = QStringLiteral("ORD-4");
        return ASSEGNAnumero(db(), t, op, NumeroFornitore::Ddt, n, QDate(2024, 2, 20), false, "FORN1");
    };
    auto contatore = [&](int k) {
        return db().scalar(QStringLiteral("SELECT numbolla%1 FROM vlm_ditt").arg(k)).toInt();
    };
    // For a return note the question concerns a number used with another supplier, the reverse of
    // the invoice check, and the message names that supplier.
    dlg->expectMsgBox(QStringLiteral("ATTENZIONE:  Il ddt 57 è già stato registrato in data 05/01/2024 al fornitore ALTRO, VUOI FORZARE ?? "),
                      dialogs::vbNo);
    EXPECT_FALSE(ddt(reso, 1, "57", "2"));
    // 57 is above 56, yet a refused number must not move the counter.
    EXPECT_EQ(contatore(2), 56);
    // Operation 1 still has no number after the refusal, so no change question is asked either.
    EXPECT_TRUE(ddt(reso, 1, "58", "2")); // the same supplier's number: silent
    EXPECT_EQ(contatore(2), 58);
    EXPECT_EQ(campo(1, "ORATRASPORTO", QStringLiteral("vlm_01tb")).toString(), QStringLiteral("09:30"));
    EXPECT_EQ(campo(1, "NUMORD", QStringLiteral("vlm_01tb")).toString(), QStringLiteral("ORD-4"));
    EXPECT_TRUE(ddt(richiamato, 2, "57", "2")); // recalled through the return master: never looked up
    EXPECT_EQ(contatore(2), 58);                // below the counter: it stays
    // Operation 2 holds 57 from the previous call, so going to 9 is a change to confirm.
    dlg->expectMsgBox(QStringLiteral("cambiare il numero di ddt"), dialogs::vbYes);
    EXPECT_TRUE(ddt(reso, 2, "9", ""));         // no section: section 1
    EXPECT_EQ(campo(2, "SEZIONALEBOLLA", QStringLiteral("vlm_01tb")).toString(), QStringLiteral("1"));
    // The counter of section 1 rises from 3 to 9, independently of section 2, which stays at 58.
    EXPECT_EQ(contatore(1), 9);
    dlg->expectMsgBox(QStringLiteral("cambiare il numero di ddt"), dialogs::vbYes);
    EXPECT_TRUE(ddt(reso, 2, "99", "6"));
    // Section 6 matches none of the five counters. Since 99 is above them all, moving any one of
    // them by mistake would break the limit of 58.
    for (int k = 1; k <= 5; ++k)
        EXPECT_LE(contatore(k), 58);
}

} // namespace
} // namespace velmo::purchases
