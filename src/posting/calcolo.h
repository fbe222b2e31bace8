#pragma once
// Exact money arithmetic of the posting core. Amounts are Currency (ten-thousandths); every
// intermediate value is kept as an exact fraction and rounded only where the posting rules
// round, so a tie is a real tie and never an artefact of binary floating point.
#include "platform/vb.h"

#include <QString>

#include <cstdint>

namespace velmo::posting::calcolo {

using i128 = __int128;

enum class Arrotonda {
    Pari,          // halves to the even digit (conversion to Currency, Currency products)
    LontanoDaZero, // halves away from zero (a value formatted with "0.00" and read back)
};

// num / den rounded to a whole number; den must not be 0. Overflow of 64 bits throws
// JetError 6 as the language does.
std::int64_t dividi(i128 num, i128 den, Arrotonda modo);

// An exact value in ten-thousandths: num / den.
struct Frazione {
    i128 num = 0;
    i128 den = 1;
};

inline Frazione esatta(vb::Currency c) { return {c.raw(), 1}; }
// To Currency, halves to even.
vb::Currency aCurrency(const Frazione& f);
// Rounded to `decimali` decimals (0..4) in the given mode, as Currency.
vb::Currency arrotonda(const Frazione& f, int decimali, Arrotonda modo);

// Currency product: held to four decimals, halves to even.
vb::Currency prodotto(vb::Currency a, vb::Currency b);
// a times b over 100: the product held to four decimals, the quotient taken to Currency.
vb::Currency percento(vb::Currency a, vb::Currency b);
// a times b over 100, exact (the product held to four decimals, the quotient not rounded).
Frazione percentoEsatto(vb::Currency a, vb::Currency b);
// a / (1 + r/100), exact.
Frazione scorporo(vb::Currency a, vb::Currency r);

// An amount as the program hands it back in text: decimal comma, no thousands separator, no
// trailing zeros, "0" for zero ("120,6", "-5", "0,0125").
QString testoImporto(vb::Currency c);
// The total of a row being typed as the document adds it: to the cent.
QString testoTotaleRiga(vb::Currency c);

} // namespace velmo::posting::calcolo
