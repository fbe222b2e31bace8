// The article-activity report straight on SQLite: the store rows with some movement summed by
// article, joined to it in the description order, each line's figures worked out in integers.
#include "floors/floors_rapporti.h"

#include "floors/comuni.h"

#include <cctype>
#include <cstdio>

namespace velmo::bench::floors {

namespace {

// The seven figures from the column `c` on: sale price, cost, stock, purchased, returned to the
// supplier, sold, returned by customers, opening stock (in the margin's cost).
std::string cifre(sqlite3_stmt* s, int c) {
    auto d = [s, c](int k) { return decimillesimiReale(s, c + k); };
    const long long vendita = d(0), costo = d(1), giacenza = d(2);
    const long long acquistato = d(3) - d(4), ceduto = d(5) - d(6);
    const long long vAcquisto = prodotto(acquistato, costo), vVendita = prodotto(ceduto, vendita);
    const long long vGiacenza = prodotto(giacenza, costo), vIniziale = prodotto(d(7), costo);
    char a[32], va[32], v[32], vv[32], u[32], g[32], vg[32];
    intero(acquistato, a);
    dueDecimali(vAcquisto, va);
    intero(ceduto, v);
    dueDecimali(vVendita, vv);
    dueDecimali(vVendita + vGiacenza - vAcquisto - vIniziale, u);
    intero(giacenza, g);
    dueDecimali(vGiacenza, vg);
    char out[256];
    std::snprintf(out, sizeof out, "%s|%s|%s|%s|%s|%s|%s||", a, va, v, vv, u, g, vg);
    return out;
}

} // namespace

void rapportoAttivita(sqlite3* db, std::vector<Riga>& righe) {
    sqlite3_stmt* s = prepara(
        db, "SELECT a.CODICE, a.TART, a.CODICECASA, a.DESCRIZ, a.VOLUME, a.PREZZO, a.PREZZOA, a.GIACENZA, "
            "SUM(m.ACQUISTO), SUM(m.RESOA), SUM(m.VENDUTO), SUM(m.RECLI), SUM(m.GIAINI) FROM vlm_01s m JOIN vlm_art a ON a.CODICE = m.CODICE "
            "WHERE m.ACQUISTO + m.RECLI + m.OMAFOR + m.VENDUTO + m.RESOA + m.PRENOTATO + m.VICLI + m.VIFOR + m.SAGGI "
            "+ m.GIAINI <> 0 GROUP BY a.CODICE ORDER BY a.DESCRIZ, a.VOLUME");
    sqlite3_stmt* v = prepara(
        db, "SELECT NUMPER, MAX(LISTINO), MAX(ULTIMOPREZZO), SUM(GIACENZA), SUM(ACQUISTO), SUM(RESOA), SUM(VENDUTO), "
            "SUM(RECLI), SUM(GIAINI) FROM vlm_01e WHERE CODICE = ? AND ACQUISTO + RECLI + OMAFOR + VENDUTO + RESOA + PRENOTATO + VICLI "
            "+ VIFOR + SAGGI + GIACENZA <> 0 GROUP BY NUMPER ORDER BY NUMPER");
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* codice = testo(s, 0);
        char basso[128];
        minuscolo(codice, basso);
        const char* volume = testo(s, 4);
        const std::string descrizione = *volume ? inizio(testo(s, 3), 30) + " /" + inizio(volume, 3) : testo(s, 3);
        std::string riga = std::string(basso) + '|' + testo(s, 2) + '|' + descrizione + '|';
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
            righe.push_back({std::string(basso) + '|' + testo(v, 0) + "||" + cifre(v, 1), {}});
        sqlite3_reset(v);
    }
    sqlite3_finalize(v);
    sqlite3_finalize(s);
}

} // namespace velmo::bench::floors
