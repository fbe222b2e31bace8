// The inventory straight on SQLite: every article with its used stock summed over its stores,
// in the description order, valued at the last purchase price, the totals summed on the way.
#include "floors/floors_rapporti.h"

#include "floors/comuni.h"

#include <cstdio>

namespace velmo::bench::floors {

void inventario(sqlite3* db, std::vector<Riga>& righe) {
    sqlite3_stmt* s = prepara(db, "SELECT a.CODICE, a.CODICECASA, a.DESCRIZ, a.UM, a.GIACENZA, a.PREZZOA FROM vlm_art a "
                                  "WHERE a.GIACENZA IS NOT NULL AND IFNULL(a.ESCLUDI, 0) = 0 ORDER BY a.DESCRIZ, a.VOLUME");
    long long totQta = 0, totValore = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* codice = testo(s, 0);
        char basso[128];
        minuscolo(codice, basso);
        const long long qta = decimillesimiReale(s, 4), prezzo = decimillesimiReale(s, 5);
        const long long valore = prodotto(prezzo, qta);
        totQta += qta;
        totValore += valore;
        char q[32], p[32], v[32] = "0";
        intero(qta, q);
        dueDecimali(prezzo, p);
        if (prezzo != 0 && qta != 0)
            dueDecimali(valore, v);
        char cella[512];
        std::snprintf(cella, sizeof cella, "%s|%s|%s|%s|%s|%s|%s", basso, testo(s, 1), testo(s, 2), testo(s, 3), q, p, v);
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
