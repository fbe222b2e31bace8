#pragma once
// A query read once from its first row to its last, stepped on the connection's cached
// statement: no copy of the rows is kept, and a value is converted only when it is read. The
// values read as a recordset's fields of the same query read.
#include "platform/db.h"

#include <QByteArrayView>

#include <vector>

namespace velmo::db {

namespace detail {
enum class ValueKind;
}

class Cursor {
public:
    Cursor(DatabasePtr db, const QString& sql, const QVariantList& params = {});
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // The next row; false at the end. A database error throws JetError.
    bool next();
    // A field of the current row by position; an invalid position reads as Null.
    FieldValue field(int col) const;
    // The field's text, as field(col).str() gives it, read straight from a stored text.
    QString text(int col) const;
    // text(col), or `precedente` itself (shared, no new text made) when the field holds the same:
    // for a column whose few values repeat down the rows.
    QString text(int col, const QString& precedente) const;
    // text(col) is the stored value as it stands: a text's bytes, a whole number's digits.
    bool textAsStored(int col) const;
    // The type the field's value is stored in: SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT,
    // SQLITE_TEXT or SQLITE_BLOB.
    int storedType(int col) const;
    // A stored text or blob as its bytes (UTF-8 for a text), valid until the next row; empty for
    // any other value.
    QByteArrayView bytes(int col) const;
    // A stored whole number as it stands (0 for any other value).
    qint64 integer(int col) const;
    // A stored number with a fraction as it stands (0 for any other value).
    double real(int col) const;
    // field(col).isNull(), without reading the value.
    bool isNull(int col) const;
    // field(col).cur(), a stored number read without a value made of it first.
    vb::Currency currency(int col) const;
    // field(col).date(), a stored "yyyy-MM-dd" read from its digits.
    QDate date(int col) const;
    // The field's date as vb::dateText gives it ("dd/MM/yy" with `twoDigitYear`, as
    // vb::shortDateText), a stored "yyyy-MM-dd" written from its digits; a value that is no
    // date as its text.
    QString dateText(int col, bool twoDigitYear) const;
    // The names of the fields, made when first asked for: a list that opens a cursor for each of
    // its accounts reads its fields by position.
    const QStringList& fieldNames() const;

private:
    DatabasePtr db_;
    sqlite3_stmt* st_ = nullptr;
    mutable QStringList names_;
    mutable bool nomiLetti_ = false;
    std::vector<detail::ValueKind> kinds_;
    bool fine_ = false;
};

} // namespace velmo::db
