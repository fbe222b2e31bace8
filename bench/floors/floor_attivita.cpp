// The article-activity report straight on SQLite: the store rows with some movement summed by
// article, joined to it in the description order, each line's figures worked out in integers.
#include "floors/floors_rapporti.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velmo::bench::floors {

namespace {

const char* testo(sqlite3_stmt* s, int c) {
    const unsigned char* t = sqlite3_column_text(s, c);
    return t ? reinterpret_cast<const char*>(t) : "";
}

long long decimi(sqlite3_stmt* s, int c) { return std::llround(sqlite3_column_double(s, c) * 10000.0); }

// Halves to even, as the program rounds a product to ten-thousandths.
long long dividiPari(__int128 a, long long b) {
    __int128 q = a / b, r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q & 1)))
        ++q;
    return static_cast<long long>(q);
}

long long prodotto(long long a, long long b) { return dividiPari(__int128(a) * b, 10000); }

// Ten-thousandths as "1234,56", halves away from zero.
void dueDecimali(long long raw, char* out) {
    const long long c = raw < 0 ? -((-raw + 50) / 100) : (raw + 50) / 100;
    const long long m = c < 0 ? -c : c;
    std::snprintf(out, 32, "%s%lld,%02lld", c < 0 ? "-" : "", m / 100, m % 100);
}

// A whole quantity (the "0" format).
void intero(long long raw, char* out) {
    const long long m = raw < 0 ? -raw : raw;
    const long long u = (m + 5000) / 10000;
    std::snprintf(out, 32, "%s%lld", raw < 0 && u != 0 ? "-" : "", u);
}

// The first n characters of a UTF-8 text.
std::string inizio(const char* t, int n) {
    const char* p = t;
    for (int k = 0; *p; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80 && k++ == n)
            break;
    return std::string(t, size_t(p - t));
}

// The seven figures from the column `c` on: sale price, cost, stock, purchased, returned to the
// supplier, sold, returned by customers.
std::string cifre(sqlite3_stmt* s, int c) {
    const long long vendita = decimi(s, c), costo = decimi(s, c + 1), giacenza = decimi(s, c + 2);
    const long long acquistato = decimi(s, c + 3) - decimi(s, c + 4), ceduto = decimi(s, c + 5) - decimi(s, c + 6);
    const long long vAcquisto = prodotto(acquistato, costo), vVendita = prodotto(ceduto, vendita);
    const long long vGiacenza = prodotto(giacenza, costo);
    char a[32], va[32], v[32], vv[32], u[32], g[32], vg[32];
    intero(acquistato, a);
    dueDecimali(vAcquisto, va);
    intero(ceduto, v);
    dueDecimali(vVendita, vv);
    dueDecimali(vVendita + vGiacenza - vAcquisto, u);
    intero(giacenza, g);
    dueDecimali(vGiacenza, vg);
    char out[256];
    std::snprintf(out, sizeof out, "%s|%s|%s|%s|%s|%s|%s||", a, va, v, vv, u, g, vg);
    return out;
}

sqlite3_stmt* prepara(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    return s;
}

} // namespace

void rapportoAttivita(sqlite3* db, std::vector<Riga>& righe) {
    sqlite3_stmt* s = prepara(
        db, "SELECT a.CODICE, a.TART, a.CODICECASA, a.DESCRIZ, a.VOLUME, a.PREZZO, a.PREZZOA, a.GIACENZA, "
            "SUM(m.ACQUISTO), SUM(m.RESOA), SUM(m.VENDUTO), SUM(m.RECLI) FROM vlm_01s m JOIN vlm_art a ON a.CODICE = m.CODICE "
            "WHERE m.ACQUISTO + m.RECLI + m.OMAFOR + m.VENDUTO + m.RESOA + m.PRENOTATO + m.VICLI + m.VIFOR + m.SAGGI "
            "+ m.GIAINI <> 0 GROUP BY a.CODICE ORDER BY a.DESCRIZ, a.VOLUME");
    sqlite3_stmt* v = prepara(
        db, "SELECT NUMPER, MAX(LISTINO), MAX(ULTIMOPREZZO), SUM(GIACENZA), SUM(ACQUISTO), SUM(RESOA), SUM(VENDUTO), "
            "SUM(RECLI) FROM vlm_01e WHERE CODICE = ? AND ACQUISTO + RECLI + OMAFOR + VENDUTO + RESOA + PRENOTATO + VICLI "
            "+ VIFOR + SAGGI + GIACENZA <> 0 GROUP BY NUMPER ORDER BY NUMPER");
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* codice = testo(s, 0);
        char minuscolo[128];
        size_t n = 0;
        for (; codice[n] && n + 1 < sizeof minuscolo; ++n)
            minuscolo[n] = char(std::tolower(static_cast<unsigned char>(codice[n])));
        minuscolo[n] = 0;
        const char* volume = testo(s, 4);
        const std::string descrizione = *volume ? inizio(testo(s, 3), 30) + " /" + inizio(volume, 3) : testo(s, 3);
        std::string riga = std::string(minuscolo) + '|' + testo(s, 2) + '|' + descrizione + '|';
        const char tart = char(std::toupper(static_cast<unsigned char>(*testo(s, 1))));
        const bool varianti = (tart == 'A' || tart == 'E') && testo(s, 1)[1] == 0;
        if (!varianti) {
            righe.push_back({riga + cifre(s, 5), {}});
            continue;
        }
        // The article's line has its three texts only.
        righe.push_back({riga + "||||||||", {}});
        sqlite3_bind_text(v, 1, codice, -1, SQLITE_TRANSIENT);
        while (sqlite3_step(v) == SQLITE_ROW)
            righe.push_back({std::string(minuscolo) + '|' + testo(v, 0) + "||" + cifre(v, 1), {}});
        sqlite3_reset(v);
    }
    sqlite3_finalize(v);
    sqlite3_finalize(s);
}

} // namespace velmo::bench::floors
