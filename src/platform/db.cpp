// Database: opening, statements, transactions, passwords, attach and compaction.
#include "platform/db_internal.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace velmo::db {

using namespace detail;

namespace {

// Used when setBusyTimeout() is given zero or a negative number.
constexpr int kBusyTimeoutMs = 5000;
// Opening and attaching look at the file's locks only this long: a file held exclusively by
// another connection is refused at once, not after the whole busy timeout.
constexpr int kProbeTimeoutMs = 300;
// Counted in distinct SQL texts. prepare() empties the whole cache on reaching it instead of
// dropping single entries, so a value written into the text costs one entry each time, while a
// bound parameter reuses the same one.
constexpr int kCacheLimit = 400;

const char* const kSecurityTable = "__velmo_security";
// Applies to passwords set from now on. The count is stored beside each hash and the checks read
// it from there, so changing it leaves existing databases readable.
int pbkdf2Iterations = 10000;

// True for a null pointer and for an empty string. prepare() uses it on what follows the first
// statement: "SELECT 1;  " passes, "SELECT 1; SELECT 2" does not, and neither does a comment after
// the semicolon.
bool isBlank(const char* s)
{
    for (; s && *s; ++s)
        if (!QChar::isSpace(uchar(*s)))
            return false;
    return true;
}

// The same password, salt and iteration count give the same 32 bytes, which is what the checks
// compare. Changing the digest, the text encoding or the length would make every stored hash fail
// to match.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, 32);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the full length with no early exit, so the time taken does not
    // depend on where the first different byte is.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= uchar(a[i]) ^ uchar(b[i]);
    return diff == 0;
}

QByteArray randomSalt()
{
    // Sixteen bytes are exactly four quint32, the unit the generator fills; a length that is not a
    // multiple of four would leave its last bytes uninitialised.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(salt.data()),
                                         reinterpret_cast<quint32*>(salt.data() + salt.size()));
    return salt;
}

bool plainIdentifier(const QString& s)
{
    // ASCII letters, digits and underscore, with no digit first: "anno_1" is accepted, "1anno" and
    // "anno-1" are refused.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// Host path of a path given as a Windows path or as a host path.
QString resolve(const QString& path)
{
    // A leading slash marks a host path, which is only tidied: "/dati/./a.db" becomes
    // "/dati/a.db". Everything else goes through the Windows path mapping.
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path);
    return files::hostPath(path);
}

void syncFile(const QString& hostPath)
{
    // A read-only descriptor is enough for fsync and is the only kind a folder can be opened with,
    // so the same function serves both. A file that cannot be opened is passed over silently.
    const int fd = ::open(QFile::encodeName(hostPath).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new or renamed entry belongs to the folder, so syncing the file alone does not make its name
// survive a power failure.
void syncFolderOf(const QString& hostPath) { syncFile(QFileInfo(hostPath).absolutePath()); }

// The file checks that come before SQLite sees the file: folder, file, empty file.
void checkFile(const QString& host, const QString& shown, bool mayCreate)
{
    // Tests are made on the host path, while the messages carry the path as the caller wrote it.
    const QFileInfo fi(host);
    if (!fi.exists()) {
        if (!fi.absoluteDir().exists())
            fail(jet::BadPath, QStringLiteral("Percorso non valido: '%1'.").arg(shown));
        if (!mayCreate)
            fail(jet::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(shown));
        // Missing but allowed to be created: the folder exists, and SQLite makes the file when it
        // opens it.
        return;
    }
    if (!fi.isFile())
        fail(jet::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(shown));
    if (!fi.isReadable())
        fail(jet::FileLocked, QStringLiteral("Impossibile aprire il file '%1': accesso negato.").arg(shown));
    // An empty file is not a database: a copy that failed half-way must not open as an empty
    // archive.
    if (fi.size() == 0 && !mayCreate)
        fail(jet::NotADatabase, QStringLiteral("Formato di database non riconosciuto: '%1'.").arg(shown));
}

} // namespace

// Clamped to at least 1, so 0 or a negative number becomes a single iteration.
void setPasswordHashIterations(int iterations) { pbkdf2Iterations = std::max(1, iterations); }

Database::Database() : cache_(std::make_unique<Cache>()) {}

Database::~Database() { close(); }

std::shared_ptr<Database> Database::open(const QString& path, const OpenOptions& options)
{
    std::shared_ptr<Database> db(new Database);
    // Set before openFile(), which uses the name in its error messages and in the network-share
    // test.
    db->name_ = path;
    db->openFile(resolve(path), options);
    return db;
}

std::shared_ptr<Database> Database::create(const QString& path, const QString& password)
{
    const QString host = resolve(path);
    if (QFileInfo::exists(host))
        fail(jet::DatabaseExists, QStringLiteral("Il database '%1' esiste già.").arg(path));
    OpenOptions o;
    o.create = true;
    std::shared_ptr<Database> db(new Database);
    db->name_ = path;
    db->openFile(host, o);
    // The file is opened with no password first, because the security table can only be written
    // through an open connection.
    if (!password.isEmpty())
        db->setPassword({}, password);
    // These options are used again when compact() reopens the file: it must then find the existing
    // file, not create one, and must present the password just set.
    db->options_.create = false;
    db->options_.password = password;
    return db;
}

void Database::checkOpen() const
{
    if (!db_)
        fail(jet::ObjectInvalid, QStringLiteral("Database chiuso."));
}

// May be called repeatedly: close(), the destructor, a failed openFile() and compact() all come
// through here, and a closed database passes straight through.
void Database::closeHandle()
{
    if (cache_) {
        // Statements go before the connection. sqlite3_close_v2 with statements still alive only
        // defers the close, and the file and its locks would stay held until the last one is
        // finalised.
        cache_->clear();
        cache_->schemi.clear();
    }
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    // Closing the connection rolls back whatever transaction was open, so the depth must return to
    // zero with it, or the next beginTrans() would issue a SAVEPOINT instead of a BEGIN.
    transDepth_ = 0;
}

void Database::close() { closeHandle(); }

void Database::openFile(const QString& host, const OpenOptions& options)
{
    // Read before SQLite opens the file, since opening with the create flag would make the file
    // exist and hide that it is new.
    const bool existed = QFileInfo::exists(host);
    checkFile(host, name_, options.create);

    // A connection is used by one thread at a time (each workstation thread opens its own): no
    // lock taken around every call that reads a column.
    int flags = SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;
    if (options.readOnly)
        flags |= SQLITE_OPEN_READONLY;
    else
        flags |= SQLITE_OPEN_READWRITE | (options.create ? SQLITE_OPEN_CREATE : 0);
    detail::installaCachePagine();
    sqlite3* h = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(host).constData(), &h, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed; a
        // null one is accepted.
        sqlite3_close_v2(h);
        // The same SQLite code covers both cases: a file that was there but could not be opened is
        // reported as locked, anything else as not found.
        if ((rc & 0xff) == SQLITE_CANTOPEN && existed)
            fail(jet::FileLocked, QStringLiteral("Impossibile aprire il file '%1'.").arg(name_));
        fail(jet::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(name_));
    }
    db_ = h;
    // A transaction taken back, by the program or by SQLite after a failure, may take back a
    // change of the tables.
    sqlite3_rollback_hook(db_, [](void* c) { static_cast<Cache*>(c)->schemi.clear(); }, cache_.get());
    hostPath_ = host;
    options_ = options;
    exclusive_ = options.exclusive;
    networkShare_ = onNetworkShare(host) || name_.startsWith(QLatin1String("\\\\"));
    try {
        registerFunctions(db_);
        attesa(kProbeTimeoutMs);
        // A file of zero bytes counts as new. Writing the application id gives it a header at
        // once; left empty, it would be refused by checkFile() at the next opening without the
        // create option.
        const bool fresh = !existed || QFileInfo(host).size() == 0;
        if (fresh && !options.readOnly)
            execute(QStringLiteral("PRAGMA application_id = 1447382351")); // "VLMO": writes the header
        // Reading the schema tells a database from any other file and meets a connection that
        // holds the file exclusively.
        const char* probe = "SELECT count(*) FROM sqlite_master";
        // sqlite3_open_v2 does not read the file, so this query is where a wrong format or a lock
        // held elsewhere first shows.
        const int prc = sqlite3_exec(db_, probe, nullptr, nullptr, nullptr);
        if (prc != SQLITE_OK) {
            const int code = prc & 0xff;
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                fail(jet::OpenedExclusively,
                     QStringLiteral("Il database '%1' è già aperto in modo esclusivo da un altro utente.").arg(name_));
            if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
                fail(jet::NotADatabase, QStringLiteral("Formato di database non riconosciuto: '%1'.").arg(name_));
            throwLast(db_, prc);
        }
        applySettings(db_);
        // The password check.
        if (hasPassword()) {
            const Recordset rs = openRecordset(
                QStringLiteral("SELECT salt, hash, iterations FROM main.\"%1\" WHERE id = 1").arg(QLatin1String(kSecurityTable)));
            const QByteArray salt = rs[QStringLiteral("salt")].value().toByteArray();
            const QByteArray hash = rs[QStringLiteral("hash")].value().toByteArray();
            const int iterations = rs[QStringLiteral("iterations")].toInt();
            // Derived with the salt and count stored in the file, not the current setting, so a
            // hash made with 10000 iterations still matches after the setting changes.
            if (!sameBytes(derive(options.password, salt, iterations), hash))
                fail(jet::NotValidPassword, QStringLiteral("Password non valida."));
        }
        // Comes after the password check, so a refused password ends the opening before the
        // locking and journal modes are changed. A read-only connection skips the block because it
        // cannot change the journal mode.
        if (!options.readOnly) {
            if (exclusive_)
                execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            // WAL where the file lies on a local disk; a rollback journal on a network share,
            // where WAL's shared memory does not work. A change refused because another
            // connection uses the file keeps the mode the file has.
            try {
                execute(networkShare_ ? QStringLiteral("PRAGMA journal_mode = DELETE")
                                      : QStringLiteral("PRAGMA journal_mode = WAL"));
            } catch (const JetError& e) {
                if (e.number() != jet::Locked)
                    throw;
            }
            if (exclusive_) {
                // Takes the file's exclusive lock and keeps it until the connection closes.
                const int erc = sqlite3_exec(db_, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);
                if (erc != SQLITE_OK) {
                    // Needed if BEGIN succeeded and COMMIT failed. When BEGIN itself failed there
                    // is nothing to roll back and the error of this call is ignored; the one
                    // reported is still erc.
                    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
                    if ((erc & 0xff) == SQLITE_BUSY || (erc & 0xff) == SQLITE_LOCKED)
                        fail(jet::FileInUse,
                             QStringLiteral("Impossibile usare '%1': file già in uso.").arg(name_));
                    throwLast(db_, erc);
                }
            }
        }
        // The short probe wait ends here and the normal one begins. On the failure path there is
        // nothing to restore, because the connection is closed.
        attesa(busyTimeoutMs_);
    } catch (...) {
        closeHandle();
        throw;
    }
}

// The statement returned belongs to the cache and callers must not finalise it. Use it at once and
// reset it, or take it with acquire() if it is stepped over a longer time, since the next
// prepare() of the same text resets it.
sqlite3_stmt* Database::prepare(const QString& sql)
{
    checkOpen();
    if (sqlite3_stmt* s = cache_->statements.value(sql)) {
        if (!cache_->inUse.contains(s)) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            return s;
        }
        // Its holder is still stepping it: it leaves the cache and a new one takes its place.
        cache_->retired.insert(s);
        // With two readers of the same text, the first keeps statement A, now retired, and the
        // second gets a newly compiled B. release(A) later finalises A, while B stays cached.
        cache_->statements.remove(sql);
    }
    if (cache_->statements.size() >= kCacheLimit)
        cache_->clear();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &s, &tail);
    if (rc != SQLITE_OK) {
        // The error is read before the finalize call, which may replace the connection's last
        // message.
        JetError e = errorOf(db_, rc, sql);
        sqlite3_finalize(s);
        throw e;
    }
    // SQLite reports success with a null statement when the text is empty or holds only comments.
    if (!s)
        fail(jet::Generic, QStringLiteral("Istruzione SQL vuota."));
    if (!isBlank(tail)) {
        sqlite3_finalize(s);
        fail(jet::Generic, QStringLiteral("Una sola istruzione SQL per volta."));
    }
    cache_->statements.insert(sql, s);
    return s;
}

// Marks the statement as held, so that prepare() compiles another for the same text instead of
// resetting this one under its reader. Each acquire() needs its release().
sqlite3_stmt* Database::acquire(const QString& sql)
{
    sqlite3_stmt* s = prepare(sql);
    cache_->inUse.insert(s);
    return s;
}

void Database::release(sqlite3_stmt* s) noexcept
{
    if (!s)
        return;
    if (cache_) {
        cache_->inUse.remove(s);
        // True only for a statement that prepare() pushed out of the cache while it was held; with
        // no cache entry left to own it, it has to be finalised here.
        if (cache_->retired.remove(s)) {
            // What is remembered under the statement's address is dropped first, because SQLite
            // may give the same address to a later statement with other columns.
            detail::dimenticaColonne(cache_->columns, s);
            cache_->tipiColonne.remove(s);
            sqlite3_finalize(s);
            return;
        }
    }
    // Until it is reset, a statement stopped halfway through its rows keeps its read transaction
    // open, which holds back WAL checkpoints and, with a rollback journal, other connections'
    // commits.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    return esegui(sql, [&](sqlite3_stmt* s, TestiLegati& testi) { bindAll(db_, s, params, 0, &testi); });
}

// Same as the list form, but the n values are reached through pointers, so the caller need not
// copy them into a list. They must stay alive for the call.
int Database::execute(const QString& sql, const QVariant* const* params, qsizetype n)
{
    return esegui(sql, [&](sqlite3_stmt* s, TestiLegati& testi) {
        bindAll(db_, s, std::span<const QVariant* const>(params, size_t(n)), &testi);
    });
}

// Shared body of both execute() forms; `lega` does the binding. Returns the rows changed by this
// statement.
template <class Lega>
int Database::esegui(const QString& sql, const Lega& lega)
{
    sqlite3_stmt* s = prepare(sql);
    // The texts bound from this frame's room: a row of a posting binds a dozen.
    TestiLegati testi;
    const sqlite3_int64 before = sqlite3_total_changes64(db_);
    try {
        lega(s, testi);
        stepAll(db_, s, sql);
    } catch (...) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        throw;
    }
    // Done while `testi` still exists: the cached statement outlives this call and would otherwise
    // keep pointers into a frame that is gone.
    sqlite3_clear_bindings(s);
    if (sqlite3_total_changes64(db_) == before)
        return 0;
    return int(sqlite3_changes64(db_));
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* s = prepare(sql);
    bindAll(db_, s, params);
    const int rc = sqlite3_step(s);
    QVariant v;
    if (rc == SQLITE_ROW) {
        // The first column of the first row, converted by the column's declared type. An
        // expression such as count(*) has no declared type. With no row the result stays an
        // invalid QVariant.
        v = columnValue(s, 0, kindOfDeclared(sqlite3_column_decltype(s, 0)));
    } else if (rc != SQLITE_DONE) {
        // Taken before the reset so that it describes the failed step. The bindings left behind
        // are cleared when prepare() next hands the statement out.
        JetError e = errorOf(db_, rc);
        sqlite3_reset(s);
        throw e;
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return v;
}

// The last insert on this connection, whatever the table, so it must be read before another insert
// runs.
qint64 Database::lastInsertRowId() const
{
    checkOpen();
    return sqlite3_last_insert_rowid(db_);
}

// --- transactions -----------------------------------------------------------------------------
// The outermost level is a real transaction (BEGIN IMMEDIATE, so that a test-and-set inside it is
// atomic between workstations); inner levels are savepoints, so an inner rollback takes back
// only its own writes, as nested DAO transactions do.

void Database::setBusyTimeout(int ms)
{
    // The value is kept even while the database is closed, and openFile() applies it when its
    // probing is over.
    busyTimeoutMs_ = ms > 0 ? ms : kBusyTimeoutMs;
    if (db_)
        attesa(busyTimeoutMs_);
}

// SQLite's own wait sleeps up to 100 ms between tries: a workstation that writes again at once
// finds the archive free first every time, and the others wait their whole limit out. Tried every
// millisecond, the lock goes to whoever is waiting as soon as it is let go.
void Database::attesa(int ms)
{
    attesaMs_ = ms;
    sqlite3_busy_handler(db_, &Database::attendi, this);
}

// Called by SQLite while a lock is refused: 1 means try again, 0 gives up and the statement fails
// as busy. `volte` counts the earlier calls for the same lock and restarts at 0, which is when the
// clock is started.
int Database::attendi(void* database, int volte)
{
    auto* d = static_cast<Database*>(database);
    const auto ora = std::chrono::steady_clock::now();
    if (volte == 0)
        d->attesaDa_ = ora;
    if (ora - d->attesaDa_ >= std::chrono::milliseconds(d->attesaMs_))
        return 0;
    // The first 20 waits are 0.25 ms each, about 5 ms together, for locks let go almost at once;
    // later ones are 1 ms. The limit is measured on the steady clock, so sleeps that overrun do
    // not extend it by their sum.
    std::this_thread::sleep_for(std::chrono::microseconds(volte < 20 ? 250 : 1000));
    return 1;
}

void Database::beginTrans()
{
    checkOpen();
    // The first call issues BEGIN and brings the depth to 1; the second issues SAVEPOINT velmo_sp1
    // and brings it to 2. The matching commit or rollback uses depth minus one to find the same
    // name.
    if (transDepth_ == 0)
        execute(QStringLiteral("BEGIN IMMEDIATE"));
    else
        execute(QStringLiteral("SAVEPOINT velmo_sp%1").arg(transDepth_));
    // Raised only once the statement has succeeded; a BEGIN refused as busy leaves the depth as it
    // was.
    ++transDepth_;
}

void Database::commitTrans()
{
    checkOpen();
    if (transDepth_ == 0)
        fail(jet::NoTransaction, QStringLiteral("Conferma senza una transazione aperta."));
    // Autocommit is on when SQLite has no transaction open, while the depth says there should be
    // one. Each nested level fails here in turn: from depth 2 the inner commit throws and leaves
    // 1, and the outer one throws too, so no level takes the work as saved.
    if (sqlite3_get_autocommit(db_)) {
        // SQLite rolled the whole transaction back after an I/O, lock or memory failure.
        --transDepth_;
        fail(jet::Generic, QStringLiteral("La transazione è stata annullata dal database: nessuna modifica è stata salvata."));
    }
    if (transDepth_ == 1)
        execute(QStringLiteral("COMMIT")); // a failed COMMIT leaves the transaction open for rollback
    else
        execute(QStringLiteral("RELEASE velmo_sp%1").arg(transDepth_ - 1));
    --transDepth_;
}

void Database::rollback()
{
    checkOpen();
    if (transDepth_ == 0)
        fail(jet::NoTransaction, QStringLiteral("Annullamento senza una transazione aperta."));
    // If SQLite has already undone the transaction, a ROLLBACK would fail with nothing to act on;
    // only the depth is lowered.
    if (!sqlite3_get_autocommit(db_)) {
        if (transDepth_ == 1) {
            execute(QStringLiteral("ROLLBACK"));
        } else {
            const QString sp = QStringLiteral("velmo_sp%1").arg(transDepth_ - 1);
            execute(QStringLiteral("ROLLBACK TO ") + sp);
            // ROLLBACK TO undoes the writes but leaves the savepoint on the stack; RELEASE takes
            // it off, so the name can be used again at this depth.
            execute(QStringLiteral("RELEASE ") + sp);
            // Going back to a savepoint does not fire the rollback hook set in openFile(), so the
            // remembered table layouts are dropped by hand.
            cache_->schemi.clear();
        }
    }
    --transDepth_;
}

// --- password ---------------------------------------------------------------------------------

bool Database::hasPassword()
{
    checkOpen();
    // Looked up first because a SELECT on a missing table fails when prepared. The main prefix
    // keeps the table of an attached database from answering for this one.
    const QVariant v = scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?"),
                              {QString::fromLatin1(kSecurityTable)});
    if (v.toInt() == 0)
        return false;
    return scalar(QStringLiteral("SELECT count(*) FROM main.\"%1\"").arg(QLatin1String(kSecurityTable))).toInt() > 0;
}

void Database::setPassword(const QString& oldPassword, const QString& newPassword)
{
    checkOpen();
    // The old password is looked at only when one is set; on an unprotected database it is
    // ignored.
    if (hasPassword()) {
        const Recordset rs = openRecordset(
            QStringLiteral("SELECT salt, hash, iterations FROM main.\"%1\" WHERE id = 1").arg(QLatin1String(kSecurityTable)));
        if (!sameBytes(derive(oldPassword, rs[QStringLiteral("salt")].value().toByteArray(), rs[QStringLiteral("iterations")].toInt()),
                       rs[QStringLiteral("hash")].value().toByteArray()))
            fail(jet::NotValidPassword, QStringLiteral("Password non valida."));
    }
    Transaction t(*this);
    // An empty new password removes the protection: without the table hasPassword() is false and
    // opening asks for nothing.
    if (newPassword.isEmpty()) {
        execute(QStringLiteral("DROP TABLE IF EXISTS main.\"%1\"").arg(QLatin1String(kSecurityTable)));
    } else {
        execute(QStringLiteral("CREATE TABLE IF NOT EXISTS main.\"%1\" (id INTEGER PRIMARY KEY CHECK (id = 1), "
                               "salt BLOB NOT NULL, hash BLOB NOT NULL, iterations INTEGER NOT NULL)")
                    .arg(QLatin1String(kSecurityTable)));
        // A new salt with every change, so setting the same password again stores a different
        // hash. The fixed id of 1 makes the insert replace the old row.
        const QByteArray salt = randomSalt();
        execute(QStringLiteral("INSERT OR REPLACE INTO main.\"%1\" (id, salt, hash, iterations) VALUES (1, ?, ?, ?)")
                    .arg(QLatin1String(kSecurityTable)),
                {salt, derive(newPassword, salt, pbkdf2Iterations), pbkdf2Iterations});
    }
    t.commit();
    // compact() reopens the file with these options and would fail its password check with the old
    // one.
    options_.password = newPassword;
}

// --- attach -----------------------------------------------------------------------------------

void Database::attach(const QString& path, const QString& alias, const QString& password)
{
    checkOpen();
    if (!plainIdentifier(alias))
        fail(jet::InvalidArgument, QStringLiteral("Nome di collegamento non valido: '%1'.").arg(alias));
    const QString host = resolve(path);
    // Creation is refused here because ATTACH follows the main connection's open flags and could
    // otherwise make an empty file from a mistyped path.
    checkFile(host, path, false);
    // Stands outside the try block: if the alias is already in use, ATTACH fails and the database
    // attached earlier under that name must not be detached by the cleanup below.
    execute(QStringLiteral("ATTACH DATABASE ? AS ") + quoteId(alias), {host});
    attesa(kProbeTimeoutMs);
    try {
        const QString probe = QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(quoteId(alias));
        const QByteArray p = probe.toUtf8();
        const int prc = sqlite3_exec(db_, p.constData(), nullptr, nullptr, nullptr);
        if (prc != SQLITE_OK) {
            const int code = prc & 0xff;
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
                fail(jet::OpenedExclusively,
                     QStringLiteral("Il database '%1' è già aperto in modo esclusivo da un altro utente.").arg(path));
            if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
                fail(jet::NotADatabase, QStringLiteral("Formato di database non riconosciuto: '%1'.").arg(path));
            throwLast(db_, prc);
        }
        const QString a = quoteId(alias);
        const bool secured =
            scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(a),
                   {QString::fromLatin1(kSecurityTable)})
                .toInt() > 0;
        if (secured) {
            const Recordset rs = openRecordset(
                QStringLiteral("SELECT salt, hash, iterations FROM %1.\"%2\" WHERE id = 1").arg(a, QLatin1String(kSecurityTable)));
            if (!rs.EOF_() &&
                !sameBytes(derive(password, rs[QStringLiteral("salt")].value().toByteArray(), rs[QStringLiteral("iterations")].toInt()),
                           rs[QStringLiteral("hash")].value().toByteArray()))
                fail(jet::NotValidPassword, QStringLiteral("Password non valida."));
        }
        // A locking_mode set without a database name also applies to databases attached later, so
        // an exclusive main connection would hold the attached file for itself too.
        if (exclusive_)
            execute(QStringLiteral("PRAGMA %1.locking_mode = NORMAL").arg(a));
        const bool share = onNetworkShare(host) || path.startsWith(QLatin1String("\\\\"));
        try {
            execute(QStringLiteral("PRAGMA %1.journal_mode = %2").arg(a, share ? QStringLiteral("DELETE") : QStringLiteral("WAL")));
        } catch (const JetError& e) {
            if (e.number() != jet::Locked)
                throw;
        }
        execute(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(a));
    } catch (...) {
        // The normal wait is restored first, then the file is detached. A failure of the detach is
        // swallowed so that the caller receives the error that caused it.
        attesa(busyTimeoutMs_);
        try {
            detach(alias);
        } catch (...) {
        }
        throw;
    }
    attesa(busyTimeoutMs_);
}

void Database::detach(const QString& alias)
{
    checkOpen();
    if (!plainIdentifier(alias))
        fail(jet::InvalidArgument, QStringLiteral("Nome di collegamento non valido: '%1'.").arg(alias));
    // Cached statements may read the attached file; they are prepared again when needed.
    cache_->clear();
    cache_->schemi.clear();
    execute(QStringLiteral("DETACH DATABASE ") + quoteId(alias));
}

// --- compaction -------------------------------------------------------------------------------

void Database::compactTo(const QString& target)
{
    checkOpen();
    const QString host = resolve(target);
    const QFileInfo fi(host);
    if (fi.exists())
        fail(jet::DatabaseExists, QStringLiteral("Il database '%1' esiste già.").arg(target));
    if (!fi.absoluteDir().exists())
        fail(jet::BadPath, QStringLiteral("Percorso non valido: '%1'.").arg(target));
    try {
        execute(QStringLiteral("VACUUM main INTO ?"), {host});
    } catch (...) {
        // The target was checked to be missing, so what is removed is the partial output of the
        // failed VACUUM.
        QFile::remove(host);
        throw;
    }
    syncFile(host);
    syncFolderOf(host);
}

void Database::backupTo(const QString& target)
{
    checkOpen();
    const QString host = resolve(target);
    const QFileInfo fi(host);
    if (fi.exists())
        fail(jet::DatabaseExists, QStringLiteral("Il database '%1' esiste già.").arg(target));
    if (!fi.absoluteDir().exists())
        fail(jet::BadPath, QStringLiteral("Percorso non valido: '%1'.").arg(target));
    // Written beside the target under another name and renamed once complete.
    const QString tmp = QStringLiteral("%1.%2.copia").arg(host).arg(QCoreApplication::applicationPid());
    QFile::remove(tmp);
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(tmp).constData(), &dest,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
    QString errore;
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(dest, "main", db_, "main");
        if (!b) {
            rc = sqlite3_errcode(dest);
            errore = QString::fromUtf8(sqlite3_errmsg(dest));
        } else {
            // Every page in one step: the source is read under one lock, so the copy is one state.
            rc = sqlite3_backup_step(b, -1);
            const int fine = sqlite3_backup_finish(b);
            // A complete copy ends with SQLITE_DONE, not SQLITE_OK, so the result of the finish
            // call takes its place. A busy or locked step is kept as it is, since
            // sqlite3_backup_finish does not report those.
            if (rc == SQLITE_DONE)
                rc = fine;
            if (rc != SQLITE_OK)
                errore = QString::fromUtf8(sqlite3_errstr(rc));
        }
    } else {
        errore = QString::fromUtf8(sqlite3_errstr(rc));
    }
    // The copied pages include the header's journal mode, so a WAL source gives a WAL copy.
    // Switching it to DELETE leaves one self-contained file that can be renamed without
    // companions.
    if (rc == SQLITE_OK && sqlite3_exec(dest, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        rc = sqlite3_errcode(dest);
        errore = QString::fromUtf8(sqlite3_errmsg(dest));
    }
    sqlite3_close_v2(dest);
    if (rc != SQLITE_OK) {
        QFile::remove(tmp);
        QFile::remove(tmp + QStringLiteral("-journal"));
        const int code = rc & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            fail(jet::FileInUse, QStringLiteral("Impossibile copiare '%1': file già in uso.").arg(name_));
        fail(jet::Generic, QStringLiteral("Copia di '%1' non riuscita: %2").arg(name_, errore));
    }
    // The contents reach the disk before the rename, so the final name cannot come to stand for a
    // half-written file after a power failure.
    syncFile(tmp);
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(host).constData()) != 0) {
        const int err = errno;
        QFile::remove(tmp);
        fail(jet::Generic, QStringLiteral("Impossibile creare '%1' (%2).").arg(target, QString::fromLocal8Bit(strerror(err))));
    }
    syncFolderOf(host);
}

void Database::compact()
{
    checkOpen();
    // The connection is closed and reopened below, which would silently undo an open transaction;
    // VACUUM refuses to run inside one as well.
    if (transDepth_ > 0)
        fail(jet::Generic, QStringLiteral("Impossibile compattare durante una transazione."));
    // Copies, not references: openFile() overwrites both members with the exclusive settings, and
    // the originals are needed to reopen the file as it was.
    const QString original = hostPath_;
    const OpenOptions keep = options_;
    const QString tmp = QStringLiteral("%1.%2.compact").arg(original).arg(QCoreApplication::applicationPid());
    QFile::remove(tmp);

    // Nobody else may use the file while it is replaced: reopen it exclusively first.
    closeHandle();
    OpenOptions exclusive = keep;
    exclusive.exclusive = true;
    exclusive.create = false;
    exclusive.readOnly = false;
    try {
        openFile(original, exclusive);
    } catch (...) {
        // Puts the connection back as the caller had it, then reports why exclusive use was
        // refused.
        openFile(original, keep);
        throw;
    }
    // Closes first to let go of the exclusive lock, then drops the partial copy and reopens the
    // untouched original.
    auto restore = [&] {
        closeHandle();
        QFile::remove(tmp);
        openFile(original, keep);
    };
    try {
        execute(QStringLiteral("VACUUM main INTO ?"), {tmp});
    } catch (...) {
        restore();
        throw;
    }
    syncFile(tmp);
    closeHandle(); // the last connection: the journal is checkpointed and removed
    // A journal left beside the original would be replayed over the new file.
    const QFileInfo wal(original + QStringLiteral("-wal"));
    // A WAL that still has contents after our close means another connection is using the file, so
    // the original is kept and the copy discarded.
    if (wal.exists() && wal.size() > 0) {
        QFile::remove(tmp);
        openFile(original, keep);
        fail(jet::FileInUse, QStringLiteral("Impossibile compattare '%1': file già in uso.").arg(name_));
    }
    QFile::remove(original + QStringLiteral("-wal"));
    QFile::remove(original + QStringLiteral("-shm"));
    // Both names are in the same folder, so the rename replaces the original in one step: a crash
    // leaves either the old file or the compacted one.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(original).constData()) != 0) {
        const int err = errno;
        QFile::remove(tmp);
        openFile(original, keep);
        fail(jet::Generic, QStringLiteral("Impossibile sostituire '%1' con la copia compattata (%2).")
                               .arg(name_, QString::fromLocal8Bit(strerror(err))));
    }
    syncFolderOf(original);
    openFile(original, keep);
}

} // namespace velmo::db
