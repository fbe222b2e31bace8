/*
 * Does money arithmetic on whole ten-thousandths, where raw 12350 is 1,2350. Exact values travel
 * as a 128-bit numerator and denominator until dividi turns them into one 64-bit whole number;
 * this is where the rounding mode and the range check apply. Products, percentages and conversions
 * to Currency build on it, and the text functions only format the result.
 */
#include "posting/calcolo.h"

#include "platform/jeterror.h"

#include <limits>

namespace velmo::posting::calcolo {

namespace {

[[noreturn]] void overflow() {
    throw JetError(vb::err::Overflow, QStringLiteral("Overflow"));
}

i128 pow10(int n) {
    i128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

// The quotient is cut towards zero, then moved one step by comparing twice the remainder with the
// divisor. For 25 / 10, q is 2 and doppio equals 10, a tie: Pari keeps the even 2, LontanoDaZero
// gives 3.
std::int64_t dividi(i128 num, i128 den, Arrotonda modo) {
    if (den == 0)
        throw JetError(vb::err::DivisionByZero, QStringLiteral("Divisione per zero"));
    // A positive divisor lets the sign of num alone stand for the sign of the result, and lets
    // doppio be compared with den directly.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    i128 q = num / den;
    const i128 r = num % den;
    if (r != 0) {
        const i128 doppio = 2 * (r < 0 ? -r : r);
        // The direction comes from num because q may already be 0: -7 / 10 cuts to 0 and must
        // still step to -1.
        const i128 passo = num < 0 ? -1 : 1;
        if (doppio > den)
            q += passo;
        else if (doppio == den) {
            if (modo == Arrotonda::LontanoDaZero || (q % 2) != 0)
                q += passo;
        }
    }
    // Checked after rounding, since the last step can itself carry q past the 64-bit limit.
    if (q > std::numeric_limits<std::int64_t>::max() || q < std::numeric_limits<std::int64_t>::min())
        overflow();
    return static_cast<std::int64_t>(q);
}

vb::Currency aCurrency(const Frazione& f) {
    return vb::Currency::fromRaw(dividi(f.num, f.den, Arrotonda::Pari));
}

vb::Currency arrotonda(const Frazione& f, int decimali, Arrotonda modo) {
    // passo is the raw weight of the last decimal kept. With 2 decimals it is 100: raw 12250
    // becomes 122,5 units, so 122 under Pari and 123 under LontanoDaZero, multiplied back to 12200
    // or 12300.
    const i128 passo = pow10(4 - decimali);
    return vb::Currency::fromRaw(dividi(f.num, f.den * passo, modo) * static_cast<std::int64_t>(passo));
}

vb::Currency prodotto(vb::Currency a, vb::Currency b) {
    // A whole factor (most often a quantity) leaves nothing to round: the long division of a
    // year of rows is spared.
    std::int64_t esatto = 0;
    // An overflow here is no error yet: the code falls through to the 128-bit product, and dividi
    // decides whether the result fits.
    if (a.raw() % 10000 == 0 && !__builtin_mul_overflow(a.raw() / 10000, b.raw(), &esatto))
        return vb::Currency::fromRaw(esatto);
    if (b.raw() % 10000 == 0 && !__builtin_mul_overflow(b.raw() / 10000, a.raw(), &esatto))
        return vb::Currency::fromRaw(esatto);
    return vb::Currency::fromRaw(dividi(i128(a.raw()) * b.raw(), 10000, Arrotonda::Pari));
}

Frazione percentoEsatto(vb::Currency a, vb::Currency b) {
    // Two scales meet here: prodotto has already rounded to four decimals, and only the division
    // by 100 stays open. 10,50 at 22 gives raw 2310000 over 100, which is 2,31.
    return {prodotto(a, b).raw(), 100};
}

vb::Currency percento(vb::Currency a, vb::Currency b) {
    return aCurrency(percentoEsatto(a, b));
}

Frazione scorporo(vb::Currency a, vb::Currency r) {
    // a / (1 + r/100) = a * 1 000 000 / (1 000 000 + r) in ten-thousandths.
    return {i128(a.raw()) * 1000000, i128(1000000) + r.raw()};
}

QString testoImporto(vb::Currency c) {
    const std::int64_t raw = c.raw();
    if (raw == 0)
        return QStringLiteral("0");
    const bool negativo = raw < 0;
    // The magnitude as unsigned so that the lowest value does not overflow.
    const std::uint64_t m = negativo ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    QString t = QString::number(m / 10000);
    QString dec = QStringLiteral("%1").arg(m % 10000, 4, 10, QLatin1Char('0'));
    // Amounts without decimals start from "0000" and end up empty, so no comma is added; raw
    // 1206000 leaves "6" and reads "120,6".
    while (dec.endsWith(QLatin1Char('0')))
        dec.chop(1);
    if (!dec.isEmpty())
        t += QLatin1Char(',') + dec;
    return negativo ? QLatin1Char('-') + t : t;
}

QString testoTotaleRiga(vb::Currency c) { return testoImporto(c.round(2)); }

} // namespace velmo::posting::calcolo
