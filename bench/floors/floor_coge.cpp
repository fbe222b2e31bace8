// The account card straight on SQLite: the account's rows with an amount in registration order,
// each line's cells formatted by hand with the running balance, and the period's totals.
#include "floors/floors.h"

#include "floors/comuni.h"

#include <cstdio>
#include <cstring>

namespace velmo::bench::floors {

namespace {

// As dueDecimali, but below one without the unit: ",50".
void dueDecimaliSenzaZero(long long raw, char* out) {
    const long long c = centesimi(raw), m = c < 0 ? -c : c;
    if (m < 100)
        std::snprintf(out, 32, "%s,%02lld", c < 0 ? "-" : "", m);
    else
        testoCentesimi(c, out);
}

} // namespace

void schedaConto(sqlite3* db, const char* conto, std::vector<Riga>& righe, std::vector<std::string>& totali) {
    const char* sql =
        "SELECT m.DATAINS, m.OPERAZIONE, m.DESCRIZIONE, m.DOCUMENTO, m.DATADOC, m.SEZIONE, m.IMPORTODOC, m.OPERMOMA, "
        "m.TIPOMOMA, m.DATAASS, m.NASSEGNO, m.TIPOAUTOMATISMO FROM vlm_01m m "
        "LEFT JOIN vlm_01t t ON t.OPERAZIONE = m.OPERMOMA AND t.TIPO = m.TIPOMOMA "
        "LEFT JOIN vlm_01tb tb ON t.OPERAZIONE IS NULL AND tb.OPERAZIONE = m.OPERMOMA AND tb.TIPO = m.TIPOMOMA "
        "WHERE m.CONTO = ? AND m.TCLIFOR = 'C' AND IFNULL(m.IMPORTODOC, 0) <> 0 "
        "AND NOT (IFNULL(COALESCE(t.OPEFATDIF, tb.OPEFATDIF), 0) <> 0 AND IFNULL(COALESCE(t.OPERCO, tb.OPERCO), 0) <> 0 "
        "AND m.OPERAZIONE = COALESCE(t.OPERCO, tb.OPERCO)) ORDER BY m.DATAINS, m.OPERAZIONE";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
        return;
    }
    sqlite3_bind_text(s, 1, conto, -1, SQLITE_STATIC);
    long long dare = 0, avere = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const bool fuoriCassa = std::strcmp(testo(s, 11), "CU") == 0;
        const long long raw = decimillesimiReale(s, 6);
        const long long arrotondato = fuoriCassa ? 0 : centesimi(raw) * 100;
        char data[16], dataDoc[16], importo[32], colonnaImporto[40], saldo[32], om[64], ass[16];
        dataBreve(testo(s, 0), data);
        dataBreve(testo(s, 4), dataDoc);
        dueDecimaliSenzaZero(raw, importo);
        std::snprintf(colonnaImporto, sizeof colonnaImporto, "%9s", importo);
        const char* sez = testo(s, 5);
        const bool d = std::strcmp(sez, "D") == 0 || std::strcmp(sez, "d") == 0;
        const bool a = std::strcmp(sez, "A") == 0 || std::strcmp(sez, "a") == 0;
        if (d)
            dare += arrotondato;
        else if (a)
            avere += arrotondato;
        dueDecimali(dare - avere, saldo);
        if (sqlite3_column_type(s, 7) == SQLITE_NULL)
            std::snprintf(om, sizeof om, "0");
        else
            std::snprintf(om, sizeof om, "%s", testo(s, 7));
        if (*testo(s, 8))
            std::snprintf(om + std::strlen(om), sizeof om - std::strlen(om), "  -Tipo %s", testo(s, 8));
        if (sqlite3_column_type(s, 9) == SQLITE_NULL)
            std::snprintf(ass, sizeof ass, "0");
        else
            dataBreve(testo(s, 9), ass);
        char celle[512];
        std::snprintf(celle, sizeof celle, "%s|%s%s|%s|%s|%s|%s|%s|%10s|%s|||%s|%s", data, fuoriCassa ? "*" : "",
                      testo(s, 1), testo(s, 2), testo(s, 3), dataDoc, d ? colonnaImporto : " ", a ? colonnaImporto : " ",
                      saldo, om, ass, testo(s, 10));
        righe.push_back({celle, data});
    }
    sqlite3_finalize(s);
    char t[64];
    dueDecimali(dare, t);
    totali.push_back(std::string("Totale Dare periodo|") + t);
    dueDecimali(avere, t);
    totali.push_back(std::string("Totale Avere periodo|") + t);
}

} // namespace velmo::bench::floors
