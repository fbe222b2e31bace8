// The envelope quantity and the ordered totals of an article, as the bookings lists show them.
#include "fixture_prenot.h"

#include "bookings/somme_ordini.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::bookings;
using namespace velmo::bookings::test;

namespace {

class SommeOrdini : public PrenotTest {
protected:
    void prenotazione(int riga, const char* tqua, const QVariant& qua, const char* stato) {
        arc->execute(QStringLiteral("INSERT INTO vlm_01c (OPERAZIONE, TIPO, NUMRIG, CODICE, TQUA, QUA, STATO, MAGA) "
                                    "VALUES (900, 'VF', ?, 'ART1', ?, ?, ?, 'DP')"),
                     {riga, QString::fromLatin1(tqua), qua, stato ? QVariant(QString::fromLatin1(stato)) : QVariant()});
    }
    void ordine(const char* fornitore, const QVariant& quant, const QVariant& quantita) {
        arc->execute(QStringLiteral("INSERT INTO vlm_ord (CODICE, FORNIT, MAGA, QUANT, QUANTITA) VALUES ('ART1', ?, 'DP', ?, ?)"),
                     {QString::fromLatin1(fornitore), quant, quantita});
    }
};

TEST_F(SommeOrdini, InBustaSoloPrenotazioniECopieSaggioConLaMarca) {
    EXPECT_EQ(CALCOLAbusta(*arc, QStringLiteral("ART1")), vb::Currency());
    prenotazione(1, "VP", 2, "*");
    prenotazione(2, "VP", QVariant(), "*");   // no quantity counts 0
    prenotazione(3, "SP", 3, "*");            // a booked sample copy
    prenotazione(4, "VP", 7, nullptr);        // not in the envelope
    prenotazione(5, "VE", 4, "*");            // a sale, not a booking
    EXPECT_EQ(CALCOLAbusta(*arc, QStringLiteral("ART1")), vb::Currency::fromInt(5));
}

TEST_F(SommeOrdini, TotaliDegliOrdiniSecondoIlParametroDelleVendite) {
    EXPECT_TRUE(CALCOLAordine(*arc, QStringLiteral("ART1"), true).isEmpty());  // no line: nothing, not zeros
    ordine("F1", 2, 3);
    ordine("F2", QVariant(), 4);
    EXPECT_EQ(CALCOLAordine(*arc, QStringLiteral("ART1"), true), QStringLiteral("2,00.:.9,00"));
    EXPECT_EQ(CALCOLAordine(*arc, QStringLiteral("ART1"), false), QStringLiteral("9,00.:.9,00"));
    ordine("F3", 0, 0);  // a line with nothing on it still makes the answer
    arc->execute(QStringLiteral("DELETE FROM vlm_ord WHERE FORNIT <> 'F3'"));
    EXPECT_EQ(CALCOLAordine(*arc, QStringLiteral("ART1"), true), QStringLiteral("0,00.:.0,00"));
}

} // namespace
