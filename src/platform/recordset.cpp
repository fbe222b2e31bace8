// Recordset: a snapshot of a query's rows, editable when the rows come from one table.
#include "platform/db_internal.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <limits>

namespace velmo::db {

using namespace detail;

struct detail::Columns {
    sqlite3_stmt* statement = nullptr; // the statement described, to tell a re-prepared one
    int regenerato = 0;                 // its automatic re-preparations (a schema change) by then
    bool withRowid = false;
    int cols = 0;
    QStringList names;
    std::vector<ValueKind> kinds;
    std::vector<QString> origins;
    QHash<QString, int> byName;
    QHash<QString, int> byExactName;
    bool updatable = false;
    QString schema;
    QString table;
    std::vector<QByteArray> rawNames, rawTypes; // as the statement gives them
    QString rereadSql; // reads one row back by rowid (updatable queries)
    // The writes made of these rows so far, by kind and fields set: a posting writes the same
    // fields row after row, and its statement text is made once.
    mutable QHash<QByteArray, QString> writes;
};

struct Recordset::Impl {
    std::weak_ptr<Database> db;
    QString sql;
    QVariantList params;

    // Columns.
    int cols = 0;
    QStringList names;
    std::vector<ValueKind> kinds;
    std::vector<QString> origins; // the table column each result column reads; empty: computed
    QHash<QString, int> byName;   // case-folded name -> column (the first of equal names)
    QHash<QString, int> byExactName; // names as spelt in the query -> the same column as byName
    QString rereadSql;
    std::shared_ptr<const Columns> shape; // where the above come from

    // Rows, row-major.
    std::vector<QVariant> values;
    std::vector<qint64> rowids;
    std::vector<char> deleted;
    int rows = 0;
    int deletedCount = 0;
    int pos = 0; // -1: before the first row; rows: after the last

    // The table the rows come from, when they can be edited.
    bool updatable = false;
    QString schema;
    QString table;

    enum class Mode { None, Add, Edit } mode = Mode::None;
    std::vector<std::pair<int, QVariant>> buffer;

    int live() const { return rows - deletedCount; }
    bool onDeletedRow() const { return pos >= 0 && pos < rows && deleted[size_t(pos)]; }
    QVariant* row(int r) { return values.data() + size_t(r) * size_t(cols); }
    QString target() const { return quoteId(schema) + u'.' + quoteId(table); }
};

namespace {

// The query text with literals, quoted names and comments blanked, for keyword checks.
QString skeleton(const QString& sql)
{
    QString out = sql;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = out[i];
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (out[j] == close) {
                    if (close != u']' && j + 1 < n && out[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            for (qsizetype k = i; k <= j && k < n; ++k)
                out[k] = u' ';
            i = j;
        } else if (c == u'-' && i + 1 < n && out[i + 1] == u'-') {
            while (i < n && out[i] != u'\n')
                out[i++] = u' ';
        } else if (c == u'/' && i + 1 < n && out[i + 1] == u'*') {
            qsizetype j = out.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            for (qsizetype k = i; k < j; ++k)
                out[k] = u' ';
            i = j - 1;
        }
    }
    return out.toUpper();
}

// A SELECT whose rows may map one-to-one onto a table's rows gets the rowid as first column.
// Joins, sub-queries and views are found when the rewritten text fails to prepare.
bool rowidQuery(const QString& sql, QString* out)
{
    const QString t = sql.trimmed();
    if (t.size() < 8 || !t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || !t[6].isSpace())
        return false;
    const QString sk = skeleton(t);
    static const QRegularExpression grouped(
        QStringLiteral("\\b(DISTINCT|GROUP\\s+BY|UNION|INTERSECT|EXCEPT)\\b"));
    if (grouped.match(sk).hasMatch())
        return false;
    // ORDER BY 1: a column number would count the added rowid.
    static const QRegularExpression orderBy(QStringLiteral("\\bORDER\\s+BY\\b"));
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+\\b"));
    static const QRegularExpression limit(QStringLiteral("\\bLIMIT\\b"));
    QRegularExpressionMatch last;
    for (auto it = orderBy.globalMatch(sk); it.hasNext();)
        last = it.next();
    if (last.hasMatch()) {
        QString terms = sk.mid(last.capturedEnd());
        const auto l = limit.match(terms);
        if (l.hasMatch())
            terms.truncate(l.capturedStart());
        for (const QString& term : terms.split(u','))
            if (number.match(term).hasMatch())
                return false;
    }
    *out = QStringLiteral("SELECT rowid AS __velmo_rowid, ") + t.mid(7);
    return true;
}

qint64 roundHalfEven(double d) { return qint64(std::nearbyint(d)); }

qint64 currencyToLong(vb::Currency c)
{
    const qint64 raw = c.raw();
    qint64 q = raw / 10000;
    const qint64 r = raw % 10000;
    if (r > 5000 || (r == 5000 && (q & 1)))
        ++q;
    else if (r < -5000 || (r == -5000 && (q & 1)))
        --q;
    return q;
}

double textToDouble(const QString& s, bool* ok)
{
    const QString t = s.trimmed();
    double d = t.toDouble(ok);
    if (!*ok)
        d = QLocale(QLocale::Italian, QLocale::Italy).toDouble(t, ok);
    return *ok ? d : 0.0;
}

QString numberText(double d)
{
    QString s = QString::number(d, 'g', 15);
    s.replace(u'.', u',');
    return s;
}

// A value set into a field, converted as the field's type converts it.
QVariant coerce(ValueKind kind, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    const bool isCur = v.metaType() == QMetaType::fromType<vb::Currency>();
    switch (kind) {
    case ValueKind::Currency:
        if (isCur)
            return v;
        return QVariant::fromValue(vb::Currency::fromVariant(v));
    case ValueKind::Boolean:
        return QVariant(FieldValue(v).toBool());
    case ValueKind::Integer:
        if (isCur)
            return QVariant(qlonglong(currencyToLong(v.value<vb::Currency>())));
        if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
            return QVariant(qlonglong(roundHalfEven(v.toDouble())));
        if (v.metaType().id() == QMetaType::Bool)
            return QVariant(v.toBool() ? -1 : 0);
        return v;
    case ValueKind::Real:
        if (isCur)
            return QVariant(v.value<vb::Currency>().toDouble());
        return v;
    case ValueKind::Date:
        if (v.metaType().id() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return {};
            QVariant iso = parseIso(s);
            if (iso.isValid())
                return iso;
            const QDate d = vb::parseDate(s);
            if (!d.isValid())
                fail(jet::DataTypeConversion, QStringLiteral("Errore di conversione del tipo di dati: '%1' non è una data.").arg(s));
            return QVariant(d);
        }
        return v;
    default:
        return v;
    }
}


// What a statement's result columns are: names, kinds, the table column each reads. Computed
// once per query text; a later load checks that the statement still gives the same columns.
std::shared_ptr<const Columns> describe(sqlite3_stmt* st, bool withRowid)
{
    auto m = std::make_shared<Columns>();
    Columns& I = *m;
    I.statement = st;
    I.regenerato = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    I.withRowid = withRowid;
    const int off = withRowid ? 1 : 0;
    I.cols = sqlite3_column_count(st) - off;
    I.kinds.assign(size_t(I.cols), ValueKind::Unknown);
    I.origins.assign(size_t(I.cols), QString());
    I.rawNames.reserve(size_t(I.cols));
    I.rawTypes.reserve(size_t(I.cols));
    if (withRowid) {
        const char* t0 = sqlite3_column_table_name(st, 0);
        const char* s0 = sqlite3_column_database_name(st, 0);
        I.updatable = t0 && s0;
        if (I.updatable) {
            I.table = QString::fromUtf8(t0);
            I.schema = QString::fromUtf8(s0);
        }
    }
    for (int c = 0; c < I.cols; ++c) {
        const char* raw = sqlite3_column_name(st, c + off);
        const char* type = sqlite3_column_decltype(st, c + off);
        I.rawNames.emplace_back(raw);
        I.rawTypes.emplace_back(type);
        const QString name = QString::fromUtf8(raw);
        I.names << name;
        I.kinds[size_t(c)] = kindOfDeclared(type);
        const QString key = name.toCaseFolded();
        if (!I.byName.contains(key))
            I.byName.insert(key, c);
        if (I.updatable) {
            const char* tn = sqlite3_column_table_name(st, c + off);
            const char* sn = sqlite3_column_database_name(st, c + off);
            if (tn) {
                if (QString::fromUtf8(tn) != I.table || QString::fromUtf8(sn) != I.schema)
                    I.updatable = false;
                else
                    I.origins[size_t(c)] = QString::fromUtf8(sqlite3_column_origin_name(st, c + off));
            }
        }
    }
    if (!I.updatable)
        std::fill(I.origins.begin(), I.origins.end(), QString());
    // As in Jet, a column is also found as "table.field" ("VLM_ART.CODICE"), and a name that
    // several tables of a join share is listed in that form.
    QHash<QString, int> seen;
    for (const QString& n : std::as_const(I.names))
        ++seen[n.toCaseFolded()];
    QStringList qualifiedNames;
    for (int c = 0; c < I.cols; ++c) {
        const char* tn = sqlite3_column_table_name(st, c + off);
        const char* on = sqlite3_column_origin_name(st, c + off);
        if (!tn || !on)
            continue;
        const QString qualified = QString::fromUtf8(tn) + u'.' + QString::fromUtf8(on);
        qualifiedNames << qualified;
        const QString key = qualified.toCaseFolded();
        if (!I.byName.contains(key))
            I.byName.insert(key, c);
        if (seen.value(I.names[c].toCaseFolded()) > 1)
            I.names[c] = qualified;
    }
    // Names as the query spells them find their column without folding case, and find the
    // same column the folded lookup would.
    auto exact = [&](const QString& n) {
        const int c = I.byName.value(n.toCaseFolded(), -1);
        if (c >= 0 && !I.byExactName.contains(n))
            I.byExactName.insert(n, c);
    };
    for (int c = 0; c < I.cols; ++c) {
        exact(QString::fromUtf8(I.rawNames[size_t(c)]));
        exact(I.names[c]);
    }
    for (const QString& q : std::as_const(qualifiedNames))
        exact(q);
    if (I.updatable) {
        QStringList exprs;
        for (int c = 0; c < I.cols; ++c)
            exprs << (I.origins[size_t(c)].isEmpty() ? QStringLiteral("NULL") : quoteId(I.origins[size_t(c)]));
        I.rereadSql = QStringLiteral("SELECT %1 FROM %2.%3 WHERE rowid = ?")
                          .arg(exprs.join(u','), quoteId(I.schema), quoteId(I.table));
    }
    return m;
}

// Whether `v` holds the text of `n` UTF-8 bytes (all of them ASCII, one a character).
bool stessoTesto(const QVariant& v, const char* testo, int n)
{
    if (v.metaType().id() != QMetaType::QString)
        return false;
    const QString& t = *static_cast<const QString*>(v.constData());
    const auto* p = reinterpret_cast<const unsigned char*>(testo);
    if (!p || t.size() != n)
        return false;
    const QChar* q = t.constData();
    for (int i = 0; i < n; ++i)
        if (p[i] >= 0x80 || q[i].unicode() != p[i])
            return false;
    return true;
}

bool sameColumns(const Columns& m, sqlite3_stmt* st, bool withRowid)
{
    // The statement described is alive while its description is kept (the cache lets go of
    // both together): only a re-preparation after a schema change can change its columns.
    return m.statement == st && m.withRowid == withRowid &&
           m.regenerato == sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
}

} // namespace

void detail::dimenticaColonne(QHash<QString, std::shared_ptr<const Columns>>& columns, sqlite3_stmt* statement)
{
    for (auto it = columns.begin(); it != columns.end();)
        it = it.value() && it.value()->statement == statement ? columns.erase(it) : std::next(it);
}

QString detail::currencyText(vb::Currency c)
{
    // Written from its last digit: a card lists thousands of these.
    const qint64 raw = c.raw();
    const bool neg = raw < 0;
    const quint64 a = neg ? quint64(-(raw + 1)) + 1 : quint64(raw);
    char16_t t[32];
    int n = 32;
    unsigned frac = unsigned(a % 10000);
    int cifre = 4;
    while (cifre > 0 && frac % 10 == 0) {
        frac /= 10;
        --cifre;
    }
    for (int i = 0; i < cifre; ++i, frac /= 10)
        t[--n] = char16_t(u'0' + frac % 10);
    if (cifre > 0)
        t[--n] = u',';
    quint64 intera = a / 10000;
    do {
        t[--n] = char16_t(u'0' + intera % 10);
        intera /= 10;
    } while (intera);
    if (neg)
        t[--n] = u'-';
    return QString(reinterpret_cast<const QChar*>(t + n), 32 - n);
}


// --- Database side ----------------------------------------------------------------------------

Recordset Database::openRecordset(const QString& sql, const QVariantList& params)
{
    checkOpen();
    Recordset rs;
    rs.d = std::make_unique<Recordset::Impl>();
    rs.d->db = weak_from_this();
    rs.d->sql = sql;
    rs.d->params = params;
    rs.load(*this);
    return rs;
}

Recordset Database::openTable(const QString& table)
{
    const int dot = table.indexOf(u'.');
    const QString from = dot > 0 ? quoteId(table.left(dot)) + u'.' + quoteId(table.mid(dot + 1)) : quoteId(table);
    return openRecordset(QStringLiteral("SELECT * FROM ") + from);
}

// --- Recordset ------------------------------------------------------------------------------

Recordset::Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

Recordset::Impl& Recordset::impl() const
{
    if (!d)
        fail(jet::ObjectInvalid, QStringLiteral("Recordset chiuso o non impostato."));
    return *d;
}

void Recordset::load(Database& db)
{
    Impl& I = *d;
    sqlite3* h = db.handle();
    auto known = db.cache_->rowidQueries.constFind(I.sql);
    QString rewritten;
    if (known != db.cache_->rowidQueries.constEnd())
        rewritten = known.value();
    else if (!rowidQuery(I.sql, &rewritten))
        rewritten.clear();
    sqlite3_stmt* st = nullptr;
    bool withRowid = false;
    if (!rewritten.isEmpty()) {
        // A join or a view refuses the rowid: an expected answer, found out once per text
        // without going through the failure path, which logs.
        bool accetta = known != db.cache_->rowidQueries.constEnd();
        if (!accetta) {
            const QByteArray utf8 = rewritten.toUtf8();
            sqlite3_stmt* prova = nullptr;
            accetta = sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &prova, nullptr) == SQLITE_OK && prova;
            sqlite3_finalize(prova);
        }
        if (accetta) {
            st = db.prepare(rewritten);
            withRowid = true;
        }
    }
    if (!st) {
        st = db.prepare(I.sql);
        rewritten.clear();
    }
    if (known == db.cache_->rowidQueries.constEnd()) {
        if (db.cache_->rowidQueries.size() >= 1000)
            db.cache_->rowidQueries.clear();
        db.cache_->rowidQueries.insert(I.sql, rewritten);
    }

    const int off = withRowid ? 1 : 0;
    if (db.cache_->columns.size() >= 1000)
        db.cache_->columns.clear();
    std::shared_ptr<const Columns>& known_columns = db.cache_->columns[I.sql];
    if (!known_columns || !sameColumns(*known_columns, st, withRowid))
        known_columns = describe(st, withRowid);
    const Columns& m = *known_columns;
    // A query read again keeps the columns it was read with.
    if (I.shape != known_columns) {
        I.cols = m.cols;
        I.names = m.names;
        I.kinds = m.kinds;
        I.origins = m.origins;
        I.byName = m.byName;
        I.byExactName = m.byExactName;
        I.updatable = m.updatable;
        I.schema = m.schema;
        I.table = m.table;
        I.rereadSql = m.rereadSql;
        I.shape = known_columns;
    }

    bindAll(h, st, I.params);
    I.values.clear();
    I.rowids.clear();
    // A few rows' room from the start: a registration's recordset reads a handful again.
    I.values.reserve(size_t(I.cols) * 8);
    I.rows = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (withRowid)
            I.rowids.push_back(sqlite3_column_int64(st, 0));
        const size_t sopra = I.values.size() - (I.rows > 0 ? size_t(I.cols) : 0);
        for (int c = 0; c < I.cols; ++c) {
            // The cell asked once for its kind and its value (each column call looks the cell up
            // again and checks the connection's memory after it).
            sqlite3_value* cella = sqlite3_column_value(st, c + off);
            const int tipo = sqlite3_value_type(cella);
            // (most fields of a journal line are empty)
            if (tipo == SQLITE_NULL) {
                I.values.emplace_back();
                continue;
            }
            if (tipo != SQLITE_TEXT) {
                // The lines' numbers and amounts, the kinds most read, made here as columnValue does.
                const ValueKind kind = I.kinds[size_t(c)];
                if (tipo == SQLITE_INTEGER && kind == ValueKind::Integer) {
                    const sqlite3_int64 v = sqlite3_value_int64(cella);
                    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                        I.values.emplace_back(int(v));
                    else
                        I.values.emplace_back(qlonglong(v));
                } else if (tipo == SQLITE_FLOAT && kind == ValueKind::Currency) {
                    const double v = sqlite3_value_double(cella);
                    I.values.push_back(vb::Currency::fromRaw(std::llround(v * 10000.0)).toVariant());
                } else {
                    I.values.push_back(columnValue(st, c + off, kind, tipo));
                }
                continue;
            }
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(cella));
            if (!p) // (out of memory making it: the column's own reading reports it)
                p = reinterpret_cast<const char*>(sqlite3_column_text(st, c + off));
            const int n = sqlite3_value_bytes(cella);
            // A text the row above holds as it stands is shared, not made again: the lines of
            // a document repeat their kinds, sides, user and number.
            if (I.rows > 0 && I.kinds[size_t(c)] != ValueKind::Date && stessoTesto(I.values[sopra + size_t(c)], p, n)) {
                QVariant prima = I.values[sopra + size_t(c)];
                I.values.push_back(std::move(prima));
                continue;
            }
            I.values.push_back(textValue(p, n, I.kinds[size_t(c)]));
        }
        ++I.rows;
    }
    if (rc != SQLITE_DONE) {
        JetError e = errorOf(h, rc);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        throw e;
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    I.deleted.assign(size_t(I.rows), 0);
    I.deletedCount = 0;
    I.pos = 0;
    I.mode = Impl::Mode::None;
    I.buffer.clear();
}

// A row just deleted stays current until the next move, even when it was the last one.
bool Recordset::BOF() const
{
    const Impl& I = impl();
    return I.pos < 0 || (I.live() == 0 && !I.onDeletedRow());
}

bool Recordset::EOF_() const
{
    const Impl& I = impl();
    return I.pos >= I.rows || (I.live() == 0 && !I.onDeletedRow());
}

int Recordset::RecordCount() const { return impl().live(); }

bool Recordset::updatable() const { return impl().updatable; }

namespace {
[[noreturn]] void noCurrent() { fail(jet::NoCurrentRecord, QStringLiteral("Nessun record corrente.")); }
} // namespace

void Recordset::MoveFirst()
{
    Impl& I = impl();
    if (I.live() == 0)
        noCurrent();
    I.mode = Impl::Mode::None;
    I.buffer.clear();
    I.pos = 0;
    while (I.deleted[size_t(I.pos)])
        ++I.pos;
}

void Recordset::MoveLast()
{
    Impl& I = impl();
    if (I.live() == 0)
        noCurrent();
    I.mode = Impl::Mode::None;
    I.buffer.clear();
    I.pos = I.rows - 1;
    while (I.deleted[size_t(I.pos)])
        --I.pos;
}

void Recordset::MoveNext()
{
    if (EOF_())
        noCurrent();
    Impl& I = *d;
    I.mode = Impl::Mode::None;
    I.buffer.clear();
    do
        ++I.pos;
    while (I.pos < I.rows && I.deleted[size_t(I.pos)]);
}

void Recordset::MovePrevious()
{
    if (BOF())
        noCurrent();
    Impl& I = *d;
    I.mode = Impl::Mode::None;
    I.buffer.clear();
    do
        --I.pos;
    while (I.pos >= 0 && I.deleted[size_t(I.pos)]);
    if (I.pos < 0)
        I.pos = -1;
}

int Recordset::absolutePosition() const
{
    const Impl& I = impl();
    if (I.pos < 0 || I.pos >= I.rows || I.deleted[size_t(I.pos)])
        return -1;
    if (I.deletedCount == 0)
        return I.pos;
    int n = 0;
    for (int r = 0; r < I.pos; ++r)
        n += I.deleted[size_t(r)] ? 0 : 1;
    return n;
}

void Recordset::setAbsolutePosition(int target)
{
    Impl& I = impl();
    if (target < 0 || target >= I.live())
        fail(jet::InvalidArgument, QStringLiteral("Posizione non valida: %1.").arg(target));
    I.mode = Impl::Mode::None;
    I.buffer.clear();
    if (I.deletedCount == 0) {
        I.pos = target;
        return;
    }
    int n = -1;
    for (int r = 0; r < I.rows; ++r) {
        if (!I.deleted[size_t(r)] && ++n == target) {
            I.pos = r;
            return;
        }
    }
}

const QVariant& Recordset::current(int col) const
{
    Impl& I = impl();
    if (I.pos < 0 || I.pos >= I.rows)
        noCurrent();
    if (I.deleted[size_t(I.pos)])
        fail(jet::RecordDeleted, QStringLiteral("Il record è stato eliminato."));
    static const QVariant none;
    return col < 0 ? none : I.row(I.pos)[col];
}

namespace {
int columnOf(const Recordset::Impl& I, const QString& field)
{
    const auto exact = I.byExactName.constFind(field);
    if (exact != I.byExactName.constEnd())
        return exact.value();
    const auto it = I.byName.constFind(field.toCaseFolded());
    if (it == I.byName.constEnd())
        fail(jet::ItemNotFound, QStringLiteral("Elemento non trovato nell'insieme: '%1'.").arg(field));
    return it.value();
}
} // namespace

FieldValue Recordset::field(int index) const
{
    Impl& I = impl();
    if (index < 0 || index >= I.cols)
        fail(jet::ItemNotFound, QStringLiteral("Elemento non trovato nell'insieme: %1.").arg(index));
    if (I.mode != Impl::Mode::None) {
        for (const auto& [c, v] : I.buffer)
            if (c == index)
                return FieldValue(v);
        if (I.mode == Impl::Mode::Add)
            return FieldValue();
    }
    return FieldValue(current(index));
}

FieldValue Recordset::operator[](const QString& f) const { return field(columnOf(impl(), f)); }

QStringList Recordset::fieldNames() const { return impl().names; }

bool Recordset::hasField(const QString& f) const
{
    const Impl& I = impl();
    return I.byExactName.contains(f) || I.byName.contains(f.toCaseFolded());
}

int Recordset::fieldIndex(const QString& f) const
{
    const Impl& I = impl();
    if (const auto exact = I.byExactName.constFind(f); exact != I.byExactName.constEnd())
        return exact.value();
    const auto it = I.byName.constFind(f.toCaseFolded());
    return it == I.byName.constEnd() ? -1 : it.value();
}

namespace {
[[noreturn]] void readOnly() { fail(jet::ReadOnly, QStringLiteral("Impossibile aggiornare: il recordset è di sola lettura.")); }
[[noreturn]] void noEdit()
{
    fail(jet::UpdateWithoutEdit, QStringLiteral("Aggiornamento o annullamento senza AddNew o Edit."));
}
} // namespace

void Recordset::AddNew()
{
    Impl& I = impl();
    if (!I.updatable)
        readOnly();
    I.mode = Impl::Mode::Add;
    I.buffer.clear();
}

void Recordset::Edit()
{
    Impl& I = impl();
    if (!I.updatable)
        readOnly();
    current(-1); // checks that there is a current row
    I.mode = Impl::Mode::Edit;
    I.buffer.clear();
}

void Recordset::set(const QString& f, const QVariant& value)
{
    Impl& I = impl();
    if (I.mode == Impl::Mode::None)
        noEdit();
    const int c = columnOf(I, f);
    if (I.origins[size_t(c)].isEmpty())
        fail(jet::FieldNotUpdatable, QStringLiteral("Il campo '%1' non può essere aggiornato.").arg(f));
    QVariant v = coerce(I.kinds[size_t(c)], value);
    for (auto& [col, old] : I.buffer)
        if (col == c) {
            old = std::move(v);
            return;
        }
    I.buffer.emplace_back(c, std::move(v));
}

namespace {

// Reads the row back as the file holds it (defaults, types, triggers).
void reread(Database& db, Recordset::Impl& I, qint64 rowid, QVariant* out, bool keepComputed)
{
    const QString& sql = I.rereadSql;
    sqlite3_stmt* st = db.prepare(sql);
    bindAll(db.handle(), st, {rowid});
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        for (int c = 0; c < I.cols; ++c)
            if (!(keepComputed && I.origins[size_t(c)].isEmpty()))
                out[c] = columnValue(st, c, I.kinds[size_t(c)]);
    } else if (rc != SQLITE_DONE) {
        JetError e = errorOf(db.handle(), rc);
        sqlite3_reset(st);
        throw e;
    }
    sqlite3_reset(st);
}

} // namespace

namespace {

// Runs a write, then reads the row back as stored by its rowid (`rowid` for an update, the new
// one for an insert): `out` takes its values, the computed ones too unless `keepComputed`.
// Returns the rowid, or -1 when no row was written. Not given back by the write itself: a write
// with RETURNING keeps its rows in a temporary table of its own first, which costs more than
// the read.
qint64 writeThenRead(Database& db, Recordset::Impl& I, const QString& sql, const QVariantList& vals, QVariant* out,
                     bool keepComputed, qint64 rowid)
{
    sqlite3* h = db.handle();
    sqlite3_stmt* st = db.prepare(sql);
    bindAll(h, st, vals);
    const sqlite3_int64 before = sqlite3_total_changes64(h);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        JetError e = errorOf(h, rc, sql);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        throw e;
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (sqlite3_total_changes64(h) == before)
        return -1;
    if (rowid < 0)
        rowid = sqlite3_last_insert_rowid(h);
    reread(db, I, rowid, out, keepComputed);
    return rowid;
}

} // namespace

void Recordset::Update()
{
    Impl& I = impl();
    if (I.mode == Impl::Mode::None)
        noEdit();
    const auto db = I.db.lock();
    if (!db || !db->isOpen())
        fail(jet::ObjectInvalid, QStringLiteral("Database chiuso."));
    QVariantList vals;
    vals.reserve(qsizetype(I.buffer.size()) + 1);
    QByteArray chiave;
    chiave.reserve(qsizetype(1 + 2 * I.buffer.size()));
    chiave += I.mode == Impl::Mode::Add ? 'A' : 'E';
    for (const auto& [c, v] : I.buffer) {
        chiave += char(c & 0xff);
        chiave += char(c >> 8);
        vals << v;
    }
    const auto fatta = I.shape ? I.shape->writes.constFind(chiave) : QHash<QByteArray, QString>::const_iterator();
    const bool nota = I.shape && fatta != I.shape->writes.constEnd();
    QString sql = nota ? fatta.value() : QString();
    QStringList cols;
    if (!nota)
        for (const auto& [c, v] : I.buffer)
            cols << quoteId(I.origins[size_t(c)]);
    if (I.mode == Impl::Mode::Add) {
        // Only the fields that were set are written: the others take their defaults.
        if (!nota)
            sql = (cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(I.target())
                                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(I.target(), cols.join(u','),
                                             QStringList(cols.size(), QStringLiteral("?")).join(u',')));
        std::vector<QVariant> fresh(size_t(I.cols));
        const qint64 rowid = writeThenRead(*db, I, sql, vals, fresh.data(), false, -1);
        const bool atEnd = I.pos >= I.rows;
        for (auto& v : fresh)
            I.values.push_back(std::move(v));
        I.rowids.push_back(rowid);
        I.deleted.push_back(0);
        ++I.rows;
        if (atEnd)
            I.pos = I.rows;
    } else if (!I.buffer.empty()) {
        if (!nota) {
            QStringList sets;
            for (const QString& c : cols)
                sets << c + QStringLiteral(" = ?");
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(I.target(), sets.join(u','));
        }
        vals << I.rowids[size_t(I.pos)];
        const qint64 rowid = writeThenRead(*db, I, sql, vals, I.row(I.pos), true, I.rowids[size_t(I.pos)]);
        if (rowid < 0)
            fail(jet::RecordDeleted, QStringLiteral("Il record è stato eliminato."));
        I.rowids[size_t(I.pos)] = rowid;
    }
    if (!nota && I.shape && !sql.isEmpty()) {
        if (I.shape->writes.size() >= 64)
            I.shape->writes.clear();
        I.shape->writes.insert(chiave, sql);
    }
    I.mode = Impl::Mode::None;
    I.buffer.clear();
}

void Recordset::CancelUpdate()
{
    Impl& I = impl();
    if (I.mode == Impl::Mode::None)
        noEdit();
    I.mode = Impl::Mode::None;
    I.buffer.clear();
}

void Recordset::Delete()
{
    Impl& I = impl();
    if (!I.updatable)
        readOnly();
    current(-1);
    const auto db = I.db.lock();
    if (!db || !db->isOpen())
        fail(jet::ObjectInvalid, QStringLiteral("Database chiuso."));
    I.mode = Impl::Mode::None;
    I.buffer.clear();
    const int n = db->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(I.target()), {I.rowids[size_t(I.pos)]});
    if (n == 0)
        fail(jet::RecordDeleted, QStringLiteral("Il record è stato eliminato."));
    // The row stays current until the next move, as in DAO: MoveNext then reaches the row after it.
    I.deleted[size_t(I.pos)] = 1;
    ++I.deletedCount;
}

void Recordset::Requery()
{
    Impl& I = impl();
    const auto db = I.db.lock();
    if (!db || !db->isOpen())
        fail(jet::ObjectInvalid, QStringLiteral("Database chiuso."));
    load(*db);
}

void Recordset::Close() { d.reset(); }

// --- FieldValue -------------------------------------------------------------------------------

namespace {
bool isCurrency(const QVariant& v) { return v.metaType() == QMetaType::fromType<vb::Currency>(); }
} // namespace

QString FieldValue::str() const
{
    // A text, the kind most read, as it is held.
    if (v_.metaType().id() == QMetaType::QString)
        return *static_cast<const QString*>(v_.constData());
    if (isNull())
        return {};
    if (isCurrency(v_))
        return currencyText(v_.value<vb::Currency>());
    switch (v_.metaType().id()) {
    case QMetaType::Bool: return v_.toBool() ? QStringLiteral("Vero") : QStringLiteral("Falso");
    case QMetaType::Double:
    case QMetaType::Float: return numberText(v_.toDouble());
    case QMetaType::QDate: return vb::dateText(v_.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v_.toDateTime();
        const QString d = vb::dateText(dt.date());
        return dt.time() == QTime(0, 0) ? d : d + u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::QByteArray: return QString::fromUtf8(v_.toByteArray());
    default: return v_.toString();
    }
}

qint64 FieldValue::toLong() const
{
    // The two kinds of whole number a column reads as, as they are held.
    switch (v_.metaType().id()) {
    case QMetaType::Int: return *static_cast<const int*>(v_.constData());
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(v_.constData());
    default: break;
    }
    if (isNull())
        return 0;
    if (isCurrency(v_))
        return currencyToLong(v_.value<vb::Currency>());
    switch (v_.metaType().id()) {
    case QMetaType::Bool: return v_.toBool() ? -1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: return roundHalfEven(v_.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        const double d = textToDouble(v_.toString(), &ok);
        return ok ? roundHalfEven(d) : 0;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QByteArray: return 0;
    default: return v_.toLongLong();
    }
}

int FieldValue::toInt() const
{
    const qint64 v = toLong();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(v);
}

double FieldValue::toDouble() const
{
    if (isNull())
        return 0;
    if (isCurrency(v_))
        return v_.value<vb::Currency>().toDouble();
    switch (v_.metaType().id()) {
    case QMetaType::Bool: return v_.toBool() ? -1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        return textToDouble(v_.toString(), &ok);
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QByteArray: return 0;
    default: return v_.toDouble();
    }
}

bool FieldValue::toBool() const
{
    // The kinds a mark is read as, as they are held (a Null of them holds false or 0).
    switch (v_.metaType().id()) {
    case QMetaType::Bool: return *static_cast<const bool*>(v_.constData());
    case QMetaType::Int: return *static_cast<const int*>(v_.constData()) != 0;
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(v_.constData()) != 0;
    default: break;
    }
    if (isNull())
        return false;
    if (isCurrency(v_))
        return !v_.value<vb::Currency>().isZero();
    switch (v_.metaType().id()) {
    case QMetaType::Bool: return v_.toBool();
    case QMetaType::QString: {
        const QString s = v_.toString().trimmed().toLower();
        if (s == u"true" || s == u"vero")
            return true;
        bool ok = false;
        const double d = textToDouble(s, &ok);
        return ok && d != 0;
    }
    case QMetaType::Double:
    case QMetaType::Float: return v_.toDouble() != 0;
    default: return v_.toLongLong() != 0;
    }
}

vb::Currency FieldValue::cur() const
{
    // An amount, as it is held.
    if (isCurrency(v_) && !v_.data_ptr().is_null)
        return *static_cast<const vb::Currency*>(v_.constData());
    if (isNull())
        return {};
    if (isCurrency(v_))
        return v_.value<vb::Currency>();
    return vb::Currency::fromVariant(v_);
}

QDate FieldValue::date() const
{
    if (isNull())
        return {};
    switch (v_.metaType().id()) {
    case QMetaType::QDate: return v_.toDate();
    case QMetaType::QDateTime: return v_.toDateTime().date();
    case QMetaType::QString: {
        const QVariant iso = parseIso(v_.toString().trimmed());
        if (iso.isValid())
            return FieldValue(iso).date();
        return vb::parseDate(v_.toString());
    }
    default: return {};
    }
}

QDateTime FieldValue::dateTime() const
{
    if (isNull())
        return {};
    switch (v_.metaType().id()) {
    case QMetaType::QDateTime: return v_.toDateTime();
    case QMetaType::QDate: return QDateTime(v_.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        const QVariant iso = parseIso(v_.toString().trimmed());
        if (iso.isValid())
            return FieldValue(iso).dateTime();
        const QDate d = vb::parseDate(v_.toString());
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    default: return {};
    }
}

} // namespace velmo::db
