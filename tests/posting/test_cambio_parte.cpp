// Moving a saved document to another customer or supplier.
#include "fatturazione_prova.h"

#include "posting/cambio_parte.h"

namespace velmo::testing {
namespace {

// Moves saved documents from ROSSI to BIANCHI through posting::CAMBIAclifor and reads back what
// followed the party. cambio() builds a request that points into the open operation and into the
// fixture's two arrays, so one call changes the header, the database and those arrays together.
// progressivi() and righeContabili() render the state as text, compared with literals or with a
// copy taken before the move. The first test has an accounting entry and a collection behind the
// document; the second has none.
class CambioParte : public ArchivioFatturazione {
protected:
    // Nothing is copied for the header, the rows or the two arrays: the request holds pointers, so
    // `o` must outlive it and the tests can read the result straight from `o` and the fixture.
    posting::CambioParte cambio(Operazione& o, const QString& nuova) {
        posting::CambioParte c;
        c.testa = &o.testata;
        c.corpo = &o.corpo;
        c.nuovaParte = nuova;
        c.importi = &importi;
        c.salvati = &salvati;
        c.programma = o.programma;
        c.data = QDate(2024, 3, 15);
        return c;
    }
    // One "party/article=TOTACVE/TOTRESO" item per row, sorted and joined by spaces. Rows with
    // both totals at zero are left out, so "BIANCHI/ART1=4/0" alone also says that nothing is left
    // on ROSSI.
    QString progressivi() {
        QStringList l;
        db::Recordset r = db().openRecordset(QStringLiteral(
            "SELECT CODCLIFOR, CODARTIC, TOTACVE, TOTRESO FROM vlm_01p WHERE TOTACVE <> 0 OR TOTRESO <> 0 ORDER BY 1, 2"));
        for (; !r.EOF_(); r.MoveNext())
            l << r[QStringLiteral("CODCLIFOR")].str() + QLatin1Char('/') + r[QStringLiteral("CODARTIC")].str() + QLatin1Char('=') +
                     r[QStringLiteral("TOTACVE")].str() + QLatin1Char('/') + r[QStringLiteral("TOTRESO")].str();
        return l.join(QLatin1Char(' '));
    }
    posting::ArrayContabili importi, salvati;
};

TEST_F(CambioParte, AnInvoiceMovesWithItsPriceHistoryAndItsPartyLine) {
    auto o = operazione(600, QStringLiteral("VF"), QStringLiteral("VENDITE_F"), QStringLiteral("ROSSI"));
    auto r1 = richiesta(*o, QStringLiteral("VE"), 1);
    confermaRiga(*o, r1);
    auto r2 = richiesta(*o, QStringLiteral("OC"), 2); // a gift moves the progressive too
    confermaRiga(*o, r2);
    // A note without an article has no progressive, but it carries the party too: the count of
    // rows not on BIANCHI, further down, covers it.
    db().execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, DESCRIZ, CLIFOR) "
                                "VALUES (600, 'VF', 3, '', 'nota', 'ROSSI')"));
    EXPECT_EQ(progressivi(), "ROSSI/ART1=4/0");
    // Its entry (150) and a collection of the old customer (160), both in the balances.
    db().execute(QStringLiteral("UPDATE vlm_01t SET OPERCO = 150 WHERE OPERAZIONE = 600"));
    db().execute(QStringLiteral("INSERT INTO vlm_01m (OPERAZIONE, NUMRIGA, OPERMOMA, TIPOMOMA, TCLIFOR, CONTO, SEZIONE, "
                                "IMPORTODOC, DATAINS, DOCUMENTO) VALUES "
                                "(150, 1, 600, 'VF', 'C', 'ROSSI', 'D', 20, '2024-03-01', 'F9'), "
                                "(150, 2, 600, 'VF', 'O', '0501', 'A', 20, '2024-03-01', 'F9'), "
                                "(160, 1, 600, 'VF', 'C', 'ROSSI', 'A', 20, '2024-03-02', ''), "
                                "(160, 2, 600, 'VF', 'O', '0101', 'D', 20, '2024-03-02', '')"));
    // The rows above were inserted by plain SQL, which posts nothing, so the balances are set by
    // hand to match: ROSSI has 20 in D from 150 and 20 in A from 160, and SALDO is SALDODARE minus
    // SALDOAVERE, hence -20 on 0501.
    db().execute(QStringLiteral("UPDATE vlm_cl SET SALDODARE = 20, SALDOAVERE = 20 WHERE CODICE = 'ROSSI'"));
    db().execute(QStringLiteral("UPDATE vlm_con SET SALDOAVERE = 20, SALDO = -20 WHERE CODICE = '0501'"));
    db().execute(QStringLiteral("UPDATE vlm_con SET SALDODARE = 20, SALDO = 20 WHERE CODICE = '0101'"));
    // Checked before the move as well, so that a mismatch at the end can only come from
    // CAMBIAclifor.
    ASSERT_TRUE(saldiCoerenti());
    // Both arrays start on the old party, since the move has to reach the current and the saved
    // copy alike.
    importi.conto[1] = salvati.conto[1] = QStringLiteral("ROSSI");
    riapri(*o);

    auto c = cambio(*o, QStringLiteral("BIANCHI"));
    ASSERT_TRUE(posting::CAMBIAclifor(c));
    EXPECT_EQ(o->testata[QStringLiteral("CLIFOR")].str(), "BIANCHI");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 600 AND CLIFOR <> 'BIANCHI'")).toInt(), 0);
    EXPECT_EQ(progressivi(), "BIANCHI/ART1=4/0");
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT 1 FROM vlm_pc WHERE CODCLIFOR = 'BIANCHI' AND CODARTIC = 'ART1'")).isNull());
    // The entry's own party line moved, with its date and document number, and so did the party
    // line of its collection: what was paid on it stays paid, the cash as it was.
    EXPECT_EQ(righeContabili(), (QStringList{"150/1 C BIANCHI D 20", "150/2 O 0501 A 20", "160/1 C BIANCHI A 20",
                                             "160/2 O 0101 D 20"}));
    // The row is looked up by its new account, so an entry line left on ROSSI would give no
    // document number here.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DOCUMENTO FROM vlm_01m WHERE OPERAZIONE = 150 AND CONTO = 'BIANCHI'")).toString(),
              "F9");
    EXPECT_TRUE(saldiCoerenti());
    EXPECT_EQ(importi.conto[1], "BIANCHI");
    EXPECT_EQ(salvati.conto[1], "BIANCHI");
}

TEST_F(CambioParte, DocumentsWithoutAnEntryMoveOnlyHeaderRowsAndPrices) {
    auto ddt = operazione(604, QStringLiteral("VF"), QStringLiteral("VENDITE_B"), QStringLiteral("ROSSI"),
                          QStringLiteral("vlm_01tb"));
    auto r = richiesta(*ddt, QStringLiteral("VE"));
    confermaRiga(*ddt, r, false);
    auto pre = operazione(605, QStringLiteral("VF"), QStringLiteral("PREVENTIVI"), QStringLiteral("ROSSI"),
                          QStringLiteral("vlm_pr"));
    auto rp = richiesta(*pre, QStringLiteral("VE"));
    confermaRiga(*pre, rp, false);
    const QString prima = progressivi();
    const QStringList linee = righeContabili();

    // The quote goes first, while the delivery note is still on ROSSI: the progressives must read
    // exactly as before, which could not be seen once the note had moved as well.
    auto c = cambio(*pre, QStringLiteral("BIANCHI"));
    ASSERT_TRUE(posting::CAMBIAclifor(c));
    EXPECT_EQ(progressivi(), prima); // a quote keeps no price history
    auto d = cambio(*ddt, QStringLiteral("BIANCHI"));
    ASSERT_TRUE(posting::CAMBIAclifor(d));
    // The 2 is the delivery note's single row; the quote's row, now on BIANCHI too, adds nothing
    // to it.
    EXPECT_EQ(progressivi(), "BIANCHI/ART1=2/0");
    EXPECT_EQ(ddt->testata[QStringLiteral("CLIFOR")].str(), "BIANCHI");
    EXPECT_EQ(pre->testata[QStringLiteral("CLIFOR")].str(), "BIANCHI");
    EXPECT_EQ(righeContabili(), linee);
}

} // namespace
} // namespace velmo::testing
