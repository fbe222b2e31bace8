// The inventory straight on SQLite: every article in the description order, valued at the last
// purchase price, the totals summed on the way; each article's values kept and its line written
// when it is shown.
#include "floors/floors_rapporti.h"

#include "floors/comuni.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace velmo::bench::floors {

void inventario(sqlite3* db, Inventario& out) {
    sqlite3_stmt* s = prepara(db, "SELECT a.CODICE, a.CODICECASA, a.DESCRIZ, a.UM, a.GIACENZA, a.PREZZOA FROM vlm_art a "
                                  "WHERE a.GIACENZA IS NOT NULL AND IFNULL(a.ESCLUDI, 0) = 0 ORDER BY a.DESCRIZ, a.VOLUME");
    out = {};
    while (sqlite3_step(s) == SQLITE_ROW) {
        const long long qta = decimillesimiReale(s, 4), prezzo = decimillesimiReale(s, 5);
        out.quantita += qta;
        out.valore += prodotto(prezzo, qta);
        out.articoli.push_back({testo(s, 0), testo(s, 1), testo(s, 2), testo(s, 3), qta, prezzo});
    }
    sqlite3_finalize(s);
}

Riga Inventario::riga(size_t i) const {
    // Written by hand into one buffer: the print writes every line of the archive.
    char cella[512];
    char* p = cella;
    auto testo = [&p](const std::string& t) {
        std::memcpy(p, t.data(), t.size());
        p += t.size();
    };
    if (i < articoli.size()) {
        const Articolo& a = articoli[i];
        for (char c : a.codice)
            *p++ = char(std::tolower(static_cast<unsigned char>(c)));
        *p++ = '|';
        testo(a.codicecasa);
        *p++ = '|';
        testo(a.descrizione);
        *p++ = '|';
        testo(a.um);
        *p++ = '|';
        p = interoIn(p, a.quantita);
        *p++ = '|';
        p = centesimiIn(p, centesimi(a.prezzo));
        *p++ = '|';
        if (a.prezzo != 0 && a.quantita != 0)
            p = centesimiIn(p, centesimi(prodotto(a.prezzo, a.quantita)));
        else
            *p++ = '0';
        return {std::string(cella, p), a.codice};
    }
    char t[32];
    if (i == articoli.size()) {
        intero(quantita, t);
        std::snprintf(cella, sizeof cella, "||Totale Quantità||%s||", t);
    } else {
        dueDecimali(valore, t);
        std::snprintf(cella, sizeof cella, "||Totale Valore||||%s", t);
    }
    return {cella, {}};
}

void inventario(sqlite3* db, std::vector<Riga>& righe) {
    Inventario v;
    inventario(db, v);
    for (size_t i = 0; i < v.righe(); ++i)
        righe.push_back(v.riga(i));
}

} // namespace velmo::bench::floors
