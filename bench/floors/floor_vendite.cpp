// The periodic sales report, synthetic listing, straight on SQLite: each table's sale rows of
// the period grouped by their article code, the money summed by an aggregate of this file, the
// groups joined to their article and put in the article order; the analysis of the sales summed
// by the same aggregate on the way.
#include "floors/floors.h"

#include "floors/comuni.h"

#include <cstdio>
#include <cstring>

namespace velmo::bench::floors {

namespace {

struct Analisi {
    long long q[4] = {}, i[4] = {}; // invoice, delivery note, counter, other dates
    long long qTotale = 0, iTotale = 0;
};

struct Somme {
    long long q, i;
};

// vendita(QUA, PREZZO, SCO1, SCO2, SCO3, SCO4, documento, altra data): the group's quantity and
// value (the net price with VAT, to cents, times the quantity), as 16 bytes.
void passo(sqlite3_context* c, int, sqlite3_value** v) {
    auto* s = static_cast<Somme*>(sqlite3_aggregate_context(c, sizeof(Somme)));
    auto* a = static_cast<Analisi*>(sqlite3_user_data(c));
    if (!s)
        return;
    const long long q = decimillesimi(sqlite3_value_double(v[0]));
    long long p = decimillesimi(sqlite3_value_double(v[1]));
    for (int k = 2; k <= 5; ++k)
        if (const long long sconto = decimillesimi(sqlite3_value_double(v[k])); sconto != 0 && p != 0)
            p -= dividiPari(dividiPari(p * sconto, 10000), 100);
    const long long netto = centesimi(p) * 100;
    const long long valore = dividiPari(q * netto, 10000);
    s->q += q;
    s->i += valore;
    const int documento = sqlite3_value_int(v[6]);
    const int k = documento == 1 ? 0 : documento == 2 ? 1 : 2;
    a->q[k] += q;
    a->i[k] += valore;
    if (sqlite3_value_int(v[7])) {
        a->q[3] += q;
        a->i[3] += valore;
    }
    a->qTotale += q;
    a->iTotale += valore;
}

void fine(sqlite3_context* c) {
    auto* s = static_cast<Somme*>(sqlite3_aggregate_context(c, 0));
    Somme zero{0, 0};
    sqlite3_result_blob(c, s ? s : &zero, sizeof(Somme), SQLITE_TRANSIENT);
}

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

void passata(sqlite3* db, const char* c, const char* t, bool bolle, const char* dal, const char* al,
             std::vector<Riga>& righe) {
    char condizione[2048], documento[2048];
    std::snprintf(condizione, sizeof condizione, kCondizione, c);
    std::snprintf(documento, sizeof documento, kDocumento, c, t);
    char sql[8192];
    std::snprintf(sql, sizeof sql,
                  "SELECT g.CODICE, g.DESCRIZ, g.DATAOP, a.GIACENZA, g.somme FROM (SELECT %1$s.CODICE, min(%1$s.rowid), "
                  "%1$s.DESCRIZ, %1$s.DATAOP, vendita_pavimento(%1$s.QUA, %1$s.PREZZO, %1$s.SCO1, %1$s.SCO2, %1$s.SCO3, "
                  "%1$s.SCO4, %3$s, IFNULL(substr(%2$s.DATA, 1, 10), '') <> substr(%1$s.DATAOP, 1, 10)) AS somme "
                  "FROM %1$s LEFT JOIN %2$s ON %2$s.OPERAZIONE = %1$s.OPERAZIONE AND %2$s.TIPO = %1$s.TIPO "
                  "WHERE %4$s%5$s AND %1$s.TQUA <> 'RE') AND %1$s.TQUA = 'VE' AND %1$s.DATAOP >= ? AND %1$s.DATAOP < ? "
                  "GROUP BY %1$s.CODICE) g JOIN vlm_art a ON a.CODICE = g.CODICE "
                  "ORDER BY a.DESCRIZ, a.VOLUME, a.CODICE",
                  c, t, documento, condizione, bolle ? "" : kScrittaDaDdt);
    sqlite3_stmt* s = prepara(db, sql);
    sqlite3_bind_text(s, 1, dal, -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 2, al, -1, SQLITE_STATIC);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* codice = testo(s, 0);
        char basso[128];
        minuscolo(codice, basso);
        const char* iso = testo(s, 2);
        char giorno[16] = "";
        if (std::strlen(iso) >= 10)
            std::snprintf(giorno, sizeof giorno, "%.2s/%.2s/%.4s", iso + 8, iso + 5, iso);
        Somme somme;
        std::memcpy(&somme, sqlite3_column_blob(s, 4), sizeof somme);
        char q[32], i[32], giacenza[32];
        dueDecimali(somme.q, q);
        dueDecimali(somme.i, i);
        intero(decimillesimiReale(s, 3), giacenza);
        char cella[512];
        std::snprintf(cella, sizeof cella, "%s|%s|%s|  |%s|%s||%s|%s|%s", basso, testo(s, 1), giorno, q, i, giacenza,
                      codice, testo(s, 1));
        righe.push_back({cella, {}});
    }
    sqlite3_finalize(s);
}

} // namespace

void rapportoVendite(sqlite3* db, const char* dal, const char* al, std::vector<Riga>& righe,
                     std::vector<std::string>& analisi) {
    Analisi a;
    sqlite3_create_function(db, "vendita_pavimento", 8, SQLITE_UTF8, &a, nullptr, passo, fine);
    passata(db, "vlm_01c", "vlm_01t", false, dal, al, righe);
    passata(db, "vlm_01cb", "vlm_01tb", true, dal, al, righe);
    sqlite3_create_function(db, "vendita_pavimento", 8, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr);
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
