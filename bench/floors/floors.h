#pragma once
// The floors of the benchmarks: what a wait after F5 costs written straight on SQLite, over the
// same archive and giving the same lines, so that each benchmark can say how far above it the
// program stands. Plain C on the archive's connection (its collation is registered there); the
// lines come back as the program's list shows them, to be checked cell for cell.
#include <sqlite3.h>

#include <string>
#include <deque>
#include <vector>

namespace velmo::bench::floors {

// A list line: its cells joined by "|", and the text kept with it (the detail of a movement).
struct Riga {
    std::string celle;
    std::string dettaglio;
};

// The article card of `codice` on the archive of bench_scheda: its movement lines, the
// quantity of each movement type as "label|quantity", and whether the article's stock was
// changed by hand (`variata`: the card's stock label says so).
void schedaArticolo(sqlite3* db, const char* codice, std::vector<Riga>& righe, std::vector<std::string>& totali,
                    bool& variata);

// The account card of the customer `conto` on the archive of bench_coge, by registration date:
// its movement lines (13 cells), then the period's debit and credit totals in `totali`.
void schedaConto(sqlite3* db, const char* conto, std::vector<Riga>& righe, std::vector<std::string>& totali);
// The same as a list shows it: the rows' values read, each line written only when shown; the
// party's telephones read and the card's checks made.
struct SchedaConto {
    struct Movimento {
        std::string dataIns, operazione, descrizione, documento, dataDoc, operMoma, tipoMoma, dataAss, nassegno;
        long long importo = 0, saldo = 0; // ten-thousandths
        bool fuoriCassa = false, operMomaNulla = false, dataAssNulla = false;
        char sezione = 0;
    };
    // Grown in pieces: a vector moved whole at each doubling was faster or a third slower by
    // the process, as the allocator let go of the pages or not.
    std::deque<Movimento> movimenti;
    long long dare = 0, avere = 0;
    std::string telefono;
    // The operations the checks warn of, one for each warning.
    std::vector<std::string> avvisi;
    Riga riga(size_t i) const;
};
void schedaConto(sqlite3* db, const char* conto, SchedaConto& out);

// The periodic sales report of bench_reports, synthetic listing, rows from `dal` to before `al`
// (ISO dates): a line per article in the article order (10 cells, as the list has them, the
// margin empty), then the analysis of the sales as "label|quantity|amount".
void rapportoVendite(sqlite3* db, const char* dal, const char* al, std::vector<Riga>& righe,
                     std::vector<std::string>& analisi);

// The sales VAT register of bench_registri from `dal` to before `al` (ISO dates), in the
// registration order: its list's lines, 13 cells each (9 on the totals line). The purchase
// register the same way, its invoices and completed delivery notes read through the index
// named: the headers' dates (a short period) or their kinds' invoice numbers (a year).
enum class Indice { Vendite, AcquistiData, AcquistiTipo };
void registroIva(sqlite3* db, const char* dal, const char* al, std::vector<Riga>& righe, Indice indice = Indice::Vendite);

// The archive check's sums on the benchmarks' large archive (bench_verifica_archivio), each
// family's figures summed and grouped by the engine and compared with what is stored: one line in
// `differenze` for each figure that does not add up (none on the archive as generated).
void verificaArchivio(sqlite3* db, std::vector<std::string>& differenze);

} // namespace velmo::bench::floors
