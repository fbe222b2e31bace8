// The totals text of the load receipt.
#include "purchases/ricevuta_carico.h"

#include <gtest/gtest.h>

namespace velmo::purchases {
namespace {

vb::Currency eur(double v) { return vb::Currency::fromDouble(v); }

TEST(RicevutaCarico, TwelveTaggedFieldsFromTheBoxesAndTheSums) {
    DatiRicevuta d;
    d.txtartv = QStringLiteral("3");
    d.txtvalv = QStringLiteral("150,5");
    d.txtarto = QStringLiteral("1");
    d.txtPdiff = QStringLiteral("-22");
    d.txtartp = QString(); // not a number: copied as it stands
    d.txtvalp = QStringLiteral("0");
    d.TXTTOTCRE = QStringLiteral("55,51");
    d.TXTCOLLI = QStringLiteral("2");
    d.totaleOperazione = eur(183.61);
    d.imponibile = eur(150.5);
    d.iva = eur(33.11);
    d.spese = eur(4);
    EXPECT_EQ(PREPARAriepilogo(d), QStringLiteral("-?1000000003,00-?2000000150,50-?3000000001,00-?4000000000,00"
                                                  "-?5000000183,61-?6-000000022,00-?7-?8000000000,00"
                                                  "-?9000000150,50-?A000000033,11-?B000000004,00-?C000000002,00"));
    // On the delivery-note table the credit total stands for the three sums.
    d.ddt = true;
    const QString t = PREPARAriepilogo(d);
    EXPECT_TRUE(t.contains(QStringLiteral("-?9000000055,51-?A000000055,51-?B000000055,51")));
}

} // namespace
} // namespace velmo::purchases
