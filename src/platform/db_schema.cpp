// Table and field definitions: what exists, and creating tables and fields of a Jet type.
//
// Declared types let fields() give back the Jet type and size:
//   Text(n) VARCHAR(n) COLLATE JETNOCASE + CHECK length <= n (named velmo_len_<field>: 3163)
//   Memo LONGTEXT COLLATE JETNOCASE, Boolean BOOLEAN, Byte TINYINT, Integer SMALLINT,
//   Long INTEGER (INT when it is the only key field, so that it does not become the rowid and
//   a Null key is refused as in Jet), Counter INTEGER PRIMARY KEY AUTOINCREMENT when it is the
//   only key field, otherwise COUNTER numbered by a trigger, Single FLOAT, Double DOUBLE,
//   Currency "CURRENCY REAL" (REAL affinity), Date DATETIME (ISO text), Binary BINARY,
//   LongBinary LONGBINARY.
// Booleans and zeroDefault fields are NOT NULL ON CONFLICT REPLACE DEFAULT 0: a Null written
// into them by any statement is stored as 0.
#include "platform/db_internal.h"
#include "schema/registry.h"

namespace velmo::db {

using namespace detail;
using schema::JetType;

namespace {

struct Name {
    QString schema;
    QString table;
    QString qualified() const { return quoteId(schema) + u'.' + quoteId(table); }
};

Name split(const QString& t)
{
    const int dot = t.indexOf(u'.');
    if (dot > 0)
        return {t.left(dot), t.mid(dot + 1)};
    return {QStringLiteral("main"), t};
}

bool numeric(JetType t)
{
    switch (t) {
    case JetType::Boolean:
    case JetType::Byte:
    case JetType::Integer:
    case JetType::Long:
    case JetType::Currency:
    case JetType::Single:
    case JetType::Double:
    case JetType::Counter: return true;
    default: return false;
    }
}

QString declaredType(const schema::Field& f, bool onlyKey)
{
    switch (f.type) {
    case JetType::Boolean: return QStringLiteral("BOOLEAN");
    case JetType::Byte: return QStringLiteral("TINYINT");
    case JetType::Integer: return QStringLiteral("SMALLINT");
    case JetType::Long: return onlyKey ? QStringLiteral("INT") : QStringLiteral("INTEGER");
    case JetType::Counter: return QStringLiteral("COUNTER");
    case JetType::Currency: return QStringLiteral("CURRENCY REAL");
    case JetType::Single: return QStringLiteral("FLOAT");
    case JetType::Double: return QStringLiteral("DOUBLE");
    case JetType::Date: return QStringLiteral("DATETIME");
    case JetType::Text: return QStringLiteral("VARCHAR(%1)").arg(f.size > 0 ? f.size : 255);
    case JetType::Memo: return QStringLiteral("LONGTEXT");
    case JetType::Binary: return f.size > 0 ? QStringLiteral("BINARY(%1)").arg(f.size) : QStringLiteral("BINARY");
    case JetType::LongBinary: return QStringLiteral("LONGBINARY");
    }
    return QStringLiteral("LONGTEXT");
}

bool isRowidCounter(const schema::Field& f, bool onlyKey) { return f.type == JetType::Counter && onlyKey; }

QString columnDefinition(const schema::Field& f, bool onlyKey, bool inKey, bool adding)
{
    QString def = quoteId(f.name) + u' ';
    if (isRowidCounter(f, onlyKey))
        return def + QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    def += declaredType(f, onlyKey);
    if (f.type == JetType::Text || f.type == JetType::Memo)
        def += QStringLiteral(" COLLATE JETNOCASE");
    const bool hasDefault = f.defaultValue.isValid() && !f.defaultValue.isNull();
    if ((f.zeroDefault || f.type == JetType::Boolean) && numeric(f.type) && f.type != JetType::Counter) {
        def += QStringLiteral(" NOT NULL ON CONFLICT REPLACE DEFAULT ") +
               (hasDefault ? sqlLiteral(f.defaultValue) : QStringLiteral("0"));
    } else {
        // A counter is numbered after the insert, so it is Null for a moment. A required field
        // added to a table with rows leaves those rows Null, as Jet does.
        const bool notNull = f.type != JetType::Counter && (inKey || (f.required && (!adding || hasDefault)));
        if (notNull)
            def += QStringLiteral(" NOT NULL");
        if (hasDefault)
            def += QStringLiteral(" DEFAULT ") + sqlLiteral(f.defaultValue);
    }
    if (f.type == JetType::Text)
        def += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                   .arg(quoteId(QStringLiteral("velmo_len_") + f.name), quoteId(f.name))
                   .arg(f.size > 0 ? f.size : 255);
    return def;
}

} // namespace

// A counter that is not the table's only key field: numbered max + 1 after each insert that
// leaves it Null.
static void addCounterTrigger(Database& db, const Name& n, const QString& field)
{
    const QString base = QStringLiteral("velmo_counter_%1_%2").arg(n.table, field);
    const QString t = quoteId(n.table), f = quoteId(field);
    db.execute(QStringLiteral("CREATE INDEX %1.%2 ON %3 (%4)").arg(quoteId(n.schema), quoteId(base), t, f));
    db.execute(QStringLiteral("CREATE TRIGGER %1.%2 AFTER INSERT ON %3 FOR EACH ROW WHEN NEW.%4 IS NULL BEGIN "
                              "UPDATE %3 SET %4 = (SELECT IFNULL(MAX(%4), 0) + 1 FROM %3) WHERE rowid = NEW.rowid; END")
                   .arg(quoteId(n.schema), quoteId(base), t, f));
}

bool Database::tableExists(const QString& table)
{
    checkOpen();
    const Name n = split(table);
    try {
        return scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                          .arg(quoteId(n.schema)),
                      {n.table})
                   .toInt() > 0;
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
    out.sort(Qt::CaseInsensitive);
    return out;
}

std::vector<FieldInfo> Database::fields(const QString& table)
{
    checkOpen();
    const Name n = split(table);
    const QVariant sql = scalar(
        QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE").arg(quoteId(n.schema)),
        {n.table});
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
        JetError e = errorOf(db_, rc);
        sqlite3_reset(st);
        throw e;
    }
    sqlite3_reset(st);
    int keyCount = 0;
    for (int k : keys)
        keyCount += k > 0 ? 1 : 0;
    const bool autoinc = sql.toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    for (size_t i = 0; i < out.size(); ++i)
        if (autoinc && keyCount == 1 && keys[i] > 0 && out[i].declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            out[i].jetType = int(JetType::Counter);
    return out;
}

bool Database::fieldExists(const QString& table, const QString& field)
{
    if (!tableExists(table))
        return false;
    for (const FieldInfo& f : fields(table))
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Database::createTable(const schema::Table& t)
{
    checkOpen();
    if (t.fields.empty())
        fail(jet::InvalidArgument, QStringLiteral("La tabella '%1' non ha campi.").arg(t.name));
    const Name n{QStringLiteral("main"), t.name};
    const bool singleKey = t.primaryKey.size() == 1;
    auto inKey = [&](const QString& f) { return t.primaryKey.contains(f, Qt::CaseInsensitive); };
    Transaction tr(*this);
    QStringList defs;
    bool keyInline = false;
    for (const schema::Field& f : t.fields) {
        const bool k = inKey(f.name);
        defs << columnDefinition(f, singleKey && k, k, false);
        keyInline = keyInline || isRowidCounter(f, singleKey && k);
    }
    if (!t.primaryKey.isEmpty() && !keyInline) {
        QStringList keys;
        for (const QString& k : t.primaryKey)
            keys << quoteId(k);
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(keys.join(QStringLiteral(", ")));
    }
    execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(n.qualified(), defs.join(QStringLiteral(", "))));
    for (const schema::Field& f : t.fields)
        if (f.type == JetType::Counter && !(singleKey && inKey(f.name)))
            addCounterTrigger(*this, n, f.name);
    for (const schema::Index& ix : t.indexes) {
        QStringList cols;
        for (const QString& c : ix.fields)
            cols << quoteId(c);
        execute(QStringLiteral("CREATE %1INDEX main.%2 ON %3 (%4)")
                    .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(),
                         quoteId(ix.name.startsWith(t.name + u'_', Qt::CaseInsensitive) ? ix.name : t.name + u'_' + ix.name),
                         quoteId(t.name), cols.join(QStringLiteral(", "))));
    }
    tr.commit();
}

void Database::addField(const QString& table, const schema::Field& f)
{
    checkOpen();
    const Name n = split(table);
    if (!tableExists(table))
        fail(jet::TableNotFound, QStringLiteral("Tabella non trovata: '%1'.").arg(table));
    // A cached statement reading the table would list its old columns until it is stepped.
    cache_->clear();
    Transaction tr(*this);
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(n.qualified(), columnDefinition(f, false, false, true)));
    if (f.type == JetType::Counter) {
        // Existing rows are numbered as Jet numbers them: in their order.
        execute(QStringLiteral("UPDATE %1 SET %2 = rowid").arg(n.qualified(), quoteId(f.name)));
        addCounterTrigger(*this, n, f.name);
    }
    tr.commit();
}

} // namespace velmo::db
