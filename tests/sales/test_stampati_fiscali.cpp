// Fiscal forms sold with a document: the row of the forms of one sale, the article's next
// proposal, and the document's delegate and documents on its first row.
#include "sales/stampati_fiscali.h"
#include "support/altra_postazione.h"
#include "support/archivio_vendite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace velmo::sales {
namespace {

// Runs the two saves of fiscal form data, SALVAstampatiriga and SALVAdatifiscalidocumento, against
// a test archive and reads the tables back with plain SQL. A row save touches three tables: a row
// in vlm_01f, the document header in vlm_01t and the article in vlm_art. A document save touches
// the header and the lowest numbered row. SetUp gives header and article known starting values, so
// the tests can tell a change from a refusal that left everything alone. The last test repeats
// both saves while a second connection holds the archive.
class StampatiFiscali : public testing::ArchivioVendite {
protected:
    void SetUp() override {
        ArchivioVendite::SetUp();
        // The header starts with request number 12 and no DESTFISCALE, so an untouched header
        // shows 12 and NULL in the checks.
        testata(QStringLiteral("vlm_01t"), 7, QStringLiteral("VF"), QStringLiteral("ROSSI"), QStringLiteral("NUMRICSF"),
                {QStringLiteral("12")});
        // Prefix AB, year 2023 and progressive 100 all differ from what riga() supplies, so an
        // update of the article can be seen in each column.
        db().execute(QStringLiteral("INSERT INTO vlm_art (CODICE, DESCRIZ, PROGVENFISCALE, PRECODICE, ANNOARTFISC) "
                                    "VALUES ('RIC', 'Ricevute fiscali', 100, 'AB', '2023')"));
        // Must match the operation given to testata() above, because the saves find the header
        // through it.
        d.operazione = 7;
    }
    // Builds a panel that is valid except for what the caller passes in; the three numbers stay
    // text because the save itself has to judge them.
    PannelloFiscale riga(const char* ini, const char* fin, const char* fogli) {
        PannelloFiscale p;
        p.txtprecod = QStringLiteral("XY");
        p.txtnumini = QLatin1String(ini);
        p.txtnumfin = QLatin1String(fin);
        p.txtnumfogli = QLatin1String(fogli);
        p.txtanno = QStringLiteral("2024");
        p.DELegato = QStringLiteral("Nessun delegato");
        p.txtdestfis = QStringLiteral("Via Roma 1");
        p.txtnumrichi = QStringLiteral("44");
        p.utente = QStringLiteral("MARIO");
        p.codiceArticolo = QStringLiteral("RIC");
        p.quantita = QStringLiteral("10");
        p.numeroRiga = 3;
        return p;
    }
    // Returns a single value. Most queries passed here have no WHERE, so they are clear only while
    // the table holds one row; a second header or article in SetUp would make them ambiguous.
    QVariant campo(const char* sql) { return db().scalar(QLatin1String(sql)); }
    int righe() { return campo("SELECT COUNT(*) FROM vlm_01f").toInt(); }
    Documento d;
};

TEST_F(StampatiFiscali, ANumberThatIsNotOneStoresNothingNotEvenTheHeader) {
    // Each case spoils one field and leaves the other two valid, so the expected result names the
    // field at fault. "1x" shows that leading digits are not enough to make a number.
    const struct {
        const char *ini, *fin, *fogli;
        EsitoFiscale esito;
    } casi[] = {
        {"abc", "150", "5", EsitoFiscale::NumeroInizialeErrato},
        {"", "150", "5", EsitoFiscale::NumeroInizialeErrato},
        {"101", "1x", "5", EsitoFiscale::NumeroFinaleErrato},
        {"101", "150", "", EsitoFiscale::FogliErrati},
        {"101", "150", "cinque", EsitoFiscale::FogliErrati},
    };
    // The cases share one archive, so anything written by one of them would also fail the checks
    // of those after it.
    for (const auto& c : casi) {
        EXPECT_EQ(SALVAstampatiriga(db(), d, riga(c.ini, c.fin, c.fogli)), c.esito) << c.ini << " " << c.fin << " " << c.fogli;
        EXPECT_EQ(righe(), 0);
        EXPECT_EQ(campo("SELECT NUMRICSF FROM vlm_01t").toString(), QStringLiteral("12"));
        EXPECT_TRUE(campo("SELECT DESTFISCALE FROM vlm_01t").isNull());
        EXPECT_EQ(campo("SELECT PROGVENFISCALE FROM vlm_art").toInt(), 100);
    }
}

TEST_F(StampatiFiscali, TheFormsOfASaleAreStoredAsTypedAndTheArticleProposesTheNext) {
    // 101..150 for ten forms of five sheets is short of 101..150+: stored as typed all the same.
    PannelloFiscale p = riga("101", "150", "5");
    // Only the code between the brackets is stored: this text ends up as D1 in DELEGATO.
    p.DELegato = QStringLiteral("Bianchi Luigi --(D1)");
    p.chkcirc = true;
    ASSERT_EQ(SALVAstampatiriga(db(), d, p), EsitoFiscale::Salvato);
    db::Recordset r = db().openRecordset(QStringLiteral("SELECT * FROM vlm_01f"));
    // The fields below need a current record, so an empty result must stop the test here.
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r[QStringLiteral("UTENTE")].str(), QStringLiteral("MARIO"));
    EXPECT_EQ(r[QStringLiteral("OPERAZIONE")].toLong(), 7);
    EXPECT_EQ(r[QStringLiteral("TIPO")].str(), QStringLiteral("VF"));
    EXPECT_EQ(r[QStringLiteral("CODICE")].str(), QStringLiteral("RIC"));
    EXPECT_EQ(r[QStringLiteral("PRECODICE")].str(), QStringLiteral("XY"));
    EXPECT_EQ(r[QStringLiteral("NUMINIZIO")].toLong(), 101);
    EXPECT_EQ(r[QStringLiteral("NUMFINE")].toLong(), 150);
    EXPECT_EQ(r[QStringLiteral("QUANTITA")].cur(), vb::Currency::fromInt(10));
    EXPECT_EQ(r[QStringLiteral("NUMRIG")].toInt(), 3);
    EXPECT_EQ(r[QStringLiteral("ANNO")].toInt(), 2024);
    EXPECT_EQ(r[QStringLiteral("DELEGATO")].str(), QStringLiteral("D1"));
    EXPECT_EQ(r[QStringLiteral("CIRC30")].str(), QStringLiteral("S"));
    // A box left unticked is stored as NULL, not as a second letter beside S.
    EXPECT_TRUE(r[QStringLiteral("APIVA")].isNull());
    EXPECT_TRUE(r[QStringLiteral("CCIA")].isNull());
    EXPECT_EQ(campo("SELECT DESTFISCALE FROM vlm_01t").toString(), QStringLiteral("Via Roma 1"));
    EXPECT_EQ(campo("SELECT NUMRICSF FROM vlm_01t").toString(), QStringLiteral("44"));
    // The progressive becomes the last number typed, from 100 to 150, not 151.
    EXPECT_EQ(campo("SELECT PROGVENFISCALE FROM vlm_art").toInt(), 150);
    EXPECT_EQ(campo("SELECT PRECODICE FROM vlm_art").toString(), QStringLiteral("XY"));
    EXPECT_EQ(campo("SELECT ANNOARTFISC FROM vlm_art").toString(), QStringLiteral("2024"));
}

TEST_F(StampatiFiscali, AYearWithALetterReachesTheArticleOnlyAndARequestThatIsNoNumberStaysOut) {
    PannelloFiscale p = riga("151", "160", "1");
    // The third character from the end is the letter O, not a zero. The row's year is numeric and
    // stays NULL, while the article keeps the text as typed.
    p.txtanno = QStringLiteral("2O24");
    p.txtnumrichi = QStringLiteral("n.44");
    ASSERT_EQ(SALVAstampatiriga(db(), d, p), EsitoFiscale::Salvato);
    EXPECT_TRUE(campo("SELECT ANNO FROM vlm_01f").isNull());
    EXPECT_EQ(campo("SELECT ANNOARTFISC FROM vlm_art").toString(), QStringLiteral("2O24"));
    // A request number that is not numeric leaves the old 12 in place, yet the same save still
    // writes the destination to the header.
    EXPECT_EQ(campo("SELECT NUMRICSF FROM vlm_01t").toString(), QStringLiteral("12"));
    EXPECT_EQ(campo("SELECT DESTFISCALE FROM vlm_01t").toString(), QStringLiteral("Via Roma 1"));
}

TEST_F(StampatiFiscali, DocumentDataGoToTheFirstRowOnlyAndAnUntickedBoxClearsItsMark) {
    // Inserted out of order, so the first row must be found by the lowest NUMRIG, 2, and not by
    // insertion. All three marks start as S, so that clearing one is visible.
    for (int n : {5, 2, 9})
        db().execute(QStringLiteral("INSERT INTO vlm_01f (OPERAZIONE, TIPO, CODICE, NUMRIG, CIRC30, APIVA, CCIA) "
                                    "VALUES (7, 'VF', 'RIC', ?, 'S', 'S', 'S')"),
                     {n});
    // Another document's row with a lower number is not this document's first.
    db().execute(QStringLiteral("INSERT INTO vlm_01f (OPERAZIONE, TIPO, CODICE, NUMRIG) VALUES (8, 'VF', 'RIC', 1)"));
    PannelloFiscale p;
    p.DELegato = QStringLiteral("Bianchi Luigi --(D1)");
    p.chkpariva = true;
    p.txtdestfis = QStringLiteral("Piazza Duomo");
    p.txtnumrichi = QStringLiteral("7");
    SALVAdatifiscalidocumento(db(), d, p);
    db::Recordset r = db().openRecordset(
        QStringLiteral("SELECT NUMRIG, DELEGATO, CIRC30, APIVA, CCIA FROM vlm_01f WHERE OPERAZIONE = 7 ORDER BY NUMRIG"));
    EXPECT_EQ(r[QStringLiteral("NUMRIG")].toInt(), 2);
    EXPECT_EQ(r[QStringLiteral("DELEGATO")].str(), QStringLiteral("D1"));
    EXPECT_TRUE(r[QStringLiteral("CIRC30")].isNull());
    EXPECT_EQ(r[QStringLiteral("APIVA")].str(), QStringLiteral("S"));
    EXPECT_TRUE(r[QStringLiteral("CCIA")].isNull());
    // Rows 5 and 9 must keep their marks and get no delegate.
    for (r.MoveNext(); !r.eof(); r.MoveNext()) {
        EXPECT_TRUE(r[QStringLiteral("DELEGATO")].isNull());
        EXPECT_EQ(r[QStringLiteral("CIRC30")].str(), QStringLiteral("S"));
    }
    EXPECT_EQ(campo("SELECT DESTFISCALE FROM vlm_01t").toString(), QStringLiteral("Piazza Duomo"));
    EXPECT_EQ(campo("SELECT NUMRICSF FROM vlm_01t").toString(), QStringLiteral("7"));
    // "Nessun delegato" stores an empty code; a document without rows keeps the header data only.
    p.DELegato = QStringLiteral("Nessun delegato");
    SALVAdatifiscalidocumento(db(), d, p);
    // QString treats null and empty as equal, so this comparison accepts both.
    EXPECT_EQ(campo("SELECT DELEGATO FROM vlm_01f WHERE OPERAZIONE = 7 AND NUMRIG = 2").toString(), QString());
    db().execute(QStringLiteral("DELETE FROM vlm_01f"));
    p.txtdestfis = QStringLiteral("Altrove");
    SALVAdatifiscalidocumento(db(), d, p);
    EXPECT_EQ(righe(), 0);
    EXPECT_EQ(campo("SELECT DESTFISCALE FROM vlm_01t").toString(), QStringLiteral("Altrove"));
}

// The forms of a sale and the document's fiscal data while another workstation holds the
// archive past the wait: told in Italian, nothing of either written; a short hold is waited out.
TEST_F(StampatiFiscali, ABusyArchiveIsWaitedOutOrRefusedWithNothingWritten) {
    // Keeps the two refusals below quick, as each has to use up its wait before giving up.
    db().setBusyTimeout(50);
    auto altraPostazione = [&] {
        db::DatabasePtr altra = velmo::testing::altraPostazioneScrive(db().hostPath());
        return altra;
    };
    const QString occupato = QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante.");
    db::DatabasePtr altra = altraPostazione();
    // The expected box is queued before the call that shows it, once for each save.
    dlg->expectMsgBox(occupato, dialogs::vbOK);
    EXPECT_EQ(SALVAstampatiriga(db(), d, riga("101", "150", "5")), EsitoFiscale::Occupato);
    dlg->expectMsgBox(occupato, dialogs::vbOK);
    EXPECT_FALSE(SALVAdatifiscalidocumento(db(), d, riga("101", "150", "5")));
    dlg->expectAllAnswered();
    // The other connection lets go before the checks, which then read the archive as the refused
    // saves left it.
    altra->rollback();
    EXPECT_EQ(righe(), 0);
    EXPECT_EQ(campo("SELECT NUMRICSF FROM vlm_01t").toString(), QStringLiteral("12"));
    EXPECT_TRUE(campo("SELECT DESTFISCALE FROM vlm_01t").isNull());
    EXPECT_EQ(campo("SELECT PROGVENFISCALE FROM vlm_art").toInt(), 100);

    altra = altraPostazione();
    // The hold lasts 300 ms against a busy timeout of 50 ms, so the save succeeds only if its
    // waiting goes on beyond a single timeout.
    std::thread libera([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        altra->rollback();
    });
    EXPECT_EQ(SALVAstampatiriga(db(), d, riga("101", "150", "5")), EsitoFiscale::Salvato);
    // The thread uses altra by reference, so it must end before altra goes out of scope; a
    // std::thread destroyed while still joinable would also terminate the program.
    libera.join();
    dlg->expectAllAnswered(); // no message: the staff never knew
    EXPECT_EQ(righe(), 1);
    EXPECT_EQ(campo("SELECT PROGVENFISCALE FROM vlm_art").toInt(), 150);
}

} // namespace
} // namespace velmo::sales
