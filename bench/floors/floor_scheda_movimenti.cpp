// The article card report straight on SQLite: the article's movement rows through its code's
// index in the order they were written, each with its header, the article read once and each
// party's name once; a movement's values kept and its line written when it is shown, the totals
// by movement type summed on the way.
#include "floors/floors_rapporti.h"

#include "floors/comuni.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>

namespace velmo::bench::floors {

namespace {

// Reads as a continuation: it opens with AND, so a WHERE term must stand before it, and the one
// argument, the table's name, fills each %1$s. A row whose LEGATOA ends, after the "-_-" mark, in
// its own code is left out: "x-_-AB" on a row of code AB; the + 3 steps over the mark. A null TQUA
// fails the last test too, since a comparison with null is never true in SQL.
const char* const kMovimento =
    " AND %1$s.TIPO IN ('VF', 'NC', 'SS', 'GI', 'VG', 'SV', 'AM', 'BF')"
    " AND (IFNULL(%1$s.OPEFATDIF, 0) = 0 OR %1$s.OPEFATDIF <> IFNULL(%1$s.OPERAZIONE, 0))"
    " AND NOT (INSTR(TRIM(IFNULL(%1$s.LEGATOA, '')), '-_-') > 0"
    " AND SUBSTR(TRIM(%1$s.LEGATOA), INSTR(TRIM(%1$s.LEGATOA), '-_-') + 3) = %1$s.CODICE COLLATE JETNOCASE)"
    " AND %1$s.TQUA <> 'RE'";

// "AAAA-MM-GG..." as "GG/MM/AAAA"; another text as it is.
std::string dataLunga(const std::string& t) {
    if (!iso(t.c_str()))
        return t;
    char b[16];
    // Takes day, month and year by position, so "2024-03-07 00:00" gives "07/03/2024" and what
    // follows the tenth character is dropped.
    std::snprintf(b, sizeof b, "%.2s/%.2s/%.4s", t.c_str() + 8, t.c_str() + 5, t.c_str());
    return b;
}

// The totals' slots by movement type and document, as the card adds them up.
int posto(std::string_view t, std::string_view d) {
    // Slot 0 collects what the card doesn't total: schedaMovimenti adds to it like the others but
    // starts writing from slot 1.
    if (t == "AM" || t == "CM")
        return 2;
    if (t == "VE" || t == "NC")
        return d == "VF" ? 5 : d == "NC" ? 6 : 0;
    if (t == "BF")
        return 3;
    if (t == "VP")
        return 7;
    if (t == "SS")
        return 9;
    return 0; // kinds this archive has none of
}

// Indexed by the slot posto returns, so the two change together, along with the size of totali; an
// empty caption keeps its slot off the card.
const char* const kDidascalie[] = {"", "", "Carico magazzino", "Reso a fornitore", "", "Venduto cli.(ivato)",
                                   "Reso da cliente", "Prenotazioni", "", "Scarico saggi"};

} // namespace

void schedaMovimenti(sqlite3* db, const char* codice, SchedaMovimenti& out) {
    out = {};
    std::string codiva = "22";
    // Stays 0 when the article or its VAT rate isn't found, and then no VAT is taken out of the
    // prices.
    long long aliquota = 0;
    {
        sqlite3_stmt* a = prepara(db, "SELECT a.CODIVA, IFNULL(i.N1, 0) FROM vlm_art a LEFT JOIN vlm_alt i ON "
                                      "i.TIP = 'CI' AND i.COD = a.CODIVA WHERE a.CODICE = ?");
        sqlite3_bind_text(a, 1, codice, -1, SQLITE_STATIC);
        if (sqlite3_step(a) == SQLITE_ROW) {
            if (*testo(a, 0))
                codiva = testo(a, 0);
            aliquota = decimillesimiReale(a, 1);
        }
        sqlite3_finalize(a);
    }
    std::map<std::string, std::string> nomi;
    sqlite3_stmt* nome = prepara(db, "SELECT RAGSOC FROM vlm_cl WHERE CODICE = ? LIMIT 1");
    sqlite3_stmt* fornitore = prepara(db, "SELECT RAGSOC FROM vlm_fo WHERE CODICE = ? LIMIT 1");
    long long totali[10] = {};
    // Both passes feed the same list, names and totals, so all the rows of vlm_01c come before
    // those of vlm_01cb.
    for (const bool bolle : {false, true}) {
        const char* c = bolle ? "vlm_01cb" : "vlm_01c";
        const char* t = bolle ? "vlm_01tb" : "vlm_01t";
        char condizione[1024];
        // The filter is filled in first because its %1$s would not be expanded once pasted into
        // the query as an argument. snprintf cuts without failing, so a longer filter or column
        // list needs its buffer checked.
        std::snprintf(condizione, sizeof condizione, kMovimento, c);
        char sql[4096];
        // The columns are read below by position: one added in the middle shifts the numbers after
        // it. The LEFT JOIN keeps a movement that has no header.
        std::snprintf(sql, sizeof sql,
                      "SELECT %1$s.DESCRIZ, %1$s.DATAOP, %2$s.OPERAZIONE, %1$s.TQUA, %1$s.TIPO, %1$s.CLIFOR, "
                      "%1$s.TCLIFOR, %1$s.QUA, %1$s.PREZZO, %1$s.SCO1, %1$s.SCO2, %1$s.SCO3, %1$s.SCO4, %1$s.VARIAZ, "
                      "%1$s.OPE_ACQU, %1$s.NUMPER, %2$s.FAT, %2$s.DATAFAT, %2$s.BOLLA, %2$s.DATABOLLA, %2$s.NOME "
                      "FROM %1$s LEFT JOIN %2$s ON %2$s.OPERAZIONE = %1$s.OPERAZIONE AND %2$s.TIPO = %1$s.TIPO "
                      "WHERE %1$s.CODICE = ?%3$s ORDER BY %1$s.rowid",
                      c, t, condizione);
        sqlite3_stmt* s = prepara(db, sql);
        sqlite3_bind_text(s, 1, codice, -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) {
            const std::string_view tqua = testo(s, 3), tipo = testo(s, 4);
            const std::string_view acquisita = testo(s, 14);
            const bool presa = !acquisita.empty() && acquisita != "0";
            // A taken DC row leaves both the list and the totals, while a taken DA row further
            // down is still listed.
            if (tqua == "DC" && presa)
                continue;
            SchedaMovimenti::Movimento m;
            m.descriz = testo(s, 0);
            m.dataop = testo(s, 1);
            m.operazione = testo(s, 2);
            m.tqua = tqua;
            m.tipo = tipo;
            m.clifor = maiuscolo(testo(s, 5));
            m.tclifor = testo(s, 6);
            m.numper = testo(s, 15);
            m.fat = testo(s, 16);
            m.dataFat = testo(s, 17);
            m.bolla = testo(s, 18);
            m.dataBolla = testo(s, 19);
            if (m.clifor == "CL-GE") {
                m.nome = inizio(*testo(s, 20) ? testo(s, 20) : " Cliente generico", 20);
                m.generico = true;
            } else if (m.tclifor == "C" || m.tclifor == "F") {
                // The type is part of the key, so a customer and a supplier sharing a code keep
                // separate names. A code not found is stored as an empty name and not searched
                // again.
                const std::string chiave = m.tclifor + testo(s, 5);
                auto it = nomi.find(chiave);
                if (it == nomi.end()) {
                    sqlite3_stmt* n = m.tclifor == "C" ? nome : fornitore;
                    // A statement already stepped must be reset before SQLite accepts a new
                    // binding.
                    sqlite3_reset(n);
                    sqlite3_bind_text(n, 1, testo(s, 5), -1, SQLITE_TRANSIENT);
                    it = nomi.emplace(chiave, sqlite3_step(n) == SQLITE_ROW ? inizio(testo(n, 0), 15) : "").first;
                }
                m.nome = it->second;
            }
            m.qua = decimillesimiReale(s, 7);
            // The price after its discounts and variation, VAT taken out of a VAT-inclusive
            // price of a sales kind that is not counted as the customer paid it; the opening
            // stock's cost price holds none.
            long long p = decimillesimiReale(s, 8);
            if (p != 0) {
                // Each discount works on what the previous one left: 100.00 with 10 and 5 goes
                // 1000000, 900000, 855000, that is 85.50. The 128-bit product keeps two scaled
                // values from overflowing.
                for (int k = 9; k <= 12; ++k)
                    p -= dividiPari(__int128(p) * decimillesimiReale(s, k), 1000000);
                p += decimillesimiReale(s, 13);
                const bool ivato = (tqua == "VE" || tqua == "NC") && (tipo == "VF" || tipo == "NC");
                if (!ivato && tipo != "AM" && tipo != "BF" && tipo != "GI" && aliquota != 0)
                    p = dividiPari(__int128(p) * 10000, 10000 + aliquota / 100);
            }
            // Cut to cents before the multiplication, so the totals agree with the prices shown on
            // the lines.
            m.prezzo = centesimi(p) * 100; // as the list shows it, and as the totals take it
            if (!(tqua == "DA" && presa))
                totali[posto(tqua, tipo)] += prodotto(m.qua, m.prezzo);
            out.movimenti.push_back(std::move(m));
        }
        sqlite3_finalize(s);
    }
    sqlite3_finalize(nome);
    sqlite3_finalize(fornitore);
    out.codice = codice;
    // A type whose movements cancel out to zero gets no line. The blanks around the amount keep
    // the ten cells of a movement's line.
    for (int i = 1; i < 10; ++i)
        if (totali[i] != 0 && *kDidascalie[i])
            out.totali.push_back(std::string("|") + kDidascalie[i] + "| | | |" + dueDecimali(totali[i]) + "| | | | ");
}

Riga SchedaMovimenti::riga(size_t i) const {
    // Indices past the movements go on into the totals, so i must stay below the two sizes added
    // together.
    if (i >= movimenti.size())
        return {totali[i - movimenti.size()], {}};
    const Movimento& m = movimenti[i];
    std::string d;
    if (!m.numper.empty() && m.numper.find_first_not_of(' ') != std::string::npos)
        d += " Variante " + m.numper;
    // The delivery note is named only when there is no invoice number.
    if (!m.fat.empty()) {
        d += "  Ft. " + m.fat;
        if (!m.dataFat.empty())
            d += " del " + dataLunga(m.dataFat);
    } else if (!m.bolla.empty()) {
        d += "  Ddt " + m.bolla;
        if (!m.dataBolla.empty())
            d += " del " + dataLunga(m.dataBolla);
    }
    if (m.generico)
        d += m.nome;
    else if (!m.nome.empty())
        d += (m.tclifor == "C" ? "  Cl: " : m.tclifor == "F" ? "  Fo: " : "  Ins: ") + m.nome;
    // Each piece brings its own leading blanks, trimmed here at the ends only. An empty text has
    // no first character to cut from, and substr would throw on npos.
    const size_t a = d.find_first_not_of(' '), b = d.find_last_not_of(' ');
    d = a == std::string::npos ? std::string() : d.substr(a, b - a + 1);
    char qua[32];
    intero(m.qua, qua);
    const std::string cella = codice + '|' + m.descriz + '|' + dataLunga(m.dataop) + '|' + m.operazione + '|' +
                              etichetta(m.tqua, m.tipo) + '|' + m.clifor + '|' + qua + '|' + dueDecimali(m.prezzo) + '|' +
                              codice + '|' + m.tclifor;
    return {cella, d};
}

} // namespace velmo::bench::floors
