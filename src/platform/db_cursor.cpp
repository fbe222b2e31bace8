/*
 * Runs a query forward on a statement borrowed from the connection's cache and turns the current
 * row's columns into program values. The constructor takes the statement, binds the parameters and
 * finds how each column is to be read; next() moves to a row, the readers convert its columns, and
 * the destructor gives the statement back. A reader needs a next() that returned true before it;
 * after the end it gives Null or an empty value. Several readers take a short way for values whose
 * stored form is enough and leave the rest to field(), so both ways must agree.
 */
#include "platform/db_cursor.h"

#include "platform/db_internal.h"
#include "platform/vb.h"
#include "platform/vb_liste.h"

#include <QAnyStringView>

#include <cmath>

namespace velmo::db {

// The members are initialized in the order the class declares them: db_ must stay before st_,
// because the parameter is already moved from when acquire is called through db_.
Cursor::Cursor(DatabasePtr db, const QString& sql, const QVariantList& params) : db_(std::move(db)), st_(db_->acquire(sql)) {
    try {
        detail::bindAll(db_->handle(), st_, params);
    } catch (...) {
        db_->release(st_); // no destructor runs for a constructor that throws
        throw;
    }
    auto& noti = db_->cache_->tipiColonne;
    // SQLite prepares a statement again when the schema changes, and its columns may then have
    // other types. The counter, read without resetting it, shows whether the kept types still
    // belong to the statement: kept at 0 and now 1, they are worked out again.
    const int rigenerato = sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_REPREPARE, 0);
    auto it = noti.find(st_);
    if (it == noti.end() || it->rigenerato != rigenerato) {
        Database::Cache::TipiColonne t{rigenerato, {}};
        const int n = sqlite3_column_count(st_);
        t.tipi.reserve(size_t(n));
        // A column that is an expression has no declared type: SQLite gives a null pointer for it,
        // and kindOfDeclared receives that.
        for (int c = 0; c < n; ++c)
            t.tipi.push_back(detail::kindOfDeclared(sqlite3_column_decltype(st_, c)));
        it = noti.insert(st_, std::move(t));
    }
    // A copy, not a reference: the cache may be cleared, or its table moved by an insertion, while
    // this cursor is still reading.
    kinds_ = it->tipi;
}

// The flag, not an empty list, tells that the names were read. The reference is good as long as
// the cursor is.
const QStringList& Cursor::fieldNames() const {
    if (!nomiLetti_) {
        for (int c = 0; c < int(kinds_.size()); ++c)
            names_ << QString::fromUtf8(sqlite3_column_name(st_, c));
        nomiLetti_ = true;
    }
    return names_;
}

// Ends the hold taken by acquire; a statement the cache let go meanwhile is finalized only now.
Cursor::~Cursor() { db_->release(st_); }

bool Cursor::next() {
    // Without this a call past the end would step the reset statement, which runs the query again
    // from its first row.
    if (fine_)
        return false;
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    // Set before the error is thrown too, so a caller that catches it finds no row to read.
    fine_ = true;
    if (rc != SQLITE_DONE) {
        // Taken before the reset, while the connection's last error is still the one of this step.
        JetError e = detail::errorOf(db_->handle(), rc);
        sqlite3_reset(st_);
        throw e;
    }
    // Reset here and not in the destructor, so that a finished cursor kept open does not hold its
    // read on the database.
    sqlite3_reset(st_);
    return false;
}

FieldValue Cursor::field(int col) const {
    if (fine_ || col < 0 || col >= int(kinds_.size()))
        return FieldValue();
    return FieldValue(detail::columnValue(st_, col, kinds_[size_t(col)]));
}

namespace {
// A column of the current row, taken under the connection's lock once: its readings then need
// none of their own (the program reads a connection from one thread only).
sqlite3_value* valore(sqlite3_stmt* st, bool fine, int col, size_t colonne) {
    // nullptr stands for "no such value", and the readers take it as Null. The pointer is good
    // only until the next step or reset.
    return fine || col < 0 || size_t(col) >= colonne ? nullptr : sqlite3_column_value(st, col);
}
} // namespace

QString Cursor::text(int col) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    if (!v)
        return QString();
    // A stored text outside a date column reads as itself; any other value as its field's text.
    const detail::ValueKind k = kinds_[size_t(col)];
    // Chosen by what is stored, then by what the column declares, since SQLite lets the two
    // differ. Whatever leaves the switch is converted by field().
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER:
        // A whole number of an integer or text field reads as its digits.
        if (k == detail::ValueKind::Integer || k == detail::ValueKind::Unknown || k == detail::ValueKind::Text)
            return QString::number(sqlite3_value_int64(v));
        // A stored 5 or 1234.5 in a currency column gives "5" or "1234,5", through the same
        // rounding as currency().
        if (k == detail::ValueKind::Currency)
            return detail::currencyText(currency(col));
        break;
    case SQLITE_FLOAT:
        if (k == detail::ValueKind::Currency)
            return detail::currencyText(currency(col));
        break;
    case SQLITE_TEXT:
        if (k != detail::ValueKind::Date) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            return QString::fromUtf8(p, sqlite3_value_bytes(v));
        }
        break;
    default: break;
    }
    return field(col).str();
}

// Has to name the cases in which text() returns the stored value unchanged. Currency is left out
// because its text is rewritten with a comma; change the two together.
bool Cursor::textAsStored(int col) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    if (!v)
        return false;
    const detail::ValueKind k = kinds_[size_t(col)];
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return k == detail::ValueKind::Integer || k == detail::ValueKind::Unknown || k == detail::ValueKind::Text;
    case SQLITE_TEXT: return k != detail::ValueKind::Date;
    default: return false;
    }
}

int Cursor::storedType(int col) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    return v ? sqlite3_value_type(v) : SQLITE_NULL;
}

QByteArrayView Cursor::bytes(int col) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    if (!v)
        return {};
    // The type is asked first: reading a number as text would make SQLite convert it, so numbers
    // get an empty view instead.
    const int t = sqlite3_value_type(v);
    if (t == SQLITE_TEXT)
        return QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    if (t == SQLITE_BLOB)
        return QByteArrayView(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    return {};
}

// No conversion: a stored 3.0 gives 0, not 3. Where a real 0 must be told from another type, ask
// storedType first.
qint64 Cursor::integer(int col) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    return v && sqlite3_value_type(v) == SQLITE_INTEGER ? sqlite3_value_int64(v) : 0;
}

// The counterpart of integer(): a stored whole 5 gives 0 here.
double Cursor::real(int col) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    return v && sqlite3_value_type(v) == SQLITE_FLOAT ? sqlite3_value_double(v) : 0;
}

// True as well after the last row and for an invalid position.
bool Cursor::isNull(int col) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    return !v || sqlite3_value_type(v) == SQLITE_NULL;
}

vb::Currency Cursor::currency(int col) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    // The raw value counts ten-thousandths: a stored 12 becomes 120000, and 12.34 becomes 123400,
    // with llround absorbing what the binary fraction lacks or exceeds. A text in a currency
    // column, and any other column, goes through field().
    if (v && kinds_[size_t(col)] == detail::ValueKind::Currency) {
        // As a currency field reads its stored number.
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return vb::Currency();
        case SQLITE_INTEGER: return vb::Currency::fromRaw(sqlite3_value_int64(v) * 10000);
        case SQLITE_FLOAT: return vb::Currency::fromRaw(std::llround(sqlite3_value_double(v) * 10000.0));
        default: break;
        }
    }
    return field(col).cur();
}

QString Cursor::text(int col, const QString& precedente) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    if (v && sqlite3_value_type(v) == SQLITE_TEXT && kinds_[size_t(col)] != detail::ValueKind::Date) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const QUtf8StringView t(p, sqlite3_value_bytes(v));
        // Compared without making a QString of the stored bytes. The null test matters because an
        // empty text equals a null string: without it a stored '' would come back as null.
        if (!precedente.isNull() && QAnyStringView::equal(t, precedente))
            return precedente;
        return t.toString();
    }
    return text(col);
}

QDate Cursor::date(int col) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    if (!v || sqlite3_value_type(v) == SQLITE_NULL)
        return QDate();
    // The length is checked before isoDate, which reads ten bytes. A date with its time is longer
    // and takes the general way, as does a text that is no valid date.
    if (kinds_[size_t(col)] == detail::ValueKind::Date && sqlite3_value_type(v) == SQLITE_TEXT &&
        sqlite3_value_bytes(v) == 10)
        if (const QDate d = detail::isoDate(reinterpret_cast<const char*>(sqlite3_value_text(v))); d.isValid())
            return d;
    return field(col).date();
}

QString Cursor::dateText(int col, bool twoDigitYear) const {
    sqlite3_value* v = valore(st_, fine_, col, kinds_.size());
    if (v && kinds_[size_t(col)] == detail::ValueKind::Date && sqlite3_value_type(v) == SQLITE_TEXT) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const QDate d = sqlite3_value_bytes(v) == 10 ? detail::isoDate(p) : QDate();
        if (d.isValid() && d.year() >= 1000) {
            // Its digits as they stand: the day, the month, the year (its last two).
            const int da = twoDigitYear ? 2 : 0;
            // From "2024-03-07": bytes 8 and 9 give 07, bytes 5 and 6 give 03, and the loop adds
            // the year from its digit da. The result is "07/03/2024", ten characters, or with da =
            // 2 "07/03/24", eight.
            QChar t[10] = {QLatin1Char(p[8]), QLatin1Char(p[9]), QLatin1Char('/'), QLatin1Char(p[5]), QLatin1Char(p[6]),
                           QLatin1Char('/')};
            for (int i = da; i < 4; ++i)
                t[6 + i - da] = QLatin1Char(p[i]);
            return QString(t, 10 - da);
        }
    }
    // Date-times, years before 1000 and values stored in other forms are formatted from the
    // converted date.
    const FieldValue f = field(col);
    const QDate d = f.date();
    if (!d.isValid())
        return f.str();
    return twoDigitYear ? vb::shortDateText(d) : vb::dateText(d);
}

} // namespace velmo::db
