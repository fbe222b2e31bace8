// Accounting registrations: a sale posted, rewritten, collected and reversed with the balances
// checked after each step; the rows each posting kind writes; manual entries; and failures
// in the middle of a posting that leave the archive exactly as it was.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/calcolo.h"
#include "posting/differenza_documento.h"
#include "posting/importi.h"
#include "posting/registrazione.h"
#include "posting/riregistrazione.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;
using vb::Currency;
namespace CR = velmo::posting;

// Fixture for the registrations of one sale. A test loads the document's amounts into `importi`,
// fills a `Registrazione` and posts both. `salvati` carries the entry last posted from one call to
// the next, so a test that posts something else in between hands over an array of its own. The
// recordsets stay open through the whole test and have to be requeried after the tables change
// under them.
class PostingRegistrazione : public velmo::testing::ArchivioPosting {
protected:
    // The sale comes to 134,20: 100 of goods, 22 of VAT on them, 10 of transport and 2,20 of VAT
    // on that. The header and the VAT summary have to agree on the transport, since the entry is
    // built from both.
    void SetUp() override {
        ArchivioPosting::SetUp();
        // Sale 42 to ROSSI, accounting number 121: 100 at 22% plus 10 of transport at 22%.
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, MENUPROV, CLIFOR, TCLIFOR, OPERCO, "
                                    "SPESETRA, TESTPARTITA, DATA) VALUES (42, 'VF', 'VF', 'ROSSI', 'C', 121, 10, 'A', "
                                    "'2024-03-15')"));
        db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVATRA, "
                                    "IMPTRA, IVATRA) VALUES (42, 121, 'VF', '22', 100, 22, '22', 10, 2.2)"));
        // The last accounting number taken is 121, the sale's own. The next registration that asks
        // for a number therefore gets 122, which is what the tests expect of collections and
        // purchases.
        db().execute(QStringLiteral("UPDATE vlm_ditt SET operCO = 121"));
        // Selected by the document and not by the accounting number, so it also returns the
        // collections linked to sale 42. The order puts the sale's rows (121) before a
        // collection's (122), and a rewrite has to tell the two apart.
        rsCoge = apri(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = 42 AND TIPOMOMA = 'VF' "
                                     "ORDER BY OPERAZIONE, NUMRIGA"));
        rsTesta = apri(QStringLiteral("SELECT * FROM vlm_01t WHERE OPERAZIONE = 42 AND TIPO = 'VF'"));
        rsIva = apri(QStringLiteral("SELECT * FROM vlm_01i WHERE OPERMAGA = 42 AND TIPO = 'VF'"));
    }

    db::Recordset apri(const QString& sql) { return db().openRecordset(sql); }

    // The sales entry of the window: customer on the debit side, revenue accounts on the credit side.
    void entrataVendita(const QString& cliente = QStringLiteral("ROSSI")) {
        // The accounts are read from the context at each call. A test that empties a setting first
        // gets an entry with no account in that slot.
        const Context& c = ctx();
        importi.azzera();
        const QString conti[] = {cliente, c.CONTOvendite, c.CONTOivavendite, c.CONTOricavitrasporto,
                                 c.CONTOproventivari, c.CONTOricaviesenti, c.CONTOconai};
        // Slots count from 1 and `conti` from 0, hence the shift. Slot 1 is the customer, on the
        // debit side for the whole total; the other six are ledger accounts on the credit side,
        // and those whose amount stays at zero give no row.
        for (int i = 1; i <= 7; ++i) {
            importi.conto[i] = conti[i - 1];
            importi.tipo[i] = i == 1 ? QStringLiteral("C") : QStringLiteral("O");
            importi.sezione[i] = i == 1 ? QStringLiteral("D") : QStringLiteral("A");
        }
        QString programma = QStringLiteral("VENDITE_F");
        // Fills the amounts from the header and the VAT summary. With the fixture's figures slot 1
        // gets 134,20, slot 2 gets 100, slot 3 gets 22 + 2,20 = 24,20 and slot 4 gets 10.
        COGEcaricaimporti(programma, &rsCoge, rsTesta, nullptr, rsIva, importi, true);
    }

    // The header of the sale's registration, under the accounting number 121 the document already
    // has. `nuove` is true for a first posting, which adds rows, and false for a rewrite over the
    // rows already there.
    Registrazione vendita(bool nuove) {
        Registrazione r;
        r.operMoma = QStringLiteral("42");
        r.tipoMoma = QStringLiteral("VF");
        r.tipoContabile = QStringLiteral("FTV");
        r.operazione = 121;
        r.nuoveRighe = nuove;
        r.programma = QStringLiteral("VENDITE_F");
        r.dataIns = QDate(2024, 3, 15);
        r.documento = QStringLiteral("2024/17");
        r.dataDoc = QDate(2024, 3, 15);
        return r;
    }

    // Builds a cash collection: the customer on the credit side, the cash account on the debit
    // side, for the same amount. It overwrites `importi`, so the sale's entry must be loaded again
    // before the sale is next posted.
    Registrazione incasso(const QString& cliente, const char* importo, const QString& descrizione = {}) {
        importi.azzera();
        importi.conto[1] = cliente;
        importi.tipo[1] = QStringLiteral("C");
        importi.sezione[1] = QStringLiteral("A");
        importi.importo[1] = eur(importo);
        importi.conto[2] = ctx().CONTOcassa;
        importi.tipo[2] = QStringLiteral("O");
        importi.sezione[2] = QStringLiteral("D");
        importi.importo[2] = eur(importo);
        Registrazione r;
        r.operMoma = QStringLiteral("42");
        r.tipoMoma = QStringLiteral("VF");
        r.tipoContabile = QStringLiteral("INC");
        // A number that is deliberately not the next one. A collection takes its own from the
        // company's counter, so the first one after the sale is posted as 122 and 1234 appears
        // nowhere.
        r.operazione = 1234;
        r.programma = QStringLiteral("VENDITE_F");
        r.dataIns = QDate(2024, 3, 15);
        r.descrizione = descrizione;
        // The lines' date is five days after the registration's own. The rows must carry 20 March,
        // which shows that a line's date wins when it is given.
        r.righe.datains[1] = r.righe.datains[2] = QDate(2024, 3, 20);
        return r;
    }

    // Changes the document behind the entry, as an edit of the sale would. The VAT on transport is
    // worked out here at 22%, so 20 of transport brings 4,40. The updates have no WHERE, as the
    // fixture holds a single document.
    void changeDocument(const char* imponibile, const char* iva, const char* trasporto) {
        db().execute(QStringLiteral("UPDATE vlm_01i SET TOTIMP1 = ?, TOTIVA1 = ?, IMPTRA = ?, IVATRA = ?"),
                     {eur(imponibile).toVariant(), eur(iva).toVariant(), eur(trasporto).toVariant(),
                      calcolo::percento(eur(trasporto), eur("22")).toVariant()});
        db().execute(QStringLiteral("UPDATE vlm_01t SET SPESETRA = ?"), {eur(trasporto).toVariant()});
        // Without the two requeries the next `entrataVendita` would load the amounts the
        // recordsets read before the update.
        rsTesta.Requery();
        rsIva.Requery();
    }

    db::Recordset rsCoge, rsTesta, rsIva;
    // `importi` is the entry about to be posted, `salvati` the one last posted. A successful
    // posting of a sale brings `salvati` up to date; a failed one leaves it as it was.
    ArrayContabili importi, salvati;
};

TEST_F(PostingRegistrazione, SalePostedRewrittenCollectedAndReversedKeepsBalancesEqualToRows) {
    // 1. First posting.
    entrataVendita();
    EXPECT_EQ(importi.importo[1], eur("134.20"));
    Registrazione r = vendita(true);
    // `rsCoge` was opened before any row existed, so this posting adds its rows. The true it
    // returns tells the caller that an entry was written; the reversal further down returns false.
    EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    EXPECT_EQ(righeContabili(),
              QStringList({"121/1 C ROSSI D 134,2", "121/2 O 0501 A 100", "121/3 O 0301 A 24,2",
                           "121/4 O 0502 A 10"}));
    EXPECT_EQ(r.numRiga, 4);
    EXPECT_EQ(r.contaRegistrazioni, 1);
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("134.20"));
    EXPECT_EQ(saldo("O", "0501").avere, eur("100"));
    EXPECT_TRUE(saldiCoerenti());
    // The saved entry holds what was posted.
    EXPECT_EQ(salvati.importo[1], eur("134.20"));
    EXPECT_EQ(salvati.importo[4], eur("10"));
    EXPECT_EQ(salvati.conto[2], "0501");

    // 2. The document changes: more goods, no transport. Rewritten over its own rows.
    changeDocument("150", "33", "0");
    // The new total is 150 + 33 = 183. Slot 4 falls to zero, so row 121/4 has to go and its 10 has
    // to leave account 0502 as well.
    entrataVendita();
    r = vendita(false);
    // The rows of step 1 were written after the recordset was read; the rewrite needs them in it
    // to know what it is writing over.
    rsCoge.Requery();
    EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    EXPECT_EQ(righeContabili(),
              QStringList({"121/1 C ROSSI D 183", "121/2 O 0501 A 150", "121/3 O 0301 A 33"}));
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("183"));
    EXPECT_EQ(saldo("O", "0502").avere, eur("0"));
    EXPECT_TRUE(saldiCoerenti());

    // 3. Collection: its own registration with a new accounting number.
    Registrazione inc = incasso(QStringLiteral("ROSSI"), "183");
    // A separate saved entry for the collection. Passing `salvati` would replace the sale's saved
    // amounts with the collection's, and the sale is rewritten again below.
    ArrayContabili salvatiIncasso;
    EXPECT_TRUE(CR::REGISTRAcontabile(inc, importi, salvatiIncasso, rsCoge, nullptr, &rsTesta));
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 122")),
              QStringList({"122/1 C ROSSI A 183", "122/2 O 0101 D 183"}));
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("0"));
    EXPECT_EQ(saldo("O", "0101").dare, eur("183"));
    EXPECT_TRUE(saldiCoerenti());

    // 4. The sale changes again after its collection: only the sale's rows are rewritten.
    changeDocument("200", "44", "20");
    entrataVendita();
    r = vendita(false);
    rsCoge.Requery();
    EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    EXPECT_EQ(righeContabili(),
              QStringList({"121/1 C ROSSI D 268,4", "121/2 O 0501 A 200", "121/3 O 0301 A 48,4",
                           "121/4 O 0502 A 20", "122/1 C ROSSI A 183", "122/2 O 0101 D 183"}));
    // The sale is now 200 + 44 + 20 + 4,40 = 268,40 and the 183 collected stays, so the customer
    // owes 268,40 - 183 = 85,40.
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("85.40"));
    EXPECT_TRUE(saldiCoerenti());

    // 5. Reversed: the sale's saved amounts come out of the balances; its rows then go.
    Registrazione storno = vendita(false);
    // A reversal only: it moves the balances and leaves the rows to the caller. Between this call
    // and the DELETE the balances and the rows disagree, so their agreement is checked only after
    // the rows are gone.
    storno.soloStorno = true;
    const QStringList righePrima = righeContabili();
    EXPECT_FALSE(CR::REGISTRAcontabile(storno, importi, salvati, rsCoge, &rsIva, &rsTesta));
    EXPECT_EQ(righeContabili(), righePrima);
    db().execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE = 121"));
    // The 85,40 less the sale's 268,40 leaves -183, the collection alone, since its rows 122/1 and
    // 122/2 are still in the journal.
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("-183"));
    EXPECT_EQ(saldo("O", "0501").avere, eur("0"));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazione, ARewriteMovesBalancesByWhatTheArchiveHoldsNotByWhatAWindowRemembers) {
    // Workstation A posts the sale and keeps its saved entry and its rows recordset.
    entrataVendita();
    Registrazione r = vendita(true);
    ASSERT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    // A copy of the entry as A knows it, with 134,20 for the customer. It goes out of date as soon
    // as B rewrites the sale at 183.
    ArrayContabili salvatiA = salvati;
    db::Recordset rsCogeA = apri(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = 42 AND TIPOMOMA = 'VF' "
                                                "ORDER BY OPERAZIONE, NUMRIGA"));
    // Workstation B takes the sale over and rewrites it: more goods, no transport.
    changeDocument("150", "33", "0");
    entrataVendita();
    r = vendita(false);
    rsCoge.Requery();
    ASSERT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    ASSERT_EQ(saldo("C", "ROSSI").saldo, eur("183"));
    ASSERT_TRUE(saldiCoerenti());
    // A writes again from what it remembers: the balances follow the rows all the same.
    changeDocument("200", "44", "20");
    entrataVendita();
    r = vendita(false);
    // A's saved entry and recordset both describe the first posting. Moving the balance by A's
    // memory would give 183 - 134,20 + 268,40 = 317,20; going by the stored rows gives 183 - 183 +
    // 268,40 = 268,40. A's recordset also holds the transport row B removed, which must be written
    // anew.
    EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvatiA, rsCogeA, &rsIva, &rsTesta));
    EXPECT_EQ(righeContabili(),
              QStringList({"121/1 C ROSSI D 268,4", "121/2 O 0501 A 200", "121/3 O 0301 A 48,4",
                           "121/4 O 0502 A 20"}));
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("268.40"));
    EXPECT_EQ(saldo("O", "0502").avere, eur("20"));
    EXPECT_TRUE(saldiCoerenti());
    // Its saved entry is what the archive holds now.
    EXPECT_EQ(salvatiA.importo[1], eur("268.40"));

    // Taking the entry out of the balances goes by the archive too.
    Registrazione storno = vendita(false);
    storno.soloStorno = true;
    ArrayContabili vecchi = salvati; // B's, out of date
    // The saved entry passed here says 183 while the rows say 268,40. Taking out 183 would leave
    // 85,40 on the customer; the expected zero shows that the rows decide.
    EXPECT_FALSE(CR::REGISTRAcontabile(storno, importi, vecchi, rsCoge, &rsIva, &rsTesta));
    db().execute(QStringLiteral("DELETE FROM vlm_01m WHERE OPERAZIONE = 121"));
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("0"));
    EXPECT_EQ(saldo("O", "0501").avere, eur("0"));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazione, RewriteWritesARowForEveryQualifyingSlot) {
    changeDocument("100", "22", "0");
    entrataVendita();
    Registrazione r = vendita(true);
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    // With no transport the first posting has three rows, so the rewrite below has more slots to
    // write than there are rows to write over.
    ASSERT_EQ(righeContabili().size(), 3);

    // Transport, other income and the levy appear: three new rows, numbered after the others.
    db().execute(QStringLiteral("UPDATE vlm_01t SET SPESETRA = 10, SPESEFAT = 5, TCONAI = 1"));
    db().execute(QStringLiteral("UPDATE vlm_01i SET IMPTRA = 10, IVATRA = 2.2, IMPALT = 5, IVAALT = 1.1"));
    rsTesta.Requery();
    rsIva.Requery();
    entrataVendita();
    r = vendita(false);
    rsCoge.Requery();
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    // Slots 4, 5 and 7 now have amounts and slot 6 has none, so the new rows are numbered 4, 5 and
    // 6 with no gap for the empty slot. The customer's total is 100 + 10 + 5 + 1 plus 25,30 of
    // VAT, 141,30.
    EXPECT_EQ(righeContabili(),
              QStringList({"121/1 C ROSSI D 141,3", "121/2 O 0501 A 100", "121/3 O 0301 A 25,3",
                           "121/4 O 0502 A 10", "121/5 O 0504 A 5", "121/6 O 0503 A 1"}));
    EXPECT_EQ(r.numRiga, 6);
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazione, RewriteAddsSlotsAsRowsOfItsOwnRegistrationNotOverACollection) {
    changeDocument("100", "22", "0");
    entrataVendita();
    Registrazione r = vendita(true);
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    ArrayContabili vuoti;
    // The collection's amount is the sale's 100 + 22; it only happens to equal the accounting
    // number 122 that the collection is given.
    Registrazione inc = incasso(QStringLiteral("ROSSI"), "122");
    CR::REGISTRAcontabile(inc, importi, vuoti, rsCoge);
    const QStringList incassoPrima = righeContabili(QStringLiteral("WHERE OPERAZIONE = 122"));

    changeDocument("100", "22", "10");
    entrataVendita();
    r = vendita(false);
    // The recordset now holds five rows: 121/1 to 121/3, then 122/1 and 122/2. The transport takes
    // slot 4, and the fourth row by position belongs to the collection. The rewrite has to add
    // 121/4 rather than write over 122/1.
    rsCoge.Requery();
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 122")), incassoPrima);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 121")),
              QStringList({"121/1 C ROSSI D 134,2", "121/2 O 0501 A 100", "121/3 O 0301 A 24,2",
                           "121/4 O 0502 A 10"}));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazione, ReloadedEntryAndMarkedLinesKeepBalancesEqualToRows) {
    entrataVendita();
    Registrazione r = vendita(true);
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    // The window leaves the transport line with no amount and marks it for removal; it then
    // reloads its entry (as on a change of tab page) and saves it.
    db().execute(QStringLiteral("UPDATE vlm_01m SET DACALCOLARE = 'C' WHERE CONTO = '0502'"));
    changeDocument("100", "22", "0");
    QString programma = QStringLiteral("VENDITE_F");
    rsCoge.Requery();
    // With false as its last argument the load follows the stored rows and not the changed
    // document. The total returned adds the rows that are not marked: 134,20 + 100 + 24,20 =
    // 258,40, without the 10 of transport.
    EXPECT_EQ(COGEcaricaimporti(programma, &rsCoge, rsTesta, nullptr, rsIva, importi, false), "258,4");
    // The reloaded entry becomes the saved one, as in a window that changed page. The rewrite that
    // follows still has to remove the marked transport row and its 10 from the balance of 0502.
    salvati = importi;
    EXPECT_TRUE(saldiCoerenti());
    entrataVendita();
    r = vendita(false);
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    EXPECT_EQ(righeContabili(), QStringList({"121/1 C ROSSI D 122", "121/2 O 0501 A 100", "121/3 O 0301 A 22"}));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazione, RowsOfASaleCarryTheirFields) {
    entrataVendita();
    importi.conto[5] = QStringLiteral("0504");
    // An account with a zero amount is not a line: slot 5 names 0504 and still only four rows are
    // expected.
    importi.importo[5] = eur("0");
    Registrazione r = vendita(true);
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    db::Recordset rs = apri(QStringLiteral("SELECT * FROM vlm_01m ORDER BY NUMRIGA"));
    ASSERT_EQ(rs.RecordCount(), 4);
    QStringList descrizioni, tipiRiga;
    for (; !rs.EOF_(); rs.MoveNext()) {
        EXPECT_EQ(rs["OPERMOMA"].toLong(), 42);
        EXPECT_EQ(rs["TIPOMOMA"].str(), "VF");
        EXPECT_EQ(rs["UTENTE"].str(), "MARIO");
        EXPECT_EQ(rs["DOCUMENTO"].str(), "2024/17");
        EXPECT_EQ(rs["DATADOC"].date(), QDate(2024, 3, 15));
        EXPECT_EQ(rs["DATAINS"].date(), QDate(2024, 3, 15));
        EXPECT_EQ(rs["TESTPARTITA"].str(), "A");
        EXPECT_TRUE(rs["DAMAGAZZ"].toBool());
        descrizioni << rs["DESCRIZIONE"].str();
        tipiRiga << rs["TIPORIGA"].str();
    }
    // The recordset held no stored row: the rows of a sales-document window get no description.
    EXPECT_EQ(descrizioni, QStringList({"", "", "", ""}));
    // The customer's row is marked P and the revenue, VAT and transport rows R. A purchase marks
    // its rows P and C instead, and both rows of a collection are P.
    EXPECT_EQ(tipiRiga, QStringList({"P", "R", "R", "R"}));
}

TEST_F(PostingRegistrazione, CreditNoteRewriteDescribesItsRows) {
    entrataVendita();
    Registrazione r = vendita(true);
    r.programma = QStringLiteral("CL_NOTE");
    // The document kind stays VF because the query behind `rsCoge` filters on it. With another
    // kind the rewrite below would find no rows to write over.
    r.tipoMoma = QStringLiteral("VF");
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    r = vendita(false);
    r.programma = QStringLiteral("CL_NOTE");
    rsCoge.Requery();
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    db::Recordset rs = apri(QStringLiteral("SELECT DESCRIZIONE FROM vlm_01m ORDER BY NUMRIGA"));
    QStringList d;
    for (; !rs.EOF_(); rs.MoveNext())
        d << rs["DESCRIZIONE"].str();
    // The transport row gets a text of its own and the others share one, so the description
    // depends on the account of the row as well as on the program.
    EXPECT_EQ(d, QStringList({"Reso cliente", "Reso cliente", "Reso cliente", "Trasporti"}));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazione, PurchaseRowsAreCostRows) {
    importi.azzera();
    importi.conto[1] = QStringLiteral("FORN1");
    importi.tipo[1] = QStringLiteral("F");
    importi.sezione[1] = QStringLiteral("A");
    importi.importo[1] = eur("61");
    importi.conto[2] = ctx().CONTOacquisti;
    importi.conto[3] = ctx().CONTOivaacquisti;
    importi.importo[2] = eur("50");
    importi.importo[3] = eur("11");
    for (int i : {2, 3}) {
        importi.tipo[i] = QStringLiteral("O");
        importi.sezione[i] = QStringLiteral("D");
    }
    db::Recordset rs = apri(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = 7 AND TIPOMOMA = 'AM'"));
    // No accounting number is given, so the purchase takes the next one, 122. The kind is passed
    // in small letters on purpose: the posting turns it to capitals in the caller's own record.
    Registrazione r;
    r.operMoma = QStringLiteral("7");
    r.tipoMoma = QStringLiteral("AM");
    r.tipoContabile = QStringLiteral("fta");
    r.programma = QStringLiteral("ACQUISTI");
    EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rs, &rsIva, &rsTesta));
    EXPECT_EQ(r.tipoContabile, "FTA");
    EXPECT_EQ(righeContabili(), QStringList({"122/1 F FORN1 A 61", "122/2 O 0401 D 50", "122/3 O 0302 D 11"}));
    db::Recordset righe = apri(QStringLiteral("SELECT TIPORIGA, DESCRIZIONE FROM vlm_01m ORDER BY NUMRIGA"));
    QStringList t;
    for (; !righe.EOF_(); righe.MoveNext())
        t << righe["TIPORIGA"].str() + QLatin1Char(' ') + righe["DESCRIZIONE"].str();
    EXPECT_EQ(t, QStringList({"P Carico", "C Carico", "C Carico"}));
    // A balance is debit less credit, so a supplier with an invoice of 61 to be paid stands at
    // -61.
    EXPECT_EQ(saldo("F", "FORN1").saldo, eur("-61"));
    EXPECT_EQ(salvati.importo[1], eur("61"));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazione, CollectionRowsAndTheirDescriptions) {
    // Each case gives a text, a program, a counter account and cheque details, then the fields
    // expected on the two rows. A mark such as `--(CU)` at the end of the text is cut off, its
    // code goes to TIPOAUTOMATISMO and the rest is put in capitals. An empty text becomes
    // "Incasso" while one of blanks ends up empty. A cheque date of 31 December 1999 is stored as
    // null.
    struct Caso {
        const char* nome;
        const char* programma;
        QString descrizione;
        QString conto2;
        QString nassegno;
        QDate dataass;
        const char *descrAttesa, *automatismo, *tipoMovimento, *daCalcolare1, *daCalcolare2;
        bool conDataAssegno;
    } casi[] = {
        {"plain text", "VENDITE_F", QStringLiteral(" Saldo fattura "), ctx().CONTOcassa, "A123", QDate(2024, 3, 1),
         "Saldo fattura", "", "", "", "N", true},
        {"empty text", "VENDITE_F", QString(), ctx().CONTOpos, "", QDate(1999, 12, 31), "Incasso", "", "", "", "",
         false},
        {"blanks only", "VENDITE_F", QStringLiteral("   "), ctx().CONTOcassa, "", QDate(), "", "", "", "", "N", false},
        {"delivery note", "VENDITE_B", QStringLiteral("Acconto"), ctx().CONTOcassa, "", QDate(), "Incasso da DDT", "",
         "", "", "N", false},
        {"deposit used", "VENDITE_P", QStringLiteral("Cauzione: utilizzo --(CU)"), ctx().CONTOcassa, "", QDate(),
         "CAUZIONE: UTILIZZO", "CU", "FC", "", "N", false},
        {"deposit paid in", "VENDITE_P", QStringLiteral("Cauzione --(CV)"), ctx().CONTOcassa, "", QDate(),
         "CAUZIONE", "CV", "", "N", "N", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The rows are deleted without a reversal, so the balances have to be zeroed by hand.
        // Otherwise the 50 of the previous case would stay on the accounts and the check at the
        // end of the round would fail.
        db().execute(QStringLiteral("DELETE FROM vlm_01m"));
        for (const char* t : {"vlm_cl", "vlm_con"})
            db().execute(QStringLiteral("UPDATE %1 SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0").arg(QLatin1String(t)));
        Registrazione r = incasso(QStringLiteral("ROSSI"), "50", c.descrizione);
        r.programma = QString::fromLatin1(c.programma);
        r.righe.nassegno[1] = c.nassegno;
        r.righe.dataass[1] = c.dataass;
        r.bancomat = 1;
        // Replaces the cash account that `incasso` has just set, so it must come after that call.
        // The second row is marked N for the cash account and left without a mark for the card
        // account.
        importi.conto[2] = c.conto2;
        rsCoge.Requery();
        EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge));
        db::Recordset rs = apri(QStringLiteral("SELECT * FROM vlm_01m ORDER BY NUMRIGA"));
        ASSERT_EQ(rs.RecordCount(), 2);
        for (int riga = 1; riga <= 2; ++riga, rs.MoveNext()) {
            EXPECT_EQ(rs["DESCRIZIONE"].str(), QString::fromLatin1(c.descrAttesa));
            EXPECT_EQ(rs["TIPOAUTOMATISMO"].str(), QString::fromLatin1(c.automatismo));
            EXPECT_EQ(rs["TIPOMOVIMENTO"].str(), QString::fromLatin1(c.tipoMovimento));
            EXPECT_EQ(rs["DACALCOLARE"].str(), QString::fromLatin1(riga == 1 ? c.daCalcolare1 : c.daCalcolare2));
            EXPECT_EQ(rs["NASSEGNO"].str(), c.nassegno);
            EXPECT_EQ(rs["DATAASS"].isNull(), !c.conDataAssegno);
            EXPECT_EQ(rs["BANCOMAT"].toInt(), 1);
            EXPECT_EQ(rs["DATAINS"].date(), QDate(2024, 3, 20));
            EXPECT_EQ(rs["TIPORIGA"].str(), "P");
        }
        EXPECT_TRUE(saldiCoerenti());
    }
}

TEST_F(PostingRegistrazione, CollectionTakesANewNumberAndWritesOnlyItsLines) {
    Registrazione r = incasso(QStringLiteral("ROSSI"), "10");
    r.tipoContabile = QStringLiteral("inc");
    r.operazione = 121;
    // A counter line without a writer of its own: common fields only, nothing posted.
    importi.conto[3] = ctx().CONTOabbuoni;
    importi.tipo[3] = QStringLiteral("O");
    importi.sezione[3] = QStringLiteral("D");
    importi.importo[3] = eur("1");
    EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge));
    EXPECT_EQ(r.tipoContabile, "INC");
    // The two blanks before the last amount show an empty side: that row counts neither as debit
    // nor as credit, so account 0403 does not move.
    EXPECT_EQ(righeContabili(), QStringList({"122/1 C ROSSI A 10", "122/2 O 0101 D 10", "122/3 O 0403  1"}));
    EXPECT_EQ(saldo("O", "0403").dare, eur("0"));
    EXPECT_TRUE(saldiCoerenti());
    // The accounting number taken is stored, whatever number was passed.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT operCO FROM vlm_ditt")).toInt(), 122);
}

TEST_F(PostingRegistrazione, PaymentToASupplier) {
    importi.azzera();
    importi.conto[1] = QStringLiteral("FORN1");
    importi.tipo[1] = QStringLiteral("F");
    importi.sezione[1] = QStringLiteral("D");
    importi.importo[1] = eur("61");
    importi.conto[2] = ctx().CONTOcassa;
    importi.tipo[2] = QStringLiteral("O");
    importi.sezione[2] = QStringLiteral("A");
    importi.importo[2] = eur("61");
    Registrazione r;
    r.operMoma = QStringLiteral("7");
    r.tipoMoma = QStringLiteral("AM");
    r.tipoContabile = QStringLiteral("PAG");
    r.programma = QStringLiteral("ACQUISTI");
    r.righe.nassegno[1] = QStringLiteral("ASS1");
    // Each line has its own cheque number here, and each row must keep its own rather than take
    // the first line's.
    r.righe.nassegno[2] = QStringLiteral("ASS2");
    db::Recordset rs = apri(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERMOMA = 7"));
    EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rs));
    db::Recordset righe = apri(QStringLiteral("SELECT * FROM vlm_01m ORDER BY NUMRIGA"));
    ASSERT_EQ(righe.RecordCount(), 2);
    EXPECT_EQ(righe["DESCRIZIONE"].str(), "Pagamento");
    EXPECT_EQ(righe["NASSEGNO"].str(), "ASS1");
    EXPECT_EQ(righe["DATAINS"].date(), QDate(2024, 3, 15)); // the working date when none is given
    righe.MoveNext();
    EXPECT_EQ(righe["NASSEGNO"].str(), "ASS2");
    EXPECT_EQ(saldo("F", "FORN1").dare, eur("61"));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazione, QuotesReverseOnlyAndEmptyRewritesWriteNothing) {
    const QString prima = istantanea();
    entrataVendita();
    Registrazione r = vendita(true);
    r.programma = QStringLiteral("PREVENTIVI");
    EXPECT_FALSE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    // The second refusal: a rewrite with no accounting number has no rows it could refer to. It
    // returns false and must not take a new number, unlike a first posting with number zero.
    r = vendita(false);
    r.operazione = 0;
    EXPECT_FALSE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    EXPECT_EQ(istantanea(), prima);
}

TEST_F(PostingRegistrazione, NumberZeroAsksForANewOne) {
    entrataVendita();
    Registrazione r = vendita(true);
    r.operazione = 0;
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    EXPECT_EQ(r.operazione, 0); // the caller's number is not changed
    EXPECT_EQ(righeContabili().value(0).left(4), "122/");
}

// A slot left without account and amount is no line: every line of an entry has its account
// and its side (this used to write a third row "121/3    0").
TEST_F(PostingRegistrazione, SaleWithEmptySlotThreeWritesNoLineWithoutAccount) {
    importi.azzera();
    importi.conto[1] = QStringLiteral("ROSSI");
    importi.tipo[1] = QStringLiteral("C");
    importi.sezione[1] = QStringLiteral("D");
    importi.importo[1] = eur("10");
    importi.conto[2] = ctx().CONTOricaviesenti;
    importi.tipo[2] = QStringLiteral("O");
    importi.sezione[2] = QStringLiteral("A");
    importi.importo[2] = eur("10");
    // Slot 2 is the last one filled. The array still has further slots, and with neither account
    // nor amount they must not turn into rows.
    Registrazione r = vendita(true);
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    EXPECT_EQ(righeContabili(), QStringList({"121/1 C ROSSI D 10", "121/2 O 0505 A 10"}));
    EXPECT_TRUE(saldiCoerenti());
}

// An interface account left empty: a registration that needs it is refused before anything is
// written, with a message naming the setting; one that does not need it posts whole.
TEST_F(PostingRegistrazione, AnEmptyInterfaceAccountRefusesTheRegistrationThatNeedsIt) {
    // The state of the archive before any case. Each round is compared with it, so each round must
    // also end by putting rows and balances back.
    const auto base = verifica::riferimento(db());
    struct Caso {
        QString Context::*impostazione;
        const char* tipo;       // "FTV" the sale of the fixture (100 + 22, transport 10 + 2,20),
                                // "INC" a cash collection, "POS" a card collection,
                                // "BANCO" a counter sale's array (amounts, no document)
        const char* nome;       // "" when the registration posts
    } casi[] = {
        {&Context::CONTOvendite, "FTV", "Sottoconto merci c.to vendite"},
        {&Context::CONTOivavendite, "FTV", "Sottoconto iva conto vendite"},
        {&Context::CONTOricavitrasporto, "FTV", "Conto spese di trasporto (ricavi)"},
        {&Context::CONTOproventivari, "FTV", ""}, // the sale has no other expenses
        {&Context::CONTOcassa, "INC", "Sottoconto cassa"},
        {&Context::CONTOpos, "POS", "Conto pos"},
        {&Context::CONTOvendite, "BANCO", "Sottoconto merci c.to vendite"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.tipo) + " " + k.nome);
        const QString tipo = QLatin1String(k.tipo);
        // A reference into the live context, so clearing it empties the setting for the code under
        // test. The value is kept in `conto` and put back at the end of the round; without that
        // the next cases would be refused for the wrong account.
        QString& impostazione = ctx().*k.impostazione;
        const QString conto = impostazione;
        // This comes before the entry is built, because the builders copy the accounts out of the
        // context. The amount still reaches the slot, which then has a figure and no account, and
        // that is what must be refused.
        impostazione.clear();
        Registrazione r;
        if (tipo == QLatin1String("FTV")) {
            entrataVendita();
            r = vendita(true);
        } else if (tipo == QLatin1String("BANCO")) {
            // The counter fills its amounts itself: 9,62 + 0,38 on 10,00.
            importi.azzera();
            const char* cifre[] = {"", "10", "9.62", "0.38"};
            const QString conti[] = {{}, QStringLiteral("ROSSI"), ctx().CONTOvendite, ctx().CONTOivavendite};
            for (int i = 1; i <= 3; ++i) {
                importi.conto[i] = conti[i];
                importi.tipo[i] = i == 1 ? QStringLiteral("C") : QStringLiteral("O");
                importi.sezione[i] = i == 1 ? QStringLiteral("D") : QStringLiteral("A");
                importi.importo[i] = eur(cifre[i]);
            }
            r = vendita(true);
        } else {
            r = incasso(QStringLiteral("ROSSI"), "50");
            if (tipo == QLatin1String("POS")) {
                r.bancomat = 1;
                importi.conto[2] = ctx().CONTOpos;
            }
        }
        const QString prima = istantanea();
        // An empty name means the registration must post. For other expenses the amount is zero,
        // so the missing account is not needed and the sale goes through with its usual four rows.
        const bool rifiutata = *k.nome != 0;
        if (rifiutata) {
            dlg->expectMsgBox(QLatin1String("Attenzione: ") + QString::fromUtf8(k.nome) +
                                  QStringLiteral(" non definito nell'interfaccia contabile"),
                              dialogs::vbOK);
            // The refusal is expected as an exception after the message. EXPECT_THROW does not
            // stop the test on a failure, so the setting is restored below in that case too.
            EXPECT_THROW(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta), PostingRefused);
            EXPECT_EQ(istantanea(), prima);
        } else {
            EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
            EXPECT_EQ(righeContabili(), QStringList({"121/1 C ROSSI D 134,2", "121/2 O 0501 A 100",
                                                     "121/3 O 0301 A 24,2", "121/4 O 0502 A 10"}));
        }
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
        // Put back before the next case reads its accounts. The case that posts leaves four rows
        // and their balances, hence the clean-up that follows, and the requery so that `rsCoge`
        // does not keep rows that are gone.
        impostazione = conto;
        db().execute(QStringLiteral("DELETE FROM vlm_01m"));
        db().execute(QStringLiteral("UPDATE vlm_cl SET SALDO = 0, SALDODARE = 0, SALDOAVERE = 0"));
        db().execute(QStringLiteral("UPDATE vlm_con SET SALDO = 0, SALDODARE = 0, SALDOAVERE = 0"));
        rsCoge.Requery();
    }
}

TEST_F(PostingRegistrazione, MissingPartyMidPostingLeavesTheArchiveAsItWas) {
    entrataVendita();
    // An account that is in no registry, placed in slot 4 after three good ones, so that a posting
    // which stopped there without undoing its work would leave traces.
    importi.conto[4] = QStringLiteral("9999");
    Registrazione r = vendita(true);
    r.operazione = 0; // a number would be taken too
    const Registrazione rPrima = r;
    const ArrayContabili importiPrima = importi;
    const QString prima = istantanea();
    dlg->expectMsgBox("ANAGRAFICA    O   9999  NON TROVATA.", dialogs::vbOK);
    EXPECT_THROW(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta), PostingRefused);
    EXPECT_EQ(istantanea(), prima);
    // A refusal must not show in the caller's variables either: the row counter, the count of
    // registrations, the entry and the open recordset are all as before the call, and the window
    // can try again with them.
    EXPECT_EQ(r.numRiga, rPrima.numRiga);
    EXPECT_EQ(r.contaRegistrazioni, rPrima.contaRegistrazioni);
    EXPECT_TRUE(importi == importiPrima);
    EXPECT_EQ(rsCoge.RecordCount(), 0);
}

TEST_F(PostingRegistrazione, DatabaseFailureMidRewriteLeavesTheArchiveAsItWas) {
    entrataVendita();
    Registrazione r = vendita(true);
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    Registrazione inc = incasso(QStringLiteral("ROSSI"), "100");
    ArrayContabili vuoti;
    // The collection puts 100 to the customer's credit, so the rewrite has rows of another
    // registration beside its own and a balance made of both.
    CR::REGISTRAcontabile(inc, importi, vuoti, rsCoge);

    // The third row of the rewrite fails to be written.
    db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON vlm_01m WHEN NEW.NUMRIGA = 3 "
                                "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    changeDocument("300", "66", "0");
    entrataVendita();
    r = vendita(false);
    rsCoge.Requery();
    // Taken after the trigger is created and the document changed, so the comparison covers what
    // the failed rewrite itself did.
    const QString prima = istantanea();
    const ArrayContabili salvatiPrima = salvati;
    // In SQLite, RAISE(ABORT) undoes the statement that failed and leaves the transaction open
    // with its earlier changes. Rows 1 and 2, if already rewritten, go back only because the
    // posting rolls back its own work.
    EXPECT_THROW(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta), JetError);
    EXPECT_EQ(istantanea(), prima);
    EXPECT_TRUE(salvati == salvatiPrima);
    EXPECT_TRUE(saldiCoerenti());

    // Once the fault is gone the same rewrite goes through.
    db().execute(QStringLiteral("DROP TRIGGER guasto"));
    rsCoge.Requery();
    EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    // The rewritten sale is 300 + 66 = 366, less the 100 collected. Since nothing stayed behind
    // from the failed attempt, no part of the amount is counted twice.
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("266"));
    EXPECT_TRUE(saldiCoerenti());
}

// An entry written again as it stood moves no balance, and a party gone from its registry since
// is still refused though its balance would not move.
TEST_F(PostingRegistrazione, RewritingAnEntryAsItStoodMovesNoBalanceAndStillRefusesAMissingParty) {
    entrataVendita();
    Registrazione r = vendita(true);
    ASSERT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    r = vendita(false);
    rsCoge.Requery();
    int aggiornamenti = 0;
    // SQLite calls the function as each statement starts, with the statement itself as third
    // argument. Balance updates are recognised by the words SET SALDODARE in their text, so the
    // count relies on the posting writing them that way.
    sqlite3_trace_v2(
        db().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* n, void* st, void*) {
            if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(st))).contains("SET SALDODARE"))
                ++*static_cast<int*>(n);
            return 0;
        },
        &aggiornamenti);
    EXPECT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
    // The trace is removed straight after the call: it holds the address of a local variable, and
    // the statements run later by the test must not be counted.
    sqlite3_trace_v2(db().handle(), 0, nullptr, nullptr);
    // Old and new entry cancel out on each account, 134,20 against 134,20 for the customer, and a
    // difference of zero writes nothing.
    EXPECT_EQ(aggiornamenti, 0);
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("134.20"));
    EXPECT_TRUE(saldiCoerenti());

    db().execute(QStringLiteral("DELETE FROM vlm_con WHERE CODICE = '0502'"));
    // The same unchanged entry once more, with the transport account gone. Its balance would move
    // by zero, so a check made only while updating a balance would miss it; the party has to be
    // looked up even then.
    r = vendita(false);
    rsCoge.Requery();
    const QString prima = istantanea();
    dlg->expectMsgBox("ANAGRAFICA    O   0502  NON TROVATA.", dialogs::vbOK);
    EXPECT_THROW(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta), PostingRefused);
    EXPECT_EQ(istantanea(), prima);
}

TEST_F(PostingRegistrazione, FailureInsideTheCallersTransactionTakesBackOnlyThePosting) {
    entrataVendita();
    importi.conto[1] = QStringLiteral("NESSUNO");
    Registrazione r = vendita(true);
    // The caller's transaction is already open when the posting fails. The posting may undo its
    // own part only: the invoice number written just before must survive and be committed with the
    // rest.
    db::Transaction t(db());
    db().execute(QStringLiteral("UPDATE vlm_01t SET FAT = '17'"));
    dlg->expectMsgBox("NON TROVATA", dialogs::vbOK);
    EXPECT_THROW(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta), PostingRefused);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m")).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FAT FROM vlm_01t")).toString(), "17");
    t.commit();
}

// --- a sales document's entry posted again ----------------------------------------------------

TEST_F(PostingRegistrazione, RepostingReplacesTheSalesRowsAndKeepsCollectionsAndTheDocumentDate) {
    entrataVendita();
    Registrazione r = vendita(true);
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    // A collection under the same accounting number, naming the document's number, and an old
    // posting row of the levy and of the customer under another number, twelve of each.
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, TIPOMOVIMENTO, DOCUMENTO) VALUES (121, 5, 42, 'VF', 'C', 'ROSSI', 'A', 50, 'FC', "
                                "'2024/17'), (121, 6, 42, 'VF', 'O', ?, 'D', 50, 'FC', '2024/17')"),
                 {ctx().CONTOcassa});
    // Twelve pairs under number 90, the customer on the odd rows and the levy account on the even
    // ones, 1 to 24. DAMAGAZZ is set on them and not on the collection above, whose rows have to
    // stay.
    for (int i = 1; i <= 12; ++i)
        db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC, DAMAGAZZ) VALUES (90, ?, 42, 'VF', 'C', 'ROSSI', 'D', 1, 1), "
                                    "(90, ?, 42, 'VF', 'O', ?, 'A', 1, 1)"),
                     {2 * i - 1, 2 * i, ctx().CONTOconai});
    // The rows above went in by plain SQL and moved no balance, so the three accounts are set from
    // their rows. The customer comes to 134,20 + 12 debit and 50 credit, 96,20. Customers have
    // their balance in one table and ledger accounts in another.
    for (const auto& [tc, conto] : {std::pair{"C", QStringLiteral("ROSSI")}, std::pair{"O", ctx().CONTOconai},
                                    std::pair{"O", ctx().CONTOcassa}}) {
        const Saldo m = movimenti(QString::fromLatin1(tc), conto);
        db().execute(QStringLiteral("UPDATE %1 SET SALDODARE = ?, SALDOAVERE = ?, SALDO = ? WHERE CODICE = ?")
                         .arg(QLatin1String(*tc == 'C' ? "vlm_cl" : "vlm_con")),
                     {m.dare.toVariant(), m.avere.toVariant(), (m.dare - m.avere).toVariant(), conto});
    }
    // The fixture's summary has no article rows: the check starts from it as it stands, what is
    // left to collect and what was paid as its card gives them.
    changeDocument("200", "44", "10");
    posting::DIFFERENZAsegue(db(), {QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")});
    const auto base = posting::verifica::riferimento(db());
    rsCoge.Requery();
    Registrazione n = vendita(false);
    n.documento = QStringLiteral("2024/17");
    n.dataDoc = QDate(2024, 3, 16);
    // `importi` still holds the amounts of the 134,20 entry, while the rows expected below add up
    // to 256,20. The reposting therefore takes the accounts from the array and the amounts from
    // the header and the VAT summary as they are now.
    EXPECT_TRUE(RICREARECORDcontabile(n, importi, salvati, rsCoge, rsIva, rsTesta, nullptr));
    // The sale's rows are deleted and added again under 121, numbered after the collection that
    // stayed: its last row is 6, so they start at 7. The customer's is 200 + 44 + 10 + 2,20 =
    // 256,20, and the 24 rows under number 90 are gone.
    EXPECT_EQ(righeContabili(),
              QStringList({"121/5 C ROSSI A 50", "121/6 O 0101 D 50", "121/7 C ROSSI D 256,2", "121/8 O 0501 A 200",
                           "121/9 O 0301 A 46,2", "121/10 O 0502 A 10"}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01m WHERE DATADOC = '2024-03-16'")).toInt(), 4);
    // The new 256,20 less the 50 collected. The 12 the customer had under number 90 has left the
    // balance with its rows.
    EXPECT_EQ(saldo("C", "ROSSI").saldo, eur("206.20"));
    EXPECT_EQ(saldo("O", ctx().CONTOconai).saldo, eur("0"));
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
}

TEST_F(PostingRegistrazione, RepostingADocumentWithoutAccountingRowsDoesNothing) {
    entrataVendita();
    const QString prima = istantanea();
    Registrazione n = vendita(false);
    // There is an entry ready to post but nothing in the journal to replace. Reposting is no way
    // to make a first posting, so it returns false and leaves the archive alone.
    EXPECT_FALSE(RICREARECORDcontabile(n, importi, salvati, rsCoge, rsIva, rsTesta, nullptr));
    EXPECT_EQ(istantanea(), prima);
}

// Arrays that were never loaded from the document name no account: deleting the entry and
// posting nothing in its place would lose it.
TEST_F(PostingRegistrazione, RepostingWithArraysThatNameNoPartyKeepsTheEntry) {
    entrataVendita();
    Registrazione r = vendita(true);
    CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta);
    rsCoge.Requery();
    const QString prima = istantanea();
    ArrayContabili vuoti, vecchi;
    Registrazione n = vendita(false);
    // The entry in the journal is good and the arrays are blank, so the check on the arrays has to
    // come before anything is deleted.
    EXPECT_FALSE(RICREARECORDcontabile(n, vuoti, vecchi, rsCoge, rsIva, rsTesta, nullptr));
    EXPECT_EQ(istantanea(), prima);
    EXPECT_TRUE(saldiCoerenti());
}

// --- manual entries -------------------------------------------------------------------------------

class PostingRegistrazioneManuale : public velmo::testing::ArchivioPosting {
protected:
    // Fills slot `i` of the entry and of the row details together. The slot and the row number are
    // separate: slot 4 can hold row 5, and a manual entry is matched to its rows by `numriga`.
    // Amounts are parsed from text with a point.
    void linea(int i, const char* tipo, const QString& conto, const char* sezione, const char* importo, int numriga) {
        importi.tipo[i] = QString::fromLatin1(tipo);
        importi.conto[i] = conto;
        importi.sezione[i] = QString::fromLatin1(sezione);
        importi.importo[i] = eur(importo);
        r.righe.numriga[i] = numriga;
        r.righe.descrizione[i] = QStringLiteral("Riga %1").arg(numriga);
        r.righe.documento[i] = QStringLiteral("FT2024/00123");
        r.righe.datains[i] = QDate(2024, 3, 18);
        r.righe.datadoc[i] = QDate(2024, 3, 10);
    }
    // Opens the rows again at each call, so a second save sees those the first one wrote. For a
    // manual entry the posting returns false even when it has written everything, so the tests
    // judge by the rows. It does not touch `salvati` here either: the tests copy `importi` into it
    // between two saves.
    bool salva(bool nuova) {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = 300 ORDER BY NUMRIGA"));
        r.tipoContabile = QStringLiteral("COGE");
        r.operazione = 300;
        r.nuoveRighe = nuova;
        r.programma = QStringLiteral("COGE");
        return CR::REGISTRAcontabile(r, importi, salvati, rs);
    }
    Registrazione r;
    ArrayContabili importi, salvati;
};

TEST_F(PostingRegistrazioneManuale, NewEntryThenChangedEntry) {
    linea(1, "C", QStringLiteral("BIANCHI"), "D", "50", 1);
    linea(2, "O", ctx().CONTOproventivari, "A", "30", 2);
    linea(3, "O", ctx().CONTOricaviesenti, "A", "20", 3);
    EXPECT_FALSE(salva(true));
    EXPECT_EQ(righeContabili(), QStringList({"300/1 C BIANCHI D 50", "300/2 O 0504 A 30", "300/3 O 0505 A 20"}));
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE NUMRIGA = 1"));
    // The protocol number is taken from the document "FT2024/00123": the part after the slash,
    // with its zeros.
    EXPECT_EQ(rs["PROT"].str(), "00123");
    EXPECT_EQ(rs["DESCRIZIONE"].str(), "Riga 1");
    EXPECT_EQ(rs["STATUS_UTENTE"].str(), "MARIO");
    EXPECT_FALSE(rs["STATUS"].toBool());
    EXPECT_TRUE(saldiCoerenti());
    salvati = importi;

    // Row 3 removed by the user, row 2 changed, a line numbered 5 added.
    importi.azzera();
    // Clears the details of the earlier lines along with the amounts; `linea` fills only the slots
    // it is given, and what it does not reach would stay from the first save.
    r.righe = {};
    linea(1, "C", QStringLiteral("BIANCHI"), "D", "70", 1);
    linea(2, "O", ctx().CONTOproventivari, "A", "40", 2);
    // The type "ELIMINATA" is how the window says that a line was removed. Row 3 must be deleted
    // and its 20 must leave the balance of its account.
    linea(3, "ELIMINATA", ctx().CONTOricaviesenti, "A", "20", 3);
    linea(4, "O", ctx().CONTOabbuoni, "A", "30", 5);
    EXPECT_FALSE(salva(false));
    // Row 5 keeps the number the user's line had and the gap left by 3 and 4 is not closed. The
    // entry still balances: 70 against 40 + 30.
    EXPECT_EQ(righeContabili(), QStringList({"300/1 C BIANCHI D 70", "300/2 O 0504 A 40", "300/5 O 0403 A 30"}));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazioneManuale, RowsNotRewrittenLeaveUnlessLinkedToAStockOperation) {
    linea(1, "C", QStringLiteral("BIANCHI"), "D", "50", 1);
    linea(2, "O", ctx().CONTOproventivari, "A", "30", 2);
    linea(3, "O", ctx().CONTOricaviesenti, "A", "20", 3);
    salva(true);
    salvati = importi;
    // Rows 1, 2 and 5 on a recordset of 3: row 5 is added, row 3 leaves.
    importi.azzera();
    r.righe = {};
    linea(1, "C", QStringLiteral("BIANCHI"), "D", "50", 1);
    linea(2, "O", ctx().CONTOproventivari, "A", "30", 2);
    // The same account and amount as row 3, in the same slot, under number 5. Matching by slot
    // would write over row 3; matching by number adds row 5 and drops row 3, which no line asked
    // for, without any "ELIMINATA".
    linea(3, "O", ctx().CONTOricaviesenti, "A", "20", 5);
    salva(false);
    EXPECT_EQ(righeContabili(), QStringList({"300/1 C BIANCHI D 50", "300/2 O 0504 A 30", "300/5 O 0505 A 20"}));
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(PostingRegistrazioneManuale, MissingPartyRollsTheWholeEntryBack) {
    linea(1, "c", QStringLiteral("BIANCHI"), "D", "50", 1);
    linea(2, "F", QStringLiteral("NESSUNO"), "A", "50", 2);
    const QString prima = istantanea();
    dlg->expectMsgBox("ANAGRAFICA     fornitore    NESSUNO  NON TROVATA.", dialogs::vbOK);
    EXPECT_THROW(salva(true), PostingRefused);
    EXPECT_EQ(istantanea(), prima);
}

TEST_F(PostingRegistrazioneManuale, InvoiceEntryRowsComeFromADocument) {
    linea(1, "F", QStringLiteral("FORN1"), "A", "12.20", 1);
    linea(2, "O", ctx().CONTOacquisti, "D", "12.20", 2);
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m WHERE OPERAZIONE = 300"));
    // The other kind of manual entry, an invoice typed in from the journal. Its rows are marked as
    // coming from a document, in DAMAGAZZ and MOVFAT, and like the plain kind it returns false
    // although both rows are written.
    r.tipoContabile = QStringLiteral("COGE-FT");
    r.operazione = 300;
    r.nuoveRighe = true;
    EXPECT_FALSE(CR::REGISTRAcontabile(r, importi, salvati, rs));
    db::Recordset righe = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01m"));
    ASSERT_EQ(righe.RecordCount(), 2);
    EXPECT_TRUE(righe["DAMAGAZZ"].toBool());
    EXPECT_TRUE(righe["MOVFAT"].toBool());
    EXPECT_EQ(r.numRiga, 1);
    EXPECT_TRUE(saldiCoerenti());
}

// A new entry moves what is left to collect on its document by its own lines, whatever the
// document held before: nothing, a book voucher, a collection on its page, a collection in the
// journal naming its number (which starts counting with the document's first line of its own),
// that one with its party's kind and its row's kind typed in small letters too.
TEST_F(PostingRegistrazione, ANewEntryMovesWhatIsLeftToCollectByItsOwnLines) {
    // Amounts before the sale's entry, then what the header must say after it. The sale is 134,20:
    // with a voucher of 5 and 20 collected, 109,20 is left. The voucher lowers what is left but is
    // not counted as paid, so PAGATO is 20 there and not 25.
    struct Caso {
        const char* nome;
        const char* buono;     // TOTALEB
        const char* incassato; // on the sale's page before the entry
        const char* giornale;  // in the journal, naming the sale's number, before the entry
        const char* differenza;
        const char* pagato;
        // The whole check where the fixture is what the program's roads leave (a voucher and a
        // collection written here by the registration alone leave the open item to those roads).
        bool verifica;
        const char* cliente = "C"; // the journal line's TCLIFOR and TIPORIGA
        const char* riga = "P";
    };
    const Caso casi[] = {
        {"nulla prima", "0", "0", "0", "134.20", "0", true},
        {"buono", "5", "0", "0", "129.20", "0", false},
        {"incasso sulla pagina", "0", "50", "0", "84.20", "50", false},
        {"incasso in prima nota", "0", "0", "30", "104.20", "30", true},
        {"buono e incasso", "5", "20", "0", "109.20", "20", false},
        {"incasso in prima nota, segni minuscoli", "0", "0", "30", "104.20", "30", false, "c", "p"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts from an empty journal with balances at zero. The header is reset too,
        // and its FAT is the number a journal collection names to be counted for this document.
        db().execute(QStringLiteral("DELETE FROM vlm_01m"));
        db().execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0"));
        db().execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 0, SALDOAVERE = 0, SALDO = 0"));
        db().execute(QStringLiteral("UPDATE vlm_01t SET TOTALEB = ?, FAT = '2024/17', DIFFERENZA = 0, PAGATO = 0"),
                     {eur(c.buono).toVariant()});
        if (!eur(c.incassato).isZero()) {
            // Goes through the registration itself, so its rows are linked to the sale and the
            // balances move with them. It overwrites `importi`, which is why the sale's entry is
            // loaded after it.
            Registrazione inc = incasso(QStringLiteral("ROSSI"), c.incassato);
            ArrayContabili s;
            ASSERT_TRUE(CR::REGISTRAcontabile(inc, importi, s, rsCoge, nullptr, &rsTesta));
        }
        if (!eur(c.giornale).isZero()) {
            db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TCLIFOR, CONTO, SEZIONE, IMPORTODOC, "
                                        "DOCUMENTO, TIPORIGA) VALUES (900, 1, ?3, 'ROSSI', 'A', ?1, '2024/17', ?4), "
                                        "(900, 2, 'O', ?2, 'D', ?1, '2024/17', ?4)"),
                         {eur(c.giornale).toVariant(), ctx().CONTOcassa, QString::fromLatin1(c.cliente),
                          QString::fromLatin1(c.riga)});
            // The journal lines went in by plain SQL, so their balances are written here. They are
            // set and not added to, which holds because no case has both a collection on the page
            // and one in the journal.
            db().execute(QStringLiteral("UPDATE vlm_cl SET SALDOAVERE = ?1, SALDO = -?1 WHERE CODICE = 'ROSSI'"),
                         {eur(c.giornale).toVariant()});
            db().execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = ?1, SALDO = ?1 WHERE CODICE = ?2"),
                         {eur(c.giornale).toVariant(), ctx().CONTOcassa});
        }
        // The header as its card stands before the entry.
        posting::DIFFERENZAsegue(db(), {QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")});
        const auto base = posting::verifica::riferimento(db());
        // Both recordsets were read before the rows and the header of this case were written.
        // Entry and registration have to start from the voucher, the invoice number and the
        // collections as they now stand.
        rsCoge.Requery();
        rsTesta.Requery();
        entrataVendita();
        Registrazione r = vendita(true);
        ASSERT_TRUE(CR::REGISTRAcontabile(r, importi, salvati, rsCoge, &rsIva, &rsTesta));
        db::Recordset h = apri(QStringLiteral("SELECT DIFFERENZA, PAGATO FROM vlm_01t WHERE OPERAZIONE = 42"));
        // The header, which the posting moved by its own lines, must say the same as the figure
        // computed afresh from the document's lines just below. Comparing the two shows a step
        // counted twice or left out.
        EXPECT_EQ(h[QStringLiteral("DIFFERENZA")].cur(), eur(c.differenza));
        EXPECT_EQ(h[QStringLiteral("PAGATO")].cur(), eur(c.pagato));
        EXPECT_EQ(posting::differenzaDocumento(db(), {QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")}),
                  std::optional<Currency>(eur(c.differenza)));
        EXPECT_TRUE(saldiCoerenti());
        if (c.verifica)
            EXPECT_TRUE(velmo::testing::archivioCoerente(db(), &base));
    }
    // The card counts the same lines with their marks typed in small letters.
    db().execute(QStringLiteral("UPDATE vlm_01m SET TCLIFOR = lower(TCLIFOR), TIPOMOMA = lower(TIPOMOMA), "
                                "TIPORIGA = lower(TIPORIGA)"));
    // The rows left by the last case are used again, so the amount expected is that case's 104,20,
    // 134,20 less 30, read from the end of the table.
    EXPECT_EQ(posting::differenzaDocumento(db(), {QStringLiteral("vlm_01t"), 42, QStringLiteral("VF")}),
              std::optional<Currency>(eur(std::end(casi)[-1].differenza)));
}
