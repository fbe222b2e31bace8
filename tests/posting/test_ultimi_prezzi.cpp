// The last price of a party for an article and the party's progressives, as every written or
// taken-back row moves them.
#include "archivio_prova.h"

#include "platform/context.h"
#include "posting/aggiorna_pc.h"
#include "posting/calcolo.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::posting;
using velmo::testing::eur;

namespace {

// Each test writes through AGGIORNApc and reads the outcome from two tables: vlm_pc for the last
// price and vlm_01p for the progressives. Party, article and letter together pick the row.
class UltimiPrezzi : public velmo::testing::ArchivioPosting {
protected:
    // One call as a row writer makes it: the price row of the party found (added when missing) first.
    void chiama(const char* codice, const char* tipo, const char* parte, const char* lettera, int storno = 0,
                const char* qua = "2", const char* prezzo = "9.5") {
        // An existing row is kept, so a reversal called after a write meets the price that write
        // left instead of an empty row.
        db().execute(QStringLiteral("INSERT OR IGNORE INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR) VALUES (?, 'ART1', ?)"),
                     {QLatin1String(parte), QLatin1String(lettera)});
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT * FROM vlm_pc WHERE CODCLIFOR = ? AND CODARTIC = 'ART1' AND CLIFOR = ?"),
            {QLatin1String(parte), QLatin1String(lettera)});
        DatiPrezzoParte d;
        d.articolo = QStringLiteral("ART1");
        d.quantita = eur(qua);
        d.prezzo = eur(prezzo);
        d.sco1 = eur("5");
        d.tipoCombinato = QLatin1String(codice);
        d.prezzoLordo = eur("10").toVariant();
        d.tipo = QLatin1String(tipo);
        d.parte = QLatin1String(parte);
        // Zero writes the row, 1 takes it back; the other fields are filled the same way in both
        // cases.
        d.storno = storno;
        d.data = QDate(2024, 3, 15);
        AGGIORNApc(rs, d);
    }
    // "price qty" of the party's last price, "-" when never set.
    QString prezzo(const char* parte, const char* lettera) {
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT UPREZZO, UQUA FROM vlm_pc WHERE CODCLIFOR = ? AND CLIFOR = ?"),
            {QLatin1String(parte), QLatin1String(lettera)});
        // A missing row and a row whose price is still null both read as "-". The null check
        // matters because chiama creates the row before any price is set.
        if (rs.EOF_() || rs[QStringLiteral("UPREZZO")].isNull())
            return QStringLiteral("-");
        return calcolo::testoImporto(rs[QStringLiteral("UPREZZO")].cur()) + QLatin1Char(' ') +
               calcolo::testoImporto(rs[QStringLiteral("UQUA")].cur());
    }
    // "TOTACVE/TOTRESO/TOTPREN", "none" without a row.
    QString progressivi(const char* parte, const char* lettera) {
        db::Recordset rs = db().openRecordset(
            QStringLiteral("SELECT * FROM vlm_01p WHERE CODCLIFOR = ? AND CODARTIC = 'ART1' AND CLIFOR = ?"),
            {QLatin1String(parte), QLatin1String(lettera)});
        // No row is told apart from a row of zeros: "none" means the progressives were never
        // started, "0/0/0" that the row exists with nothing in it.
        if (rs.EOF_())
            return QStringLiteral("none");
        return QStringLiteral("%1/%2/%3")
            .arg(calcolo::testoImporto(rs[QStringLiteral("TOTACVE")].cur()),
                 calcolo::testoImporto(rs[QStringLiteral("TOTRESO")].cur()),
                 calcolo::testoImporto(rs[QStringLiteral("TOTPREN")].cur()));
    }
};

// The combined code decides two things separately: whether the last price is written and which
// counter moves. VEVF does both, OCVF moves TOTACVE without touching the price, and VPVF sets the
// price but leaves its row of progressives at 0/0/0. For returns it's the other way round between
// the codes: OCNC sets the price, VENC doesn't.
TEST_F(UltimiPrezzi, EachCombinedCodeMovesItsCounter) {
    const struct {
        const char* codice;
        const char* tipo;
        const char* lettera;
        const char* prezzo;      // last price after the write
        const char* progressivi; // after the write; the reversal brings them back to 0
    } casi[] = {
        {"VEVF", "VF", "C", "9,5 2", "2/0/0"},   {"OCVF", "VF", "C", "-", "2/0/0"},
        {"VENC", "NC", "C", "-", "0/2/0"},       {"OCNC", "NC", "C", "9,5 2", "0/2/0"},
        {"AMAM", "AM", "F", "9,5 2", "2/0/0"},   {"OFAM", "AM", "F", "-", "2/0/0"},
        {"AMDCAM", "AM", "F", "-", "2/0/0"},     {"OFDCAM", "AM", "F", "-", "2/0/0"},
        {"AMBF", "BF", "F", "-", "0/2/0"},       {"OFBF", "BF", "F", "-", "0/2/0"},
        {"SSSS", "SS", "I", "9,5 2", "2/0/0"},   {"SOSS", "SS", "I", "9,5 2", "2/0/0"},
        {"SPSS", "SS", "I", "9,5 2", "0/0/2"},   {"VPVF", "VF", "C", "9,5 2", "0/0/0"},
        {"CDAM", "AM", "F", "-", "0/0/0"},       {"VUVF", "VF", "C", "9,5 2", "0/0/0"},
    };
    for (const auto& c : casi) {
        // All cases use party P1, so both tables are emptied first. Otherwise the "9,5 2" left by
        // VEVF would still be there when OCVF expects "-".
        db().execute(QStringLiteral("DELETE FROM vlm_pc"));
        db().execute(QStringLiteral("DELETE FROM vlm_01p"));
        chiama(c.codice, c.tipo, "P1", c.lettera);
        EXPECT_EQ(prezzo("P1", c.lettera), QString::fromLatin1(c.prezzo)) << c.codice;
        EXPECT_EQ(progressivi("P1", c.lettera), QString::fromLatin1(c.progressivi)) << c.codice;
        // A reversal never changes the last price and takes back what the write added.
        chiama(c.codice, c.tipo, "P1", c.lettera, 1, "2", "7");
        // The reversal was called with a price of 7, so a last price written by mistake would read
        // "7 2" here.
        EXPECT_EQ(prezzo("P1", c.lettera), QString::fromLatin1(c.prezzo)) << c.codice;
        // The counters go back by the same quantity, 2 - 2 = 0, and the row itself stays.
        EXPECT_EQ(progressivi("P1", c.lettera), QStringLiteral("0/0/0")) << c.codice;
    }
}

// Three ways to get a last price but no progressives: the generic customer, recognised in small
// letters too, the generic supplier, and an ordinary party with a document kind outside the known
// ones.
TEST_F(UltimiPrezzi, GenericPartiesAndOtherKindsKeepOnlyTheLastPrice) {
    chiama("VEVF", "VF", "cl-ge", "C");
    chiama("AMAM", "AM", "GEN", "F");
    // P2 is no generic party and VEVF normally moves TOTACVE, so it's the kind QQ alone that keeps
    // the progressives out.
    chiama("VEVF", "QQ", "P2", "C");
    for (const auto& [parte, lettera] : {std::pair{"cl-ge", "C"}, {"GEN", "F"}, {"P2", "C"}}) {
        EXPECT_EQ(prezzo(parte, lettera), QStringLiteral("9,5 2")) << parte;
        EXPECT_EQ(progressivi(parte, lettera), QStringLiteral("none")) << parte;
    }
}

TEST_F(UltimiPrezzi, SkipChangesNothingAndLeavesTheRecordsetOpen) {
    db().execute(QStringLiteral("INSERT INTO vlm_pc (CODCLIFOR, CODARTIC, CLIFOR) VALUES ('P1', 'ART1', 'C')"));
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM vlm_pc"));
    DatiPrezzoParte d;
    d.articolo = QStringLiteral("ART1");
    d.quantita = eur("1");
    d.tipoCombinato = QStringLiteral("VEVF");
    d.tipo = QStringLiteral("VF");
    d.parte = QStringLiteral("P1");
    // Everything else describes a valid sale that would set the price and TOTACVE; this field
    // alone stops it.
    d.salta = -1;
    AGGIORNApc(rs, d);
    // Reading the count after the call works only if the callee hasn't closed the caller's
    // recordset.
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(prezzo("P1", "C"), QStringLiteral("-"));
    EXPECT_EQ(progressivi("P1", "C"), QStringLiteral("none"));
}

} // namespace
