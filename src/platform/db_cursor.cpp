#include "platform/db_cursor.h"

#include "platform/db_internal.h"
#include "platform/vb.h"
#include "platform/vb_liste.h"

#include <cmath>

namespace velmo::db {

Cursor::Cursor(DatabasePtr db, const QString& sql, const QVariantList& params) : db_(std::move(db)), st_(db_->acquire(sql)) {
    try {
        detail::bindAll(db_->handle(), st_, params);
    } catch (...) {
        db_->release(st_); // no destructor runs for a constructor that throws
        throw;
    }
    const int n = sqlite3_column_count(st_);
    for (int c = 0; c < n; ++c) {
        names_ << QString::fromUtf8(sqlite3_column_name(st_, c));
        kinds_.push_back(detail::kindOfDeclared(sqlite3_column_decltype(st_, c)));
    }
}

Cursor::~Cursor() { db_->release(st_); }

bool Cursor::next() {
    if (fine_)
        return false;
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    fine_ = true;
    if (rc != SQLITE_DONE) {
        JetError e = detail::errorOf(db_->handle(), rc);
        sqlite3_reset(st_);
        throw e;
    }
    sqlite3_reset(st_);
    return false;
}

FieldValue Cursor::field(int col) const {
    if (fine_ || col < 0 || col >= int(kinds_.size()))
        return FieldValue();
    return FieldValue(detail::columnValue(st_, col, kinds_[size_t(col)]));
}

QString Cursor::text(int col) const {
    if (fine_ || col < 0 || col >= int(kinds_.size()))
        return QString();
    // A stored text outside a date column reads as itself; any other value as its field's text.
    switch (sqlite3_column_type(st_, col)) {
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER: {
        // A whole number of an integer or text field reads as its digits.
        const detail::ValueKind k = kinds_[size_t(col)];
        if (k == detail::ValueKind::Integer || k == detail::ValueKind::Unknown || k == detail::ValueKind::Text)
            return QString::number(sqlite3_column_int64(st_, col));
        if (k == detail::ValueKind::Currency)
            return detail::currencyText(currency(col));
        break;
    }
    case SQLITE_FLOAT:
        if (kinds_[size_t(col)] == detail::ValueKind::Currency)
            return detail::currencyText(currency(col));
        break;
    case SQLITE_TEXT:
        if (kinds_[size_t(col)] != detail::ValueKind::Date)
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, col)), sqlite3_column_bytes(st_, col));
        break;
    default: break;
    }
    return field(col).str();
}

bool Cursor::isNull(int col) const {
    return fine_ || col < 0 || col >= int(kinds_.size()) || sqlite3_column_type(st_, col) == SQLITE_NULL;
}

vb::Currency Cursor::currency(int col) const {
    if (!fine_ && col >= 0 && col < int(kinds_.size()) && kinds_[size_t(col)] == detail::ValueKind::Currency) {
        // As a currency field reads its stored number.
        switch (sqlite3_column_type(st_, col)) {
        case SQLITE_NULL: return vb::Currency();
        case SQLITE_INTEGER: return vb::Currency::fromRaw(sqlite3_column_int64(st_, col) * 10000);
        case SQLITE_FLOAT: return vb::Currency::fromRaw(std::llround(sqlite3_column_double(st_, col) * 10000.0));
        default: break;
        }
    }
    return field(col).cur();
}

QString Cursor::dateText(int col, bool twoDigitYear) const {
    if (!fine_ && col >= 0 && col < int(kinds_.size()) && kinds_[size_t(col)] == detail::ValueKind::Date &&
        sqlite3_column_type(st_, col) == SQLITE_TEXT && sqlite3_column_bytes(st_, col) == 10) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
        auto cifre = [p](int da, int n) {
            int v = 0;
            for (int i = da; i < da + n; ++i) {
                if (p[i] < '0' || p[i] > '9')
                    return -1;
                v = v * 10 + (p[i] - '0');
            }
            return v;
        };
        const int a = cifre(0, 4), m = cifre(5, 2), g = cifre(8, 2);
        if (p[4] == '-' && p[7] == '-' && a >= 1000 && m >= 0 && g >= 0 && QDate::isValid(a, m, g)) {
            const int da = twoDigitYear ? 2 : 0;
            QChar t[10] = {QLatin1Char(p[8]), QLatin1Char(p[9]), QLatin1Char('/'), QLatin1Char(p[5]), QLatin1Char(p[6]),
                           QLatin1Char('/')};
            for (int i = da; i < 4; ++i)
                t[6 + i - da] = QLatin1Char(p[i]);
            return QString(t, 10 - da);
        }
    }
    const FieldValue v = field(col);
    const QDate d = v.date();
    if (!d.isValid())
        return v.str();
    return twoDigitYear ? vb::shortDateText(d) : vb::dateText(d);
}

} // namespace velmo::db
