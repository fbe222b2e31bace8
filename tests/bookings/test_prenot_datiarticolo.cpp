// The article data panel: master data, counters of the main store and the under-minimum warning.
#include "bookings/prenot_datiarticolo.h"
#include "fixture_prenot.h"

#include <gtest/gtest.h>

namespace velmo::bookings {
namespace {

using test::PrenotTest;
using counter::test::euro;
// Checks LEGGEdatiarticolo against the test archive: a test writes article columns in vlm_art and
// store counters in vlm_01s, then reads the panel back and compares it. The result has two levels:
// nothing at all for an unknown article, and an article with an empty scorte when the store asked
// for has no row for it. The warning flag needs the stock from the first table, the minimum from
// the second and the caller's consent in the last argument.
QString s(const char* t) { return QString::fromUtf8(t); }

class DatiArticoloTest : public PrenotTest {};

TEST_F(DatiArticoloTest, MasterDataAndMainStoreCounters) {
    arc->execute(s("UPDATE vlm_art SET VOLUME = '2', AUTORE = 'Rossi', CODICEPRO = 'ZAN', PREZZOA = 12.5, "
                   "UBICAZIONE = 'A3', CODICEGRU = 'LIB', CATMER = 'SC', GIACENZA = 7 WHERE CODICE = 'LIB1'"));
    arc->execute(s("UPDATE vlm_01s SET PRENOTATO = 4, GIACENZAO = 10, DTULACQ = '2024-08-30', SCORTA = 2 "
                   "WHERE CODICE = 'LIB1' AND MAGA = 'DP'"));
    const auto d = LEGGEdatiarticolo(*arc, s("LIB1"), s("DP"), true);
    ASSERT_TRUE(d && d->scorte);
    // PZ and GEN are not set by the updates above, so they come from the fixture's data. The price
    // 12.5 is shown as 12,50, while the stock 7 gets no decimals.
    EXPECT_EQ(QStringList({d->Txtum, d->Txtvol, d->TXTAUT, d->txtfor, d->Txtedi, d->TXTultPREACQ, d->TXTUBI,
                           d->txtgru, d->txtcat, d->txtgia}),
              QStringList({s("PZ"), s("2"), s("Rossi"), s("GEN"), s("ZAN"), s("12,50"), s("A3"), s("LIB"), s("SC"),
                           s("7")}));
    EXPECT_EQ(QStringList({d->scorte->txtgiacolli, d->scorte->txtott, d->scorte->txtDATULT, d->scorte->txtscorta}),
              QStringList({s("4"), s("10"), s("30/08/2024"), s("2")}));
    EXPECT_FALSE(d->sottoscorta);
    EXPECT_FALSE(LEGGEdatiarticolo(*arc, s("NONCE"), s("DP"), true));
}

// Warned when the stock is at or under a minimum other than nought, and the company wants it.
TEST_F(DatiArticoloTest, UnderMinimumWarning) {
    struct Caso {
        const char* giacenza;
        QVariant scorta;
        bool avviso, atteso;
    } casi[] = {
        {"5", 5, true, true},           {"4", 5, true, true},  {"6", 5, true, false},
        {"0", 0, true, false},          {"0", QVariant(), true, false},
        {"5", 5, false, false},
    };
    for (const Caso& c : casi) {
        arc->execute(s("UPDATE vlm_art SET GIACENZA = ? WHERE CODICE = 'LIB1'"), {euro(c.giacenza).toVariant()});
        // No MAGA is named, so the minimum changes in each store row of LIB1, DP included.
        arc->execute(s("UPDATE vlm_01s SET SCORTA = ? WHERE CODICE = 'LIB1'"), {c.scorta});
        const auto d = LEGGEdatiarticolo(*arc, s("LIB1"), s("DP"), c.avviso);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->sottoscorta, c.atteso) << c.giacenza << " " << c.scorta.toString().toStdString() << c.avviso;
    }
    // Without a row in the main store: no counters, no warning.
    const auto d = LEGGEdatiarticolo(*arc, s("LIB1"), s("XX"), true);
    // The article is still found; only its store part is missing.
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->scorte);
    EXPECT_FALSE(d->sottoscorta);
}

} // namespace
} // namespace velmo::bookings
