#include "posting/verifica_funzioni.h"

#include "posting/verifica_regole.h"
#include "posting/verifica_vendite.h"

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

bool semplice(sqlite3_value* v) {
    const int t = sqlite3_value_type(v);
    if (t == SQLITE_NULL)
        return true;
    if (t != SQLITE_TEXT)
        return false;
    for (const char c : byte(v))
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

QString testoBreve(sqlite3_value* v) {
    // Few values, met on every row: each made once, the first ones found by their bytes.
    struct Noto {
        int tipo;
        QByteArray byte;
        QString testo;
    };
    thread_local std::vector<Noto> noti;
    const int tipo = sqlite3_value_type(v);
    const QByteArrayView b = tipo == SQLITE_TEXT ? byte(v) : QByteArrayView();
    if (tipo == SQLITE_TEXT || tipo == SQLITE_NULL) {
        for (const Noto& n : noti)
            if (n.tipo == tipo && n.byte == b)
                return n.testo;
        if (noti.size() < 256 && b.size() <= 16) {
            noti.push_back({tipo, b.toByteArray(), valore::testo(v)});
            return noti.back().testo;
        }
    }
    return valore::testo(v);
}

// An extra description line of its article's row (rigaDescrizione), on plain ASCII texts.
bool descrizione(QByteArrayView codice, QByteArrayView legatoa) {
    qsizetype da = 0, a = legatoa.size();
    while (da < a && (legatoa[da] == ' ' || (legatoa[da] >= '\t' && legatoa[da] <= '\r')))
        ++da;
    while (a > da && (legatoa[a - 1] == ' ' || (legatoa[a - 1] >= '\t' && legatoa[a - 1] <= '\r')))
        --a;
    const QByteArrayView legame = legatoa.sliced(da, a - da);
    const qsizetype sep = legame.indexOf(QByteArrayView("-_-"));
    if (sep < 0)
        return false;
    const QByteArrayView dopo = legame.sliced(sep + 3);
    if (dopo.size() != codice.size())
        return false;
    for (qsizetype i = 0; i < dopo.size(); ++i) {
        char x = dopo[i], y = codice[i];
        x = x >= 'a' && x <= 'z' ? char(x - 'a' + 'A') : x;
        y = y >= 'a' && y <= 'z' ? char(y - 'a' + 'A') : y;
        if (x != y)
            return false;
    }
    return true;
}

void maiuscole(QByteArrayView b, char* out) {
    for (qsizetype i = 0; i < b.size(); ++i) {
        const char c = b[i];
        out[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
}

namespace {

// Money added as the check adds Currency figures: ten-thousandths in 64 bits, wrapping as they do.
void sommaPasso(quint64& s, sqlite3_value** a) { s += quint64(valore::cur(a[0])); }
void sommaFine(sqlite3_context* c, const quint64* s) { sqlite3_result_int64(c, s ? qint64(*s) : 0); }

// What an acquisition's record says, as the shared reading reads it (acquisiti.h): for `quale`
// 1, a row taken whole (DDT, DDTVEN or CONTO, INTERA); 2, what a consignment source's header
// gained (CONTO, SCRITTA); 4, a row taken in part (DDT or DDTVEN, not INTERA): the source's
// table, 1 for an operation's (ARKIVIO "VLM_01T"), 2 for a delivery note's, 0 none. For 3, a
// row written by taking a delivery note's row (DDT or DDTVEN, SCRITTA): 1, else 0. For 5, with
// the record's TOLTA in the place of SCRITTA, a delivery note's row its invoicing copied and took
// off the note's totals (COPIA, INTERA, TOLTA): the source's table.
void acquisizione(sqlite3_context* c, int, sqlite3_value** a) {
    const QString cosa = valore::testo(a[0]).trimmed().toUpper();
    const bool ddt = cosa == QLatin1String("DDT") || cosa == QLatin1String("DDTVEN");
    const bool conto = cosa == QLatin1String("CONTO");
    const bool intera = valore::vero(a[1]), scritta = valore::vero(a[2]);
    const int sorgente = valore::testo(a[3]).trimmed().toUpper() == QLatin1String("VLM_01T") ? 1 : 2;
    int esito = 0;
    switch (valore::intero(a[4])) {
    case 1: esito = (ddt || conto) && intera ? sorgente : 0; break;
    case 2: esito = conto && scritta ? sorgente : 0; break;
    case 3: esito = ddt && scritta ? 1 : 0; break;
    case 4: esito = ddt && !intera ? sorgente : 0; break;
    case 5: esito = cosa == QLatin1String("COPIA") && intera && scritta ? sorgente : 0; break;
    default: break;
    }
    sqlite3_result_int(c, esito);
}

// verifica_bordi(x, 1): 1 when a text has at either end a character QString::trimmed takes off;
// verifica_bordi(x, 2): 1 when it has one SQL's TRIM leaves (anything but a plain blank). Only a
// text whose ends are not plain ASCII is read as a text.
void bordi(sqlite3_context* c, int, sqlite3_value** a) {
    const QByteArrayView b = byte(a[0]);
    const bool ogni = valore::intero(a[1]) == 1;
    auto semplice = [](char x) { return x > ' ' && x < 0x7f; };
    if (b.isEmpty() || (semplice(b.front()) && semplice(b.back()))) {
        sqlite3_result_int(c, 0);
        return;
    }
    const QString t = valore::testo(a[0]);
    qsizetype da = 0, fino = t.size();
    if (!ogni) {
        while (da < fino && t.at(da) == QLatin1Char(' '))
            ++da;
        while (fino > da && t.at(fino - 1) == QLatin1Char(' '))
            --fino;
    }
    const bool esito = da < fino && (t.at(da).isSpace() || t.at(fino - 1).isSpace());
    sqlite3_result_int(c, esito ? 1 : 0);
}

// verifica_centesimi(x): 1 when a money figure holds more than cents.
void centesimi(sqlite3_context* c, int, sqlite3_value** a) { sqlite3_result_int(c, valore::cur(a[0]) % 100 != 0 ? 1 : 0); }

} // namespace

void registraFunzioni(db::Database& db) {
    sqlite3* h = db.handle();
    // Registered once: defining a function again would make the connection prepare every
    // statement it keeps anew.
    sqlite3_stmt* prova = nullptr;
    const bool registrate = sqlite3_prepare_v2(h, "SELECT verifica_registrazione(1, 2, 3, 4, 5, 6, 7)", -1, &prova, nullptr) == SQLITE_OK;
    sqlite3_finalize(prova);
    if (registrate)
        return;
    registraAggregato<quint64, sommaPasso, sommaFine>(h, "verifica_somma", 1);
    sqlite3_create_function_v2(h, "verifica_bordi", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               bordi, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "verifica_centesimi", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               centesimi, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "verifica_acquisizione", 5, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               nullptr, acquisizione, nullptr, nullptr, nullptr);
    funzioniRegistrazioni(h);
    funzioniSaldi(h);
    funzioniTotali(h);
    funzioniMagazzino(h);
    funzioniVendite(h);
}

} // namespace velmo::posting::verifica
