// The purchase entry posted from the header and VAT summary, and posted again after a change.
#include "archivio_prova.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "posting/annulla_operazione.h"
#include "purchases/contabilita_acquisto.h"
#include "support/verifica_prova.h"

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

using namespace velmo::testing;

// Posts purchase documents with REGISTRAacquisto and checks the journal rows, the balances and the
// amounts remembered in ContabilitaAcquisto. Each test first stores a header and its VAT summary
// with documento, because the entry is built from those two. The same ContabilitaAcquisto must go
// through successive postings of one document, since its saved amounts describe what is already in
// the books. The later tests check that a refused posting changes nothing and that deleting a
// document restores the earlier balances.
const TabelleAcquisto kCarico{QStringLiteral("ACQUISTI"), QStringLiteral("AM"), QStringLiteral("vlm_01t")};
// Credit notes share the header table with loads; type and programme tell them apart.
const TabelleAcquisto kNota{QStringLiteral("FO_NOTE"), QStringLiteral("BF"), QStringLiteral("vlm_01t")};

// Supplies one standard document whose total is easy to check by hand, and two readers for the
// entry made from it.
class ContabilitaAcquistoTest : public ArchivioPosting {
protected:
    // A document of FORN1 with goods 100 at 22%, transport 5, other expenses 3, exempt 2.
    void documento(const TabelleAcquisto& t, qint64 numero, const char* fat = "F1") {
        // The entry number is fixed as 200 plus the document number, so document 10 is looked up
        // as entry 210 throughout the tests.
        db().execute(QStringLiteral("INSERT INTO vlm_01t (OPERAZIONE, TIPO, CLIFOR, TCLIFOR, OPERCO, FAT, DATAFAT, DATA, "
                                    "SPESETRA, SPESEFAT, SPESEESE) VALUES (?, ?, 'FORN1', 'F', ?, ?, ?, ?, 5, 3, 2)"),
                     {numero, t.tipo, 200 + numero, QLatin1String(fat), QDate(2024, 3, 1), QDate(2024, 3, 2)});
        // OPERMAGA holds the document number and OPERAZIONE the entry number. Goods 100, transport
        // 5, other 3 and exempt 2 make 110; VAT 22 + 1.1 + 0.66 makes 23.76; the supplier's total
        // is 133.76.
        db().execute(QStringLiteral("INSERT INTO vlm_01i (OPERMAGA, OPERAZIONE, TIPO, CIVA1, TOTIMP1, TOTIVA1, CIVATRA, "
                                    "IMPTRA, IVATRA, CIVAALT, IMPALT, IVAALT, CIVAESE, IMPESE, IVAESE) "
                                    "VALUES (?, ?, ?, '22', 100, 22, '22', 5, 1.1, '22', 3, 0.66, 'ES', 2, 0)"),
                     {numero, 200 + numero, t.tipo});
    }
    QString descrizioni(qint64 operco) {
        QStringList d;
        for (db::Recordset r = db().openRecordset(
                 QStringLiteral("SELECT DESCRIZIONE FROM vlm_01m WHERE OPERAZIONE = ? ORDER BY NUMRIGA"), {operco});
             !r.EOF_(); r.MoveNext())
            d << r[QStringLiteral("DESCRIZIONE")].str();
        return d.join(u'|');
    }
    // Dare and Avere of the entry add up to the same amount.
    ::testing::AssertionResult bilanciata(qint64 operco) {
        // TOTAL gives 0 instead of NULL when no row matches. An entry without rows therefore
        // balances as well, so a test must check the rows separately.
        const auto lato = [&](const char* sezione) {
            return db().scalar(QStringLiteral("SELECT TOTAL(IMPORTODOC) FROM vlm_01m WHERE OPERAZIONE = ? AND SEZIONE = ?"),
                               {operco, QLatin1String(sezione)}).toDouble();
        };
        // The sides are summed as doubles, so they are compared within a small tolerance and not
        // for equality.
        if (qAbs(lato("D") - lato("A")) < 0.00005)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "Dare " << lato("D") << " Avere " << lato("A");
    }
};

TEST_F(ContabilitaAcquistoTest, LoadPostedFromItsSummaryAndPostedAgainAfterAChange) {
    documento(kCarico, 10);
    // Kept for all three postings of this test: each one leaves its amounts in IMPORTIcogeold for
    // the next.
    ContabilitaAcquisto c;
    REGISTRAacquisto(db(), kCarico, 10, c);
    // Exempt expenses: a line of their own on the other-expenses account, in the supplier's total.
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 210")).join(u'|'),
              QStringLiteral("210/1 F FORN1 A 133,76|210/2 O 0401 D 100|210/3 O 0302 D 23,76|210/4 O 0402 D 5|"
                             "210/5 O 0404 D 3|210/6 O 0404 D 2"));
    EXPECT_EQ(descrizioni(210), QStringLiteral("Carico|Carico|Carico|Carico|Carico|Spese esenti"));
    EXPECT_TRUE(bilanciata(210));
    EXPECT_EQ(c.NUMEROregistrazioni, 1);
    EXPECT_EQ(c.NUMERORIGAcoge, 6);
    EXPECT_EQ(c.IMPORTIcogeold.importo[1], eur("133.76"));
    EXPECT_EQ(c.IMPORTIcogeold.importo[5], eur("3"));
    // Other and exempt expenses post to the same account 0404, but they keep separate slots, 3 and
    // 2, so that each can change or vanish by itself.
    EXPECT_EQ(c.IMPORTIcogeold.importo[posting::SLOT_SPESE_ESENTI_ACQUISTO], eur("2"));
    EXPECT_TRUE(saldiCoerenti());

    // Transport up by 3 with its VAT, other expenses gone: the same rows, new amounts, and the
    // balances move by the difference only; the exempt line keeps its own description.
    db().execute(QStringLiteral("UPDATE vlm_01t SET SPESETRA = 8, SPESEFAT = 0 WHERE OPERAZIONE = 10"));
    // The summary must change along with the header. Transport with VAT goes from 6.10 to 9.76,
    // and the 3.66 of other expenses goes, so the supplier's total stays 133.76 and VAT stays
    // 23.76.
    db().execute(QStringLiteral("UPDATE vlm_01i SET IMPTRA = 8, IVATRA = 1.76, IMPALT = 0, IVAALT = 0 "
                                "WHERE OPERMAGA = 10"));
    REGISTRAacquisto(db(), kCarico, 10, c);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 210")).join(u'|'),
              QStringLiteral("210/1 F FORN1 A 133,76|210/2 O 0401 D 100|210/3 O 0302 D 23,76|210/4 O 0402 D 8|"
                             "210/5 O 0404 D 2"));
    // The exempt line moves up from row 6 to row 5 and must bring its description with it.
    EXPECT_EQ(descrizioni(210), QStringLiteral("Carico|Carico|Carico|Carico|Spese esenti"));
    EXPECT_EQ(c.NUMEROregistrazioni, 2);
    EXPECT_EQ(c.IMPORTIcogeold.importo[5], eur("0"));
    EXPECT_EQ(c.IMPORTIcogeold.importo[posting::SLOT_SPESE_ESENTI_ACQUISTO], eur("2"));
    // Still one document's amount: counting the second posting in full would show 267.52.
    EXPECT_EQ(saldo(QStringLiteral("F"), QStringLiteral("FORN1")).avere, eur("133.76"));
    // The account held 3 + 2 = 5 after the first posting; only the exempt 2 is left.
    EXPECT_EQ(saldo(QStringLiteral("O"), QStringLiteral("0404")).dare, eur("2"));
    EXPECT_TRUE(saldiCoerenti());

    // Other expenses back and the exempt ones gone: the other-expenses line is no exempt line.
    db().execute(QStringLiteral("UPDATE vlm_01t SET SPESEFAT = 3, SPESEESE = 0 WHERE OPERAZIONE = 10"));
    db().execute(QStringLiteral("UPDATE vlm_01i SET IMPALT = 3, IVAALT = 0.66, IMPESE = 0 WHERE OPERMAGA = 10"));
    REGISTRAacquisto(db(), kCarico, 10, c);
    // The supplier's total is now 100 + 8 + 3 plus VAT 22 + 1.76 + 0.66 = 24.42, which makes
    // 135.42.
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 210")).join(u'|'),
              QStringLiteral("210/1 F FORN1 A 135,42|210/2 O 0401 D 100|210/3 O 0302 D 24,42|210/4 O 0402 D 8|"
                             "210/5 O 0404 D 3"));
    // Row 5 held the exempt line before, so its description has to go back to "Carico" and not
    // stay with the row number.
    EXPECT_EQ(descrizioni(210), QStringLiteral("Carico|Carico|Carico|Carico|Carico"));
    EXPECT_EQ(c.IMPORTIcogeold.importo[5], eur("3"));
    EXPECT_EQ(c.IMPORTIcogeold.importo[posting::SLOT_SPESE_ESENTI_ACQUISTO], eur("0"));
    EXPECT_TRUE(bilanciata(210));
    EXPECT_TRUE(saldiCoerenti());
}

// The credit note has the load's amounts with the supplier in Dare and the other accounts in
// Avere. The load with an empty FAT must leave no entry.
TEST_F(ContabilitaAcquistoTest, SupplierCreditNoteSwapsTheSidesAndADocumentWithoutNumberPostsNothing) {
    documento(kNota, 11, "NC7");
    documento(kCarico, 12, "");
    ContabilitaAcquisto c;
    REGISTRAacquisto(db(), kNota, 11, c);
    EXPECT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = 211")).join(u'|'),
              QStringLiteral("211/1 F FORN1 D 133,76|211/2 O 0401 A 100|211/3 O 0302 A 23,76|211/4 O 0402 A 5|"
                             "211/5 O 0404 A 3|211/6 O 0404 A 2"));
    EXPECT_EQ(descrizioni(211), QStringLiteral("Reso fornitore|Reso fornitore|Reso fornitore|Reso fornitore|"
                                               "Reso fornitore|Spese esenti"));
    EXPECT_TRUE(bilanciata(211));
    // A fresh object, so that its counter shows this posting alone: the credit note has already
    // used the other one.
    ContabilitaAcquisto vuota;
    REGISTRAacquisto(db(), kCarico, 12, vuota);
    EXPECT_TRUE(righeContabili(QStringLiteral("WHERE OPERAZIONE = 212")).isEmpty());
    EXPECT_EQ(vuota.NUMEROregistrazioni, 0);
    EXPECT_TRUE(saldiCoerenti());
}

// An interface account left empty: a load that needs it is refused before anything is posted,
// naming the setting; with the setting back the same load posts its whole entry.
TEST_F(ContabilitaAcquistoTest, AnEmptyInterfaceAccountRefusesTheLoadThatNeedsIt) {
    // A pointer to a Context member lets one loop empty each account setting in turn; nome is the
    // wording the message must use for it.
    struct Caso {
        QString Context::*impostazione;
        const char* nome;
    } casi[] = {
        {&Context::CONTOacquisti, "Sottoconto merci c.to acquisti"},
        {&Context::CONTOivaacquisti, "Sottoconto iva conto acquisti"},
        {&Context::CONTOspesetrasporto, "Conto spese di trasporto"},
        {&Context::CONTOspesevarie, "Conto spese varie"},
    };
    qint64 numero = 20;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // The fixture's document has a summary and no rows: the check starts from it.
        const QByteArray fattura = QByteArray("F") + QByteArray::number(numero + 1);
        documento(kCarico, ++numero, fattura.constData());
        const auto base = posting::verifica::riferimento(db());
        const QString dove = QStringLiteral("WHERE OPERAZIONE = %1").arg(200 + numero);
        // Taken after the document is stored, so the later comparison shows only what the refused
        // posting might have written.
        const QString prima = istantanea();
        // A reference to the live setting: clearing it changes what REGISTRAacquisto reads, hence
        // the copy in conto to put it back.
        QString& impostazione = ctx().*k.impostazione;
        const QString conto = impostazione;
        impostazione.clear();
        // The expected message has to be queued before the call that shows it.
        dlg->expectMsgBox(QLatin1String("Attenzione: ") + QString::fromUtf8(k.nome) +
                              QStringLiteral(" non definito nell'interfaccia contabile"),
                          dialogs::vbOK);
        ContabilitaAcquisto c;
        // EXPECT and not ASSERT, so that the setting is put back on the next line even when the
        // check fails.
        EXPECT_THROW(REGISTRAacquisto(db(), kCarico, numero, c), posting::PostingRefused);
        impostazione = conto;
        EXPECT_EQ(istantanea(), prima);
        EXPECT_EQ(c.NUMEROregistrazioni, 0);

        // Uses the object left by the refusal: a refused attempt must not mark anything in it as
        // posted.
        REGISTRAacquisto(db(), kCarico, numero, c);
        EXPECT_EQ(righeContabili(dove).value(0), QStringLiteral("%1/1 F FORN1 A 133,76").arg(200 + numero));
        EXPECT_EQ(righeContabili(dove).size(), 6);
        EXPECT_TRUE(bilanciata(200 + numero));
        EXPECT_TRUE(saldiCoerenti());
        EXPECT_TRUE(archivioCoerente(db(), &base));
    }
}

// A posted load or supplier credit note deleted takes its VAT summary and its entry with it and
// leaves the balances where they were, whether every purchase posts or only those with an
// invoice or credit note: nothing of a deleted document stays in the registers.
TEST_F(ContabilitaAcquistoTest, DeletingAPostedDocumentTakesItsSummaryAndEntryWhateverPostsPurchases) {
    // Joins the balances of all suppliers and accounts into one text, so a single comparison
    // covers both tables. In SQL a NULL on either side of || makes the result NULL, so both tables
    // need at least one row.
    auto saldi = [&] {
        return db().scalar(QStringLiteral("SELECT (SELECT GROUP_CONCAT(CODICE || ' ' || SALDODARE || ' ' || SALDOAVERE) "
                                          "FROM vlm_fo) || '|' || (SELECT GROUP_CONCAT(CODICE || ' ' || SALDODARE || "
                                          "' ' || SALDOAVERE) FROM vlm_con)"))
            .toString();
    };
    // Four documents, 31 to 34, come from two settings times two kinds. All carry the invoice
    // number F1, but each is deleted before the next is stored.
    qint64 numero = 30;
    for (const bool sempre : {true, false})
        for (const TabelleAcquisto& t : {kCarico, kNota}) {
            SCOPED_TRACE((t.programma + (sempre ? QStringLiteral(" sempre") : QStringLiteral(" solo se fattura o NC"))).toStdString());
            ctx().AGGIORNAcontabilitaacquisti = sempre;
            const auto base = posting::verifica::riferimento(db());
            // Read before the document exists, as this is the state that the deletion has to bring
            // back.
            const QString prima = saldi();
            documento(t, ++numero);
            ContabilitaAcquisto c;
            REGISTRAacquisto(db(), t, numero, c);
            ASSERT_EQ(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1").arg(200 + numero)).size(), 6);
            // Makes sure that posting did move the balances; otherwise the equality after the
            // deletion would prove nothing.
            ASSERT_NE(saldi(), prima);

            posting::OperazioneDaEliminare o;
            o.programma = t.programma;
            o.tabella = t.testata;
            o.operazione = numero;
            o.tipo = t.tipo;
            // Both answers are queued before the deletion, which asks twice; expectAllAnswered
            // then confirms that neither question was skipped.
            dlg->expectMsgBox(dialogs::vbYes);
            dlg->expectMsgBox(dialogs::vbYes);
            ASSERT_TRUE(posting::ELIMINAoperazione(db(), o, true));
            dlg->expectAllAnswered();
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01i WHERE OPERMAGA = ?"), {numero}).toInt(), 0);
            // Looks for leftovers both by entry number and by the document number in OPERMOMA, so
            // a row still tied to the document under another entry would show up too.
            EXPECT_TRUE(righeContabili(QStringLiteral("WHERE OPERAZIONE = %1 OR OPERMOMA = %2").arg(200 + numero).arg(numero))
                            .isEmpty());
            EXPECT_EQ(saldi(), prima);
            EXPECT_TRUE(archivioCoerente(db(), &base));
        }
}

} // namespace
} // namespace velmo::purchases
