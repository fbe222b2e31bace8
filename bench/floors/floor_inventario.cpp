// The inventory straight on SQLite: every article with its used stock summed over its stores,
// in the description order, valued at the last purchase price, the totals summed on the way.
#include "floors/floors_rapporti.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmo::bench::floors {

namespace {

const char* testo(sqlite3_stmt* s, int c) {
    const unsigned char* t = sqlite3_column_text(s, c);
    return t ? reinterpret_cast<const char*>(t) : "";
}

long long decimi(sqlite3_stmt* s, int c) { return std::llround(sqlite3_column_double(s, c) * 10000.0); }

// Halves to even, as the program rounds a product to ten-thousandths.
long long prodotto(long long a, long long b) {
    const __int128 p = __int128(a) * b;
    __int128 q = p / 10000, r = p % 10000;
    if (r < 0) {
        r += 10000;
        --q;
    }
    if (2 * r > 10000 || (2 * r == 10000 && (q & 1)))
        ++q;
    return static_cast<long long>(q);
}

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

} // namespace

void inventario(sqlite3* db, std::vector<Riga>& righe) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT a.CODICE, a.CODICECASA, a.DESCRIZ, a.UM, a.GIACENZA, a.PREZZOA FROM vlm_art a "
                           "WHERE a.GIACENZA IS NOT NULL AND IFNULL(a.ESCLUDI, 0) = 0 ORDER BY a.DESCRIZ, a.VOLUME",
                           -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    long long totQta = 0, totValore = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* codice = testo(s, 0);
        char minuscolo[128];
        size_t n = 0;
        for (; codice[n] && n + 1 < sizeof minuscolo; ++n)
            minuscolo[n] = char(std::tolower(static_cast<unsigned char>(codice[n])));
        minuscolo[n] = 0;
        const long long qta = decimi(s, 4), prezzo = decimi(s, 5);
        const long long valore = prodotto(prezzo, qta);
        totQta += qta;
        totValore += valore;
        char q[32], p[32], v[32] = "0";
        intero(qta, q);
        dueDecimali(prezzo, p);
        if (prezzo != 0 && qta != 0)
            dueDecimali(valore, v);
        char cella[512];
        std::snprintf(cella, sizeof cella, "%s|%s|%s|%s|%s|%s|%s", minuscolo, testo(s, 1), testo(s, 2), testo(s, 3), q, p, v);
        righe.push_back({cella, codice});
    }
    sqlite3_finalize(s);
    char q[32], v[32], cella[128];
    intero(totQta, q);
    std::snprintf(cella, sizeof cella, "||Totale Quantità||%s||", q);
    righe.push_back({cella, {}});
    dueDecimali(totValore, v);
    std::snprintf(cella, sizeof cella, "||Totale Valore||||%s", v);
    righe.push_back({cella, {}});
}

} // namespace velmo::bench::floors
