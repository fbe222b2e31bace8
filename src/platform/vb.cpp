/*
 * Does decimal arithmetic on amounts, reads numbers and dates from text, writes them through
 * patterns and converts text to and from Windows-1252. Doubles, amounts and text alike become a
 * Dec, which roundScaled rounds as a string of digits; from there toInt64 gives the raw value of a
 * Currency, decToDouble a double and formatNumberSection the printed text. Products and quotients
 * of amounts run in 128-bit integers and pass a range check on the way back to 64 bits. Failures
 * leave as JetError, except in Currency::parse, which catches them and reports through its flag.
 * Nothing changes state between calls, so they may come in any order.
 */
#include "platform/vb.h"
#include "platform/vb_liste.h"

#include "platform/context.h"
#include "platform/jeterror.h"

#include <QStringList>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velmo::vb {

namespace {

using i128 = __int128;

[[noreturn]] void overflow() { throw JetError(err::Overflow, QStringLiteral("Overflow")); }
// The noreturn mark is relied on: the default case of Currency::fromVariant ends in this call with
// no value returned after it.
[[noreturn]] void typeMismatch(const QString& what)
{
    throw JetError(err::TypeMismatch, QStringLiteral("Tipo non corrispondente: \"%1\"").arg(what));
}
[[noreturn]] void divisionByZero() { throw JetError(err::DivisionByZero, QStringLiteral("Divisione per zero")); }

// A decimal number: digits × 10^exp. Doubles become the shortest decimal that reads back as the
// same double, which is the value the user typed or the program meant (1.00005, not
// 1.0000500000000001); every rounding then works on that decimal, never on binary noise.
struct Dec {
    // Held apart from the digits, so a zero can carry it ("-0" read from text). Code that acts on
    // the sign has to check for zero as well.
    bool neg = false;
    // Most significant digit first. Digits read from text may start with zeros ("007"); those of a
    // nonzero double do not.
    std::string digits; // ASCII digits, may be empty (zero)
    // The power of ten of the last digit: 1.2345 is "12345" with -4, and 5000 can be "5" with 3.
    int exp = 0;

    // An empty string and "000" both give npos, so both count as zero.
    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// Prints the double in shortest scientific form and takes it apart: 1234.5 prints as "1.2345e+03",
// giving digits "12345", one of them before the point, and exp 3 - 4 = -1.
Dec decFromDouble(double d)
{
    // Infinities and NaN have no decimal digits to work on, so they end here as an overflow.
    if (!std::isfinite(d))
        overflow();
    Dec r;
    // Zero keeps empty digits and a plus sign, so a negative zero loses its sign here.
    if (d == 0)
        return r;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    std::size_t i = 0;
    if (s[i] == '-') {
        r.neg = true;
        ++i;
    }
    const std::size_t e = s.find('e');
    int fracLen = 0;
    bool afterPoint = false;
    for (std::size_t k = i; k < e; ++k) {
        if (s[k] == '.') {
            afterPoint = true;
            continue;
        }
        r.digits.push_back(s[k]);
        if (afterPoint)
            ++fracLen;
    }
    // The printed exponent belongs to the digit before the point; taking off the digits after it
    // moves it to the last digit, as Dec wants.
    r.exp = std::stoi(s.substr(e + 1)) - fracLen;
    return r;
}

// Makes v × 10^exp: an amount's raw 12345 with -4 is 1.2345. The digits come from the last one up,
// each put in front of the others.
Dec decFromInt(i128 v, int exp)
{
    Dec r;
    r.neg = v < 0;
    if (v < 0)
        v = -v;
    std::string s;
    // The test comes after the body so that zero still yields one digit, "0".
    do {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    r.digits = s;
    r.exp = exp;
    return r;
}

// HalfEven serves the amounts, Round, CInt and CLng; HalfAwayFromZero serves number patterns. So
// Round(2.5, 0) gives 2, while Format(2.5, "0") gives "3".
enum class Mode { HalfEven, HalfAwayFromZero };

// The value × 10^decimals rounded to a whole number, as a digit string without leading zeros
// ("" for zero). The sign is the caller's business.
std::string roundScaled(const Dec& d, int decimals, Mode mode)
{
    // A negative shift is how many digits fall off the end. For 1.00015 with 4 decimals, digits
    // "100015" and exp -5 give shift -1: "10001" is kept, "5" dropped, and since the last kept
    // digit is odd the tie goes up to "10002". For 1.00005 the kept "10000" ends in an even digit
    // and stays.
    const long shift = long(d.exp) + decimals;
    std::string out;
    if (shift >= 0) {
        if (d.isZero())
            return {};
        // Bounds the zeros appended for huge exponents such as "1e99999". A double's whole part
        // has at most 309 digits, so a pattern with few decimals stays well under this.
        if (shift > 400)
            overflow();
        out = d.digits + std::string(std::size_t(shift), '0');
    } else {
        const std::size_t cut = std::size_t(-shift);
        std::string kept;
        std::string dropped;
        if (cut >= d.digits.size()) {
            // The zeros keep the places true when more is cut than there are digits: 0.000005 with
            // 4 decimals drops "05", whose first digit 0 means no rounding up. Without them the 5
            // would look like a tie.
            dropped = std::string(cut - d.digits.size(), '0') + d.digits;
        } else {
            kept = d.digits.substr(0, d.digits.size() - cut);
            dropped = d.digits.substr(d.digits.size() - cut);
        }
        bool up = false;
        if (!dropped.empty()) {
            const char first = dropped[0];
            // Tells an exact tie from anything above it: "5" and "500" are ties, "5001" is more
            // than half and goes up in both modes.
            const bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
            if (first > '5' || (first == '5' && restNonZero)) {
                up = true;
            } else if (first == '5') {
                if (mode == Mode::HalfAwayFromZero) {
                    up = true;
                } else {
                    // With nothing kept the whole number is 0, which is even, so 0.5 rounds to 0.
                    const int last = kept.empty() ? 0 : kept.back() - '0';
                    up = (last % 2) == 1;
                }
            }
        }
        if (up) {
            // Carries through the nines: 9.996 with 2 decimals keeps "999" and drops "6", the
            // nines turn to "000" and a 1 goes in front, giving "1000", that is 10.00. With
            // nothing kept, the same insertion gives "1".
            int i = int(kept.size()) - 1;
            while (i >= 0 && kept[std::size_t(i)] == '9') {
                kept[std::size_t(i)] = '0';
                --i;
            }
            if (i < 0)
                kept.insert(kept.begin(), '1');
            else
                ++kept[std::size_t(i)];
        }
        out = kept;
    }
    // The callers go by the length of the result: toInt64 and roundToWhole count digits to find an
    // overflow, and formatNumberSection splits the decimals off by position. Leading zeros would
    // upset both.
    const std::size_t nz = out.find_first_not_of('0');
    return nz == std::string::npos ? std::string() : out.substr(nz);
}

// A digit string as a signed 64-bit number; overflow -> error 6.
std::int64_t toInt64(const std::string& digits, bool neg)
{
    // The largest 64-bit number has 19 digits. Stopping longer strings here also keeps the 128-bit
    // sum below from overflowing.
    if (digits.size() > 19)
        overflow();
    i128 v = 0;
    for (char c : digits)
        v = v * 10 + (c - '0');
    if (neg)
        v = -v;
    // Compared after the sign is applied, because the lowest value, -9223372036854775808, has no
    // positive counterpart in 64 bits.
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        overflow();
    return std::int64_t(v);
}

// 10^38 is the largest power that fits 128 signed bits; the callers bound n to 37 or less before
// asking.
i128 pow10i(int n)
{
    i128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

// num / den rounded half to even (den > 0 or < 0).
i128 divHalfEven(i128 num, i128 den)
{
    if (den == 0)
        divisionByZero();
    // The sign moves to the numerator, so that the remainder can be compared with a positive
    // denominator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // C++ division cuts toward zero and the remainder is then weighed against half of den. -7 / 2
    // gives q = -3 with remainder 1; twice 1 equals 2, a tie, and -3 is odd, so the result is -4.
    i128 q = num / den;
    i128 r = num % den;
    if (r < 0)
        r = -r;
    const i128 twice = r * 2;
    // The step takes its direction from num, not from q, because q may be 0: -3 / 4 has q = 0 and
    // must become -1.
    if (twice > den || (twice == den && (q % 2) != 0))
        q += num < 0 ? -1 : 1;
    return q;
}

// The way back from 128 bits to a stored amount: a result outside the 64-bit range raises the
// overflow error instead of wrapping.
Currency checkedRaw(i128 v)
{
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        overflow();
    return Currency::fromRaw(std::int64_t(v));
}

// The digits of a decimal as a 128-bit number when they fit (shortest doubles always do).
i128 digitsValue(const Dec& d)
{
    // Empty digits give 0. The two operators that take a double use this, and a shortest double
    // has at most 17 digits, far inside 128 bits.
    i128 v = 0;
    for (char c : d.digits)
        v = v * 10 + (c - '0');
    return d.neg ? -v : v;
}

// --- Reading numbers from text ---------------------------------------------------------

struct NumberSyntax {
    QChar decimal;
    QChar group;       // accepted anywhere after the first digit of the whole part, then ignored
    bool exponent;     // "1e3", "1E-2"
    bool currencySign; // a euro sign before or after the number
};

// Reads a whole text as a number (blanks around allowed); nullopt when it is not one.
std::optional<Dec> scanNumber(const QString& text, const NumberSyntax& syn)
{
    // The parts are taken strictly in order: euro sign, plus or minus, euro sign, digits,
    // decimals, exponent, euro sign. The euro flag lets the sign in once, so "€ -5", "-€ 5" and
    // "-5 €" are numbers and "€ 5 €" is not.
    const QString t = text.trimmed();
    int i = 0;
    const int n = int(t.size());
    Dec r;
    auto skipBlanks = [&] {
        while (i < n && t[i].isSpace())
            ++i;
    };
    bool euro = false;
    if (syn.currencySign && i < n && t[i] == QChar(0x20AC)) {
        euro = true;
        ++i;
        skipBlanks();
    }
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        r.neg = t[i] == u'-';
        ++i;
    }
    if (syn.currencySign && !euro && i < n && t[i] == QChar(0x20AC)) {
        euro = true;
        ++i;
        skipBlanks();
    }
    bool anyDigit = false;
    int fracLen = 0;
    while (i < n) {
        const QChar c = t[i];
        // Compared with ASCII digits rather than through isDigit, which also accepts numerals of
        // other scripts that cannot go into the ASCII string.
        if (c >= u'0' && c <= u'9') {
            r.digits.push_back(char(c.unicode()));
            anyDigit = true;
            ++i;
        } else if (c == syn.group && anyDigit) {
            ++i;
        } else {
            break;
        }
    }
    if (i < n && t[i] == syn.decimal) {
        ++i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9') {
            r.digits.push_back(char(t[i].unicode()));
            ++fracLen;
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    int exp = 0;
    if (syn.exponent && i < n && (t[i] == u'e' || t[i] == u'E')) {
        int j = i + 1;
        bool eneg = false;
        if (j < n && (t[j] == u'+' || t[j] == u'-')) {
            eneg = t[j] == u'-';
            ++j;
        }
        // An exponent letter needs at least one digit after it, so "12e" is refused here, whereas
        // Val reads it as 12.
        if (j >= n || !(t[j] >= u'0' && t[j] <= u'9'))
            return std::nullopt;
        while (j < n && t[j] >= u'0' && t[j] <= u'9') {
            // Past this size further exponent digits are read but not added, so a long run of them
            // cannot overflow the int.
            if (exp < 100000)
                exp = exp * 10 + (t[j].unicode() - u'0');
            ++j;
        }
        exp = eneg ? -exp : exp;
        i = j;
    }
    skipBlanks();
    if (syn.currencySign && !euro && i < n && t[i] == QChar(0x20AC)) {
        ++i;
        skipBlanks();
    }
    // Whatever is left over makes the whole text not a number: "12 kg" gives nullopt, not 12.
    if (i != n)
        return std::nullopt;
    // Each decimal read lowers the power by one: "12,50" is digits "1250" with exp -2, and "1,5e3"
    // is "15" with 3 - 1 = 2.
    r.exp = exp - fracLen;
    return r;
}

const NumberSyntax italian{u',', u'.', true, true};

// Writes the decimal as text like "-12345e-4" and lets from_chars find the nearest double, so no
// error builds up from multiplying by powers of ten.
double decToDouble(const Dec& d)
{
    // Needed as well as quick: a zero may have no digits at all, and "e0" is not a number to
    // from_chars. It also drops the sign of a negative zero.
    if (d.isZero())
        return 0.0;
    std::string s = (d.neg ? "-" : "") + d.digits + "e" + std::to_string(d.exp);
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc::result_out_of_range)
        overflow();
    return v;
}

} // namespace

// --- Currency ------------------------------------------------------------------------------

Currency Currency::fromDouble(double d)
{
    // The raw value counts ten-thousandths, hence the 4 decimals. 1.00015 becomes raw 10002,
    // because the tie is judged on the decimal text and not on the binary fraction.
    const Dec dec = decFromDouble(d);
    return fromRaw(toInt64(roundScaled(dec, 4, Mode::HalfEven), dec.neg));
}

// Never throws for bad or too large text: it returns zero and sets the flag to false. The flag
// pointer may be null, but then a refused text looks the same as a real zero.
Currency Currency::parse(const QString& text, bool* ok)
{
    // With a comma the text is Italian (dots group thousands). Without one, several dots or one
    // dot followed by exactly three digits are Italian grouping too ("1.500" is fifteen hundred,
    // as the shop means it); any other single dot is a decimal point ("1234.56", "0.5").
    const QString t = text.trimmed();
    NumberSyntax syn{u',', u'.', false, true};
    if (!t.contains(u',')) {
        const int dots = int(t.count(u'.'));
        if (dots == 1) {
            const int at = int(t.indexOf(u'.'));
            int digitsAfter = 0;
            for (int k = at + 1; k < t.size() && t[k].isDigit(); ++k)
                ++digitsAfter;
            // U+FFFF is a noncharacter that does not occur in ordinary text, so in this syntax
            // nothing is taken as a grouping mark and "1234.56" reads as 1234.56.
            if (digitsAfter != 3)
                syn = NumberSyntax{u'.', QChar(0xFFFF), false, true};
        }
    }
    const auto dec = scanNumber(t, syn);
    if (!dec) {
        if (ok)
            *ok = false;
        return {};
    }
    // Rounding and range check raise an error for text that is a number but too large for an
    // amount; here that becomes a false flag as well.
    try {
        const Currency c = fromRaw(toInt64(roundScaled(*dec, 4, Mode::HalfEven), dec->neg));
        if (ok)
            *ok = true;
        return c;
    } catch (const JetError&) {
        if (ok)
            *ok = false;
        return {};
    }
}

Currency Currency::fromVariant(const QVariant& v)
{
    // An empty field counts as an amount of zero, not as an error.
    if (v.isNull() || !v.isValid())
        return {};
    if (v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    switch (v.typeId()) {
    // True counts as -1, the Visual Basic value, and Format does the same.
    case QMetaType::Bool:
        return fromInt(v.toBool() ? -1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return fromInt(v.toLongLong());
    case QMetaType::LongLong: {
        const qint64 x = v.toLongLong();
        // Widened before the multiplication: a 64-bit whole times 10000 may pass 64 bits, and the
        // check has to see the real product.
        return checkedRaw(i128(x) * 10000);
    }
    case QMetaType::ULongLong: {
        // Read as unsigned, since values from 2^63 up would turn negative in a signed 64-bit
        // number.
        const quint64 x = v.toULongLong();
        return checkedRaw(i128(x) * 10000);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(v.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = v.toString();
        // Uses the Italian syntax without the guess parse makes about a single dot: "1.50" reads
        // as 150 here and as 1.50 in parse. Text that is not a number raises a type mismatch.
        const auto dec = scanNumber(s, italian);
        if (!dec)
            typeMismatch(s);
        return fromRaw(toInt64(roundScaled(*dec, 4, Mode::HalfEven), dec->neg));
    }
    default:
        typeMismatch(v.toString());
    }
}

QVariant Currency::toVariant() const
{
    // Made from one already made, not by the general construction of a value of its kind: a card
    // reads thousands of amounts.
    static const QVariant zero = QVariant::fromValue(Currency());
    QVariant v(zero);
    v.setValue(*this);
    return v;
}

Currency Currency::operator*(Currency o) const { return checkedRaw(divHalfEven(i128(v_) * o.v_, 10000)); }

Currency Currency::operator*(double f) const
{
    // Exact on the decimal the factor stands for (1.1 is eleven tenths, not its binary neighbour).
    const Dec d = decFromDouble(f);
    if (d.isZero() || v_ == 0)
        return {};
    // At most 19 digits times 17, so the product stays within 128 bits. For 2.00 × 1.1 it is 20000
    // × 11 = 220000, and the exponent -1 then divides it by 10 to give raw 22000, that is 2.20.
    const i128 p = i128(v_) * digitsValue(d);
    if (d.exp >= 0) {
        if (d.exp > 20)
            overflow();
        const i128 scale = pow10i(d.exp);
        const i128 lim = i128(std::numeric_limits<std::int64_t>::max()) + 1;
        // Tested by division before multiplying, so that p * scale cannot overflow 128 bits. The
        // bound is ten times the real limit and only rough; checkedRaw makes the exact test.
        if (p > lim * 10 / scale || -p > lim * 10 / scale)
            overflow();
        return checkedRaw(p * scale);
    }
    // The divisor would be 10^38 or more while p stays below 10^36, so the result rounds to zero;
    // it also keeps pow10i in range.
    if (-d.exp >= 38)
        return {};
    return checkedRaw(divHalfEven(p, pow10i(-d.exp)));
}

Currency Currency::operator/(Currency o) const
{
    if (o.v_ == 0)
        divisionByZero();
    // Dividing two raws cancels their scales, so the numerator is first multiplied by 10000: 10.00
    // / 3.00 is 100000 × 10000 / 30000, rounded to raw 33333, or 3.3333.
    return checkedRaw(divHalfEven(i128(v_) * 10000, o.v_));
}

Currency Currency::operator/(double f) const
{
    if (f == 0)
        divisionByZero();
    const Dec d = decFromDouble(f);
    const i128 dv = digitsValue(d);
    // The divisor's decimals move to the numerator: 10.00 / 2.5 is 100000 × 10 / 25 = 40000, or
    // 4.00. Up to 19 decimals the numerator stays under 128 bits, since 9.3 × 10^18 times 10^19 is
    // below 1.7 × 10^38.
    if (d.exp <= 0 && -d.exp <= 19)
        return checkedRaw(divHalfEven(i128(v_) * pow10i(-d.exp), dv));
    if (d.exp > 0) {
        // Such a divisor is at least 10^37 and a raw amount below 10^19, so the quotient rounds to
        // zero; building the divisor could overflow 128 bits.
        if (int(d.digits.size()) + d.exp > 37)
            return {};
        return checkedRaw(divHalfEven(i128(v_), dv * pow10i(d.exp)));
    }
    // A very small divisor: the quotient is huge or needs more digits than we hold exactly.
    const long double q = static_cast<long double>(v_) / static_cast<long double>(f);
    // The bound lies a little below the 64-bit maximum of about 9.223 × 10^18, so quotients in the
    // narrow band between them raise the error too.
    if (!std::isfinite(static_cast<double>(q)) || std::fabs(q) > 9.2e18L)
        overflow();
    return checkedRaw(i128(std::nearbyint(q)));
}

Currency Currency::round(int digits) const
{
    // An amount holds four decimals, so asking for four or more changes nothing.
    if (digits >= 4)
        return *this;
    if (digits < 0)
        throw JetError(err::InvalidCall, QStringLiteral("Chiamata di routine o argomento non validi"));
    // An amount already of those digits stays as it is (most a posting checks are to the cent).
    static constexpr qint64 kUnita[] = {10000, 1000, 100, 10};
    // From here digits is 0 to 3, which the two tests above ensure, and that is what makes the
    // table index valid.
    if (v_ % kUnita[digits] == 0)
        return *this;
    const i128 unit = pow10i(4 - digits);
    // Rounds to a count of units and scales back: 2.25 to one decimal is 22500 / 1000 = 22.5, a
    // tie that goes to the even 22, so raw 22000, or 2.20. Near the limits the scaled value can
    // leave the 64-bit range, hence the check.
    return checkedRaw(divHalfEven(v_, unit) * unit);
}

// --- Round, conversions ----------------------------------------------------------------------

double Round(double value, int digits)
{
    if (digits < 0)
        throw JetError(err::InvalidCall, QStringLiteral("Chiamata di routine o argomento non validi"));
    // Infinities and NaN come back as they are; decFromDouble would raise an overflow for them.
    if (!std::isfinite(value) || value == 0)
        return value;
    const Dec d = decFromDouble(value);
    if (-d.exp <= digits)
        return value; // already has no more decimals than asked
    Dec r;
    r.neg = d.neg;
    // Example: 2.345 to 2 decimals has digits "2345" and exp -3; one digit is cut, the tie meets
    // an even 4, and "234" with exp -2 gives 2.34.
    r.digits = roundScaled(d, digits, Mode::HalfEven);
    r.exp = -digits;
    return decToDouble(r);
}

double Val(const QString& text)
{
    // The language's Val: blanks, tabs and line feeds are skipped anywhere; the number ends at the
    // first character that cannot continue it; the decimal separator is always the dot.
    // (an operation's number, plain digits, is read at every posting: exact as it stands)
    if (const qsizetype n = text.size(); n > 0 && n <= 15) {
        // Up to 15 digits a whole number is below 2^53, so the double holds it exactly. One
        // character that is not a digit, a sign or blank included, sends the text to the general
        // reading below.
        qint64 v = 0;
        qsizetype k = 0;
        for (; k < n && text[k] >= u'0' && text[k] <= u'9'; ++k)
            v = v * 10 + (text[k].unicode() - u'0');
        if (k == n)
            return double(v);
    }
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s.append(c);
    int i = 0;
    const int n = int(s.size());
    Dec r;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        r.neg = s[i] == u'-';
        ++i;
    }
    int fracLen = 0;
    bool any = false;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') {
        r.digits.push_back(char(s[i].unicode()));
        any = true;
        ++i;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i] >= u'0' && s[i] <= u'9') {
            r.digits.push_back(char(s[i].unicode()));
            ++fracLen;
            any = true;
            ++i;
        }
    }
    // A text with no leading number gives 0 and no error, unlike CDbl, which raises a type
    // mismatch.
    if (!any)
        return 0.0;
    int exp = 0;
    // "d" is taken as an exponent letter like "e", which scanNumber does not do.
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int j = i + 1;
        bool eneg = false;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) {
            eneg = s[j] == u'-';
            ++j;
        }
        // A letter with no digits after it ends the number instead of spoiling it: "12e" and
        // "12days" both give 12.
        if (j < n && s[j] >= u'0' && s[j] <= u'9') {
            while (j < n && s[j] >= u'0' && s[j] <= u'9') {
                if (exp < 100000)
                    exp = exp * 10 + (s[j].unicode() - u'0');
                ++j;
            }
            exp = eneg ? -exp : exp;
        }
    }
    r.exp = exp - fracLen;
    return decToDouble(r);
}

// True for the texts that CDbl reads without a type mismatch, "1.234,56" and "€ 10" among them.
// CDbl may still raise an overflow on one of these, as on "1e999".
bool IsNumeric(const QString& text) { return scanNumber(text, italian).has_value(); }

double CDbl(const QString& text)
{
    const auto d = scanNumber(text, italian);
    if (!d)
        typeMismatch(text);
    return decToDouble(*d);
}

namespace {
// Rounds ties to even first and tests the range afterwards, so the limits apply to the rounded
// number.
std::int64_t roundToWhole(double value, std::int64_t lo, std::int64_t hi)
{
    const Dec d = decFromDouble(value);
    const std::string digits = roundScaled(d, 0, Mode::HalfEven);
    if (digits.size() > 18)
        overflow();
    const std::int64_t v = toInt64(digits, d.neg);
    if (v < lo || v > hi)
        overflow();
    return v;
}
} // namespace

// 2.5 gives 2 and 3.5 gives 4. 32767.4 fits, but 32767.5 is a tie that goes to the even 32768 and
// overflows.
int CInt(double value) { return int(roundToWhole(value, -32768, 32767)); }

qint32 CLng(double value)
{
    return qint32(roundToWhole(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// --- Format ------------------------------------------------------------------------------------

namespace {

const std::array<const char*, 12> monthNames{"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                             "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
// Sunday first, as the language's Weekday counts.
const std::array<const char*, 7> dayNames{"domenica", "lunedì",  "martedì", "mercoledì",
                                          "giovedì",  "venerdì", "sabato"};

// m runs from 1 to 12 and is used as an index without a check.
QString monthName(int m, bool abbreviated)
{
    const QString full = QString::fromUtf8(monthNames[std::size_t(m - 1)]);
    return abbreviated ? full.left(3) : full;
}

QString dayName(const QDate& d, bool abbreviated)
{
    // The remainder turns Qt's Sunday, 7, into 0, the first name in the table, and leaves Monday
    // to Saturday at 1 to 6.
    const int idx = d.dayOfWeek() % 7; // Qt: Monday 1 … Sunday 7
    const QString full = QString::fromUtf8(dayNames[std::size_t(idx)]);
    return abbreviated ? full.left(3) : full;
}

// Splits a pattern into its ';' sections, leaving quoted and escaped text alone.
QStringList splitSections(const QString& pattern)
{
    // Quotes and backslashes stay in the sections, because tokenizeNumber interprets them later.
    // An escaped pair is copied whole, so neither "\;" splits the pattern nor an escaped quote
    // opens a quoted part. There is always at least one section.
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && !quoted && i + 1 < pattern.size()) {
            cur.append(c);
            cur.append(pattern[++i]);
            continue;
        } else if (c == u';' && !quoted) {
            out.append(cur);
            cur.clear();
            continue;
        }
        cur.append(c);
    }
    out.append(cur);
    return out;
}

// One element of a number pattern; the text is filled for literals only.
struct NumToken {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    QString text;
};

// Quoted and escaped characters become literals, so a "0" or "%" among them has no effect on the
// number. Only the first dot is the decimal point, later ones are literals; an unclosed quote runs
// to the end.
std::vector<NumToken> tokenizeNumber(const QString& section)
{
    std::vector<NumToken> out;
    bool pointSeen = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            QString lit;
            ++i;
            while (i < section.size() && section[i] != u'"')
                lit.append(section[i++]);
            out.push_back({NumToken::Literal, lit});
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                out.push_back({NumToken::Literal, QString(section[++i])});
        } else if (c == u'0') {
            out.push_back({NumToken::Zero, {}});
        } else if (c == u'#') {
            out.push_back({NumToken::Hash, {}});
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
            out.push_back({NumToken::Point, {}});
        } else if (c == u',') {
            out.push_back({NumToken::Comma, {}});
        } else if (c == u'%') {
            out.push_back({NumToken::Percent, {}});
        } else {
            out.push_back({NumToken::Literal, QString(c)});
        }
    }
    return out;
}

bool isDigitToken(const NumToken& t) { return t.kind == NumToken::Zero || t.kind == NumToken::Hash; }

// One section of a number pattern applied to the absolute value of d.
QString formatNumberSection(Dec d, const QString& section, bool withSign)
{
    // Works in steps: find the point and the placeholders, apply the scaling, round to the
    // decimals shown, then write the two halves. "#,##0.00" on 1234567.891 rounds to "123456789",
    // which splits into "1234567" and "89" and prints as "1.234.567,89".
    const std::vector<NumToken> toks = tokenizeNumber(section);
    const int n = int(toks.size());
    int point = -1;
    for (int i = 0; i < n; ++i)
        if (toks[i].kind == NumToken::Point)
            point = i;
    const int intEnd = point >= 0 ? point : n; // tokens [0, intEnd) hold the whole part
    int firstDigit = -1;
    int lastIntDigit = -1;
    for (int i = 0; i < intEnd; ++i)
        if (isDigitToken(toks[i])) {
            if (firstDigit < 0)
                firstDigit = i;
            lastIntDigit = i;
        }
    // Commas: right after the last whole digit they scale by a thousand each, elsewhere
    // among the whole digits they ask for grouping.
    bool grouping = false;
    int scaleThousands = 0;
    for (int i = 0; i < intEnd; ++i) {
        if (toks[i].kind != NumToken::Comma)
            continue;
        // Example: "0,.0" on 12500 scales once, to 12.5, and prints "12,5"; in "#,##0" the comma
        // has digits after it and asks for grouping.
        if (i > lastIntDigit && lastIntDigit >= 0) {
            bool onlyCommasAfter = true;
            for (int k = i; k < intEnd; ++k)
                if (toks[k].kind != NumToken::Comma)
                    onlyCommasAfter = false;
            if (onlyCommasAfter && (point >= 0 || i == lastIntDigit + 1)) {
                ++scaleThousands;
                continue;
            }
        }
        if (firstDigit >= 0 && i > firstDigit)
            grouping = true;
    }
    int percents = 0;
    for (const auto& t : toks)
        if (t.kind == NumToken::Percent)
            ++percents;
    // Scaling only moves the exponent, so it is exact, and it has to come before the rounding:
    // "0%" on 0.256 becomes 25.6, then "26%". d is a copy, so the caller's value does not change.
    d.exp += 2 * percents - 3 * scaleThousands;

    int decimals = 0;
    int lastForcedFrac = -1; // position among the decimals of the last '0'
    for (int i = intEnd + 1; i < n; ++i)
        if (isDigitToken(toks[i])) {
            if (toks[i].kind == NumToken::Zero)
                lastForcedFrac = decimals;
            ++decimals;
        }

    const std::string scaled = roundScaled(d, decimals, Mode::HalfAwayFromZero);
    std::string whole;
    std::string frac(std::size_t(decimals), '0');
    if (int(scaled.size()) > decimals) {
        whole = scaled.substr(0, scaled.size() - std::size_t(decimals));
        frac = scaled.substr(scaled.size() - std::size_t(decimals));
    } else {
        // With fewer digits than decimals there is no whole part, and the digits go to the right
        // end of the zeros: 0.05 with two decimals gives "5", placed as "05".
        frac.replace(std::size_t(decimals) - scaled.size(), scaled.size(), scaled);
    }
    // Taken after rounding, so that -0.001 under "0.00" prints "0,00" and not a zero with a minus.
    const bool isZero = scaled.empty();

    // Whole part: every placeholder from the first '0' on is a digit always shown.
    int forced = 0;
    bool zeroSeen = false;
    for (int i = 0; i < intEnd; ++i)
        if (isDigitToken(toks[i])) {
            if (toks[i].kind == NumToken::Zero)
                zeroSeen = true;
            if (zeroSeen)
                ++forced;
        }
    // Pads with zeros up to the forced places: "000" on 5 gives "005", and so does "0##", since
    // the places after the first "0" count too.
    if (int(whole.size()) < forced)
        whole.insert(0, std::size_t(forced) - whole.size(), '0');

    QString out;
    if (withSign && d.neg && !isZero)
        out.append(u'-');
    const QString wholeQ = QString::fromLatin1(whole.data(), qsizetype(whole.size()));

    if (firstDigit < 0) {
        // No whole placeholders: literals as written, the whole digits where the point stands.
        for (int i = 0; i < intEnd; ++i)
            if (toks[i].kind == NumToken::Literal)
                out.append(toks[i].text);
            else if (toks[i].kind == NumToken::Percent)
                out.append(u'%');
        out.append(wholeQ);
    } else if (grouping) {
        for (int i = 0; i < firstDigit; ++i)
            if (toks[i].kind == NumToken::Literal)
                out.append(toks[i].text);
            else if (toks[i].kind == NumToken::Percent)
                out.append(u'%');
        QString grouped;
        for (int i = 0; i < wholeQ.size(); ++i) {
            // Counted from the right end: in the seven digits of 1234567 a dot goes before
            // positions 1 and 4, giving "1.234.567".
            if (i > 0 && (wholeQ.size() - i) % 3 == 0)
                grouped.append(u'.');
            grouped.append(wholeQ[i]);
        }
        out.append(grouped);
        for (int i = firstDigit; i < intEnd; ++i)
            if (toks[i].kind == NumToken::Literal && i > lastIntDigit)
                out.append(toks[i].text);
            else if (toks[i].kind == NumToken::Percent)
                out.append(u'%');
    } else {
        // Digits fill the placeholders from the right; the leftmost one takes what is left over.
        QString built;
        // How many digits of the whole part are still to be placed. "00-00" on 12345 places 5, 4,
        // the dash and 3, then the first placeholder takes "12": "123-45".
        int remaining = int(wholeQ.size());
        for (int i = intEnd - 1; i >= 0; --i) {
            const NumToken& t = toks[i];
            if (isDigitToken(t)) {
                if (i == firstDigit) {
                    built.prepend(wholeQ.left(remaining));
                    remaining = 0;
                } else if (remaining > 0) {
                    built.prepend(wholeQ[remaining - 1]);
                    --remaining;
                }
            } else if (t.kind == NumToken::Literal) {
                // A literal between placeholders is written only while digits remain to its left:
                // "##-##" on 34 gives "34", with no dangling dash.
                if (i < firstDigit || i > lastIntDigit || remaining > 0)
                    built.prepend(t.text);
            } else if (t.kind == NumToken::Percent) {
                built.prepend(u'%');
            }
        }
        out.append(built);
    }

    if (point >= 0) {
        // Written whenever the pattern has a point, even if no decimal follows: "#.##" on 3 gives
        // "3,".
        out.append(u',');
        // Optional trailing decimals that are zero are left out.
        int keep = decimals;
        // Drops zeros from the right but stops at the last "0" placeholder: "0.0#" on 1.5 has
        // decimals "50" and shows "1,5"; on 1 it shows "1,0".
        while (keep > lastForcedFrac + 1 && keep > 0 && frac[std::size_t(keep - 1)] == '0')
            --keep;
        int k = 0;
        for (int i = intEnd + 1; i < n; ++i) {
            const NumToken& t = toks[i];
            if (isDigitToken(t)) {
                if (k < keep)
                    out.append(QChar(frac[std::size_t(k)]));
                ++k;
            } else if (t.kind == NumToken::Literal) {
                out.append(t.text);
            } else if (t.kind == NumToken::Percent) {
                out.append(u'%');
            }
            // a comma among the decimals means nothing
        }
    }
    return out;
}

// General number: the value as it is, decimal comma, no grouping.
QString formatGeneral(const Dec& d)
{
    if (d.isZero())
        return QStringLiteral("0");
    std::string digits = d.digits;
    int exp = d.exp;
    const std::size_t nz = digits.find_first_not_of('0');
    digits = digits.substr(nz);
    // Only decimals are trimmed, since the loop ends when exp reaches 0: an amount of 100 has
    // digits "1000000" with -4 and becomes "100", not "1". An amount of 12.50 becomes "12,5".
    while (exp < 0 && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exp;
    }
    std::string s;
    if (exp >= 0) {
        s = digits + std::string(std::size_t(exp), '0');
    } else {
        const int fracLen = -exp;
        // No digit falls before the comma, so a zero is written there and the gap filled: digits
        // "5" with exp -2 give "0,05".
        if (int(digits.size()) <= fracLen)
            s = "0," + std::string(std::size_t(fracLen) - digits.size(), '0') + digits;
        else
            s = digits.substr(0, digits.size() - std::size_t(fracLen)) + "," +
                digits.substr(digits.size() - std::size_t(fracLen));
    }
    return QString::fromLatin1((d.neg ? "-" : "") + s);
}

QString formatDec(const Dec& d, const QString& pattern)
{
    if (pattern.isEmpty())
        return formatGeneral(d);
    // Sections stand for positive, negative and zero values. The choice looks at the value before
    // rounding, and an empty section falls back to the first.
    const QStringList sections = splitSections(pattern);
    if (sections.size() >= 3 && d.isZero() && !sections[2].isEmpty())
        return formatNumberSection(d, sections[2], false);
    // The sign is cleared because the section writes its own mark: "0.00;(0.00)" on -5 gives
    // "(5,00)". A fallback to the first section prints the minus instead.
    if (sections.size() >= 2 && d.neg && !d.isZero() && !sections[1].isEmpty()) {
        Dec a = d;
        a.neg = false;
        return formatNumberSection(a, sections[1], false);
    }
    return formatNumberSection(d, sections[0], true);
}

// --- dates ---

bool isDateLetter(QChar c)
{
    const QChar l = c.toLower();
    return l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u'n' || l == u's' || l == u'w' ||
           l == u'q' || l == u'c';
}

// Decides which formatter the Format functions use. One "0" or "#" outside quotes and escapes
// makes it a number pattern, whatever letters stand beside it: "0 pcs" is a number, "dd/mm" a
// date.
bool looksLikeDatePattern(const QString& pattern)
{
    bool date = false;
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'0' || c == u'#') {
            return false;
        } else if (isDateLetter(c)) {
            date = true;
        }
    }
    return date;
}

// A piece of a date pattern: a run of one letter, a literal, or an AM/PM mark, stored under the
// letter "a".
struct DateToken {
    QChar letter; // lower case; 0 for a literal
    int count = 0;
    QString text;  // literal text, or the AM/PM form
    // Set only for "m" tokens, in a second pass, because the meaning depends on the neighbouring
    // tokens.
    bool minutes = false;
};

QString pad2(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); }

QString formatDateTime(const QDateTime& dt, const QString& pattern)
{
    std::vector<DateToken> toks;
    bool twelveHour = false;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"') {
            QString lit;
            ++i;
            while (i < pattern.size() && pattern[i] != u'"')
                lit.append(pattern[i++]);
            ++i;
            toks.push_back({QChar(), 0, lit});
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < pattern.size())
                toks.push_back({QChar(), 0, QString(pattern[i + 1])});
            i += 2;
            continue;
        }
        // Tried before the date letters, because otherwise the "M" of "AM/PM" would be read as a
        // month.
        const QString rest = pattern.mid(i);
        for (const char* ap : {"AM/PM", "am/pm", "A/P", "a/p", "AMPM"}) {
            const QString a = QString::fromLatin1(ap);
            if (rest.startsWith(a)) {
                toks.push_back({QChar(u'a'), 0, a});
                twelveHour = true;
                i += int(a.size());
                // A continue here would act on the inner loop over the forms; the jump goes on
                // with the next pattern position.
                goto next;
            }
        }
        if (isDateLetter(c)) {
            const QChar l = c.toLower();
            int k = i;
            while (k < pattern.size() && pattern[k].toLower() == l)
                ++k;
            toks.push_back({l, k - i, {}});
            i = k;
            continue;
        }
        toks.push_back({QChar(), 0, QString(c)});
        ++i;
    next:;
    }
    // "m" stands for minutes right after an hour or right before seconds.
    for (std::size_t i = 0; i < toks.size(); ++i) {
        // Three or more are always a month name, so only "m" and "mm" are ambiguous.
        if (toks[i].letter != u'm' || toks[i].count > 2)
            continue;
        // Looks back past literals and AM/PM marks to the nearest letter: in "hh:mm" it is an
        // hour, hence minutes; in "dd/mm hh" it is a day, hence the month. Only when this finds no
        // hour does the loop below look ahead for seconds, as in "mm:ss".
        for (std::size_t j = i; j-- > 0;) {
            if (toks[j].letter.isNull() || toks[j].letter == u'a')
                continue;
            toks[i].minutes = toks[j].letter == u'h';
            break;
        }
        for (std::size_t j = i + 1; j < toks.size() && !toks[i].minutes; ++j) {
            if (toks[j].letter.isNull() || toks[j].letter == u'a')
                continue;
            toks[i].minutes = toks[j].letter == u's';
            break;
        }
    }
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString out;
    for (const DateToken& tk : toks) {
        const int cnt = tk.count;
        switch (tk.letter.unicode()) {
        case 0:
            out.append(tk.text);
            break;
        case u'd':
            if (cnt == 1)
                out.append(QString::number(d.day()));
            else if (cnt == 2)
                out.append(pad2(d.day()));
            else if (cnt == 3)
                out.append(dayName(d, true));
            else if (cnt == 4)
                out.append(dayName(d, false));
            else if (cnt == 5)
                out.append(dateText(d));
            else
                out.append(dayName(d, false) + u' ' + QString::number(d.day()) + u' ' + monthName(d.month(), false) +
                           u' ' + QString::number(d.year()));
            break;
        case u'm':
            if (tk.minutes)
                out.append(cnt == 1 ? QString::number(t.minute()) : pad2(t.minute()));
            else if (cnt == 1)
                out.append(QString::number(d.month()));
            else if (cnt == 2)
                out.append(pad2(d.month()));
            else
                out.append(monthName(d.month(), cnt == 3));
            break;
        case u'y':
            if (cnt == 1)
                out.append(QString::number(d.dayOfYear()));
            else if (cnt == 2)
                out.append(pad2(d.year() % 100));
            else
                out.append(QStringLiteral("%1").arg(d.year(), 4, 10, QChar(u'0')));
            break;
        case u'h': {
            int h = t.hour();
            // On the twelve-hour clock 0 and 12 both show as 12, and 13 as 1. A mark anywhere in
            // the pattern switches it on, even after the hour.
            if (twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out.append(cnt == 1 ? QString::number(h) : pad2(h));
            break;
        }
        case u'n':
            out.append(cnt == 1 ? QString::number(t.minute()) : pad2(t.minute()));
            break;
        case u's':
            out.append(cnt == 1 ? QString::number(t.second()) : pad2(t.second()));
            break;
        // One letter is the weekday with Sunday as 1. More give the week of the year, where week 1
        // holds 1 January and weeks start on Sunday: in 2024, which began on a Monday, 6 January
        // gives (6 + 1 - 1) / 7 + 1 = 1 and the 7th gives 2.
        case u'w':
            if (cnt == 1)
                out.append(QString::number(d.dayOfWeek() % 7 + 1));
            else
                out.append(QString::number((d.dayOfYear() + QDate(d.year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1));
            break;
        case u'q':
            out.append(QString::number((d.month() - 1) / 3 + 1));
            break;
        case u'c':
            out.append(dateText(d));
            if (t != QTime(0, 0))
                out.append(u' ' + t.toString(QStringLiteral("HH:mm:ss")));
            break;
        case u'a': {
            const bool pm = t.hour() >= 12;
            const QString& f = tk.text;
            if (f == u"A/P")
                out.append(pm ? u'P' : u'A');
            else if (f == u"a/p")
                out.append(pm ? u'p' : u'a');
            else if (f == u"am/pm")
                out.append(pm ? QStringLiteral("pm") : QStringLiteral("am"));
            else
                out.append(pm ? QStringLiteral("PM") : QStringLiteral("AM"));
            break;
        }
        default:
            break;
        }
    }
    return out;
}

// Days since 30/12/1899, the language's date numbers.
const QDate oleEpoch(1899, 12, 30);

QDateTime fromOleDate(double v)
{
    const double days = std::floor(v);
    const double frac = std::fabs(v - days);
    const QDate d = oleEpoch.addDays(qint64(days));
    const int secs = int(std::lround(frac * 86400.0));
    // Added to midnight rather than built as a time, because a fraction just below 1 can round to
    // 86400 seconds, which must roll over to the next day.
    return QDateTime(d, QTime(0, 0)).addSecs(secs);
}

// Whole days from the epoch plus the part of the day gone by: noon on 31/12/1899 is 1.5, and
// midnight on 01/01/2024 is 45292.
double toOleDate(const QDateTime& dt)
{
    const qint64 days = oleEpoch.daysTo(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return double(days) + frac;
}

} // namespace

QString Format(double value, const QString& pattern)
{
    if (looksLikeDatePattern(pattern))
        return formatDateTime(fromOleDate(value), pattern);
    return formatDec(decFromDouble(value), pattern);
}

QString Format(Currency value, const QString& pattern)
{
    if (looksLikeDatePattern(pattern))
        return formatDateTime(fromOleDate(value.toDouble()), pattern);
    // Built from the raw integer, so an amount reaches its text without passing through a double;
    // only the date branch above needs one.
    return formatDec(decFromInt(value.raw(), -4), pattern);
}

QString twoDecimalsText(Currency value) { return twoDecimalsText(value, 0); }

QString twoDecimalsText(Currency value, int width)
{
    const qint64 raw = value.raw();
    bool meno = raw < 0;
    // Cents, halves away from zero; the magnitude unsigned so that the lowest value fits.
    const quint64 m = meno ? 0 - quint64(raw) : quint64(raw);
    // The raw counts ten-thousandths, so 100 of them make a cent: raw 12350 is 123 cents and a
    // remainder of 50, which goes up to 124 and prints "1,24".
    quint64 centesimi = m / 100 + (m % 100 >= 50 ? 1 : 0);
    // An amount that rounds to nothing loses its minus, as in formatNumberSection.
    if (centesimi == 0)
        meno = false;
    // The characters from the last: two decimals, the comma, the units and up.
    char c[32];
    // The longest text, that of the lowest amount, takes 19 characters: 15 digits, the comma, two
    // decimals and the minus.
    int n = 0;
    c[n++] = char('0' + centesimi % 10);
    centesimi /= 10;
    c[n++] = char('0' + centesimi % 10);
    centesimi /= 10;
    c[n++] = ',';
    do {
        c[n++] = char('0' + centesimi % 10);
        centesimi /= 10;
    } while (centesimi);
    if (meno)
        c[n++] = '-';
    // Fills on the left for right-aligned columns. A text longer than width is not cut.
    const int bianchi = width > n ? width - n : 0;
    QString t(bianchi + n, QLatin1Char(' '));
    QChar* d = t.data() + bianchi;
    while (n > 0)
        *d++ = QLatin1Char(c[--n]);
    return t;
}

// Two shortcuts for common patterns that give the same text as Format. The "0" one holds for whole
// amounts only, since others need rounding.
QString listNumberText(Currency value, const QString& pattern)
{
    if (pattern == QLatin1String("0.00"))
        return twoDecimalsText(value);
    if (pattern == QLatin1String("0") && value.raw() % 10000 == 0)
        return QString::number(value.raw() / 10000);
    return Format(value, pattern);
}

QString Format(const QDate& date, const QString& pattern)
{
    if (!date.isValid())
        return {};
    return Format(QDateTime(date, QTime(0, 0)), pattern);
}

QString Format(const QDateTime& dt, const QString& pattern)
{
    if (!dt.isValid())
        return {};
    if (pattern.isEmpty()) {
        QString s = dateText(dt.date());
        if (dt.time() != QTime(0, 0))
            s += u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
        return s;
    }
    // Digit placeholders without being a date pattern mean the date's serial number is wanted: "0"
    // on 01/01/2024 gives "45292".
    if (!looksLikeDatePattern(pattern) && (pattern.contains(u'0') || pattern.contains(u'#')))
        return Format(toOleDate(dt), pattern);
    return formatDateTime(dt, pattern);
}

QString Format(const QVariant& value, const QString& pattern)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (value.userType() == qMetaTypeId<Currency>())
        return Format(value.value<Currency>(), pattern);
    switch (value.typeId()) {
    case QMetaType::QDate:
        return Format(value.toDate(), pattern);
    case QMetaType::QDateTime:
        return Format(value.toDateTime(), pattern);
    case QMetaType::Bool:
        return Format(value.toBool() ? -1.0 : 0.0, pattern);
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // A text is formatted as the number or date it reads as; any other text stays as it is.
        const QString s = value.toString();
        // The number reading comes first, so "45292" under "dd/mm/yyyy" is a serial number and
        // prints 01/01/2024. "01/02/2024" is not a number because of its slashes and goes on to
        // parseDate.
        if (const auto d = scanNumber(s, italian)) {
            if (looksLikeDatePattern(pattern))
                return formatDateTime(fromOleDate(decToDouble(*d)), pattern);
            return formatDec(*d, pattern);
        }
        const QDate dt = parseDate(s);
        if (dt.isValid())
            return Format(dt, pattern);
        return s;
    }
    default: {
        bool ok = false;
        // The other kinds, integers and doubles among them, go through a double; what cannot be
        // converted is returned as its own text.
        const double d = value.toDouble(&ok);
        return ok ? Format(d, pattern) : value.toString();
    }
    }
}

// --- dates ------------------------------------------------------------------------------------

namespace {
// Day, month and the year's last `cifreAnno` digits with slashes; nothing for a year not of four
// digits. The parts are taken once: a list writes a date on each of tens of thousands of lines.
QString cifreData(const QDate& d, int cifreAnno)
{
    int g = 0, m = 0, a = 0;
    d.getDate(&a, &m, &g);
    // The null string tells the callers to use the slower general formatting, because the fixed
    // places below suit four-digit years only.
    if (a < 1000 || a > 9999)
        return QString();
    QChar t[10];
    t[0] = QChar(u'0' + g / 10);
    t[1] = QChar(u'0' + g % 10);
    t[2] = QChar(u'/');
    t[3] = QChar(u'0' + m / 10);
    t[4] = QChar(u'0' + m % 10);
    t[5] = QChar(u'/');
    // Fills the year from its last digit backwards, so asking for 2 digits keeps the end of it:
    // 2024 puts 4 at place 7 and 2 at place 6, giving "24". The array has room for 4 at most.
    for (int i = 5 + cifreAnno; i > 5; --i, a /= 10)
        t[i] = QChar(u'0' + a % 10);
    return QString(t, 6 + cifreAnno);
}
} // namespace

QString dateText(const QDate& d)
{
    if (!d.isValid())
        return QString();
    const QString t = cifreData(d, 4);
    return t.isNull() ? d.toString(QStringLiteral("dd/MM/yyyy")) : t;
}

QString shortDateText(const QDate& d)
{
    if (!d.isValid())
        return QString();
    const QString t = cifreData(d, 2);
    return t.isNull() ? Format(d, QStringLiteral("dd/mm/yy")) : t;
}

QDate parseDate(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // A time after the date is allowed and ignored ("01/02/2024 10:30").
    const int blank = int(t.indexOf(u' '));
    if (blank > 0) {
        const QString time = t.mid(blank + 1).trimmed();
        static const QStringList timeForms{QStringLiteral("H:mm"), QStringLiteral("H:mm:ss")};
        bool timeOk = false;
        // The time is checked even though it is not used, so "01/02/2024 abc" is refused rather
        // than read as a date.
        for (const QString& f : timeForms)
            timeOk = timeOk || QTime::fromString(time, f).isValid();
        if (!timeOk)
            return {};
        t = t.left(blank);
    }
    auto allDigits = [](const QString& s) {
        if (s.isEmpty())
            return false;
        for (QChar c : s)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    auto fullYear = [](const QString& y) {
        const int v = y.toInt();
        // A year of one or two digits below 30 falls in the 2000s, the rest in the 1900s: "29" is
        // 2029 and "30" is 1930.
        if (y.size() <= 2)
            return v < 30 ? 2000 + v : 1900 + v;
        return v;
    };
    // Digits alone are day, month and year without separators: "01022024" and "010224" are both 1
    // February 2024. Other lengths are refused.
    if (allDigits(t)) {
        if (t.size() == 8)
            return QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
        if (t.size() == 6)
            return QDate(fullYear(t.mid(4, 2)), t.mid(2, 2).toInt(), t.left(2).toInt());
        return {};
    }
    QChar sep;
    for (QChar c : t)
        if (c == u'/' || c == u'-' || c == u'.') {
            sep = c;
            break;
        }
    if (sep.isNull())
        return {};
    // The first separator found must serve throughout: in "01/02-2024" the second part keeps the
    // dash and fails the digits test. Empty parts, as in "01//2024", fail it too.
    const QStringList parts = t.split(sep);
    for (const QString& p : parts)
        if (!allDigits(p))
            return {};
    if (parts.size() == 3) {
        // A four-digit first part means year, month, day: "2024-02-01". Everything else is read
        // day first.
        if (parts[0].size() == 4 && parts[1].size() <= 2 && parts[2].size() <= 2)
            return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
        if (parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() == 3 || parts[2].size() > 4)
            return {};
        // An impossible day such as 31/02 gives an invalid QDate, the same answer as unreadable
        // text, so callers need only isValid.
        return QDate(fullYear(parts[2]), parts[1].toInt(), parts[0].toInt());
    }
    if (parts.size() == 2) {
        if (parts[0].size() > 2 || parts[1].size() > 2)
            return {};
        // Day and month alone take the year of today(), so "29/02" is a date only when that year
        // is a leap year.
        return QDate(today().year(), parts[1].toInt(), parts[0].toInt());
    }
    return {};
}

bool IsDate(const QString& text) { return parseDate(text).isValid(); }

// --- Windows-1252 -------------------------------------------------------------------------------

namespace {
// 0x80-0x9F; 0 marks the five bytes the code page leaves undefined (they map to the
// same C1 control, as Windows does).
constexpr std::array<char16_t, 32> high1252{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QByteArray toWin1252(const QString& text)
{
    // One byte per character, written in place: a telematic file is millions of them.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* p = out.data();
    qsizetype n = 0;
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            p[n++] = char(c);
            continue;
        }
        // The undefined bytes go out as they came in from fromWin1252. A control character whose
        // place the code page gives to another character ends up as "?".
        if (c >= 0x80 && c <= 0x9F && high1252[c - 0x80] == 0) {
            p[n++] = char(c);
            continue;
        }
        // What the table search below does not find is written as a question mark; the euro sign
        // is found at index 0 and becomes 0x80.
        char byte = '?';
        for (std::size_t k = 0; k < high1252.size(); ++k)
            if (high1252[k] == c && c != 0) {
                byte = char(0x80 + k);
                break;
            }
        // A character outside the code page counts once, even when it takes two UTF-16 units.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        p[n++] = byte;
    }
    // The buffer was sized for one byte per UTF-16 unit, the most there can be; each surrogate
    // pair leaves one byte unused.
    out.truncate(n);
    return out;
}

// Gives one character for each byte, and toWin1252 turns that character back into the same byte,
// so all 256 values survive the round trip.
QString fromWin1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F && high1252[b - 0x80] != 0)
            out.append(QChar(high1252[b - 0x80]));
        else
            out.append(QChar(char16_t(b)));
    }
    return out;
}

} // namespace velmo::vb
