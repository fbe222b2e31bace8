// The orders-and-bookings list straight on SQLite: one statement gives each booked article with
// its order totals, its store's booked counter and what lies in envelopes, the articles reached
// from the booked stock rows, and the cells are written by hand.
#include "floors/floors_conti.h"

#include "floors/comuni.h"

#include <cstdio>

namespace velmo::bench::floors {

namespace {

// Up to four decimals, none written when there are none.
std::string numero(long long raw) {
    const long long m = raw < 0 ? -raw : raw;
    std::string t = (raw < 0 ? "-" : "") + std::to_string(m / 10000);
    long long d = m % 10000;
    if (d) {
        char b[8];
        std::snprintf(b, sizeof b, "%04lld", d);
        std::string f = b;
        while (f.back() == '0')
            f.pop_back();
        t += "," + f;
    }
    return t;
}

} // namespace

void prenotazioniOrdini(sqlite3* db, const char* deposito, std::vector<Riga>& righe) {
    const char* sql =
        "SELECT a.CODICE, a.DESCRIZ, a.GIACENZA, a.CODICECASA, a.CODICEFO, "
        "(SELECT TOTAL(QUANTITA) FROM vlm_ord o WHERE o.CODICE = a.CODICE), "
        "(SELECT TOTAL(QUANT) FROM vlm_ord o WHERE o.CODICE = a.CODICE), "
        "(SELECT PRENOTATO FROM vlm_01s s WHERE s.CODICE = a.CODICE AND s.MAGA = ?1 ORDER BY ROWID LIMIT 1), "
        "(SELECT TOTAL(QUA) FROM vlm_01c c WHERE c.CODICE = a.CODICE AND c.STATO = '*' AND c.TQUA = 'VP') "
        "FROM vlm_art a WHERE a.CODICE IN (SELECT CODICE FROM vlm_01s WHERE PRENOTATO <> 0) "
        "ORDER BY a.DESCRIZ, a.VOLUME";
    sqlite3_stmt* s = prepara(db, sql);
    sqlite3_bind_text(s, 1, deposito, -1, SQLITE_STATIC);
    while (sqlite3_step(s) == SQLITE_ROW) {
        righe.push_back({minuscolo(testo(s, 0)) + "|" + testo(s, 1) + "|" + numero(decimillesimi(s, 2)) + "|" +
                             intero(decimillesimi(s, 5)) + "|" + intero(decimillesimi(s, 6)) + "|" +
                             intero(decimillesimi(s, 7)) + "|" + intero(decimillesimi(s, 8)) + "|" + testo(s, 3) + "|" +
                             testo(s, 4) + "|" + deposito,
                         testo(s, 0)});
    }
    sqlite3_finalize(s);
}

} // namespace velmo::bench::floors
