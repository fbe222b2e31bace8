#pragma once
// The value rules of the original language that the program relies on, in one place.
// Money is never computed in a bare double: use Currency.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>

namespace velmo::vb {

// Error numbers of the language's own run-time errors, thrown as JetError.
namespace err {
constexpr int InvalidCall = 5;     // invalid procedure call or argument
constexpr int Overflow = 6;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
} // namespace err

// How doubles are rounded everywhere below: a double stands for the shortest decimal that reads
// back as the same double (1.00005, not 1.0000500000000001), and that decimal is rounded. So
// Currency::fromDouble(1.00005) is 1.0000 and fromDouble(1.00015) is 1.0002 (ties to even), and
// Format(2.675, "0.00") is "2,68" (halves away from zero).

// Fixed-point money: a 64-bit count of ten-thousandths.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { Currency c; c.v_ = tenThousandths; return c; }
    // Conversion rounds to four decimals, ties to even (as the language does).
    static Currency fromDouble(double d);
    static Currency fromInt(std::int64_t units) { return fromRaw(units * 10000); }
    // Parses "1.234,56" / "1234,56" / "1234.56" (Italian or C form); invalid -> 0 and ok=false.
    // With a comma the text is Italian; without one, several dots or a dot followed by exactly
    // three digits group thousands ("1.500" is 1500), any other single dot is the decimal point.
    static Currency parse(const QString& text, bool* ok = nullptr);
    // QVariant (Null -> 0, numbers, Italian texts, Currency, Boolean True -> -1);
    // a text that is not a number throws JetError 13, out of range throws 6.
    static Currency fromVariant(const QVariant& v);

    constexpr std::int64_t raw() const { return v_; }
    double toDouble() const { return static_cast<double>(v_) / 10000.0; }
    QVariant toVariant() const;

    Currency operator+(Currency o) const { return fromRaw(v_ + o.v_); }
    Currency operator-(Currency o) const { return fromRaw(v_ - o.v_); }
    Currency operator-() const { return fromRaw(-v_); }
    Currency& operator+=(Currency o) { v_ += o.v_; return *this; }
    Currency& operator-=(Currency o) { v_ -= o.v_; return *this; }
    // Products and quotients are held to four decimals, ties to even; a double factor counts as
    // the decimal it stands for. Overflow throws JetError 6, division by zero 11.
    Currency operator*(Currency o) const;
    Currency operator*(double f) const;
    Currency operator/(Currency o) const;
    Currency operator/(double f) const;
    auto operator<=>(const Currency&) const = default;
    bool operator==(const Currency&) const = default;
    bool isZero() const { return v_ == 0; }

    // Rounded to `digits` decimals (0..4), halves to even (the language's Round).
    Currency round(int digits) const;

private:
    std::int64_t v_ = 0;
};

// Round(x, digits): halves to even (Round(2.5) = 2, Round(0.125, 2) = 0.12); digits < 0 throws 5.
double Round(double value, int digits = 0);
// Format(value, pattern): halves away from zero, decimal comma, dot for thousands.
// Supported patterns: "0", "0.0", "0.00", "0.000", "0.0000", "#,##0", "#,##0.00",
// "#,##0.000", "###0.00", "00", "000", "0000", "00000" … and the date patterns
// "dd/mm/yyyy", "dd/mm/yy", "yyyy", "mm", "dd", "hh:mm", "hh:mm:ss".
QString Format(double value, const QString& pattern);
QString Format(Currency value, const QString& pattern);
QString Format(const QDate& date, const QString& pattern);
QString Format(const QDateTime& dt, const QString& pattern);
// Format of a Variant: Null -> "", texts that read as numbers (Italian) or dates are formatted
// as such, other texts come back unchanged. An empty pattern gives the plain number ("12,5").
// Date letters are read without case; "m" right after an hour or before seconds is minutes;
// "mmm"/"mmmm" and "ddd"/"dddd" are Italian names ("gen", "lunedì").
QString Format(const QVariant& value, const QString& pattern);
// Val: reads the leading number of a text ("12abc" -> 12, "1.5" -> 1.5, "" -> 0);
// the decimal separator is the dot, as in the language.
double Val(const QString& text);
// IsNumeric: a text that converts to a number under the Italian locale (comma decimal,
// dot thousands), with optional sign, exponent, euro sign and surrounding blanks. As on an
// Italian workstation, a dot anywhere after the first digit is a thousands separator and is
// skipped: "1.5" is numeric and reads as 15.
bool IsNumeric(const QString& text);
// CDbl of a text under the Italian locale ("12,5" -> 12.5); throws JetError 13 (type mismatch) when not numeric.
double CDbl(const QString& text);
// CInt/CLng: round halves to even; overflow throws JetError with number 6.
int CInt(double value);
qint32 CLng(double value);

// Dates in the program's short format "GG/MM/AAAA" (dd/MM/yyyy).
QString dateText(const QDate& d);           // "" for an invalid date
// Accepts d/M/yyyy, d/M/yy (00-29 -> 20xx, 30-99 -> 19xx), d/M (this year), ddMMyyyy, ddMMyy,
// yyyy-MM-dd, with "/", "-" or "." and an optional time after a blank; invalid -> QDate().
QDate parseDate(const QString& text);
bool IsDate(const QString& text);

// Windows-1252 text for files the program exchanges; characters outside it become '?'.
QByteArray toWin1252(const QString& text);
QString fromWin1252(const QByteArray& bytes);

} // namespace velmo::vb

Q_DECLARE_METATYPE(velmo::vb::Currency)
