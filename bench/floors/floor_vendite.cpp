// The periodic sales report, synthetic listing, straight on SQLite: each table's sale rows of
// the period read once in the table's order (no sort, no grouping by the engine, the search of
// rows written by an acquisition only where the archive holds any), summed in memory by their
// article code (the first row of a code gives its line), the articles read once, the groups put
// in the article order; the analysis of the sales summed on the way.
#include "floors/floors.h"

#include "floors/comuni.h"
#include "platform/db_collation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace velmo::bench::floors {

namespace {

struct Analisi {
    long long q[4] = {}, i[4] = {}; // invoice, delivery note, counter, other dates
    long long qTotale = 0, iTotale = 0;
};

// What a group of one code sums, and the row its line is made from.
struct Gruppo {
    long long q = 0, i = 0, primo = 0;
    std::string codice, descriz, dataop;
};

// An article as the ordering and the line read it.
struct Articolo {
    std::string codice, descriz, volume;
    long long giacenza = 0;
};

const char* const kCondizione =
    "(((%1$s.TIPO = 'VF' OR %1$s.TIPO = 'NC' OR %1$s.TIPO = 'SS' OR %1$s.TIPO = 'GI' OR %1$s.TIPO = 'VG'"
    " OR %1$s.TIPO = 'SV' OR %1$s.TIPO = 'AM' OR %1$s.TIPO = 'BF') AND IFNULL(%1$s.CODICE, '') <> ''"
    " AND (IFNULL(%1$s.OPEFATDIF, 0) = 0 OR %1$s.OPEFATDIF <> IFNULL(%1$s.OPERAZIONE, 0))"
    " AND NOT (INSTR(TRIM(IFNULL(%1$s.LEGATOA, '')), '-_-') > 0"
    " AND SUBSTR(TRIM(%1$s.LEGATOA), INSTR(TRIM(%1$s.LEGATOA), '-_-') + 3) = %1$s.CODICE COLLATE JETNOCASE))";
const char* const kScrittaDaDdt =
    " AND NOT EXISTS (SELECT 1 FROM vlm_acquisiti acq_mov WHERE acq_mov.OPERAZIONE = vlm_01c.OPERAZIONE"
    " AND acq_mov.TIPO = vlm_01c.TIPO AND acq_mov.NUMRIG = vlm_01c.NUMRIG AND acq_mov.SCRITTA <> 0"
    " AND UPPER(TRIM(acq_mov.COSA)) IN ('DDT', 'DDTVEN'))";
// How the sale was documented: 1 invoice (its own or the taking one's), 2 delivery note, 3 counter.
const char* const kDocumento =
    "(CASE WHEN TRIM(IFNULL(%2$s.FAT, '')) NOT IN ('', '0') THEN 1 WHEN EXISTS (SELECT 1 FROM vlm_01t fat_presa "
    "WHERE fat_presa.OPERAZIONE = (CASE WHEN IFNULL(%1$s.OPEFATDIF, 0) <> 0 AND %1$s.OPEFATDIF <> "
    "IFNULL(%1$s.OPERAZIONE, 0) THEN %1$s.OPEFATDIF WHEN IFNULL(%2$s.OPEFATDIF, 0) <> 0 AND %2$s.OPEFATDIF <> "
    "IFNULL(%1$s.OPERAZIONE, 0) THEN %2$s.OPEFATDIF END) AND fat_presa.TIPO = %1$s.TIPO AND "
    "TRIM(IFNULL(fat_presa.FAT, '')) NOT IN ('', '0')) THEN 1 WHEN TRIM(IFNULL(%2$s.BOLLA, '')) NOT IN ('', '0') "
    "THEN 2 ELSE 3 END)";

// A code as the archive's collation compares it (the generated codes are ASCII).
std::string chiave(const char* codice) {
    std::string k = codice;
    for (char& c : k)
        c = char(db::foldAscii(static_cast<unsigned char>(c)));
    return k;
}

int confronta(const std::string& a, const std::string& b) {
    return db::jetNoCase(nullptr, int(a.size()), a.data(), int(b.size()), b.data());
}

void passata(sqlite3* db, const char* c, const char* t, bool bolle, bool scritte, const char* dal, const char* al,
             std::unordered_map<std::string, Gruppo>& gruppi, Analisi& a) {
    char condizione[2048], documento[2048];
    std::snprintf(condizione, sizeof condizione, kCondizione, c);
    std::snprintf(documento, sizeof documento, kDocumento, c, t);
    char sql[8192];
    std::snprintf(sql, sizeof sql,
                  "SELECT %1$s.CODICE, %1$s.DESCRIZ, %1$s.DATAOP, %1$s.QUA, %1$s.PREZZO, %1$s.SCO1, %1$s.SCO2, "
                  "%1$s.SCO3, %1$s.SCO4, %3$s, IFNULL(substr(%2$s.DATA, 1, 10), '') <> substr(%1$s.DATAOP, 1, 10), "
                  "%1$s.rowid, UPPER(IFNULL(%1$s.TIPO, '')) = 'NC' "
                  "FROM %1$s LEFT JOIN %2$s ON %2$s.OPERAZIONE = %1$s.OPERAZIONE AND %2$s.TIPO = %1$s.TIPO "
                  "WHERE %4$s%5$s AND %1$s.TQUA <> 'RE') AND %1$s.TQUA = 'VE' AND %1$s.DATAOP >= ? AND %1$s.DATAOP < ?",
                  c, t, documento, condizione, bolle || !scritte ? "" : kScrittaDaDdt);
    sqlite3_stmt* s = prepara(db, sql);
    sqlite3_bind_text(s, 1, dal, -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 2, al, -1, SQLITE_STATIC);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* codice = testo(s, 0);
        auto [g, nuovo] = gruppi.try_emplace(chiave(codice));
        // The code's line from its first row, whatever order the rows come in.
        const long long rowid = sqlite3_column_int64(s, 11);
        if (nuovo || rowid < g->second.primo) {
            g->second.primo = rowid;
            g->second.codice = codice;
            g->second.descriz = testo(s, 1);
            g->second.dataop = testo(s, 2);
        }
        // The group's quantity and value: the net price with VAT, to cents, times the quantity.
        const long long q = decimillesimiReale(s, 3);
        long long p = decimillesimiReale(s, 4);
        for (int k = 5; k <= 8; ++k)
            if (const long long sconto = decimillesimiReale(s, k); sconto != 0 && p != 0)
                p -= dividiPari(dividiPari(p * sconto, 10000), 100);
        const long long valore = dividiPari(q * (centesimi(p) * 100), 10000);
        g->second.q += q;
        g->second.i += valore;
        // A customer's return is no sale: out of the analysis.
        if (sqlite3_column_int(s, 12))
            continue;
        const int d = sqlite3_column_int(s, 9);
        const int k = d == 1 ? 0 : d == 2 ? 1 : 2;
        a.q[k] += q;
        a.i[k] += valore;
        if (sqlite3_column_int(s, 10)) {
            a.q[3] += q;
            a.i[3] += valore;
        }
        a.qTotale += q;
        a.iTotale += valore;
    }
    sqlite3_finalize(s);
}

// Each table's groups with their article, in the article order, as lines.
void righeDi(const std::unordered_map<std::string, Gruppo>& gruppi,
             const std::unordered_map<std::string, Articolo>& articoli, std::vector<Riga>& righe) {
    std::vector<std::pair<const Gruppo*, const Articolo*>> elenco;
    elenco.reserve(gruppi.size());
    for (const auto& [k, g] : gruppi)
        if (const auto a = articoli.find(k); a != articoli.end())
            elenco.emplace_back(&g, &a->second);
    std::sort(elenco.begin(), elenco.end(), [](const auto& x, const auto& y) {
        const Articolo &a = *x.second, &b = *y.second;
        if (const int c = confronta(a.descriz, b.descriz))
            return c < 0;
        if (const int c = confronta(a.volume, b.volume))
            return c < 0;
        return confronta(a.codice, b.codice) < 0;
    });
    for (const auto& [g, a] : elenco) {
        char basso[128];
        minuscolo(g->codice.c_str(), basso);
        const char* iso = g->dataop.c_str();
        char giorno[16] = "";
        if (std::strlen(iso) >= 10)
            std::snprintf(giorno, sizeof giorno, "%.2s/%.2s/%.4s", iso + 8, iso + 5, iso);
        char q[32], i[32], giacenza[32];
        // A sum of rows with two decimals (the company's quantities here have none).
        dueDecimali(g->q, q);
        dueDecimali(g->i, i);
        intero(a->giacenza, giacenza);
        char cella[512];
        std::snprintf(cella, sizeof cella, "%s|%s|%s|  |%s|%s||%s|%s|%s", basso, g->descriz.c_str(), giorno, q, i,
                      giacenza, g->codice.c_str(), g->descriz.c_str());
        righe.push_back({cella, {}});
    }
}

} // namespace

void rapportoVendite(sqlite3* db, const char* dal, const char* al, std::vector<Riga>& righe,
                     std::vector<std::string>& analisi) {
    Analisi a;
    // The articles, read once.
    std::unordered_map<std::string, Articolo> articoli;
    {
        sqlite3_stmt* s = prepara(db, "SELECT CODICE, DESCRIZ, VOLUME, GIACENZA FROM vlm_art");
        while (sqlite3_step(s) == SQLITE_ROW)
            articoli.try_emplace(chiave(testo(s, 0)), Articolo{testo(s, 0), testo(s, 1), testo(s, 2),
                                                               decimillesimiReale(s, 3)});
        sqlite3_finalize(s);
    }
    sqlite3_stmt* s = prepara(db, "SELECT 1 FROM vlm_acquisiti WHERE SCRITTA <> 0 AND UPPER(TRIM(COSA)) IN "
                                  "('DDT', 'DDTVEN') LIMIT 1");
    const bool scritte = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    for (bool bolle : {false, true}) {
        std::unordered_map<std::string, Gruppo> gruppi;
        gruppi.reserve(articoli.size());
        passata(db, bolle ? "vlm_01cb" : "vlm_01c", bolle ? "vlm_01tb" : "vlm_01t", bolle, scritte, dal, al, gruppi, a);
        righeDi(gruppi, articoli, righe);
    }
    const char* voci[] = {"Vendite con fattura", "Vendite con DDT", "Vendite al banco"};
    for (int k = 0; k < 3; ++k) {
        if (a.q[k] == 0 && a.i[k] == 0)
            continue;
        char q[32], i[32], t[128];
        intero(a.q[k], q);
        dueDecimali(a.i[k], i);
        std::snprintf(t, sizeof t, "%s|%s|%s", voci[k], q, i);
        analisi.push_back(t);
    }
    char q[32], i[32], t[128];
    intero(a.qTotale, q);
    dueDecimali(a.iTotale, i);
    std::snprintf(t, sizeof t, "Totali|%s|%s", q, i);
    analisi.push_back(t);
}

} // namespace velmo::bench::floors
