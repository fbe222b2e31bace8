#include "posting/verifica_funzioni.h"

#include "posting/verifica_regole.h"

#include <QByteArray>
#include <QVariant>

#include <cmath>

namespace velmo::posting::verifica {

namespace valore {

qint64 cur(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: return sqlite3_value_int64(v) * 10000;
    case SQLITE_FLOAT: return std::llround(sqlite3_value_double(v) * 10000.0);
    case SQLITE_TEXT:
        return db::FieldValue(QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                                         sqlite3_value_bytes(v))))
            .cur()
            .raw();
    default:
        return db::FieldValue(QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v))))
            .cur()
            .raw();
    }
}

QString testo(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return db::FieldValue(QVariant(sqlite3_value_double(v))).str();
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    default: return QString::fromUtf8(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    }
}

qint64 intero(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: return sqlite3_value_int64(v);
    case SQLITE_FLOAT: return db::FieldValue(QVariant(sqlite3_value_double(v))).toLong();
    default: return db::FieldValue(QVariant(testo(v))).toLong();
    }
}

bool vero(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return false;
    case SQLITE_INTEGER: return sqlite3_value_int64(v) != 0;
    case SQLITE_FLOAT: return sqlite3_value_double(v) != 0;
    default: return db::FieldValue(QVariant(testo(v))).toBool();
    }
}

int lettera(sqlite3_value* v, const char* scelte) {
    if (sqlite3_value_type(v) == SQLITE_TEXT && sqlite3_value_bytes(v) == 1) {
        const char c = char(*sqlite3_value_text(v));
        const char grande = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        for (int i = 0; scelte[i]; ++i)
            if (scelte[i] == grande)
                return i + 1;
        return 0;
    }
    const QString s = testo(v).trimmed().toUpper();
    if (s.size() != 1)
        return 0;
    for (int i = 0; scelte[i]; ++i)
        if (s.at(0) == QLatin1Char(scelte[i]))
            return i + 1;
    return 0;
}

bool pieno(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        // A printable ASCII letter anywhere holds more than blanks.
        const QByteArrayView b = byte(v);
        for (const char c : b)
            if (c > ' ' && c < 0x7f)
                return true;
    }
    return !testo(v).trimmed().isEmpty();
}

} // namespace valore

QByteArrayView byte(sqlite3_value* v) {
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void registraFunzioni(db::Database& db) {
    sqlite3* h = db.handle();
    // Registered once: defining a function again would make the connection prepare every
    // statement it keeps anew.
    sqlite3_stmt* prova = nullptr;
    const bool registrate = sqlite3_prepare_v2(h, "SELECT verifica_registrazione(1, 2, 3, 4, 5, 6, 7)", -1, &prova, nullptr) == SQLITE_OK;
    sqlite3_finalize(prova);
    if (registrate)
        return;
    funzioniRegistrazioni(h);
    funzioniSaldi(h);
}

} // namespace velmo::posting::verifica
