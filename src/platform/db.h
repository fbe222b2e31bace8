#pragma once
// Thin DAO-like layer over the SQLite C API.
//
// Every database file of the program is one SQLite file. Text columns compare
// without case (accented letters too) through the JETNOCASE collation that is
// registered on every connection; double-quoted string literals are switched off.
// Errors are thrown as JetError with the Jet number the callers handle.
#include "platform/jeterror.h"
#include "platform/vb.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velmo::db {

class Recordset;

struct OpenOptions {
    QString password;        // checked against the stored salted hash; wrong -> 3031
    bool exclusive = false;  // no other connection may open the file while this one holds it
    bool readOnly = false;
    bool create = false;     // create the file when missing (otherwise a missing file is 3024)
};

// Description of an existing column as the table definitions expose it.
struct FieldInfo {
    QString name;
    QString declaredType; // as stored in the file
    int jetType = 0;      // JetType value recovered from the declared type
    int size = 0;         // Text(n) size, 0 otherwise
};

class Database : public std::enable_shared_from_this<Database> {
public:
    // `path` may be a host path or a Windows path ("C:\\X\\A.MDB", "\\\\srv\\share\\A.MDB",
    // "\\dizoroze\\A.MDB"); Windows paths are resolved through platform/files.
    static std::shared_ptr<Database> open(const QString& path, const OpenOptions& options = {});
    // Creates a new empty database file (3204 when the file exists) with an optional password.
    static std::shared_ptr<Database> create(const QString& path, const QString& password = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& hostPath() const { return hostPath_; }
    const QString& name() const { return name_; } // the path as given
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Statements. Parameters are bound positionally to '?' placeholders; a QVariant holding
    // vb::Currency, QDate, QDateTime or bool is stored in the file's representation.
    // One statement per call. Returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // The same with `n` values where the caller keeps them, none copied into a list.
    int execute(const QString& sql, const QVariant* const* params, qsizetype n);
    // First column of the first row, or an invalid QVariant (Null) when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    Recordset openRecordset(const QString& sql, const QVariantList& params = {});
    // All the rows of a table (a "table-type" recordset): updatable.
    Recordset openTable(const QString& table);
    qint64 lastInsertRowId() const;

    // Transactions: nested calls are counted; only the outermost commits. A write
    // transaction is begun IMMEDIATE so that a test-and-set inside it is atomic between
    // workstations.
    void beginTrans();
    void commitTrans();
    void rollback();
    bool inTransaction() const { return transDepth_ > 0; }
    // How long a statement waits for another workstation's lock before it is refused with
    // jet::Locked (0: the usual few seconds).
    void setBusyTimeout(int ms);
    // How long riprovaSeOccupato pauses between its tries of a whole write (ms, in order). A
    // connection that need not wait as the staff do (a test's busy archive) may pause less.
    const std::vector<int>& pauseOccupato() const { return pauseOccupato_; }
    void setPauseOccupato(std::vector<int> pause) { pauseOccupato_ = std::move(pause); }

    // Table and field definitions.
    bool tableExists(const QString& table);
    bool fieldExists(const QString& table, const QString& field);
    QStringList tableNames();
    std::vector<FieldInfo> fields(const QString& table);
    // A statement prepared before a table changed its columns keeps listing the old ones:
    // whoever adds a column forgets the prepared statements.
    void clearStatementCache();

    // Attach another file under an alias for statements that span two databases.
    void attach(const QString& path, const QString& alias, const QString& password = {});
    void detach(const QString& alias);

    // Database password: stored as a salted hash in a private table.
    void setPassword(const QString& oldPassword, const QString& newPassword);
    bool hasPassword();

    // Compaction: VACUUM INTO a temporary file beside the original, then replace it.
    // The connection is reopened on the compacted file. Throws on failure leaving the
    // original in place.
    void compact();
    // Writes a compacted copy of this database to `hostTarget`.
    void compactTo(const QString& hostTarget);
    // Copies this database as it stands into a new file (Windows or host path) with SQLite's
    // online backup: one consistent state even while other connections use the file. The copy
    // appears whole or not at all; an existing target is 3204, a missing folder 3044.
    void backupTo(const QString& target);

    sqlite3* handle() const { return db_; }

    // Prepared statement cache (reused per SQL text). The statement comes back reset with
    // its bindings cleared; it stays valid until the next prepare() of the same text.
    sqlite3_stmt* prepare(const QString& sql);
    // A cached statement held while its rows are stepped one by one by the caller: no later
    // prepare() of the same text, nor the clearing of the cache, resets or finalizes it until
    // it is released.
    sqlite3_stmt* acquire(const QString& sql);
    void release(sqlite3_stmt* s) noexcept;

private:
    Database();
    void openFile(const QString& hostPath, const OpenOptions& options);
    // The wait for another connection's lock, up to `ms`, in short steps.
    void attesa(int ms);
    // One run of a statement that changes rows, its values bound by `lega`.
    template <class Lega>
    int esegui(const QString& sql, const Lega& lega);
    static int attendi(void* database, int volte);
    void closeHandle();
    void checkOpen() const;
    sqlite3* db_ = nullptr;
    QString hostPath_;
    QString name_;
    OpenOptions options_;
    int transDepth_ = 0;
    int busyTimeoutMs_ = 5000;
    std::vector<int> pauseOccupato_{200, 500, 1000};
    int attesaMs_ = 0;
    std::chrono::steady_clock::time_point attesaDa_;
    bool exclusive_ = false;
    bool networkShare_ = false; // under the drives root's unc/ folder: rollback journal
    struct Cache;
    std::unique_ptr<Cache> cache_;
    friend class Recordset;
    friend class Cursor;
};

using DatabasePtr = std::shared_ptr<Database>;

// RAII transaction: rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(&db) { db_->beginTrans(); }
    ~Transaction() {
        if (db_) {
            try { db_->rollback(); } catch (...) {}
        }
    }
    void commit() { db_->commitTrans(); db_ = nullptr; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database* db_;
};

// A whole write run again when another workstation held the archive past the busy wait: a few
// short pauses, then the lock error goes on to the caller. Retried only outside a transaction,
// where the refused write has been taken back whole; inside one, the caller's write decides.
template <class F>
auto riprovaSeOccupato(Database& db, F&& scrittura) -> decltype(scrittura())
{
    for (int pausa : db.pauseOccupato()) {
        try {
            return scrittura();
        } catch (const JetError& e) {
            if (e.number() != jet::Locked || db.inTransaction())
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pausa));
    }
    return scrittura();
}

// The pieces of a statement that cannot take bound values (table and field definitions): a
// quoted identifier ("a""b") and the SQL literal of a default value.
QString quoteId(const QString& name);
QString sqlLiteral(const QVariant& value);

// A field value read from a recordset, with the conversions the callers need.
// A Null reads as 0, "" or false through the typed getters; isNull() tells.
// Conversions follow the language: True is -1 as a number and "Vero" as text, numbers
// become text with the decimal comma, dates as "GG/MM/AAAA"; integers round halves to even.
class FieldValue {
public:
    FieldValue() = default;
    explicit FieldValue(QVariant v) : v_(std::move(v)) {}
    bool isNull() const { return v_.isNull() || !v_.isValid(); }
    const QVariant& value() const { return v_; }
    QString str() const;          // Null -> ""
    int toInt() const;            // Null -> 0
    qint64 toLong() const;
    double toDouble() const;
    bool toBool() const;          // Jet -1 and 1 are true
    vb::Currency cur() const;     // Null -> 0
    QDate date() const;           // ISO text -> date; Null -> invalid
    QDateTime dateTime() const;
    operator QVariant() const { return v_; }

private:
    QVariant v_;
};

// DAO-like recordset: a snapshot of the rows of a query, updatable when the query reads
// one table (the layer keeps each row's rowid).
class Recordset {
public:
    Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    bool BOF() const;
    bool EOF_() const;
    bool eof() const { return EOF_(); }
    bool bof() const { return BOF(); }
    int RecordCount() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    int absolutePosition() const;
    void setAbsolutePosition(int pos);

    // Field read by name (case-insensitive). Unknown name -> 3265; no current row -> 3021.
    FieldValue operator[](const QString& field) const;
    FieldValue field(const QString& f) const { return (*this)[f]; }
    FieldValue field(int index) const;
    QStringList fieldNames() const;
    bool hasField(const QString& field) const;
    // The place of a field for field(int), found once for a walk over many rows (-1: none).
    int fieldIndex(const QString& field) const;

    // Editing: AddNew/Edit then set values, then Update writes the row (one statement).
    // Delete removes the current row from the table.
    void AddNew();
    void Edit();
    void set(const QString& field, const QVariant& value);
    void Update();
    void CancelUpdate();
    void Delete();
    // Re-runs the query; the first row becomes current (as DAO does).
    void Requery();
    // Whether the rows come from one table and can be edited (otherwise Edit/AddNew/Delete
    // throw 3027).
    bool updatable() const;

    void Close();

    struct Impl; // private state (public only so that the layer's helpers can name it)

private:
    friend class Database;
    std::unique_ptr<Impl> d;
    Impl& impl() const;
    void load(Database& db);
    const QVariant& current(int col) const;
};

// Registers the collation, functions and connection settings on a raw connection
// (exposed for the template generator and tests).
void configureConnection(sqlite3* db);

// Cost of new password hashes (PBKDF2-SHA256 iterations, 10000 by default). Each file keeps the
// count its hash was made with, so any setting still checks older files; tests lower it.
void setPasswordHashIterations(int iterations);

} // namespace velmo::db
