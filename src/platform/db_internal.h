#pragma once
// Private helpers shared by the database layer's sources.
#include "platform/db.h"

#include <QHash>
#include <QSet>

#include <span>

#include <sqlite3.h>

namespace velmo::db {

namespace detail {
struct Columns; // a recordset query's column description (recordset.cpp)
enum class ValueKind;
}

struct Database::Cache {
    QHash<QString, sqlite3_stmt*> statements;
    // Recordset queries: the text that also reads the rowid, or an empty text when the rows
    // cannot be tied to one table's rows (joins, groups, sub-queries, views).
    QHash<QString, QString> rowidQueries;
    // Recordset column descriptions by query text.
    QHash<QString, std::shared_ptr<const detail::Columns>> columns;
    // How a cursor reads each column of a cached statement, with the statement's re-preparations
    // then: a header read at every posting works them out of the declared types once.
    struct TipiColonne {
        int rigenerato = 0;
        std::vector<detail::ValueKind> tipi;
    };
    QHash<sqlite3_stmt*, TipiColonne> tipiColonne;

    // Statements held by a caller stepping their rows (acquire), and those among them the
    // cache let go meanwhile: finalized when released, never under the caller's feet.
    QSet<sqlite3_stmt*> inUse;
    QSet<sqlite3_stmt*> retired;

    // What each schema held when last asked: its version, whether each table asked for is there
    // and its columns. A posting asks whether a table or a field is there at every document, and
    // reading the schema's list of tables costs more than the rows it writes. Asked again when
    // the version moves (any workstation's change of the tables) or a transaction is taken back
    // (which may take the version back to a number it had with other tables).
    struct Schema {
        qint64 versione = -1;
        QHash<QString, bool> tabelle;
        QHash<QString, std::vector<FieldInfo>> campi;
    };
    QHash<QString, Schema> schemi;
    // The schema's version now; what was kept of it is let go when it moved.
    qint64 versioneSchema(Database& db, const QString& schema);

    void clear()
    {
        for (sqlite3_stmt* s : std::as_const(statements)) {
            if (inUse.contains(s))
                retired.insert(s);
            else
                sqlite3_finalize(s);
        }
        statements.clear();
        columns.clear();
        tipiColonne.clear();
    }
};

} // namespace velmo::db

namespace velmo::db::detail {

// How a column's values are read back, recovered from its declared type.
enum class ValueKind { Unknown, Boolean, Integer, Currency, Real, Date, Text, Binary };

// The parts of configureConnection: the collation and functions (no file access), and the
// settings (these read the schema, so they meet another connection's locks).
void registerFunctions(sqlite3* db);
void applySettings(sqlite3* db);
// The page cache SQLite runs on, set once before its first connection (db_cache_pagine.cpp);
// how many pages a rebalancing parked so far.
void installaCachePagine();
quint64 pagineParcheggiate();

// Jet type and Text(n)/Binary(n) size of a declared column type (0 when unknown).
int jetTypeOfDeclared(const QString& declared, int* size = nullptr);
ValueKind kindOfDeclared(const char* declared);
ValueKind kindOfJetType(int jetType);

// Value of column `col` of the current row of `stmt`, typed by `kind`.
QVariant columnValue(sqlite3_stmt* stmt, int col, ValueKind kind);
// The same, the column's storage class (sqlite3_column_type) already asked.
QVariant columnValue(sqlite3_stmt* stmt, int col, ValueKind kind, int type);
// A stored text of `n` UTF-8 bytes as a column of `kind` reads it.
QVariant textValue(const char* p, int n, ValueKind kind);
// The date of a stored "yyyy-MM-dd" (its first ten bytes) of plain digits; invalid for any
// other text, which the general reading then takes.
QDate isoDate(const char* p);
// A currency as a field's text gives it: "1234,5", no thousands, no trailing zeros.
QString currencyText(vb::Currency c);

// Binds one value in the file's representation (Currency as REAL to four decimals, dates as
// ISO text, bool as 1/0, null as NULL).
// Room, on the stack of one run of a statement, for the bytes of its short texts: bound from
// there without a copy of the statement's own. Whoever gives it clears the statement's bindings
// before it goes, whatever happens (a bound text would name freed room).
struct TestiLegati {
    char spazio[2048];
    size_t usato = 0;
    // `n` bytes of room, or nullptr when there is not enough left.
    char* prendi(size_t n)
    {
        if (n > sizeof spazio - usato)
            return nullptr;
        char* p = spazio + usato;
        usato += n;
        return p;
    }
};
void bindValue(sqlite3* db, sqlite3_stmt* stmt, int index, const QVariant& value, TestiLegati* testi = nullptr);
// Binds the list, checking the count against the statement's placeholders (fewer -> 3061).
void bindAll(sqlite3* db, sqlite3_stmt* stmt, const QVariantList& params, int first = 0, TestiLegati* testi = nullptr);
// The same with the values where the caller keeps them.
void bindAll(sqlite3* db, sqlite3_stmt* stmt, std::span<const QVariant* const> params, TestiLegati* testi = nullptr);

// ISO text of a date or date-time; a date-time at midnight is stored as its date alone, so that
// the two compare equal as they do in Jet.
QString isoText(const QDate& d);
QString isoText(const QDateTime& dt);
// Date or date-time from the stored ISO text; invalid QVariant when the text is not one.
QVariant parseIso(const QString& text);

// The JetError that matches the connection's last error (read it before resetting the statement).
JetError errorOf(sqlite3* db, int rc, const QString& sql = {});
// Throws the JetError that matches the connection's last error.
[[noreturn]] void throwLast(sqlite3* db, int rc, const QString& sql = {});
// The Jet number that matches an SQLite result code and message.
int jetNumber(int extendedCode, const QString& message);
[[noreturn]] void fail(int jetNumber, const QString& description);

// Steps a statement to the end, throwing on error; the statement is reset afterwards.
void stepAll(sqlite3* db, sqlite3_stmt* stmt, const QString& sql);

// Whether a host path lies on the network-share folder of the drives root.
bool onNetworkShare(const QString& hostPath);

// A statement about to be finalized takes the column descriptions made of it along: another
// statement could be made where it was.
void dimenticaColonne(QHash<QString, std::shared_ptr<const Columns>>& columns, sqlite3_stmt* statement);

} // namespace velmo::db::detail
