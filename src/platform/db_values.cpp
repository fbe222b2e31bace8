// Values between QVariant and the file, declared types, and the Jet error numbers.
#include "platform/db_internal.h"
#include "platform/log.h"
#include "platform/files.h"
#include "platform/jettype.h"

#include <QDir>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace velmo::db::detail {

namespace {

// Carries values between QVariant and SQLite, and turns SQLite's failures into Jet errors. On the
// way in, a column's declared type becomes a ValueKind through kindOfDeclared, and columnValue
// uses it with the storage class to choose the QVariant's type. On the way out, bindAll checks the
// number of parameters and hands each to bindValue, while sqlLiteral writes a value into SQL text.
// Dates pass both ways as ISO text, with the last ones kept per thread. Failures go through
// errorOf, which logs the details and returns a JetError with an Italian description.
QString upperTrim(const QString& s) { return s.trimmed().toUpper(); }

// The comparison minds case, so s must already be in capitals, as upperTrim leaves it.
bool startsWithAny(const QString& s, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (s.startsWith(QLatin1String(n)))
            return true;
    return false;
}

// "VARCHAR(50)" gives 50 and "BINARY( 16 )" gives 16. Without both brackets, or with something
// other than a whole number between them, the result is 0, which stands for no size.
int sizeIn(const QString& decl)
{
    const int open = decl.indexOf(u'(');
    const int close = decl.indexOf(u')', open + 1);
    if (open < 0 || close < 0)
        return 0;
    return decl.mid(open + 1, close - open - 1).trimmed().toInt();
}

} // namespace

// Matches by prefix on the trimmed, capitalised text, and the first match wins. "TEXT(20)" is Text
// of size 20, while "TEXT" without brackets is Memo. A type that matches nothing, the empty one
// included, returns 0, which kindOfJetType turns into Unknown.
int jetTypeOfDeclared(const QString& declared, int* size)
{
    using db::JetType;
    const QString d = upperTrim(declared);
    int n = 0;
    JetType t{};
    bool known = true;
    // Order matters: "CURRENCY REAL" is Currency, "LONGTEXT" Memo, "LONGBINARY" LongBinary.
    if (startsWithAny(d, {"CURRENCY", "MONEY"}))
        t = JetType::Currency;
    else if (startsWithAny(d, {"VARCHAR", "NVARCHAR", "CHAR", "NCHAR"}) || (d.startsWith(u"TEXT") && d.contains(u'(')))
        t = JetType::Text, n = sizeIn(d);
    else if (startsWithAny(d, {"LONGTEXT", "TEXT", "MEMO", "CLOB", "NTEXT"}))
        t = JetType::Memo;
    else if (startsWithAny(d, {"LONGBINARY", "BLOB", "IMAGE"}))
        t = JetType::LongBinary;
    else if (startsWithAny(d, {"BINARY", "VARBINARY"}))
        t = JetType::Binary, n = sizeIn(d);
    else if (startsWithAny(d, {"BOOLEAN", "BIT", "YESNO", "LOGICAL"}))
        t = JetType::Boolean;
    else if (startsWithAny(d, {"TINYINT", "BYTE"}))
        t = JetType::Byte;
    else if (startsWithAny(d, {"SMALLINT", "SHORT"}))
        t = JetType::Integer;
    else if (startsWithAny(d, {"COUNTER", "AUTOINCREMENT"}))
        t = JetType::Counter;
    else if (startsWithAny(d, {"INTEGER", "INT", "LONG", "BIGINT"}))
        t = JetType::Long;
    else if (startsWithAny(d, {"FLOAT", "SINGLE"}))
        t = JetType::Single;
    else if (startsWithAny(d, {"DOUBLE", "REAL", "NUMERIC", "DECIMAL"}))
        t = JetType::Double;
    else if (startsWithAny(d, {"DATETIME", "DATE", "TIMESTAMP"}))
        t = JetType::Date;
    else
        known = false;
    // The caller may pass no size. Types without a length report 0, so a value left in *size by an
    // earlier call does not survive.
    if (size)
        *size = known ? n : 0;
    return known ? int(t) : 0;
}

// Folds the Jet types into the fewer kinds that reading a column needs. Width is lost on purpose
// here: Byte, Integer, Long and Counter all read as Integer, Single and Double as Real. A number
// outside the cases falls out of the switch to Unknown.
ValueKind kindOfJetType(int jetType)
{
    using db::JetType;
    switch (JetType(jetType)) {
    case JetType::Boolean: return ValueKind::Boolean;
    case JetType::Byte:
    case JetType::Integer:
    case JetType::Long:
    case JetType::Counter: return ValueKind::Integer;
    case JetType::Currency: return ValueKind::Currency;
    case JetType::Single:
    case JetType::Double: return ValueKind::Real;
    case JetType::Date: return ValueKind::Date;
    case JetType::Text:
    case JetType::Memo: return ValueKind::Text;
    case JetType::Binary:
    case JetType::LongBinary: return ValueKind::Binary;
    }
    return ValueKind::Unknown;
}

ValueKind kindOfDeclared(const char* declared)
{
    // SQLite gives no declared type for a computed column such as count(*), so Unknown is an
    // ordinary result and columnValue then goes by the storage class.
    if (!declared || !*declared)
        return ValueKind::Unknown;
    // Every statement opened reads its columns' kinds, from the few types the tables declare:
    // each type is worked out once.
    struct Noto {
        QByteArray tipo;
        ValueKind kind;
    };
    // One list per thread, so no lock is needed. The bytes are compared as they stand: "integer"
    // and "INTEGER" take two entries with the same kind.
    thread_local std::vector<Noto> noti;
    const QByteArrayView tipo(declared);
    for (const Noto& n : noti)
        if (n.tipo == tipo)
            return n.kind;
    const ValueKind k = kindOfJetType(jetTypeOfDeclared(QString::fromUtf8(declared)));
    // The entry takes its own copy of the text, since the view points into memory the caller owns.
    // Past 64 entries nothing is added or removed: further types are still answered, but worked
    // out at each call, and the search stays short.
    if (noti.size() < 64)
        noti.push_back({tipo.toByteArray(), k});
    return k;
}

namespace {

// "yyyy-MM-dd", and "THH:mm:ss" after it unless the time is midnight, written from the digits of
// a year of four; 0 for any other (left to the date's own formatting). Every row a posting writes
// binds its dates and time so.
int isoCifre(const QDate& d, const QTime* t, char* out)
{
    // Two digits with a leading zero, for v from 0 to 99: 7 becomes "07".
    auto due = [](char* p, int v) {
        p[0] = char('0' + v / 10);
        p[1] = char('0' + v % 10);
    };
    // The rows of one write bind the same few days (a line's dates, its time's day): the digits
    // of the last two are kept by the day's number.
    struct Giorno {
        // Tells a filled slot from a blank one, whose jd of 0 is itself a possible day number.
        bool letto = false;
        qint64 jd = 0;
        // Ten characters with no terminator, so they are copied by size and not as a C string.
        char cifre[10];
    };
    thread_local Giorno noti[2];
    thread_local int prossimo = 0;
    const qint64 jd = d.toJulianDay();
    const Giorno* g = noti[0].letto && noti[0].jd == jd ? &noti[0] : noti[1].letto && noti[1].jd == jd ? &noti[1] : nullptr;
    if (!g) {
        // The day's three parts worked out of its number once, not once each.
        int a = 0, m = 0, gg = 0;
        d.getDate(&a, &m, &gg);
        // Leaves before a slot is touched, so the two kept days are always of four-digit years and
        // can be copied without checking again.
        if (a < 1000 || a > 9999)
            return 0;
        Giorno& n = noti[prossimo];
        // The slots are written in turn, whatever was read last. With days A, B, A, C, the second
        // A is found in slot 0 and C then overwrites it, leaving B and C.
        prossimo ^= 1;
        due(n.cifre, a / 100);
        due(n.cifre + 2, a % 100);
        n.cifre[4] = '-';
        due(n.cifre + 5, m);
        n.cifre[7] = '-';
        due(n.cifre + 8, gg);
        n.jd = jd;
        n.letto = true;
        g = &n;
    }
    std::memcpy(out, g->cifre, sizeof g->cifre);
    const int ms = t ? t->msecsSinceStartOfDay() : 0;
    // Milliseconds are dropped before the test for midnight, so 00:00:00.500 is written as the
    // date alone.
    const int secondi = ms / 1000;
    if (secondi == 0)
        return 10;
    out[10] = 'T';
    // 14:05:09 is 50709 seconds: 50709 / 3600 = 14, 50709 / 60 = 845 and 845 % 60 = 5, 50709 % 60
    // = 9. The 19 characters have no terminator, and out must have room for them.
    due(out + 11, secondi / 3600);
    out[13] = ':';
    due(out + 14, secondi / 60 % 60);
    out[16] = ':';
    due(out + 17, secondi % 60);
    return 19;
}

} // namespace

QString isoText(const QDate& d)
{
    char c[20];
    if (d.isValid())
        if (const int n = isoCifre(d, nullptr, c))
            return QString::fromLatin1(c, n);
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Writes the date and time as dt itself shows them, with no offset or zone and no milliseconds.
// Midnight leaves the date alone, so such a value read back through textValue is a QDate and no
// longer a QDateTime.
QString isoText(const QDateTime& dt)
{
    const QTime t = dt.time();
    char c[20];
    if (dt.isValid())
        if (const int n = isoCifre(dt.date(), &t, c))
            return QString::fromLatin1(c, n);
    // Reached when isoCifre declined, as for a year outside 1000 to 9999; the midnight rule is
    // repeated so that both ways write the same form.
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return isoText(dt.date());
    return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Reads p[0] to p[9] without knowing the length, so the caller must vouch for ten bytes, as
// textValue does by testing n. Wrong separators or a non-digit give an invalid date, and so does a
// day that does not exist: "2024-02-30" passes the digit checks and is refused by QDate.
QDate isoDate(const char* p)
{
    auto cifre = [p](int da, int n) {
        int v = 0;
        for (int i = da; i < da + n; ++i) {
            if (p[i] < '0' || p[i] > '9')
                return -1;
            v = v * 10 + (p[i] - '0');
        }
        return v;
    };
    if (p[4] != '-' || p[7] != '-')
        return {};
    const int a = cifre(0, 4), m = cifre(5, 2), g = cifre(8, 2);
    if (a < 0 || m < 0 || g < 0)
        return {};
    return QDate(a, m, g);
}

QVariant parseIso(const QString& text)
{
    // The length chooses the form: 10 is a date, 16 ("yyyy-MM-ddTHH:mm") to 30 a date with time.
    // Other lengths give an invalid QVariant without being parsed.
    if (text.size() == 10) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    if (text.size() >= 16 && text.size() <= 30) {
        // A local time costs its time zone worked out, and the rows of one write share their
        // time: the last one read is kept.
        thread_local QString ultimo;
        thread_local QVariant letto;
        // ultimo begins empty and text has at least 16 characters here, so the first call cannot
        // match by accident.
        if (text == ultimo)
            return letto;
        QString t = text;
        // Qt's ISO reading is given a T in place of the space. The change is made on a copy, so
        // ultimo keeps the text as it came and the same spelling is found again.
        if (t[10] == u' ')
            t[10] = u'T';
        const QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
        ultimo = text;
        // A failure is kept as well: the same unreadable text gives the invalid QVariant again
        // without another parse.
        letto = dt.isValid() ? QVariant(dt) : QVariant();
        return letto;
    }
    return {};
}

// Turns n bytes of UTF-8 into a date when the kind is Date and the text can be read as one,
// otherwise into a QString. A date column holding "n/a" therefore yields that text and not a Null,
// and callers must be ready for either type.
QVariant textValue(const char* p, int n, ValueKind kind)
{
    // The stored "yyyy-MM-dd" of a date column is read without a text made of it first.
    if (kind == ValueKind::Date && n == 10) {
        if (const QDate d = isoDate(p); d.isValid())
            return QVariant(d);
    }
    if (kind == ValueKind::Date && n >= 16 && n <= 30) {
        // The rows of one write share their time: the last one read is known by its bytes.
        thread_local QByteArray ultimo;
        thread_local QVariant letto;
        if (ultimo.size() == n && std::memcmp(ultimo.constData(), p, size_t(n)) == 0)
            return letto;
        QVariant d = parseIso(QString::fromUtf8(p, n));
        // Unlike parseIso, this keeps successes only; a text that failed goes on to be returned as
        // a QString. The bytes are copied because SQLite's buffer does not outlast the row.
        if (d.isValid()) {
            ultimo = QByteArray(p, n);
            letto = d;
            return d;
        }
    }
    const QString s = QString::fromUtf8(p, n);
    if (kind == ValueKind::Date) {
        QVariant d = parseIso(s);
        if (d.isValid())
            return d;
    }
    return QVariant(s);
}

// Reads the storage class first, since SQLite leaves sqlite3_column_type undefined once a value
// has been converted. A caller that already has the type uses the other form.
QVariant columnValue(sqlite3_stmt* stmt, int col, ValueKind kind)
{
    return columnValue(stmt, col, kind, sqlite3_column_type(stmt, col));
}

QVariant columnValue(sqlite3_stmt* stmt, int col, ValueKind kind, int type)
{
    // The storage class of this one value decides the branch, and the declared kind only shapes
    // the result: SQLite lets a column hold values of other classes than the one it declares.
    switch (type) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
        switch (kind) {
        case ValueKind::Boolean: return QVariant(v != 0);
        // Currency counts in ten-thousandths: a stored 12 becomes raw 120000.
        case ValueKind::Currency: return vb::Currency::fromRaw(v * 10000).toVariant();
        case ValueKind::Real: return QVariant(double(v));
        case ValueKind::Integer:
            // An Integer column gives an int when the value fits and a qlonglong when it does not,
            // as for 3000000000. A column of Unknown kind gives a qlonglong for any size.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return QVariant(int(v));
            return QVariant(qlonglong(v));
        case ValueKind::Text: return QVariant(QString::number(v));
        default: return QVariant(qlonglong(v));
        }
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, col);
        switch (kind) {
        case ValueKind::Boolean: return QVariant(v != 0);
        case ValueKind::Currency:
            // Rounded to the nearest ten-thousandth, not cut: a double seldom holds a decimal
            // amount exactly, and 19.99 * 10000 may land just under 199900.
            return vb::Currency::fromRaw(std::llround(v * 10000.0)).toVariant();
        // A fraction found in an Integer column stays a double and loses nothing.
        default: return QVariant(v);
        }
    }
    case SQLITE_TEXT: {
        // The pointer is taken before the length, in a statement of its own: sqlite3_column_text
        // may convert the value, and the byte count must be that of the converted text.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return textValue(p, sqlite3_column_bytes(stmt, col), kind);
    }
    case SQLITE_BLOB: {
        // The bytes are copied into the QByteArray. A zero-length blob comes as a null pointer
        // with length 0 and still gives a valid, empty value, distinct from the invalid one for
        // Null.
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
        return QVariant(QByteArray(p, sqlite3_column_bytes(stmt, col)));
    }
    }
    return {};
}

// Binds one value at a 1-based index and throws if SQLite refuses it. When testi is given, texts
// may be bound in place from its memory, which must then stay alive and unchanged for as long as
// the statement can still read them. Without it, SQLite takes its own copy.
void bindValue(sqlite3* db, sqlite3_stmt* stmt, int index, const QVariant& v, TestiLegati* testi)
{
    // A short text from the caller's room, as it stands; else copied by the statement.
    const auto testo = [&](const char* c, int n) {
        if (testi)
            if (char* p = testi->prendi(size_t(n))) {
                std::memcpy(p, c, size_t(n));
                return sqlite3_bind_text(stmt, index, p, n, SQLITE_STATIC);
            }
        return sqlite3_bind_text(stmt, index, c, n, SQLITE_TRANSIENT);
    };
    int rc = SQLITE_OK;
    // A null of a type (is_null) or no value at all; a pointer's null is found below.
    const QMetaType tipo = v.metaType();
    // Tested before the types, because a typed null would otherwise be read as its type's empty
    // value: a null int would be stored as 0.
    if (v.data_ptr().is_null || !tipo.isValid()) {
        rc = sqlite3_bind_null(stmt, index);
    } else if (tipo == QMetaType::fromType<vb::Currency>()) {
        // Raw 123400 is bound as 12.34; columnValue multiplies by the same 10000 on the way back.
        rc = sqlite3_bind_double(stmt, index, double(static_cast<const vb::Currency*>(v.constData())->raw()) / 10000.0);
    } else {
        switch (tipo.id()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
            break;
        // The two kinds of whole number the program binds most, read as they are held.
        case QMetaType::Int:
            rc = sqlite3_bind_int64(stmt, index, *static_cast<const int*>(v.constData()));
            break;
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(stmt, index, *static_cast<const qlonglong*>(v.constData()));
            break;
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(stmt, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // An empty array is stored as a blob of length zero, not as Null.
            rc = b.isEmpty() ? sqlite3_bind_zeroblob(stmt, index, 0)
                             : sqlite3_bind_blob64(stmt, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate: {
            const QDate d = v.toDate();
            // An invalid date has no ISO form and is stored as Null; the date-time case does the
            // same.
            if (!d.isValid()) {
                rc = sqlite3_bind_null(stmt, index);
                break;
            }
            char c[20];
            // c lives only in this block; testo has it copied, to the caller's room or by SQLite,
            // before it goes.
            if (const int n = isoCifre(d, nullptr, c)) {
                rc = testo(c, n);
                break;
            }
            const QByteArray t = isoText(d).toUtf8();
            rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (!dt.isValid()) {
                rc = sqlite3_bind_null(stmt, index);
                break;
            }
            char c[20];
            const QTime ora = dt.time();
            if (const int n = isoCifre(dt.date(), &ora, c)) {
                rc = testo(c, n);
                break;
            }
            const QByteArray t = isoText(dt).toUtf8();
            rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QTime: {
            const QByteArray t = v.toTime().toString(QStringLiteral("HH:mm:ss")).toUtf8();
            rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QString: {
            // A short ASCII text goes to the statement from the stack, without a UTF-8 copy of
            // its own: a posting binds a dozen texts a row.
            // Its bytes are written straight into the write's room when there is some.
            const QString& t = *static_cast<const QString*>(v.constData());
            char c[128];
            const qsizetype n = t.size();
            // Remembered because the room is taken before the text is known to be ASCII. For ASCII
            // the number of UTF-16 units equals the number of bytes, so n is then the right size.
            const size_t prima = testi ? testi->usato : 0;
            char* stanza = testi ? testi->prendi(size_t(n)) : nullptr;
            // First choice the caller's room, then the stack for up to 128 characters; a longer
            // text has no place to go and takes the UTF-8 path below. An empty text still gets a
            // real pointer here, so it is bound as text of length 0 and not as Null.
            char* dove = stanza ? stanza : n <= qsizetype(sizeof c) ? c : nullptr;
            bool ascii = dove != nullptr;
            const QChar* q = t.constData();
            for (qsizetype i = 0; i < n && ascii; ++i) {
                const char16_t u = q[i].unicode();
                ascii = u < 0x80;
                dove[i] = char(u);
            }
            if (ascii) {
                // The caller's room outlives this call and can be bound as it is. The stack array
                // does not, so SQLite must copy it.
                rc = sqlite3_bind_text(stmt, index, dove, int(n), stanza ? SQLITE_STATIC : SQLITE_TRANSIENT);
            } else {
                // Nothing else was taken since prima, so the room can be handed back whole.
                // "caffè" stops the loop at its fifth letter, gives back its five bytes and is
                // bound from a UTF-8 copy of six.
                if (stanza)
                    testi->usato = prima;
                const QByteArray b = t.toUtf8();
                rc = sqlite3_bind_text(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            }
            break;
        }
        default: {
            if (v.isNull()) {
                rc = sqlite3_bind_null(stmt, index);
                break;
            }
            // Other types are stored as their text if Qt can convert them; the rest are refused by
            // parameter number and type name instead of being bound as something else.
            if (!v.canConvert<QString>())
                fail(jet::InvalidArgument,
                     QStringLiteral("Tipo di valore non ammesso nel parametro %1 (%2)").arg(index).arg(QString::fromLatin1(v.typeName())));
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        throwLast(db, rc);
}

namespace {
// first is how many leading parameters the caller binds itself: with 5 in the statement and first
// = 2, exactly 3 values are expected. A shortage and a surplus raise different Jet numbers.
void contaParametri(sqlite3_stmt* stmt, qsizetype dati, int first)
{
    const int wanted = sqlite3_bind_parameter_count(stmt) - first;
    if (dati < wanted)
        fail(jet::TooFewParameters, QStringLiteral("Parametri insufficienti. Previsti: %1.").arg(wanted));
    if (dati > wanted)
        fail(jet::InvalidArgument, QStringLiteral("Troppi parametri: %1 invece di %2.").arg(dati).arg(wanted));
}
} // namespace

void bindAll(sqlite3* db, sqlite3_stmt* stmt, const QVariantList& params, int first, TestiLegati* testi)
{
    // Counted before anything is bound, so a list of the wrong length leaves the statement's
    // parameters as they were.
    contaParametri(stmt, params.size(), first);
    for (int i = 0; i < params.size(); ++i)
        bindValue(db, stmt, first + i + 1, params[i], testi);
}

// The values are reached through pointers, to bind them without building a list of copies. Each
// pointer must be non-null, since it is dereferenced unchecked.
void bindAll(sqlite3* db, sqlite3_stmt* stmt, std::span<const QVariant* const> params, TestiLegati* testi)
{
    contaParametri(stmt, qsizetype(params.size()), 0);
    for (size_t i = 0; i < params.size(); ++i)
        bindValue(db, stmt, int(i) + 1, *params[i], testi);
}

// Chooses the Jet number from the extended code, whose low byte is the primary one:
// SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT. Where the code is
// too coarse, the choice rests on the wording of SQLite's message.
int jetNumber(int ext, const QString& msg)
{
    switch (ext & 0xff) {
    case SQLITE_CONSTRAINT:
        switch (ext) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID:
            return jet::DuplicateKey;
        case SQLITE_CONSTRAINT_NOTNULL:
            return jet::FieldRequired;
        case SQLITE_CONSTRAINT_CHECK:
            // The length CHECK of a text field is named velmo_len_ plus the field, and SQLite puts
            // the constraint's name in the message. Renaming that constraint would turn "field too
            // small" into a plain validation error.
            return msg.contains(QLatin1String("velmo_len_")) ? jet::FieldTooSmall : jet::ValidationRule;
        default:
            return jet::ValidationRule;
        }
    case SQLITE_ERROR:
        if (msg.startsWith(QLatin1String("no such table")))
            return jet::TableNotFound;
        // Jet takes an unknown name in a query for a parameter without a value, so an unknown
        // column is reported with the same number as missing parameters.
        if (msg.startsWith(QLatin1String("no such column")) || msg.contains(QLatin1String("has no column named")))
            return jet::TooFewParameters;
        if (msg.startsWith(QLatin1String("duplicate column name")))
            return jet::FieldExists;
        if (msg.contains(QLatin1String("already exists")))
            return jet::TableExists;
        if (msg.startsWith(QLatin1String("no such function")))
            return jet::UndefinedFunction;
        return jet::Generic;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return jet::Locked;
    case SQLITE_READONLY:
        return jet::ReadOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return jet::NotADatabase;
    case SQLITE_CANTOPEN:
        return jet::FileNotFound;
    default:
        return jet::Generic;
    }
}

namespace {

QString describe(int number, const QString& msg)
{
    QString text;
    switch (number) {
    case jet::DuplicateKey: text = QStringLiteral("Valore duplicato nell'indice o nella chiave primaria."); break;
    case jet::FieldRequired: text = QStringLiteral("Il campo non può contenere un valore Null."); break;
    case jet::FieldTooSmall: text = QStringLiteral("Il campo è troppo piccolo per i dati da inserire."); break;
    case jet::ValidationRule: text = QStringLiteral("Valore non ammesso dalla regola di convalida."); break;
    case jet::TableNotFound: text = QStringLiteral("Tabella o query di input non trovata."); break;
    case jet::TooFewParameters: text = QStringLiteral("Campo sconosciuto o parametri insufficienti."); break;
    case jet::FieldExists: text = QStringLiteral("Il campo esiste già."); break;
    case jet::TableExists: text = QStringLiteral("La tabella esiste già."); break;
    case jet::UndefinedFunction: text = QStringLiteral("Funzione non definita nell'espressione."); break;
    case jet::Locked: text = QStringLiteral("L'archivio è occupato da un'altra postazione: riprovare fra qualche istante."); break;
    case jet::ReadOnly: text = QStringLiteral("Impossibile aggiornare: database o oggetto di sola lettura."); break;
    case jet::NotADatabase: text = QStringLiteral("Formato di database non riconosciuto."); break;
    case jet::FileNotFound: text = QStringLiteral("File non trovato."); break;
    default: text = QStringLiteral("Errore del database."); break;
    }
    (void)msg;
    return text;
}

} // namespace

// Returns the error instead of throwing it, so that a caller can reset its statement in between.
// Call it before that reset or any other use of the connection, because the message is read from
// there. Each call writes to the log, even if the error is then handled.
JetError errorOf(sqlite3* db, int rc, const QString& sql)
{
    // Extended result codes are on for every connection, so rc is usually the extended code;
    // the connection's own code adds the detail when it is about the same failure.
    int code = rc;
    if (db && code <= 0xff) {
        const int ext = sqlite3_extended_errcode(db);
        // Example: rc 19 with an extended code of 1299 becomes 1299, a NOT NULL failure. If the
        // low bytes differ, the connection is speaking of another error and rc is kept.
        if ((ext & 0xff) == code)
            code = ext;
    }
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int number = jetNumber(code, msg);
    // The user reads the Italian text; the database's own words go to the log.
    QString dettaglio = QStringLiteral("errore %1 (SQLite %2): %3").arg(number).arg(code).arg(msg);
    if (db) {
        // The name is missing or empty for an in-memory or temporary database, and is then left
        // out.
        if (const char* file = sqlite3_db_filename(db, "main"); file && *file)
            dettaglio += QStringLiteral(" [") + QString::fromUtf8(file) + u']';
    }
    if (!sql.isEmpty())
        dettaglio += QStringLiteral(" in: ") + sql.simplified();
    log::error(dettaglio);
    return JetError(number, describe(number, msg));
}

void throwLast(sqlite3* db, int rc, const QString& sql)
{
    throw errorOf(db, rc, sql);
}

// For errors found by the program's own checks: the description is the caller's, and nothing is
// logged here.
void fail(int jetNumber, const QString& description) { throw JetError(jetNumber, description); }

// Runs a statement to its end, discarding the rows it yields. It is reset on success and on
// failure alike, so it does not stay open in the middle of a read.
void stepAll(sqlite3* db, sqlite3_stmt* stmt, const QString& sql)
{
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        JetError e = errorOf(db, rc, sql);
        sqlite3_reset(stmt);
        throw e;
    }
    sqlite3_reset(stmt);
}

bool onNetworkShare(const QString& hostPath)
{
    const QString root = QDir::cleanPath(files::drivesRoot());
    if (root.isEmpty())
        return false;
    // The closing slash makes the match stop at a whole folder name: with root "/drives",
    // "/drives/unc/srv/a" is on a share and "/drives/uncle/a" is not. Cleaning the path first
    // resolves any "..", so the test sees where the path really leads.
    const QString unc = root + QStringLiteral("/unc/");
    return QDir::cleanPath(hostPath).startsWith(unc, Qt::CaseInsensitive);
}

} // namespace velmo::db::detail

namespace velmo::db {

// Doubles inner quotes, so a"b becomes "a""b". The result is one identifier: a dot inside it does
// not separate schema from table, and each part must be quoted on its own.
QString quoteId(const QString& name)
{
    QString n = name;
    n.replace(u'"', QLatin1String("\"\""));
    return u'"' + n + u'"';
}

// For places where SQL takes no bound parameter, such as the DEFAULT of a column definition.
QString sqlLiteral(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    // Seventeen significant digits are enough to read back the same double.
    if (v.metaType() == QMetaType::fromType<vb::Currency>())
        return QString::number(double(v.value<vb::Currency>().raw()) / 10000.0, 'g', 17);
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 17);
    // The ISO text goes through this function again as a QString and comes out quoted, in the same
    // form bindValue stores.
    case QMetaType::QDate: return sqlLiteral(detail::isoText(v.toDate()));
    case QMetaType::QDateTime: return sqlLiteral(detail::isoText(v.toDateTime()));
    default: {
        QString s = v.toString();
        // An apostrophe would end the literal, so it is doubled: L'Aquila becomes 'L''Aquila'.
        s.replace(u'\'', QLatin1String("''"));
        return u'\'' + s + u'\'';
    }
    }
}

} // namespace velmo::db
