// The account card straight on SQLite: the account's rows with an amount in registration order
// with the running balance and the period's totals, each row's values kept and its line's cells
// written by hand when it is shown.
#include "floors/floors.h"

#include "floors/comuni.h"

#include <cstdio>
#include <cstring>

namespace velmo::bench::floors {

namespace {

// As dueDecimali, but below one without the unit: ",50".
void dueDecimaliSenzaZero(long long raw, char* out) {
    // The sign is kept apart because below one unit there is no integer part to carry it: 5000 is
    // 50 cents and gives ",50", -500 gives "-,05" and zero gives ",00". The buffer must hold 32
    // characters.
    const long long c = centesimi(raw), m = c < 0 ? -c : c;
    if (m < 100)
        std::snprintf(out, 32, "%s,%02lld", c < 0 ? "-" : "", m);
    else
        testoCentesimi(c, out);
}

} // namespace

// Fills the card in three passes: the telephones, the check of the invoiced operations, then the
// movements with their running balance. Both checks add operation numbers to avvisi, the invoiced
// ones first, and the same number can appear more than once.
void schedaConto(sqlite3* db, const char* conto, SchedaConto& out) {
    // What the card must read besides its cells: every row of the account, whether it is
    // included, and the link check of its operation's header (codes upper-cased as ASCII, as
    // the card's are).
    const char* sql =
        "SELECT m.DATAINS, m.OPERAZIONE, m.DESCRIZIONE, m.DOCUMENTO, m.DATADOC, m.SEZIONE, m.IMPORTODOC, m.OPERMOMA, "
        "m.TIPOMOMA, m.DATAASS, m.NASSEGNO, m.TIPOAUTOMATISMO, "
        "CASE WHEN t.OPERAZIONE IS NOT NULL AND CAST(IFNULL(m.OPERMOMA, 0) AS INTEGER) <> 0 AND upper(IFNULL(m.TIPOMOVIMENTO, '')) IN "
        "('C', 'R', '') AND upper(IFNULL(t.CLIFOR, '0')) <> upper(?1) THEN t.OPERAZIONE END, "
        "NOT (IFNULL(COALESCE(t.OPEFATDIF, tb.OPEFATDIF), 0) <> 0 AND IFNULL(COALESCE(t.OPERCO, tb.OPERCO), 0) <> 0 "
        "AND m.OPERAZIONE = COALESCE(t.OPERCO, tb.OPERCO)) FROM vlm_01m m "
        "LEFT JOIN vlm_01t t ON t.OPERAZIONE = m.OPERMOMA AND t.TIPO = m.TIPOMOMA "
        "LEFT JOIN vlm_01tb tb ON t.OPERAZIONE IS NULL AND tb.OPERAZIONE = m.OPERMOMA AND tb.TIPO = m.TIPOMOMA "
        "WHERE m.CONTO = ?1 AND m.TCLIFOR = 'C' AND IFNULL(m.IMPORTODOC, 0) <> 0 ORDER BY m.DATAINS, m.OPERAZIONE";
    // Clearing the card first lets a caller reuse it, and starts the debit and credit sums from
    // zero.
    out = {};
    // The party's telephones, and its invoiced stock operations checked.
    sqlite3_stmt* a = prepara(db, "SELECT TELEFONO, TELEFONO2 FROM vlm_cl WHERE CODICE = ?");
    sqlite3_bind_text(a, 1, conto, -1, SQLITE_STATIC);
    if (sqlite3_step(a) == SQLITE_ROW)
        out.telefono = std::string(testo(a, 0)) + (*testo(a, 1) ? std::string("  ") + testo(a, 1) : std::string());
    sqlite3_finalize(a);
    sqlite3_stmt* h = prepara(db, "SELECT OPERAZIONE FROM vlm_01t WHERE CLIFOR = ? AND TCLIFOR = 'C' AND IFNULL(FAT, '') <> ''");
    sqlite3_bind_text(h, 1, conto, -1, SQLITE_STATIC);
    sqlite3_stmt* r = prepara(db, "SELECT CONTO, TCLIFOR, SEZIONE FROM vlm_01m WHERE OPERMOMA = ? AND TIPOMOMA IN ('VF', 'NC')");
    while (sqlite3_step(h) == SQLITE_ROW) {
        sqlite3_bind_int64(r, 1, sqlite3_column_int64(h, 0));
        // The first step is taken apart from the loop to tell an operation without rows from one
        // whose row has a blank account, type or section. Both are reported, but the former also
        // ends the check.
        const bool nessuna = sqlite3_step(r) != SQLITE_ROW;
        bool vuoto = nessuna;
        for (bool riga = !nessuna; riga && !vuoto; riga = sqlite3_step(r) == SQLITE_ROW)
            vuoto = !*testo(r, 0) || !*testo(r, 1) || !*testo(r, 2);
        // The loop may stop halfway through the rows, and the next operation can be bound only
        // after a reset.
        sqlite3_reset(r);
        if (vuoto)
            out.avvisi.push_back(testo(h, 0));
        if (nessuna)
            break; // the check ends at an operation without rows
    }
    sqlite3_finalize(r);
    sqlite3_finalize(h);
    sqlite3_stmt* s = prepara(db, sql);
    sqlite3_bind_text(s, 1, conto, -1, SQLITE_STATIC);
    while (sqlite3_step(s) == SQLITE_ROW) {
        // Tested before the row may be skipped, so a movement left out of the card can still add
        // its header's operation to avvisi.
        if (sqlite3_column_type(s, 12) != SQLITE_NULL)
            out.avvisi.push_back(testo(s, 12));
        // Zero for a movement whose own number is the OPERCO of its linked header while that
        // header has an OPEFATDIF. The header comes from vlm_01tb only when vlm_01t has none.
        if (!sqlite3_column_int(s, 13))
            continue;
        SchedaConto::Movimento m;
        m.fuoriCassa = std::strcmp(testo(s, 11), "CU") == 0;
        m.importo = decimillesimiReale(s, 6);
        // Brought to whole cents before adding, by the same conversion that prints the amount, so
        // the totals equal the sum of the printed figures. A 'CU' row keeps its amount for display
        // but adds nothing, and its balance repeats the one before.
        const long long arrotondato = m.fuoriCassa ? 0 : centesimi(m.importo) * 100;
        const char* sez = testo(s, 5);
        // With another section the row stays on the card, but enters neither total and shows its
        // amount in neither column.
        m.sezione = std::strcmp(sez, "D") == 0 || std::strcmp(sez, "d") == 0   ? 'D'
                    : std::strcmp(sez, "A") == 0 || std::strcmp(sez, "a") == 0 ? 'A'
                                                                                : 0;
        if (m.sezione == 'D')
            out.dare += arrotondato;
        else if (m.sezione == 'A')
            out.avere += arrotondato;
        // The balance after this row, so it depends on the query's order: 100.00 in D and then
        // 30.00 in A give 1000000 and then 700000.
        m.saldo = out.dare - out.avere;
        m.dataIns = testo(s, 0);
        m.operazione = testo(s, 1);
        m.descrizione = testo(s, 2);
        m.documento = testo(s, 3);
        m.dataDoc = testo(s, 4);
        // NULL is recorded apart from the text because the line prints "0" for it.
        m.operMomaNulla = sqlite3_column_type(s, 7) == SQLITE_NULL;
        m.operMoma = testo(s, 7);
        m.tipoMoma = testo(s, 8);
        m.dataAssNulla = sqlite3_column_type(s, 9) == SQLITE_NULL;
        m.dataAss = testo(s, 9);
        m.nassegno = testo(s, 10);
        out.movimenti.push_back(std::move(m));
    }
    sqlite3_finalize(s);
}

// Works from the kept values alone, without the database. The index is not checked and must be
// below the number of movements.
Riga SchedaConto::riga(size_t i) const {
    const Movimento& m = movimenti[i];
    char data[16], dataDoc[16], importo[32], colonnaImporto[40], saldo[32], om[64], ass[16];
    dataBreve(m.dataIns.c_str(), data);
    dataBreve(m.dataDoc.c_str(), dataDoc);
    dueDecimaliSenzaZero(m.importo, importo);
    std::snprintf(colonnaImporto, sizeof colonnaImporto, "%9s", importo);
    dueDecimali(m.saldo, saldo);
    if (m.operMomaNulla)
        std::snprintf(om, sizeof om, "0");
    else
        std::snprintf(om, sizeof om, "%s", m.operMoma.c_str());
    // Added after what om already holds, within the room left: a NULL operation of type VF reads
    // "0  -Tipo VF".
    if (!m.tipoMoma.empty())
        std::snprintf(om + std::strlen(om), sizeof om - std::strlen(om), "  -Tipo %s", m.tipoMoma.c_str());
    if (m.dataAssNulla)
        std::snprintf(ass, sizeof ass, "0");
    else
        dataBreve(m.dataAss.c_str(), ass);
    char celle[512];
    std::snprintf(celle, sizeof celle, "%s|%s%s|%s|%s|%s|%s|%s|%10s|%s|||%s|%s", data, m.fuoriCassa ? "*" : "",
                  m.operazione.c_str(), m.descrizione.c_str(), m.documento.c_str(), dataDoc,
                  m.sezione == 'D' ? colonnaImporto : " ", m.sezione == 'A' ? colonnaImporto : " ", saldo, om, ass,
                  m.nassegno.c_str());
    return {celle, data};
}

// Appends to both vectors without clearing them: one line per movement kept, then the debit total
// and the credit total in that order.
void schedaConto(sqlite3* db, const char* conto, std::vector<Riga>& righe, std::vector<std::string>& totali) {
    SchedaConto scheda;
    schedaConto(db, conto, scheda);
    for (size_t i = 0; i < scheda.movimenti.size(); ++i)
        righe.push_back(scheda.riga(i));
    char t[64];
    dueDecimali(scheda.dare, t);
    totali.push_back(std::string("Totale Dare periodo|") + t);
    dueDecimali(scheda.avere, t);
    totali.push_back(std::string("Totale Avere periodo|") + t);
}

} // namespace velmo::bench::floors
