// Fidelity points of a bookings operation: the first card that takes them, each row once.
#include "bookings/prenot_punti_fidelity.h"
#include "fidelity/fidelity.h"
#include "fixture_prenot.h"

#include <gtest/gtest.h>

namespace velmo::bookings {
namespace {

using test::PrenotTest;
using counter::test::euro;
QString s(const char* t) { return QString::fromUtf8(t); }

class PuntiPrenot : public PrenotTest {
protected:
    void SetUp() override {
        PrenotTest::SetUp();
        fidelity::installaPunti();
        for (const char* a : {"INSERT INTO vlm_fidel (FIDELITY, CONSENTI) VALUES ('C1', 'N')",
                              "INSERT INTO vlm_fidel (FIDELITY, CONSENTI) VALUES ('C2', 'N')",
                              "INSERT INTO vlm_alt (TIP, COD, DES, c1) VALUES ('CM', 'LIB', 'Libri', '10')",
                              "UPDATE vlm_art SET CODICEGRU = 'LIB'"})
            arc->execute(s(a));
        testata(50, s("VP"));
    }
    void riga(int n, const char* prezzo) {
        arc->execute(s("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, PREZZO, QUA, DATAOP) "
                       "VALUES (50, 'VF', ?, 'LIB1', 'VE', ?, 1, '2024-09-10')"),
                     {n, euro(prezzo).toVariant()});
    }
    int punti(const char* carta) {
        return conta(s("SELECT COALESCE(SUM(PUNTI), 0) FROM vlm_punti WHERE FIDELITY = ?"), {s(carta)});
    }
    int contate() { return conta(s("SELECT COUNT(*) FROM vlm_01c WHERE OPERAZIONE = 50 AND FIDELITYagg = 'S'")); }
};

TEST_F(PuntiPrenot, FirstCardThatTakesThemGetsThePointsOnce) {
    riga(1, "30");
    riga(2, "25");
    // Card 1 unknown: the points go to card 2.
    EXPECT_EQ(AGGIUNGEpuntifidelity(*arc, 50, s("NOCARD"), s("C2")), s("C2"));
    EXPECT_EQ(punti("C2"), 5);
    EXPECT_EQ(contate(), 2);
    // Nothing left to count: no card is called again.
    EXPECT_EQ(AGGIUNGEpuntifidelity(*arc, 50, s("C1"), s("C2")), QString());
    EXPECT_EQ(punti("C1") + punti("C2"), 5);
    // A row added later is credited at the next call, to card 1 alone.
    riga(3, "40");
    EXPECT_EQ(AGGIUNGEpuntifidelity(*arc, 50, s("C1"), s("C2")), s("C1"));
    EXPECT_EQ(punti("C1"), 4);
    EXPECT_EQ(punti("C2"), 5);
    EXPECT_EQ(contate(), 3);
}

TEST_F(PuntiPrenot, NoCardTakingThemLeavesTheRowsToCount) {
    riga(1, "30");
    EXPECT_EQ(AGGIUNGEpuntifidelity(*arc, 50, s("NOCARD"), QString()), QString());
    EXPECT_EQ(AGGIUNGEpuntifidelity(*arc, 50, QString(), QString()), QString());
    EXPECT_EQ(contate(), 0);
    EXPECT_EQ(AGGIUNGEpuntifidelity(*arc, 50, QString(), s("C1")), s("C1"));
    EXPECT_EQ(punti("C1"), 3);
}

} // namespace
} // namespace velmo::bookings
