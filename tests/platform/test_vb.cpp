/*
 * Checks the number, text and date conversions of the vb layer: Currency arithmetic, Round beside
 * Format, the reading of numbers and dates, and Windows-1252 text. The tables pair a small case
 * struct with a parameterized fixture, so one TEST_P body runs once per row and the struct's
 * PrintTo names the row in a failure. Error paths go through jetNumber, which turns a thrown
 * JetError into a number to compare with the vb::err constants. Currency figures in the tables are
 * raw integers counting ten-thousandths, so 12.35 is written 123500. The tests stand alone except
 * for the clock, which the date parsing test replaces and must put back.
 */
#include "platform/context.h"
#include "platform/jeterror.h"
#include "platform/vb.h"
#include "platform/vb_liste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

using namespace velmo;
using vb::Currency;

namespace {

// Runs f, drops its result and gives the number of the JetError it throws, or 0 when it returns
// normally. An expected error that does not come therefore fails as 0 against the constant.
// Exceptions of other types are not caught here and fail the test through the framework.
int jetNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const JetError& e) {
        return e.number();
    }
    return 0;
}

// --- Currency ---------------------------------------------------------------------------------

struct FromDoubleCase {
    double value;
    // Ten-thousandths: 1.00015 is expected as 10002, that is 1.0002.
    std::int64_t raw;
    // Found by argument-dependent lookup when gtest names a parameter; without it a failing row
    // would be shown as a dump of the struct's bytes.
    friend void PrintTo(const FromDoubleCase& c, std::ostream* os) { *os << c.value; }
};

// Empty on purpose: the fixture only carries the parameter type, and its name ties the TEST_P body
// to its table.
class CurrencyFromDouble : public ::testing::TestWithParam<FromDoubleCase> {};

// A tie is judged on the decimal as written, not on the binary value nearest to it. 1.00015 is
// 10001.5 ten-thousandths and goes up to 10002, 1.00025 is 10002.5 and goes down to the same
// 10002, while 1.000251 is past the half and gives 10003.
TEST_P(CurrencyFromDouble, RoundsTheMeantDecimalTiesToEven)
{
    EXPECT_EQ(Currency::fromDouble(GetParam().value).raw(), GetParam().raw) << GetParam().value;
}

// The last row is close to the top of the range: 922337203685477 times 10000 is
// 9223372036854770000, just under the 64-bit limit of 9223372036854775807. The sum 0.1 + 0.2 is
// slightly above 0.3 in binary and must still give exactly 3000.
INSTANTIATE_TEST_SUITE_P(Vb, CurrencyFromDouble,
                         ::testing::Values(FromDoubleCase{1.00005, 10000},   // tie, 0 is even
                                           FromDoubleCase{1.00015, 10002},   // tie, up to even
                                           FromDoubleCase{1.00025, 10002},   // tie, down to even
                                           FromDoubleCase{1.000251, 10003},
                                           FromDoubleCase{-1.00005, -10000},
                                           FromDoubleCase{-1.00015, -10002},
                                           FromDoubleCase{0.00005, 0},
                                           FromDoubleCase{0.00015, 2},
                                           FromDoubleCase{0.1 + 0.2, 3000}, // binary noise ignored
                                           FromDoubleCase{2.675, 26750},
                                           FromDoubleCase{1234567.89, 12345678900},
                                           FromDoubleCase{-0.0, 0},
                                           FromDoubleCase{922337203685477.0, 9223372036854770000}));

TEST(Currency, OutOfRangeIsOverflow)
{
    // 1e15 would need a raw value of 1e19, beyond the 64-bit limit of about 9.22e18.
    EXPECT_EQ(jetNumber([] { Currency::fromDouble(1e15); }), vb::err::Overflow);
    // NaN compares false with any bound, so a range check written as "too small or too large"
    // would let it through; it has to end as Overflow as well.
    EXPECT_EQ(jetNumber([] { Currency::fromDouble(std::nan("")); }), vb::err::Overflow);
    // The first factor fits on its own, with a raw value of 9e18, so the error has to come from
    // the multiplication and not from fromInt.
    EXPECT_EQ(jetNumber([] { Currency::fromInt(900000000000000) * Currency::fromInt(100); }), vb::err::Overflow);
}

// One pair of operands with both results. In raw terms the product is a * b / 10000 and the
// quotient a * 10000 / b, each rounded to a whole number.
struct ProductCase {
    std::int64_t a;
    std::int64_t b; // both raw
    std::int64_t product;
    std::int64_t quotient;
    friend void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.a << " and " << c.b; }
};

class CurrencyArithmetic : public ::testing::TestWithParam<ProductCase> {};

// The ties are in the products: 10003 * 5000 / 10000 is 5001.5 and goes to 5002, while 10001 gives
// 5000.5 and goes to 5000. The quotients are exact or clear of a half, as 123500 * 10000 / 30000 =
// 41166.67, which gives 41167.
TEST_P(CurrencyArithmetic, HeldToFourDecimalsTiesToEven)
{
    const auto& p = GetParam();
    EXPECT_EQ((Currency::fromRaw(p.a) * Currency::fromRaw(p.b)).raw(), p.product);
    EXPECT_EQ((Currency::fromRaw(p.a) / Currency::fromRaw(p.b)).raw(), p.quotient);
    // A double factor counts as the decimal it stands for.
    EXPECT_EQ((Currency::fromRaw(p.a) * (double(p.b) / 10000.0)).raw(), p.product);
    // Dividing the raw value by 10000.0 turns it back into the plain number, such as 2200 into
    // 0.22. No row has a zero b, so the divisions here cannot raise an error.
    EXPECT_EQ((Currency::fromRaw(p.a) / (double(p.b) / 10000.0)).raw(), p.quotient);
}

INSTANTIATE_TEST_SUITE_P(Vb, CurrencyArithmetic,
                         ::testing::Values(
                             // 0.0001 × 0.5 = 0.00005 -> 0; 0.0001 / 0.5 = 0.0002
                             ProductCase{1, 5000, 0, 2},
                             // 0.0003 × 0.5 = 0.00015 -> 0.0002 (a double product gives 0.0001)
                             ProductCase{3, 5000, 2, 6},
                             ProductCase{-3, 5000, -2, -6},
                             ProductCase{123500, 30000, 370500, 41167},     // 12.35 × 3; 12.35 / 3 = 4.11666…
                             ProductCase{199900, 2200, 43978, 908636},      // 19.99 × 0.22; 19.99 / 0.22
                             ProductCase{100000, 30000, 300000, 33333},     // 10 × 3; 10 / 3
                             ProductCase{-100000, 30000, -300000, -33333},
                             ProductCase{10001, 5000, 5000, 20002},         // 1.0001 × 0.5 = 0.50005 -> 0.5000
                             ProductCase{10003, 5000, 5002, 20006}));       // 0.50015 -> 0.5002

// A default Currency is zero. Dividing by a zero double has to raise the same error instead of
// following floating point into an infinity.
TEST(Currency, DivisionByZero)
{
    EXPECT_EQ(jetNumber([] { Currency::fromInt(1) / Currency(); }), vb::err::DivisionByZero);
    EXPECT_EQ(jetNumber([] { Currency::fromInt(1) / 0.0; }), vb::err::DivisionByZero);
}

TEST(Currency, MultiplyByWholeAndLargeFactors)
{
    EXPECT_EQ((Currency::fromDouble(12.35) * 3).raw(), 370500);
    // In doubles 100 * 1.1 comes out slightly above 110; the result must be exactly 110.
    EXPECT_EQ((Currency::fromInt(100) * 1.1).raw(), 1100000);
    // A factor far too small to leave a ten-thousandth gives zero, not an error.
    EXPECT_EQ((Currency::fromRaw(1) * 1e-40).raw(), 0);
    // The quotient is 3333333.3333…, so the raw result keeps four decimals and drops the rest:
    // 33333333333.
    EXPECT_EQ((Currency::fromInt(1) / 3e-7).raw(), 33333333333);
}

// Both amounts are raw, before and after rounding; digits counts the decimals kept, from 0 to 4 in
// the table.
struct RoundCase {
    std::int64_t raw;
    int digits;
    std::int64_t expected;
    friend void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.raw << " to " << c.digits; }
};

class CurrencyRound : public ::testing::TestWithParam<RoundCase> {};

// Keeping two digits means rounding the raw value to a multiple of 100. 12350 is 123.5 steps and
// goes to 124, giving 12400; 12450 is 124.5 steps and also goes to 124. One unit past the half
// decides it: -12451 gives -12500.
TEST_P(CurrencyRound, HalvesToEven)
{
    EXPECT_EQ(Currency::fromRaw(GetParam().raw).round(GetParam().digits).raw(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Vb, CurrencyRound,
                         ::testing::Values(RoundCase{12345, 2, 12300}, RoundCase{12350, 2, 12400},
                                           RoundCase{12450, 2, 12400}, RoundCase{-12450, 2, -12400},
                                           RoundCase{-12451, 2, -12500}, RoundCase{5000, 0, 0},
                                           RoundCase{15000, 0, 20000}, RoundCase{25000, 0, 20000},
                                           RoundCase{-25000, 0, -20000}, RoundCase{12345, 4, 12345},
                                           // amounts already of the digits asked stay as they are
                                           RoundCase{12300, 2, 12300}, RoundCase{-12300, 2, -12300},
                                           RoundCase{0, 1, 0}, RoundCase{-30000, 0, -30000},
                                           RoundCase{12340, 3, 12340}, RoundCase{12345, 3, 12340},
                                           RoundCase{-9223372036854770000, 2, -9223372036854770000},
                                           RoundCase{9223372036854770000, 0, 9223372036854770000}));

// When ok is false the text must be refused and raw is 0, the amount parse hands back with the
// refusal.
struct ParseCase {
    const char* text;
    bool ok;
    std::int64_t raw;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class CurrencyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CurrencyParse, ItalianOrPlainText)
{
    // Starts as the opposite of the expected answer, so a parse that never wrote the flag would
    // fail the row.
    bool ok = !GetParam().ok;
    const Currency c = Currency::parse(QString::fromUtf8(GetParam().text), &ok);
    EXPECT_EQ(ok, GetParam().ok) << GetParam().text;
    EXPECT_EQ(c.raw(), GetParam().raw) << GetParam().text;
}

// A comma is the decimal sign and dots before it group thousands. Without a comma the digits
// decide: "1.500" has three after its dot and reads as 1500, "1.234.567" repeats the dot and is
// grouped, while "1234.56" and "0.5" are decimals. The final row is too large for a Currency and
// is reported through the flag, not thrown.
INSTANTIATE_TEST_SUITE_P(Vb, CurrencyParse,
                         ::testing::Values(ParseCase{"1.234,56", true, 12345600}, ParseCase{"1234,56", true, 12345600},
                                           ParseCase{"1234.56", true, 12345600}, ParseCase{"-1.234,5", true, -12345000},
                                           ParseCase{" 12 ", true, 120000}, ParseCase{"1.500", true, 15000000},
                                           ParseCase{"1.234.567", true, 12345670000}, ParseCase{"0.5", true, 5000},
                                           ParseCase{"0,00005", true, 0}, ParseCase{"0,00015", true, 2},
                                           ParseCase{"€ 12,50", true, 125000}, ParseCase{",5", true, 5000},
                                           ParseCase{"", false, 0}, ParseCase{"12a", false, 0},
                                           ParseCase{"1,2,3", false, 0}, ParseCase{"-", false, 0},
                                           ParseCase{"99999999999999999", false, 0}));

TEST(Currency, FromAndToVariant)
{
    // An empty variant counts as zero, unlike the empty text further down, which is a type
    // mismatch.
    EXPECT_EQ(Currency::fromVariant(QVariant()).raw(), 0);
    EXPECT_EQ(Currency::fromVariant(QVariant(2.5)).raw(), 25000);
    EXPECT_EQ(Currency::fromVariant(QVariant(3)).raw(), 30000);
    EXPECT_EQ(Currency::fromVariant(QVariant(qint64(-7))).raw(), -70000);
    EXPECT_EQ(Currency::fromVariant(QVariant(QStringLiteral("1.234,5"))).raw(), 12345000);
    // True counts as -1, so its raw value is -10000.
    EXPECT_EQ(Currency::fromVariant(QVariant(true)).raw(), -10000);
    const Currency c = Currency::fromRaw(123456);
    const QVariant v = c.toVariant();
    // The variant carries the Currency type itself and not a double, so the exact raw value comes
    // back.
    EXPECT_EQ(v.userType(), qMetaTypeId<Currency>());
    EXPECT_EQ(Currency::fromVariant(v), c);
    // Text that parse would refuse through its flag is thrown as TypeMismatch here, since
    // fromVariant has no flag to set.
    EXPECT_EQ(jetNumber([] { Currency::fromVariant(QVariant(QStringLiteral("abc"))); }), vb::err::TypeMismatch);
    EXPECT_EQ(jetNumber([] { Currency::fromVariant(QVariant(QStringLiteral(""))); }), vb::err::TypeMismatch);
}

// --- Round versus Format ------------------------------------------------------------------------

struct RoundFormatCase {
    double value;
    int digits;
    double rounded;       // Round: halves to even
    const char* pattern;
    const char* formatted; // Format: halves away from zero, decimal comma
    friend void PrintTo(const RoundFormatCase& c, std::ostream* os) { *os << c.value << " " << c.pattern; }
};

class RoundVersusFormat : public ::testing::TestWithParam<RoundFormatCase> {};

// Sends the same value through both routines, which part ways only on exact halves. 2.5 becomes 2
// with Round and "3" with Format; for 3.5 the even neighbour is also the one away from zero, so
// both give 4.
TEST_P(RoundVersusFormat, HalvesDiffer)
{
    const auto& p = GetParam();
    EXPECT_DOUBLE_EQ(vb::Round(p.value, p.digits), p.rounded) << p.value;
    EXPECT_EQ(vb::Format(p.value, QString::fromLatin1(p.pattern)), QString::fromUtf8(p.formatted)) << p.value;
}

// Halves are again those of the written decimal. 1.005 lies just under the half in binary, yet
// Format gives "1,01"; Round gives 1.0 because it sees a tie and 100 is the even count of
// hundredths.
INSTANTIATE_TEST_SUITE_P(Vb, RoundVersusFormat,
                         ::testing::Values(RoundFormatCase{2.5, 0, 2, "0", "3"}, RoundFormatCase{3.5, 0, 4, "0", "4"},
                                           RoundFormatCase{-2.5, 0, -2, "0", "-3"},
                                           RoundFormatCase{0.125, 2, 0.12, "0.00", "0,13"},
                                           RoundFormatCase{-0.125, 2, -0.12, "0.00", "-0,13"},
                                           RoundFormatCase{0.135, 2, 0.14, "0.00", "0,14"},
                                           RoundFormatCase{2.675, 2, 2.68, "0.00", "2,68"},
                                           RoundFormatCase{1.005, 2, 1.0, "0.00", "1,01"},
                                           RoundFormatCase{1.00005, 4, 1.0, "0.0000", "1,0001"},
                                           RoundFormatCase{1234.5678, 2, 1234.57, "0.00", "1234,57"},
                                           RoundFormatCase{1234.5, 0, 1234, "#,##0", "1.235"},
                                           RoundFormatCase{-1234.565, 2, -1234.56, "#,##0.00", "-1.234,57"}));

TEST(Round, NegativeDigitsAreAnError)
{
    EXPECT_EQ(jetNumber([] { vb::Round(1.5, -1); }), vb::err::InvalidCall);
    // Asking for more digits than the value has leaves it as it is.
    EXPECT_DOUBLE_EQ(vb::Round(1.23, 5), 1.23);
}

// Patterns use the dot for decimals and the comma for groups; the expected text has them the
// Italian way round, so "#,##0.00" writes 1.234,50.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " \"" << c.pattern << '"'; }
};

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, Patterns)
{
    const auto& p = GetParam();
    EXPECT_EQ(vb::Format(p.value, QString::fromUtf8(p.pattern)), QString::fromUtf8(p.expected))
        << p.value << " " << p.pattern;
}

// A 0 forces a digit and a # drops it when it is not needed, so zero under "##" is an empty text
// and under "#.00" style patterns starts with the comma. Too few places never cut the number:
// 123456 under "000" stays whole. A trailing comma divides by a thousand, turning 1234567 into
// 1234.567 and then "1.235". A second section takes over the sign, so -5 under "0;(0)" is "(5)". A
// negative value that rounds to nothing, such as -0.001, loses its minus.
INSTANTIATE_TEST_SUITE_P(
    Vb, FormatNumber,
    ::testing::Values(FormatCase{1234567.891, "#,##0.00", "1.234.567,89"}, FormatCase{0, "#,##0.00", "0,00"},
                      FormatCase{-1234.5, "#,##0.00", "-1.234,50"}, FormatCase{999.999, "#,##0.00", "1.000,00"},
                      FormatCase{0, "###,##.00", ",00"}, FormatCase{1234.5, "###,##.00", "1.234,50"},
                      FormatCase{0.5, "#.00", ",50"}, FormatCase{12.5, "##.00", "12,50"},
                      FormatCase{0, "##", ""}, FormatCase{5, "##", "5"}, FormatCase{4.5, "##", "5"},
                      FormatCase{22, "#0.00", "22,00"}, FormatCase{0, "#0.00", "0,00"},
                      FormatCase{135.4, "000000000.00", "000000135,40"},
                      FormatCase{-135.4, "000000000.00", "-000000135,40"},
                      FormatCase{123, "######", "123"}, FormatCase{1234567, "######", "1234567"},
                      FormatCase{42, "0#######", "00000042"}, FormatCase{7, "00000", "00007"},
                      FormatCase{123456, "000", "123456"}, FormatCase{1.5, "0", "2"},
                      FormatCase{0.00005, "0.0000", "0,0001"}, FormatCase{-0.001, "0.00", "0,00"},
                      FormatCase{1.25, "0.0#", "1,25"}, FormatCase{1.2, "0.0#", "1,2"},
                      FormatCase{0.5, "0%", "50%"}, FormatCase{0.1234, "0.00%", "12,34%"},
                      FormatCase{1234, "#,##0", "1.234"}, FormatCase{1234567, "#,##0", "1.234.567"},
                      FormatCase{123, "#,##0", "123"}, FormatCase{1234567, "#,##0,", "1.235"},
                      FormatCase{5, "0;(0)", "5"}, FormatCase{-5, "0;(0)", "(5)"},
                      FormatCase{0, "0;-0;\"zero\"", "zero"}, FormatCase{12.5, "€ #,##0.00", "€ 12,50"},
                      FormatCase{12.345, "", "12,345"}, FormatCase{-0.5, "", "-0,5"}));

TEST(Format, CurrencyUsesItsExactValue)
{
    // Raw 5 is 0.0005, exactly half a thousandth, and goes away from zero; the next line expects
    // the same with the sign turned.
    EXPECT_EQ(vb::Format(Currency::fromRaw(5), QStringLiteral("0.000")), QStringLiteral("0,001"));
    EXPECT_EQ(vb::Format(Currency::fromRaw(-5), QStringLiteral("0.000")), QStringLiteral("-0,001"));
    EXPECT_EQ(vb::Format(Currency::fromRaw(12345000), QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    // This amount has nineteen significant digits. Doubles of that size are 0.125 apart and could
    // not hold ,5807, so formatting must work from the raw integer.
    EXPECT_EQ(vb::Format(Currency::fromRaw(-9223372036854775807), QStringLiteral("#,##0.0000")),
              QStringLiteral("-922.337.203.685.477,5807"));
}

// What the variant holds decides the path. An empty one gives empty text and not "0,00"; text that
// reads as an Italian number is formatted as one, "12,5" to "12,50"; text that reads as neither
// number nor date comes back unchanged.
TEST(Format, Variants)
{
    EXPECT_EQ(vb::Format(QVariant(), QStringLiteral("0.00")), QString());
    EXPECT_EQ(vb::Format(QVariant(QStringLiteral("22")), QStringLiteral("#0.00")), QStringLiteral("22,00"));
    EXPECT_EQ(vb::Format(QVariant(QStringLiteral("12,5")), QStringLiteral("0.00")), QStringLiteral("12,50"));
    EXPECT_EQ(vb::Format(QVariant(QStringLiteral("abc")), QStringLiteral("0.00")), QStringLiteral("abc"));
    // Under a date pattern the text is first read as a date, day before month.
    EXPECT_EQ(vb::Format(QVariant(QStringLiteral("05/02/2024")), QStringLiteral("yyyymmdd")),
              QStringLiteral("20240205"));
    EXPECT_EQ(vb::Format(Currency::fromRaw(25000).toVariant(), QStringLiteral("0.00")), QStringLiteral("2,50"));
    EXPECT_EQ(vb::Format(QVariant(7), QStringLiteral("000")), QStringLiteral("007"));
}

struct DateFormatCase {
    const char* pattern;
    const char* expected;
    friend void PrintTo(const DateFormatCase& c, std::ostream* os) { *os << c.pattern; }
};

class FormatDate : public ::testing::TestWithParam<DateFormatCase> {};

TEST_P(FormatDate, Letters)
{
    // The parts all differ, so a swapped field shows up. Day, month, minute and second have one
    // digit to make padding visible, and the hour is past noon for the AM/PM row.
    const QDateTime dt(QDate(2024, 2, 5), QTime(13, 7, 9));
    EXPECT_EQ(vb::Format(dt, QString::fromUtf8(GetParam().pattern)), QString::fromUtf8(GetParam().expected))
        << GetParam().pattern;
}

// The letter m is the month unless it stands next to hours or seconds: "mm" alone gives 02, but
// "hh:mm" gives 13:07 and "mm:ss" gives 07:09. Capitals change nothing, so "HH:MM" is also a time.
// AM/PM turns 13 into 1, and quoted or backslashed characters are copied as they stand.
INSTANTIATE_TEST_SUITE_P(
    Vb, FormatDate,
    ::testing::Values(DateFormatCase{"dd/mm/yyyy", "05/02/2024"}, DateFormatCase{"DD/MM/YY", "05/02/24"},
                      DateFormatCase{"dd/MM/yy", "05/02/24"}, DateFormatCase{"YYYYMMDD", "20240205"},
                      DateFormatCase{"DDMMYYYY", "05022024"}, DateFormatCase{"DD/MM", "05/02"},
                      DateFormatCase{"dd-mmm-yy", "05-feb-24"}, DateFormatCase{"hh:mm", "13:07"},
                      DateFormatCase{"HH:MM", "13:07"}, DateFormatCase{"hh:mm:ss", "13:07:09"},
                      DateFormatCase{"mm:ss", "07:09"}, DateFormatCase{"d/m/yyyy", "5/2/2024"},
                      DateFormatCase{"mmmm", "febbraio"}, DateFormatCase{"dddd", "lunedì"},
                      DateFormatCase{"ddd d mmm", "lun 5 feb"}, DateFormatCase{"yyyy", "2024"},
                      DateFormatCase{"mm", "02"}, DateFormatCase{"dd", "05"},
                      DateFormatCase{"h:nn AM/PM", "1:07 PM"}, DateFormatCase{"\"ore\" hh", "ore 13"},
                      DateFormatCase{"dd\\.mm", "05.02"}, DateFormatCase{"ddddd", "05/02/2024"}));

TEST(Format, DatesOnly)
{
    // A QDate has no time of day, so the hours and minutes are written as midnight. An invalid
    // date gives empty text.
    EXPECT_EQ(vb::Format(QDate(2024, 12, 31), QStringLiteral("dd/mm/yyyy hh:mm")), QStringLiteral("31/12/2024 00:00"));
    EXPECT_EQ(vb::Format(QDate(), QStringLiteral("dd/mm/yyyy")), QString());
    EXPECT_EQ(vb::Format(QDate(2024, 1, 7), QStringLiteral("dddd dd mmmm")), QStringLiteral("domenica 07 gennaio"));
}

// --- Val, IsNumeric, CDbl, CInt, CLng ----------------------------------------------------------------

struct ValCase {
    const char* text;
    double value;
    friend void PrintTo(const ValCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ValText : public ::testing::TestWithParam<ValCase> {};

// Reads as far as the text still makes a number and never raises an error.
TEST_P(ValText, LeadingNumberWithDot)
{
    EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

// Spaces are skipped even between digits, so "1 2 3" is 123. The comma is not a decimal sign here
// and ends the number: "1,5" is 1. An exponent without digits is dropped, leaving 12 from "12e",
// and text with no leading number gives 0.
INSTANTIATE_TEST_SUITE_P(Vb, ValText,
                         ::testing::Values(ValCase{"12abc", 12}, ValCase{"1.5", 1.5}, ValCase{"", 0}, ValCase{"2000001", 2000001},
                                           ValCase{"007", 7}, ValCase{"123456789012345", 123456789012345.0},
                                           ValCase{"1234567890123456", 1234567890123456.0}, ValCase{"12 ", 12},
                                           ValCase{"  -3.25e2x", -325}, ValCase{"1 2 3", 123}, ValCase{"1,5", 1},
                                           ValCase{"abc", 0}, ValCase{".5", 0.5}, ValCase{"-", 0},
                                           ValCase{"007", 7}, ValCase{"12e", 12}, ValCase{"1.2.3", 1.2},
                                           ValCase{"\t+4", 4}));

struct NumericCase {
    const char* text;
    bool numeric;
    // Not looked at when numeric is false.
    double value; // CDbl when numeric
    friend void PrintTo(const NumericCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ItalianNumber : public ::testing::TestWithParam<NumericCase> {};

// Holds the two routines to the same answer: text that IsNumeric accepts must convert, and text it
// refuses must make CDbl throw TypeMismatch.
TEST_P(ItalianNumber, IsNumericAndCDbl)
{
    const QString t = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(vb::IsNumeric(t), GetParam().numeric) << GetParam().text;
    if (GetParam().numeric)
        EXPECT_DOUBLE_EQ(vb::CDbl(t), GetParam().value) << GetParam().text;
    else
        EXPECT_EQ(jetNumber([&] { vb::CDbl(t); }), vb::err::TypeMismatch) << GetParam().text;
}

// Stricter than Val: the whole text must be a number, so "12a", "1 2" and "1e" are refused where
// Val would take the start. It also differs from Currency::parse, which reads "0.5" as a decimal;
// here a dot only groups digits, and ".5" is refused while ",5" is 0.5.
INSTANTIATE_TEST_SUITE_P(
    Vb, ItalianNumber,
    ::testing::Values(NumericCase{"12,5", true, 12.5}, NumericCase{"1.234,5", true, 1234.5},
                      NumericCase{"", false, 0}, NumericCase{"   ", false, 0}, NumericCase{"12a", false, 0},
                      NumericCase{" 12 ", true, 12}, NumericCase{"-3", true, -3}, NumericCase{"+3", true, 3},
                      NumericCase{",5", true, 0.5}, NumericCase{"5,", true, 5},
                      NumericCase{"1.5", true, 15}, // the dot groups thousands on an Italian workstation
                      NumericCase{".", false, 0}, NumericCase{",", false, 0}, NumericCase{"-", false, 0},
                      NumericCase{".5", false, 0}, NumericCase{"1e3", true, 1000}, NumericCase{"1e", false, 0},
                      NumericCase{"€ 12,50", true, 12.5}, NumericCase{"12,50 €", true, 12.5},
                      NumericCase{"12,5,3", false, 0}, NumericCase{"1 2", false, 0},
                      NumericCase{"8001234567890", true, 8001234567890.0}));

struct IntCase {
    double value;
    int cint;      // meaningful when cintOk
    // False when the conversion must raise Overflow; the 0 given as cint in those rows is never
    // compared.
    bool cintOk;
    friend void PrintTo(const IntCase& c, std::ostream* os) { *os << c.value; }
};

class WholeConversion : public ::testing::TestWithParam<IntCase> {};

TEST_P(WholeConversion, CIntHalvesToEvenAndOverflows)
{
    const auto& p = GetParam();
    if (p.cintOk)
        EXPECT_EQ(vb::CInt(p.value), p.cint) << p.value;
    else
        EXPECT_EQ(jetNumber([&] { vb::CInt(p.value); }), vb::err::Overflow) << p.value;
}

// The range is judged after rounding. 32767.4 becomes 32767 and fits, 32767.5 goes to the even
// 32768 and overflows, and -32768.5 goes to the even -32768, which is still the lowest 16-bit
// value.
INSTANTIATE_TEST_SUITE_P(Vb, WholeConversion,
                         ::testing::Values(IntCase{2.5, 2, true}, IntCase{3.5, 4, true}, IntCase{-2.5, -2, true},
                                           IntCase{-3.5, -4, true}, IntCase{0.5, 0, true}, IntCase{1.5, 2, true},
                                           IntCase{0.49999, 0, true}, IntCase{32767.4, 32767, true},
                                           IntCase{32767.5, 0, false}, IntCase{-32768.5, -32768, true},
                                           IntCase{-32769, 0, false}, IntCase{1e300, 0, false}));

// The same rule at the 32-bit edges: -2147483648.5 goes to the even minimum and fits, while
// 2147483647.5 goes up to the even 2147483648 and overflows.
TEST(Conversion, CLngLimits)
{
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(vb::CLng(-2147483648.5), std::numeric_limits<qint32>::min());
    EXPECT_EQ(vb::CLng(100000.5), 100000);
    EXPECT_EQ(vb::CLng(-7.5), -8);
    EXPECT_EQ(jetNumber([] { vb::CLng(2147483647.5); }), vb::err::Overflow);
    EXPECT_EQ(jetNumber([] { vb::CLng(1e10); }), vb::err::Overflow);
    EXPECT_EQ(jetNumber([] { vb::CLng(std::nan("")); }), vb::err::Overflow);
}

// --- dates ---------------------------------------------------------------------------------------

struct DateCase {
    const char* text;
    QDate expected; // invalid: not a date
    friend void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class DateText : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateText, Parses)
{
    // A date without a year takes it from the clock, so the clock is fixed in 2023 for "5/2" to
    // give 5 February 2023 whatever day the tests run.
    setClock([] { return QDateTime(QDate(2023, 6, 1), QTime(9, 0)); });
    const QString t = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(vb::parseDate(t), GetParam().expected) << GetParam().text;
    // IsDate must say yes exactly where parseDate finds a date.
    EXPECT_EQ(vb::IsDate(t), GetParam().expected.isValid()) << GetParam().text;
    // Takes the fixed clock away again so that later tests do not run in 2023. The checks above
    // are EXPECT, not ASSERT, so this line is reached even when a row fails.
    setClock({});
}

// Two-digit years up to 29 fall in the 2000s and from 30 in the 1900s. Digits without separators
// are read as day, month, year when there are six or eight of them; seven are refused. Impossible
// dates are neither rolled over nor reordered: 31/04 does not become 1 May, and 12/13 is not taken
// as month first. A valid time after the date is dropped, but other trailing text or mixed
// separators spoil the whole.
INSTANTIATE_TEST_SUITE_P(
    Vb, DateText,
    ::testing::Values(DateCase{"05/02/2024", QDate(2024, 2, 5)}, DateCase{"5/2/24", QDate(2024, 2, 5)},
                      DateCase{"5/2/95", QDate(1995, 2, 5)}, DateCase{"1/1/29", QDate(2029, 1, 1)},
                      DateCase{"1/1/30", QDate(1930, 1, 1)}, DateCase{"05022024", QDate(2024, 2, 5)},
                      DateCase{"050224", QDate(2024, 2, 5)}, DateCase{"2024-02-05", QDate(2024, 2, 5)},
                      DateCase{"5-2-2024", QDate(2024, 2, 5)}, DateCase{"5.2.2024", QDate(2024, 2, 5)},
                      DateCase{" 05/02/2024 ", QDate(2024, 2, 5)}, DateCase{"05/02/2024 10:30", QDate(2024, 2, 5)},
                      DateCase{"29/02/2024", QDate(2024, 2, 29)}, DateCase{"5/2", QDate(2023, 2, 5)},
                      DateCase{"29/02/2023", QDate()}, DateCase{"31/04/2024", QDate()},
                      DateCase{"12/13/2024", QDate()}, DateCase{"  /  /    ", QDate()}, DateCase{"", QDate()},
                      DateCase{"abc", QDate()}, DateCase{"05/02/202", QDate()}, DateCase{"1234567", QDate()},
                      DateCase{"05/02/2024 xx", QDate()}, DateCase{"05/02-2024", QDate()}));

TEST(DateText, GGMMAAAA)
{
    EXPECT_EQ(vb::dateText(QDate(2024, 2, 5)), QStringLiteral("05/02/2024"));
    // Years before 1000 are padded to four digits.
    EXPECT_EQ(vb::dateText(QDate(987, 12, 31)), QStringLiteral("31/12/0987"));
    EXPECT_EQ(vb::dateText(QDate()), QString());
}

// The list dates written by hand read as the general routines write them, on every day of the
// years around a change of century and of the edges of four digits.
TEST(DateText, ShortAndLongAsTheGeneralRoutines)
{
    // The years cover each length from one digit to five, where padding and the cut to two digits
    // can go wrong.
    for (int anno : {1, 99, 999, 1000, 1999, 2000, 2024, 2099, 9999, 10000}) {
        for (QDate d(anno, 1, 1); d.isValid() && d.year() == anno; d = d.addDays(1)) {
            ASSERT_EQ(vb::shortDateText(d), vb::Format(d, QStringLiteral("dd/mm/yy"))) << d.toString().toStdString();
            ASSERT_EQ(vb::dateText(d), d.toString(QStringLiteral("dd/MM/yyyy"))) << d.toString().toStdString();
        }
    }
    EXPECT_EQ(vb::shortDateText(QDate(2024, 2, 5)), QStringLiteral("05/02/24"));
    EXPECT_EQ(vb::shortDateText(QDate()), QString());
}

// Amounts written by hand read as Format writes them, halves and signs included.
TEST(TwoDecimalsText, AsFormat)
{
    std::vector<qint64> valori;
    // Raw values from -100 to 100 in amount. The step of 7 shares no factor with 100, so the two
    // decimals that get rounded away take on each value from 00 to 99, the half at 50 included.
    for (qint64 r = -1000000; r <= 1000000; r += 7)
        valori.push_back(r);
    // Values on either side of a half cent, then ones that carry: 99950 is 9.995 and rounds to
    // 10,00, gaining a digit, while 99949 stays at 9,99.
    for (qint64 c : {0LL, 49LL, 50LL, 51LL, 149LL, 150LL, 99949LL, 99950LL, 12345678950LL, 999999999999950LL})
        for (qint64 segno : {1, -1})
            valori.push_back(c * segno);
    valori.push_back(std::numeric_limits<qint64>::max());
    for (qint64 r : valori) {
        const vb::Currency c = vb::Currency::fromRaw(r);
        ASSERT_EQ(vb::twoDecimalsText(c), vb::Format(c, QStringLiteral("0.00"))) << r;
    }
    // The list patterns, whole values and halves among them, and a pattern read as Format reads it.
    for (qint64 r : {0LL, 10000LL, -10000LL, 20000LL, -70000LL, 5000LL, -5000LL, 15000LL, 123450000LL, 4999LL,
                     std::numeric_limits<qint64>::max() / 10000 * 10000, std::numeric_limits<qint64>::min() / 10000 * 10000})
        for (const char* p : {"0", "0.00", "0.000", "#,##0.00"}) {
            // The two extreme values in the list are cut to whole amounts by dividing by 10000 and
            // multiplying back. Integer division truncates toward zero, so the lowest becomes
            // -9223372036854770000, which can be negated within 64 bits.
            const vb::Currency c = vb::Currency::fromRaw(r);
            ASSERT_EQ(vb::listNumberText(c, QString::fromLatin1(p)), vb::Format(c, QString::fromLatin1(p))) << r << ' ' << p;
        }
}

// --- Windows-1252 -----------------------------------------------------------------------------------

TEST(Win1252, AccentsAndEuro)
{
    const QString text = QStringLiteral("àèéìòù€");
    const QByteArray bytes = vb::toWin1252(text);
    // The accented letters have the same codes as in Latin-1, but the euro is 0x80, which Latin-1
    // leaves to a control character; a plain Latin-1 conversion would fail here.
    EXPECT_EQ(bytes, QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9\x80"));
    EXPECT_EQ(vb::fromWin1252(bytes), text);
    // Curly quotes, the dash and Œ also lie in the 0x80 to 0x9F range that sets this code page
    // apart.
    EXPECT_EQ(vb::toWin1252(QStringLiteral("“Sì” – Œ")), QByteArray("\x93S\xEC\x94 \x96 \x8C"));
}

TEST(Win1252, OutsideTheCodePageBecomesQuestionMark)
{
    // A letter the code page lacks is replaced, not reduced to its plain form: Ā does not become
    // A.
    EXPECT_EQ(vb::toWin1252(QStringLiteral("aĀb")), QByteArray("a?b"));
    EXPECT_EQ(vb::toWin1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y")); // one '?' per character
}

// Windows-1252 assigns no character to a few bytes, such as 0x81 and 0x9D. They must survive the
// way to text and back as well, rather than turn into question marks, and so must the zero byte at
// the start.
TEST(Win1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(vb::toWin1252(vb::fromWin1252(all)), all);
}

} // namespace
