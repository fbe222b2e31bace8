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

// Fixed-point money: a 64-bit count of ten-thousandths.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { Currency c; c.v_ = tenThousandths; return c; }
    // Conversion rounds to four decimals, ties to even (as the language does).
    static Currency fromDouble(double d);
    static Currency fromInt(std::int64_t units) { return fromRaw(units * 10000); }
    // Parses "1.234,56" / "1234,56" / "1234.56" (Italian or C form); invalid -> nullopt-like 0 and ok=false.
    static Currency parse(const QString& text, bool* ok = nullptr);
    // QVariant (Null -> 0, numbers, texts, Currency).
    static Currency fromVariant(const QVariant& v);

    constexpr std::int64_t raw() const { return v_; }
    double toDouble() const { return static_cast<double>(v_) / 10000.0; }
    QVariant toVariant() const;

    Currency operator+(Currency o) const { return fromRaw(v_ + o.v_); }
    Currency operator-(Currency o) const { return fromRaw(v_ - o.v_); }
    Currency operator-() const { return fromRaw(-v_); }
    Currency& operator+=(Currency o) { v_ += o.v_; return *this; }
    Currency& operator-=(Currency o) { v_ -= o.v_; return *this; }
    // Products and quotients are held to four decimals, ties to even.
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

// Round(x, digits): halves to even.
double Round(double value, int digits = 0);
// Format(value, pattern): halves away from zero, decimal comma, dot for thousands.
// Supported patterns: "0", "0.0", "0.00", "0.000", "0.0000", "#,##0", "#,##0.00",
// "#,##0.000", "###0.00", "00", "000", "0000", "00000" … and the date patterns
// "dd/mm/yyyy", "dd/mm/yy", "yyyy", "mm", "dd", "hh:mm", "hh:mm:ss".
QString Format(double value, const QString& pattern);
QString Format(Currency value, const QString& pattern);
QString Format(const QDate& date, const QString& pattern);
QString Format(const QDateTime& dt, const QString& pattern);
// Val: reads the leading number of a text ("12abc" -> 12, "1.5" -> 1.5, "" -> 0);
// the decimal separator is the dot, as in the language.
double Val(const QString& text);
// IsNumeric: a text that converts to a number under the Italian locale (comma decimal,
// dot thousands), with optional sign and surrounding blanks.
bool IsNumeric(const QString& text);
// CDbl of a text under the Italian locale ("12,5" -> 12.5); throws JetError 13 (type mismatch) when not numeric.
double CDbl(const QString& text);
// CInt/CLng: round halves to even; overflow throws JetError with number 6.
int CInt(double value);
qint32 CLng(double value);

// Dates in the program's short format "GG/MM/AAAA" (dd/MM/yyyy).
QString dateText(const QDate& d);           // "" for an invalid date
QDate parseDate(const QString& text);        // "01/02/2024", "1/2/24", "01022024"; invalid -> QDate()
bool IsDate(const QString& text);

// Windows-1252 text for files the program exchanges.
QByteArray toWin1252(const QString& text);
QString fromWin1252(const QByteArray& bytes);

} // namespace velmo::vb

Q_DECLARE_METATYPE(velmo::vb::Currency)
