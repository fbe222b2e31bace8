// The article card straight on SQLite: the rows of the article in date order with their headers,
// each line's cells and detail formatted by hand, and the quantities by movement type.
#include "floors/floors.h"

#include "floors/comuni.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace velmo::bench::floors {

namespace {

// "AAAA-MM-GG..." as "GG/MM/AAAA"; another text as it is.
void dataLunga(const char* t, char* out) {
    // `out` must hold 16 bytes. A text that isn't an ISO date is cut at 15 characters, and an
    // empty one stays empty, which the callers use to leave out " del ".
    if (iso(t))
        std::snprintf(out, 16, "%.2s/%.2s/%.4s", t + 8, t + 5, t);
    else
        std::snprintf(out, 16, "%s", t);
}

// An amount in ten-thousandths as "1234,5" (no thousands, trailing zeros dropped).
void importo(long long raw, char* out) {
    const bool meno = raw < 0;
    // Negating in unsigned arithmetic keeps the lowest long long from overflowing.
    const unsigned long long m = meno ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
    int n = std::snprintf(out, 32, "%s%llu", meno ? "-" : "", m / 10000);
    unsigned dec = unsigned(m % 10000), cifre = 4;
    // Each dropped zero shortens the width used below, which keeps the leading zeros: 12345000
    // gives "1234,5" and 50 gives "0,005". A whole number ends with no digits and no comma.
    while (cifre > 0 && dec % 10 == 0) {
        dec /= 10;
        --cifre;
    }
    if (cifre > 0)
        std::snprintf(out + n, 16, ",%0*u", int(cifre), dec);
}

// A format with the table name as its one argument. It leaves one parenthesis open, which passata
// closes after its test on TQUA, so the two texts must change together. The last test drops a row
// whose LEGATOA names, after "-_-", the row's own article, compared without case.
const char* const kCondizione =
    " AND (((%1$s.TIPO = 'VF' OR %1$s.TIPO = 'NC' OR %1$s.TIPO = 'SS' OR %1$s.TIPO = 'GI' OR %1$s.TIPO = 'VG'"
    " OR %1$s.TIPO = 'SV' OR %1$s.TIPO = 'AM' OR %1$s.TIPO = 'BF') AND IFNULL(%1$s.CODICE, '') <> ''"
    " AND (IFNULL(%1$s.OPEFATDIF, 0) = 0 OR %1$s.OPEFATDIF <> IFNULL(%1$s.OPERAZIONE, 0))"
    " AND NOT (INSTR(TRIM(IFNULL(%1$s.LEGATOA, '')), '-_-') > 0"
    " AND SUBSTR(TRIM(%1$s.LEGATOA), INSTR(TRIM(%1$s.LEGATOA), '-_-') + 3) = %1$s.CODICE COLLATE JETNOCASE))";
// Names vlm_01c outright, so it fits the first pass alone; the other pass puts an empty text in
// its place.
const char* const kScrittaDaDdt =
    " AND NOT EXISTS (SELECT 1 FROM vlm_acquisiti acq_mov WHERE acq_mov.OPERAZIONE = vlm_01c.OPERAZIONE"
    " AND acq_mov.TIPO = vlm_01c.TIPO AND acq_mov.NUMRIG = vlm_01c.NUMRIG AND acq_mov.SCRITTA <> 0"
    " AND UPPER(TRIM(acq_mov.COSA)) IN ('DDT', 'DDTVEN'))";

void passata(sqlite3* db, const char* c, const char* t, bool bolle, const char* codice, std::vector<Riga>& righe,
             std::map<std::string, long long>& quantita) {
    char condizione[2048];
    std::snprintf(condizione, sizeof condizione, kCondizione, c);
    char sql[4096];
    // The LEFT join keeps lines of vlm_01c without a header, their header columns NULL, while the
    // INNER join drops such lines from the other table. A NULL OPE_AP fails the test for 0, so
    // that row gets in through TQUA 'VP' or 'CD' alone.
    std::snprintf(sql, sizeof sql,
                  "SELECT %2$s.CLIFOR, %2$s.NOME, %1$s.DATAOP, %1$s.OPERAZIONE, %1$s.TQUA, %1$s.QUA, %1$s.PREZZO, "
                  "%1$s.NUMPER, %2$s.BOLLA, %2$s.DATABOLLA, %2$s.FAT, %2$s.DATAFAT, %1$s.TIPO, %1$s.SCO1, %1$s.SCO2, "
                  "%1$s.SCO3, %1$s.SCO4, %1$s.OPE_ACQU FROM %1$s %3$s JOIN %2$s ON %2$s.TIPO = %1$s.TIPO AND "
                  "%2$s.OPERAZIONE = %1$s.OPERAZIONE WHERE (%1$s.CODICE = ? AND (%1$s.OPE_AP = 0 OR %1$s.TQUA = 'VP' OR "
                  "%1$s.TQUA = 'CD')) %4$s%5$s AND %1$s.TQUA <> 'RE') %6$s",
                  c, t, bolle ? "INNER" : "LEFT", condizione, bolle ? "" : kScrittaDaDdt,
                  bolle ? "" : "ORDER BY vlm_01c.DATAOP, vlm_01c.OPERAZIONE");
    sqlite3_stmt* s = prepara(db, sql);
    sqlite3_bind_text(s, 1, codice, -1, SQLITE_STATIC);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* tqua = testo(s, 4);
        const char* tipo = testo(s, 12);
        const char* acquisita = testo(s, 17);
        const bool presa = acquisita[0] && std::strcmp(acquisita, "0") != 0;
        // Skipped before anything is added, so these rows count neither in the list nor in the
        // quantities.
        if ((std::strcmp(tqua, "DC") == 0 && presa) || (std::atof(acquisita) != 0 && std::strcmp(tipo, "VF") == 0))
            continue;
        const long long operazione = sqlite3_column_int64(s, 3);
        // Operation -9999 marks a stock entry with no document behind it: the party's name gives
        // way to a fixed text and the operation is shown as 0.
        const bool fuori = operazione == -9999;
        char giorno[16], qua[32], prezzo[32];
        dataBreve(testo(s, 2), giorno);
        const long long q = decimillesimiReale(s, 5);
        importo(q, qua);
        long long p = decimillesimiReale(s, 6);
        // The discounts apply one after the other, each to the price already reduced. With p at
        // 1000000 (100,00), a 10% discount (100000) takes off 100000 and a following 5% takes
        // 45000, leaving 855000, or "85,5". Sale documents keep their price as stored.
        if (!(std::strcmp(tipo, "VF") == 0) && p != 0)
            for (int k = 13; k <= 16; ++k)
                p -= dividiPari(dividiPari(p * decimillesimiReale(s, k), 10000), 100);
        importo(p, prezzo);
        char cella[512];
        std::snprintf(cella, sizeof cella, "%s|%s|%s|%lld|%s|%s|%s", testo(s, 0),
                      fuori ? (std::strcmp(tqua, "GI") == 0 ? "Giacenza iniziale" : "Variazione giacenza") : testo(s, 1),
                      giorno, fuori ? 0LL : operazione, etichetta(tqua, tipo), qua, prezzo);
        char dettaglio[256] = "";
        int n = 0;
        if (*testo(s, 7))
            n = std::snprintf(dettaglio, sizeof dettaglio, "Variante %s", testo(s, 7));
        char quando[16];
        // The invoice takes precedence, so the delivery note is shown when there is no invoice
        // number.
        if (*testo(s, 10)) {
            dataLunga(testo(s, 11), quando);
            n += std::snprintf(dettaglio + n, sizeof dettaglio - size_t(n), "         Fattura %s%s%s", testo(s, 10),
                               *quando ? " del " : "", quando);
        } else if (*testo(s, 8)) {
            dataLunga(testo(s, 9), quando);
            n += std::snprintf(dettaglio + n, sizeof dettaglio - size_t(n), "          DDT %s%s%s", testo(s, 8),
                               *quando ? " del " : "", quando);
        }
        const char* d = dettaglio;
        // The blanks that part the document from the variant are left in front when there is no
        // variant.
        while (*d == ' ')
            ++d;
        righe.push_back({cella, *d ? d : "Nessun dettaglio."});
        // The loads, and the sales of sale documents (prices with VAT).
        if (std::strcmp(tqua, "AM") == 0)
            quantita["Carico magazzino"] += q;
        else if (std::strcmp(tqua, "VE") == 0 && std::strcmp(tipo, "VF") == 0)
            quantita["Venduto cli.(ivato)"] += q;
    }
    sqlite3_finalize(s);
}

} // namespace

void schedaArticolo(sqlite3* db, const char* codice, std::vector<Riga>& righe, std::vector<std::string>& totali,
                    bool& variata) {
    std::map<std::string, long long> quantita;
    // Both passes add to the same rows and quantities, so the rows of vlm_01cb follow those of
    // vlm_01c and the totals cover the two.
    passata(db, "vlm_01c", "vlm_01t", false, codice, righe, quantita);
    passata(db, "vlm_01cb", "vlm_01tb", true, codice, righe, quantita);
    sqlite3_stmt* v = prepara(db, "SELECT 1 FROM vlm_01c WHERE CODICE = ? AND TQUA = 'VG' LIMIT 1");
    sqlite3_bind_text(v, 1, codice, -1, SQLITE_STATIC);
    // One row is enough to answer, and the filters of passata play no part in it.
    variata = sqlite3_step(v) == SQLITE_ROW;
    sqlite3_finalize(v);
    for (const auto& [voce, q] : quantita) {
        char t[64];
        // The map gives its entries in the order of their names. Decimals past the second are cut,
        // not rounded: 123456 gives "12,34".
        std::snprintf(t, sizeof t, "%s|%lld,%02lld", voce.c_str(), q / 10000, (q % 10000) / 100);
        totali.push_back(t);
    }
}

} // namespace velmo::bench::floors
