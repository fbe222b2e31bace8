// The opening writes and the numbering of a purchase operation, on a small company archive.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/saldi.h"
#include "purchases/apertura_acquisti.h"
#include "purchases/operazione_acquisto.h"

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;

// The capitals and spaces in the table name are deliberate input: the functions must accept it as
// vlm_01t, the name the checks below read from.
const TabelleAcquisto kCarico{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral(" VLM_01T ")};
const TabelleAcquisto kResoDdt{QStringLiteral("FO_NOTE"), QStringLiteral("BF"), QStringLiteral("vlm_01tb")};

// The helpers write headers and rows with plain SQL, so a test can set up states without going
// through the functions it checks. Table and column names are put into the text with arg because
// they cannot be bound as values.
class OperazioneAcquisto : public ArchivioPosting {
protected:
    // An operco of 0, the default, stands for a header without an accounting number.
    void testata(const QString& tabella, qint64 numero, const QString& tipo, const QString& fornitore, int operco = 0) {
        db().execute(QStringLiteral("INSERT INTO %1 (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO) VALUES (?, ?, ?, 'F', ?)")
                         .arg(tabella),
                     {numero, tipo, fornitore, operco});
    }
    QVariant campo(const QString& tabella, qint64 numero, const QString& f) {
        return db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE OPERAZIONE = ?").arg(f, tabella), {numero});
    }
    qint64 numbolla() { return db().scalar(QStringLiteral("SELECT numbolla1 FROM vlm_ditt")).toLongLong(); }
    void riga(int operazione, int numriga, const char* tc, const char* conto, const char* sez, const char* importo) {
        db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                    "IMPORTODOC) VALUES (?, ?, 'AM', ?, ?, ?, ?)"),
                     {operazione, numriga, QLatin1String(tc), QLatin1String(conto), QLatin1String(sez),
                      eur(importo).toVariant()});
        // The account balance is moved by the same amount as the inserted row. Without this,
        // saldiCoerenti would find balances that do not match the rows before the tested function
        // had done anything.
        posting::movimentaSaldo(db(), QLatin1String(tc), QLatin1String(conto), eur(importo), QLatin1String(sez), +1);
    }
};

TEST_F(OperazioneAcquisto, PostedToAccountingExactlyWithASupplierInvoiceNumber) {
    // For AM and BF the current value is always the opposite of the expected one, so returning it
    // unchanged would fail. For VF the result is the current value whatever the number says.
    // Blanks count as no number, and the type is compared without regard to case.
    struct Caso {
        const char* tipo;
        const char* fat;
        bool attuale, atteso;
    } casi[] = {{"AM", "F12", false, true}, {"AM", "  ", true, false}, {"BF", "NC3", false, true},
                {"bf", "", true, false},    {"VF", "", true, true},    {"VF", "9", false, false}};
    for (const Caso& c : casi)
        EXPECT_EQ(RECORDcontabileDi(QLatin1String(c.tipo), QLatin1String(c.fat), c.attuale), c.atteso)
            << c.tipo << " '" << c.fat << "'";
}

TEST_F(OperazioneAcquisto, DeliveryNoteCounterNeverMovesBackwards) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET numbolla1 = 50"));
    // The cases share one counter and must run in this order. Equal, lower, negative, empty and
    // non-numeric texts leave it at 50; " 51 " is trimmed and raises it to 51, and the final "7"
    // must then find 51, not 50.
    struct Caso {
        const char* numero;
        qint64 dopo;
    } casi[] = {{"49", 50}, {"50", 50}, {"A51", 50}, {"", 50}, {"-3", 50}, {" 51 ", 51}, {"7", 51}};
    for (const Caso& c : casi) {
        aggiornaNumeroBolla(QLatin1String(c.numero));
        EXPECT_EQ(numbolla(), c.dopo) << c.numero;
    }
}

TEST_F(OperazioneAcquisto, SupplierDocumentWrittenBackAndReturnNoteRaisesTheCounterOnly) {
    db().execute(QStringLiteral("UPDATE vlm_ditt SET numbolla1 = 20"));
    testata(QStringLiteral("vlm_01tb"), 5, QStringLiteral("BF"), QStringLiteral("FORN1"));
    testata(QStringLiteral("vlm_01t"), 6, QStringLiteral("AM"), QStringLiteral("FORN1"));

    // A lower return number is stored on the header but leaves the counter where it was.
    SCRIVEdocumentoFornitore(db(), kResoDdt, 5, {{}, {}, QStringLiteral("03/02/26"), QStringLiteral("12"), true});
    EXPECT_EQ(campo(QStringLiteral("vlm_01tb"), 5, QStringLiteral("BOLLA")).toString(), QStringLiteral("12"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01tb"), 5, QStringLiteral("DATABOLLA")).toDate(), QDate(2026, 2, 3));
    EXPECT_EQ(numbolla(), 20);
    // The year may have two or four digits: 03/02/26 was stored above as 3 February 2026. Now 21
    // exceeds 20, so the counter follows it.
    SCRIVEdocumentoFornitore(db(), kResoDdt, 5, {{}, {}, QStringLiteral("03/02/2026"), QStringLiteral("21"), true});
    EXPECT_EQ(numbolla(), 21);
    // Not an accepted document, or a load: the counter is not the load's business.
    SCRIVEdocumentoFornitore(db(), kResoDdt, 5, {{}, {}, QStringLiteral("03/02/2026"), QStringLiteral("30"), false});
    EXPECT_EQ(numbolla(), 21);

    // Invoice: written only with a valid date; an incomplete date leaves the header alone.
    SCRIVEdocumentoFornitore(db(), kCarico, 6, {QStringLiteral("  /  /  "), QStringLiteral("F9"), {}, {}, true});
    EXPECT_TRUE(campo(QStringLiteral("vlm_01t"), 6, QStringLiteral("DATAFAT")).isNull());
    // The same invoice number that was skipped with a blank date is stored once the date is valid.
    SCRIVEdocumentoFornitore(db(), kCarico, 6, {QStringLiteral("15/01/26"), QStringLiteral("F9"), {}, {}, true});
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), 6, QStringLiteral("FAT")).toString(), QStringLiteral("F9"));
    EXPECT_EQ(numbolla(), 21);

    // A table name with anything added to it must end in a JetError instead of reaching the
    // database, whereas the mere spaces and capitals of kCarico are accepted.
    EXPECT_THROW(SCRIVEdocumentoFornitore(db(), {QStringLiteral("ACQUISTI"), QStringLiteral("AM"),
                                                 QStringLiteral("vlm_01t; DROP TABLE vlm_ditt")},
                                          6, {QStringLiteral("15/01/26"), QStringLiteral("X"), {}, {}, true}),
                 JetError);
}

TEST_F(OperazioneAcquisto, AccountingNumberGivenOnceWhenMissing) {
    testata(QStringLiteral("vlm_01t"), 8, QStringLiteral("AM"), QStringLiteral("FORN1"), 0);
    testata(QStringLiteral("vlm_01t"), 9, QStringLiteral("AM"), QStringLiteral("FORN1"), 77);
    // The row occupies accounting number 121 without any header using it, so the numbering has to
    // look at the rows too and not just at its counter. Its zero amount leaves the balances alone.
    riga(121, 1, "O", "0401", "D", "0");
    const qint32 n = ASSEGNAcontabileOperazione(db(), kCarico, 8);
    EXPECT_EQ(n, 122); // 121 is taken by a row
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), 8, QStringLiteral("OPERCO")).toInt(), 122);
    // The second call finds 122 on the header and returns it instead of taking another number.
    // Operation 9 likewise keeps its 77.
    EXPECT_EQ(ASSEGNAcontabileOperazione(db(), kCarico, 8), 122);
    EXPECT_EQ(ASSEGNAcontabileOperazione(db(), kCarico, 9), 77);
}

TEST_F(OperazioneAcquisto, EntryNamingAnotherSupplierMovesToTheOperationsSupplierWithItsBalance) {
    fornitore(QStringLiteral("FORN2"));
    // Entry 300 balances: 122.00 in credit to the supplier against 100.00 and 22.00 in debit. Just
    // its supplier row has to change.
    riga(300, 1, "F", "FORN2", "A", "122.00");
    riga(300, 2, "O", "0401", "D", "100.00");
    riga(300, 3, "O", "0302", "D", "22.00");
    riga(301, 1, "F", "FORN2", "A", "10.00"); // another entry stays as it is

    // The return value is the supplier the entry named before, and an empty string when nothing
    // had to be moved.
    EXPECT_EQ(CORREGGEfornitoreEntry(db(), 300, QStringLiteral("AM"), QStringLiteral("FORN1")), QStringLiteral("FORN2"));
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 300 AND TCLIFOR = 'F'")).join(u'|'),
              QStringLiteral("300/1 F FORN1 A 122"));
    // The credit moves with the row: FORN2 goes from 132.00 to 10.00, which is entry 301 alone,
    // and FORN1 receives 122.00.
    EXPECT_EQ(saldo(QStringLiteral("F"), QStringLiteral("FORN1")).avere, eur("122.00"));
    EXPECT_EQ(saldo(QStringLiteral("F"), QStringLiteral("FORN2")).avere, eur("10.00"));
    EXPECT_TRUE(saldiCoerenti());
    // In order now: nothing more to do.
    EXPECT_EQ(CORREGGEfornitoreEntry(db(), 300, QStringLiteral("AM"), QStringLiteral("forn1")), QString());
    EXPECT_TRUE(saldiCoerenti());
}

TEST_F(OperazioneAcquisto, NewOperationNumberedAndAnExistingNumberNeverOverwritten) {
    ctx().UTENTEcorrente = QStringLiteral("MARIO");
    db().execute(QStringLiteral("UPDATE vlm_fo SET SCONTODEFISCALIZZATO = 1 WHERE CODICE = 'FORN1'"));
    // Load: operation counter 7 -> 8, accounting counter 120 -> 121.
    NuovaOperazione n = NUOVAoperazioneAcquisto(kCarico, true, QStringLiteral("FORN1"), QDate(2026, 1, 10),
                                               QStringLiteral("22"), eur("0.50"));
    EXPECT_FALSE(n.esistente);
    EXPECT_EQ(n.numero, 8);
    EXPECT_EQ(n.operco, QStringLiteral("121"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), 8, QStringLiteral("CLIFOR")).toString(), QStringLiteral("FORN1"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), 8, QStringLiteral("SCODE")).toString(), QStringLiteral("S"));
    EXPECT_EQ(campo(QStringLiteral("vlm_01t"), 8, QStringLiteral("MENUPROV")).toString(), QStringLiteral("CM"));

    // Return by delivery note: no accounting number; its number is already someone else's.
    testata(QStringLiteral("vlm_01tb"), 9, QStringLiteral("BF"), QStringLiteral("GEN"));
    dlg->expectMsgBox(QStringLiteral("Attenzione: Esiste già una operazione con questo numero."), dialogs::vbOK);
    n = NUOVAoperazioneAcquisto(kResoDdt, false, QStringLiteral("FORN1"), QDate(2026, 1, 10), {}, {});
    dlg->expectAllAnswered();
    // The taken number is still returned, with esistente set, so a caller must test that flag
    // before treating the operation as new.
    EXPECT_TRUE(n.esistente);
    EXPECT_EQ(n.numero, 9);
    EXPECT_EQ(n.operco, QStringLiteral("0"));
    // GEN is still the supplier and the table still has one row, so the existing header was
    // neither overwritten nor duplicated.
    EXPECT_EQ(campo(QStringLiteral("vlm_01tb"), 9, QStringLiteral("CLIFOR")).toString(), QStringLiteral("GEN"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01tb")).toInt(), 1);
    // With the second argument false no accounting number is used up: the counter stays at the 121
    // given to the load.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT operCO FROM vlm_ditt")).toInt(), 121);
}

} // namespace
} // namespace velmo::purchases
