#pragma once
// What the floors share: reading a column, the program's amounts in ten-thousandths, their
// rounding and their texts. Inline and without allocations where the callers had none, so a
// floor costs what it cost with its own copy.
#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace velmo::bench::floors {

// A column's text, "" for NULL.
inline const char* testo(sqlite3_stmt* s, int c) {
    const unsigned char* t = sqlite3_column_text(s, c);
    return t ? reinterpret_cast<const char*>(t) : "";
}

// A floor whose statement does not compile has nothing to measure.
inline sqlite3_stmt* prepara(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    return s;
}

// A number in ten-thousandths, through the double the program reads.
inline long long decimillesimi(double v) { return std::llround(v * 10000.0); }

// A column in ten-thousandths read as a double, as the program's reports read it.
inline long long decimillesimiReale(sqlite3_stmt* s, int c) { return decimillesimi(sqlite3_column_double(s, c)); }

// A column in ten-thousandths, a whole number exactly: no trip through a double.
inline long long decimillesimi(sqlite3_stmt* s, int c) {
    return sqlite3_column_type(s, c) == SQLITE_INTEGER ? sqlite3_column_int64(s, c) * 10000
                                                        : decimillesimi(sqlite3_column_double(s, c));
}

// a / b, halves to even, as the program rounds a product to ten-thousandths. Worked in the
// caller's width: 64 bits where the product fits, 128 where it may not.
template <typename Intero>
long long dividiPari(Intero a, long long b) {
    Intero q = a / b, r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q & 1)))
        ++q;
    return static_cast<long long>(q);
}

// The product of two amounts in ten-thousandths, halves to even; 128 bits, never overflowing.
inline long long prodotto(long long a, long long b) { return dividiPari(__int128(a) * b, 10000); }

// Ten-thousandths to cents, halves away from zero, as the two-decimal format rounds.
inline long long centesimi(long long raw) { return raw < 0 ? -((-raw + 50) / 100) : (raw + 50) / 100; }

// The digits of v at p, at least `almeno` of them (zeros in front); the end returned. A floor
// writes a hundred thousand lines: by hand, not through the C library's formatting.
inline char* cifre(char* p, unsigned long long v, int almeno = 1) {
    char b[24];
    int n = 0;
    do {
        b[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0 || n < almeno);
    while (n > 0)
        *p++ = b[--n];
    return p;
}

// Cents as "-1234,56" at p; the end returned.
inline char* centesimiIn(char* p, long long c) {
    const unsigned long long m = c < 0 ? 0ULL - static_cast<unsigned long long>(c) : static_cast<unsigned long long>(c);
    if (c < 0)
        *p++ = '-';
    p = cifre(p, m / 100);
    *p++ = ',';
    return cifre(p, m % 100, 2);
}

// Cents as "-1234,56" into 32 characters.
inline void testoCentesimi(long long c, char* out) { *centesimiIn(out, c) = 0; }

// Ten-thousandths as "-1234,56", halves away from zero: no sign on what rounds to zero.
inline void dueDecimali(long long raw, char* out) { testoCentesimi(centesimi(raw), out); }

inline std::string dueDecimali(long long raw) {
    char b[32];
    dueDecimali(raw, b);
    return b;
}

// Ten-thousandths as a whole number (the "0" format), halves away from zero, at p; the end returned.
inline char* interoIn(char* p, long long raw) {
    const long long m = raw < 0 ? -raw : raw;
    const long long u = (m + 5000) / 10000;
    if (raw < 0 && u != 0)
        *p++ = '-';
    return cifre(p, static_cast<unsigned long long>(u));
}

// The same into 32 characters.
inline void intero(long long raw, char* out) { *interoIn(out, raw) = 0; }

inline std::string intero(long long raw) {
    char b[32];
    intero(raw, b);
    return b;
}

// Blanks in front up to `larghezza`; a longer text as it is.
inline std::string aDestra(std::string t, size_t larghezza) {
    if (t.size() < larghezza)
        t.insert(0, larghezza - t.size(), ' ');
    return t;
}

// An account's balance in its cell of nine: "0" when nil.
inline std::string saldo(long long raw) { return aDestra(raw == 0 ? "0" : dueDecimali(raw), 9); }

// The first n characters of a UTF-8 text.
inline std::string inizio(const char* t, int n) {
    const char* p = t;
    for (int k = 0; *p; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80 && k++ == n)
            break;
    return std::string(t, size_t(p - t));
}

// An article's code in lower case into `out` (the list shows it so), cut to fit.
template <size_t N>
void minuscolo(const char* t, char (&out)[N]) {
    size_t n = 0;
    for (; t[n] && n + 1 < N; ++n)
        out[n] = char(std::tolower(static_cast<unsigned char>(t[n])));
    out[n] = 0;
}

inline std::string minuscolo(std::string t) {
    for (char& c : t)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

inline std::string maiuscolo(std::string t) {
    for (char& c : t)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// "AAAA-MM-GG...": the start of an ISO date.
inline bool iso(const char* t) { return std::strlen(t) >= 10 && t[4] == '-' && t[7] == '-'; }

// An ISO date's day, month and year of two digits at p, `sep` between them; the end returned.
inline char* dataIn(char* p, const char* t, char sep) {
    const char parti[3][2] = {{t[8], t[9]}, {t[5], t[6]}, {t[2], t[3]}};
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            *p++ = sep;
        *p++ = parti[k][0];
        *p++ = parti[k][1];
    }
    return p;
}

// An ISO date as "GG/MM/AA", another text as it is (cut to 15 characters), into 16 characters.
inline void dataBreve(const char* t, char* out) {
    if (iso(t)) {
        *dataIn(out, t, '/') = 0;
    } else {
        size_t n = 0;
        for (; t[n] && n < 15; ++n)
            out[n] = t[n];
        out[n] = 0;
    }
}

// An ISO date's day, month and year of two digits, `sep` between them; "" for another text.
inline std::string dataOVuoto(const char* t, char sep) {
    char b[16];
    return iso(t) ? std::string(b, dataIn(b, t, sep)) : std::string();
}

// A movement's kind as the cards print it.
inline const char* etichetta(std::string_view tqua, std::string_view tipo) {
    static const char* const kCodici[][2] = {
        {"CP", "Scar. produz."}, {"AM", "Carico"},       {"DA", "Carico dep."},   {"CM", "Carico"},
        {"BF", "Reso a forn."},  {"OF", "Omag.Forn."},   {"NC", "Reso da cli."},  {"VE", "Vendita"},
        {"VP", "Prenotaz."},     {"OC", "Sco. merce"},   {"SS", "Saggio"},        {"SO", "Saggio-Omag."},
        {"SP", "Saggio-Pren."},  {"VU", "Ven. Usato"},   {"AU", "Acq. Usato"},    {"DU", "Dep. Usato"},
        {"PU", "Pre. Usato"},    {"OU", "Sco.merce-U."}, {"CD", "C/To Vendita"},  {"DC", "Dep.Fatturato"},
        {"RE", "Eliminato"},     {"VG", "Variazione giacenza"}, {"GI", "Giacenza iniziale"}};
    const std::string_view codice = tipo == "NC" || tipo == "BF" ? tipo : tqua;
    for (const auto& c : kCodici)
        if (codice == c[0])
            return c[1];
    return "";
}

} // namespace velmo::bench::floors
