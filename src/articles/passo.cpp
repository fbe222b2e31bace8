/*
 * Steps a prepared statement taken from the database's cache and turns its columns into Qt and
 * currency values. The constructor acquires the statement and binds the initial values, and the
 * destructor gives it back. Readers loop on riga() and then call the column getters, while writers
 * alternate lega() and esegui(). SQLite failures while binding or stepping leave through errore()
 * as JetError. ImportiVisti is a separate cache of conversions that the caller owns and may share
 * between statements.
 */
#include "articles/passo.h"

#include "platform/jeterror.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace velmo::articles {

namespace {

[[noreturn]] void errore(db::Database& db) {
    const int rc = sqlite3_errcode(db.handle());
    throw JetError(rc == SQLITE_CONSTRAINT ? jet::DuplicateKey : jet::Generic,
                   QString::fromUtf8(sqlite3_errmsg(db.handle())));
}

} // namespace

Passo::Passo(db::Database& db, const QString& sql, const QVariantList& parametri) : db_(db), s_(db.acquire(sql)) {
    for (int i = 0; i < parametri.size(); ++i) {
        const QVariant& v = parametri.at(i);
        int rc = SQLITE_OK;
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(s_, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(s_, i + 1, v.toLongLong());
        } else {
            // Types other than Int and LongLong, doubles included, are bound as text.
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since t ends with this block.
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(s_, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            db_.release(s_); // no destructor runs for a constructor that throws
            errore(db_);
        }
    }
}

Passo::~Passo() { db_.release(s_); }

void Passo::lega(int posizione, vb::Currency importo) {
    if (sqlite3_bind_double(s_, posizione, importo.toDouble()) != SQLITE_OK)
        errore(db_);
}

void Passo::lega(int posizione, qint64 intero) {
    if (sqlite3_bind_int64(s_, posizione, intero) != SQLITE_OK)
        errore(db_);
}

void Passo::esegui() {
    const int rc = sqlite3_step(s_);
    // Reset comes before the check, so the statement can run again even after a failure. It keeps
    // the bound values and the step's error code, which errore() still reads.
    sqlite3_reset(s_);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        errore(db_);
}

bool Passo::riga() {
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    errore(db_);
}

bool Passo::nullo(int c) const { return sqlite3_column_type(s_, c) == SQLITE_NULL; }
bool Passo::interoMemorizzato(int c) const { return sqlite3_column_type(s_, c) == SQLITE_INTEGER; }

QString Passo::testo(int c) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(s_, c)) : QString();
}

vb::Currency Passo::importoArrotondato(int c) const {
    // The raw value counts ten-thousandths: 12.34 gives 123400. Rounding, not truncating, absorbs
    // a product that falls just under the whole number.
    return vb::Currency::fromRaw(std::llround(sqlite3_column_double(s_, c) * 10000.0));
}

QByteArrayView Passo::grezzo(int c) const {
    // The column taken under the connection's lock once, its readings then needing none of their
    // own (a connection is read from one thread only); read as a blob, a stored text is not
    // copied to end it with a NUL.
    sqlite3_value* v = sqlite3_column_value(s_, c);
    if (const auto* t = static_cast<const char*>(sqlite3_value_blob(v)))
        return QByteArrayView(t, qsizetype(sqlite3_value_bytes(v)));
    // SQLite gives a null pointer for an empty value as well as for Null, so the type tells them
    // apart.
    return sqlite3_value_type(v) == SQLITE_NULL ? QByteArrayView() : QByteArrayView("", 0);
}

qint64 Passo::intero(int c) const { return sqlite3_column_int64(s_, c); }

vb::Currency Passo::importo(int c) const {
    if (nullo(c))
        return {};
    if (sqlite3_column_type(s_, c) == SQLITE_INTEGER)
        return vb::Currency::fromInt(sqlite3_column_int64(s_, c));
    return vb::Currency::fromDouble(sqlite3_column_double(s_, c));
}

vb::Currency Passo::importo(int c, ImportiVisti& visti) const {
    // One call: Null reads as 0.0, and a stored whole number's double is exact.
    return visti.converte(sqlite3_column_double(s_, c));
}

vb::Currency ImportiVisti::converte(double d) {
    quint64 b;
    std::memcpy(&b, &d, sizeof b);
    // The shift leaves the top 10 bits, a slot from 0 to 1023.
    const int k = int(((b ^ (b >> 29) ^ (b >> 47)) * 0x9E3779B97F4A7C15ULL) >> 54) & (kPosti - 1);
    // Values sharing a slot replace each other, so the full bits are compared. pieno_ guards slots
    // whose bit_ was never written.
    if (!pieno_[k] || bit_[k] != b) {
        bit_[k] = b;
        valore_[k] = vb::Currency::fromDouble(d);
        pieno_[k] = true;
    }
    return valore_[k];
}

} // namespace velmo::articles
