// Tables and fields made from their declarations, in the column types that let
// Database::fields() give back the Jet type and size:
//   Text(n) VARCHAR(n) COLLATE JETNOCASE + CHECK length <= n (named velmo_len_<field>: 3163)
//   Memo LONGTEXT COLLATE JETNOCASE, Boolean BOOLEAN, Byte TINYINT, Integer SMALLINT,
//   Long INTEGER (INT when it is the only key field, so that it does not become the rowid and
//   a Null key is refused as in Jet), Counter INTEGER PRIMARY KEY AUTOINCREMENT when it is the
//   only key field, otherwise COUNTER numbered by a trigger, Single FLOAT, Double DOUBLE,
//   Currency "CURRENCY REAL" (REAL affinity), Date DATETIME (ISO text), Binary BINARY,
//   LongBinary LONGBINARY.
// Booleans and zeroDefault fields are NOT NULL ON CONFLICT REPLACE DEFAULT 0: a Null written
// into them by any statement is stored as 0.
#include "schema/create.h"

#include "platform/jeterror.h"

#include <QRegularExpression>
#include <QSet>

namespace velmo::schema {

using db::quoteId;
using db::sqlLiteral;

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

QString declaredType(const Field& f, bool onlyKey)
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

bool isRowidCounter(const Field& f, bool onlyKey) { return f.type == JetType::Counter && onlyKey; }

QString columnDefinition(const Field& f, bool onlyKey, bool inKey, bool adding)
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
static void addCounterTrigger(db::Database& db, const Name& n, const QString& field)
{
    const QString base = QStringLiteral("velmo_counter_%1_%2").arg(n.table, field);
    const QString t = quoteId(n.table), f = quoteId(field);
    db.execute(QStringLiteral("CREATE INDEX %1.%2 ON %3 (%4)").arg(quoteId(n.schema), quoteId(base), t, f));
    db.execute(QStringLiteral("CREATE TRIGGER %1.%2 AFTER INSERT ON %3 FOR EACH ROW WHEN NEW.%4 IS NULL BEGIN "
                              "UPDATE %3 SET %4 = (SELECT IFNULL(MAX(%4), 0) + 1 FROM %3) WHERE rowid = NEW.rowid; END")
                   .arg(quoteId(n.schema), quoteId(base), t, f));
}

static void createIndex(db::Database& db, const QString& table, const Index& ix);

// A closed database is refused before anything else, as every call of the database layer is.
static void checkOpen(const db::Database& db)
{
    if (!db.isOpen())
        throw JetError(jet::ObjectInvalid, QStringLiteral("Database chiuso."));
}

void createTable(db::Database& db, const Table& t)
{
    checkOpen(db);
    if (t.fields.empty())
        throw JetError(jet::InvalidArgument, QStringLiteral("La tabella '%1' non ha campi.").arg(t.name));
    const Name n{QStringLiteral("main"), t.name};
    const bool singleKey = t.primaryKey.size() == 1;
    auto inKey = [&](const QString& f) { return t.primaryKey.contains(f, Qt::CaseInsensitive); };
    db::Transaction tr(db);
    QStringList defs;
    bool keyInline = false;
    for (const Field& f : t.fields) {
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
    db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(n.qualified(), defs.join(QStringLiteral(", "))));
    for (const Field& f : t.fields)
        if (f.type == JetType::Counter && !(singleKey && inKey(f.name)))
            addCounterTrigger(db, n, f.name);
    for (const Index& ix : t.indexes)
        createIndex(db, t.name, ix);
    tr.commit();
}

static QString indexName(const QString& table, const Index& ix)
{
    return ix.name.startsWith(table + u'_', Qt::CaseInsensitive) ? ix.name : table + u'_' + ix.name;
}

static void createIndex(db::Database& db, const QString& table, const Index& ix)
{
    QStringList cols;
    for (const QString& c : ix.fields)
        cols << quoteId(c);
    db.execute(QStringLiteral("CREATE %1INDEX main.%2 ON %3 (%4)%5")
                   .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), quoteId(indexName(table, ix)), quoteId(table),
                        cols.join(QStringLiteral(", ")), ix.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + ix.where));
}

int createMissingIndexes(db::Database& db, const Table& t)
{
    checkOpen(db);
    QSet<QString> present;
    for (db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE"),
             {t.name});
         !rs.EOF_(); rs.MoveNext())
        present.insert(rs.field(0).str().toLower());
    // The fields an index has in the file, in order.
    const auto fieldsOf = [&](const QString& index) {
        QStringList f;
        for (db::Recordset rs = db.openRecordset(QStringLiteral("SELECT name FROM pragma_index_info(?, 'main') ORDER BY seqno"),
                                                 {index});
             !rs.EOF_(); rs.MoveNext())
            f << rs.field(0).str().toLower();
        return f;
    };
    int made = 0;
    db::Transaction tr(db);
    for (const Index& ix : t.indexes) {
        const QString name = indexName(t.name, ix);
        if (present.contains(name.toLower())) {
            // One declared on other fields since is made again as declared.
            QStringList declared;
            for (const QString& f : ix.fields)
                declared << f.toLower();
            if (fieldsOf(name) == declared)
                continue;
            db.execute(QStringLiteral("DROP INDEX main.%1").arg(quoteId(name)));
        }
        createIndex(db, t.name, ix);
        ++made;
    }
    tr.commit();
    return made;
}

void addField(db::Database& db, const QString& table, const Field& f)
{
    checkOpen(db);
    const Name n = split(table);
    if (!db.tableExists(table))
        throw JetError(jet::TableNotFound, QStringLiteral("Tabella non trovata: '%1'.").arg(table));
    // A cached statement reading the table would list its old columns until it is stepped.
    db.clearStatementCache();
    db::Transaction tr(db);
    db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(n.qualified(), columnDefinition(f, false, false, true)));
    if (f.type == JetType::Counter) {
        // Existing rows are numbered as Jet numbers them: in their order.
        db.execute(QStringLiteral("UPDATE %1 SET %2 = rowid").arg(n.qualified(), quoteId(f.name)));
        addCounterTrigger(db, n, f.name);
    }
    tr.commit();
}

bool widenTextField(db::Database& db, const QString& table, const QString& field, int size)
{
    checkOpen(db);
    const Name n = split(table);
    const QString sql = db.scalar(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                                      .arg(quoteId(n.schema)),
                                  {n.table})
                            .toString();
    // The column as this layer declares it: its type and its length check.
    const QString nome = QRegularExpression::escape(quoteId(field));
    const QRegularExpression tipo(nome + QStringLiteral(" VARCHAR\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression controllo(QStringLiteral("CHECK \\(length\\(") + nome + QStringLiteral("\\) <= (\\d+)\\)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch mt = tipo.match(sql), mc = controllo.match(sql);
    if (!mt.hasMatch() || !mc.hasMatch())
        return false;
    if (mt.captured(1).toInt() >= size && mc.captured(1).toInt() >= size)
        return true;
    QString nuovo = sql;
    nuovo.replace(mc.capturedStart(1), mc.capturedLength(1), QString::number(size));
    nuovo.replace(mt.capturedStart(1), mt.capturedLength(1), QString::number(size));
    // Only the declaration changes, not how the rows are stored: SQLite's own way of such a
    // change is to rewrite the schema text and move its version on.
    db.clearStatementCache();
    db::Transaction tr(db);
    const qint64 versione = db.scalar(QStringLiteral("PRAGMA %1.schema_version").arg(quoteId(n.schema))).toLongLong();
    db.execute(QStringLiteral("PRAGMA writable_schema = ON"));
    try {
        db.execute(QStringLiteral("UPDATE %1.sqlite_master SET sql = ? WHERE type = 'table' AND name = ? COLLATE NOCASE")
                       .arg(quoteId(n.schema)),
                   {nuovo, n.table});
        db.execute(QStringLiteral("PRAGMA %1.schema_version = %2").arg(quoteId(n.schema)).arg(versione + 1));
    } catch (...) {
        db.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
        throw;
    }
    db.execute(QStringLiteral("PRAGMA writable_schema = OFF"));
    tr.commit();
    return true;
}

} // namespace velmo::schema
