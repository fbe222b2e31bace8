// What a database holds: its tables and their columns, with the Jet type and size each
// declared column type gives back.
#include "platform/db_internal.h"
#include "platform/jettype.h"

namespace velmo::db {

using namespace detail;

namespace {

// Answers which tables and fields a database holds, from SQLite's own catalogue, and keeps the
// answers per attached schema. tableExists and fields first call versioneSchema: if SQLite's
// schema_version has moved, the stored answers of that schema are dropped, otherwise a stored one
// is given back without querying the catalogue. Names are split into schema and table, and the
// cache keys are folded by chiaveNome to match as SQLite matches them. fieldExists rests on these
// two, while tableNames reads main afresh at each call.
struct Name {
    QString schema;
    QString table;
};

Name split(const QString& t)
{
    // Cut at the first dot: "a.b.c" is table "b.c" of schema "a". With no dot, or a leading one,
    // the whole text is a table of main.
    const int dot = t.indexOf(u'.');
    if (dot > 0)
        return {t.left(dot), t.mid(dot + 1)};
    return {QStringLiteral("main"), t};
}

// A table's or a schema's name as SQLite's NOCASE compares it: ASCII letters folded, no others.
QString chiaveNome(const QString& nome)
{
    QString k = nome;
    for (QChar& c : k)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return k;
}

} // namespace

// Call it before looking into schemi: it makes the schema's entry if there is none and empties it
// when the version differs.
qint64 Database::Cache::versioneSchema(Database& db, const QString& schema)
{
    const qint64 v = db.scalar(QStringLiteral("PRAGMA %1.schema_version").arg(quoteId(schema))).toLongLong();
    Schema& s = schemi[chiaveNome(schema)];
    if (s.versione != v)
        s = Schema{v, {}, {}};
    return v;
}

void Database::clearStatementCache()
{
    cache_->clear();
    cache_->schemi.clear();
}

bool Database::tableExists(const QString& table)
{
    checkOpen();
    const Name n = split(table);
    try {
        const qint64 versione = cache_->versioneSchema(*this, n.schema);
        const QString chiave = chiaveNome(n.table);
        // A stored false counts as an answer too, so contains is asked before value.
        if (const Cache::Schema& letto = cache_->schemi[chiaveNome(n.schema)]; letto.tabelle.contains(chiave))
            return letto.tabelle.value(chiave);
        const bool c =
            scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                       .arg(quoteId(n.schema)),
                   {n.table})
                .toInt() > 0;
        // The entry is looked up again and filled only if it still bears the version read before
        // the query, so an older answer is not filed under a newer schema.
        if (Cache::Schema& s = cache_->schemi[chiaveNome(n.schema)]; s.versione == versione)
            s.tabelle.insert(chiave, c);
        return c;
    } catch (const JetError&) {
        return false; // no such attached database
    }
}

QStringList Database::tableNames()
{
    checkOpen();
    QStringList out;
    Recordset rs = openRecordset(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name"));
    for (; !rs.EOF_(); rs.MoveNext()) {
        const QString name = rs.field(0).str();
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
            name.startsWith(QLatin1String("__velmo"), Qt::CaseInsensitive))
            continue;
        out << name;
    }
    // SQL ordered by bytes, which puts "Zeta" before "alfa"; this puts "alfa" first.
    out.sort(Qt::CaseInsensitive);
    return out;
}

std::vector<FieldInfo> Database::fields(const QString& table)
{
    checkOpen();
    const Name n = split(table);
    const qint64 versione = cache_->versioneSchema(*this, n.schema);
    const QString chiave = chiaveNome(n.table);
    if (const Cache::Schema& letto = cache_->schemi[chiaveNome(n.schema)]; letto.campi.contains(chiave))
        return letto.campi.value(chiave);
    const QVariant sql = scalar(
        QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE").arg(quoteId(n.schema)),
        {n.table});
    // A missing table throws here, before anything is stored for it.
    if (!sql.isValid())
        fail(jet::TableNotFound, QStringLiteral("Tabella non trovata: '%1'.").arg(table));
    sqlite3_stmt* st = prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, ?)"));
    bindAll(db_, st, {n.table, n.schema});
    std::vector<FieldInfo> out;
    std::vector<int> keys;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        FieldInfo fi;
        fi.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        fi.declaredType = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        fi.jetType = jetTypeOfDeclared(fi.declaredType, &fi.size);
        keys.push_back(sqlite3_column_int(st, 2));
        out.push_back(fi);
    }
    if (rc != SQLITE_DONE) {
        // The error is built before the reset, while the connection still holds the failed step's
        // message.
        JetError e = errorOf(db_, rc);
        sqlite3_reset(st);
        throw e;
    }
    sqlite3_reset(st);
    // pk is 0 outside the key, else the field's place in it. "id INTEGER PRIMARY KEY
    // AUTOINCREMENT" declares just INTEGER, read as Long, so the CREATE text and a key of one
    // field are what make it a Counter.
    int keyCount = 0;
    for (int k : keys)
        keyCount += k > 0 ? 1 : 0;
    const bool autoinc = sql.toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    for (size_t i = 0; i < out.size(); ++i)
        if (autoinc && keyCount == 1 && keys[i] > 0 && out[i].declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            out[i].jetType = int(JetType::Counter);
    if (Cache::Schema& s = cache_->schemi[chiaveNome(n.schema)]; s.versione == versione)
        s.campi.insert(chiave, out);
    return out;
}

bool Database::fieldExists(const QString& table, const QString& field)
{
    // Asked first because fields throws on a missing table, where the answer here is false.
    if (!tableExists(table))
        return false;
    for (const FieldInfo& f : fields(table))
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace velmo::db
