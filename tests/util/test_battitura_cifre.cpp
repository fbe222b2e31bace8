// How a figure box takes the keys typed into it.
#include "util/battitura_cifre.h"

#include <gtest/gtest.h>

namespace velmo::util {
namespace {

TEST(BattituraCifre, ATypedCharacterFollowsTheBoxsCommaRule) {
    struct Caso {
        const char* prima;
        int cursore;
        int selInizio, selLungo;
        bool modificabile;
        char carattere;
        Virgola virgola;
        const char* dopo;
        bool cambiato;
    } casi[] = {
        {"12", 2, 0, 0, true, '.', Virgola::Libera, "12,", true},       // a full stop is the decimal comma
        {"12", 0, 0, 0, true, '5', Virgola::Libera, "5", true},         // at the start it replaces the value
        {"12", 1, 0, 0, true, '5', Virgola::Libera, "152", true},       // in the middle it is inserted
        // A second comma is kept, for the box's rule to refuse "1,5," when the box is left: it
        // was dropped in silence, and "1,2,3" became 1,23.
        {"1,5", 3, 0, 0, true, ',', Virgola::Libera, "1,5,", true},
        {"1,5", 3, 0, 0, true, '.', Virgola::Libera, "1,5,", true},
        {"1,5", 3, 0, 0, true, ',', Virgola::Libera, "1,5,", true},     // parcels and first discount accept it
        {"10", 2, 0, 0, true, '.', Virgola::Spazio, "10 ", true},       // discounts 2 to 4: a blank
        {"10", 2, 0, 0, true, ',', Virgola::Spazio, "10 ", true},
        {"1,5", 0, 0, 3, true, ',', Virgola::Libera, ",", true},           // a new value starts over
        {"12", 0, 0, 0, false, '5', Virgola::Libera, "12", false},      // locked: nothing changes
        {"123", 3, 1, 2, true, '9', Virgola::Libera, "19", true},       // the selection is replaced
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.prima) + " + " + k.carattere);
        const Battitura b = digitaNumerico(QString::fromLatin1(k.prima), k.cursore, k.selInizio, k.selLungo,
                                           k.modificabile, QLatin1Char(k.carattere), k.virgola);
        EXPECT_EQ(b.testo, QString::fromLatin1(k.dopo));
        EXPECT_EQ(b.cambiato, k.cambiato);
    }
}

} // namespace
} // namespace velmo::util
