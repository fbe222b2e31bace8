#include "platform/db_cursor.h"

#include "platform/db_internal.h"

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
    case SQLITE_TEXT:
        if (kinds_[size_t(col)] != detail::ValueKind::Date)
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, col)), sqlite3_column_bytes(st_, col));
        break;
    default: break;
    }
    return field(col).str();
}

} // namespace velmo::db
