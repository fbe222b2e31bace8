#pragma once
// Stock movement of one document row, by its combined code.
#include "posting/riga_magazzino.h"

#include <initializer_list>

namespace velmo::posting {

// Moves the counters of the row's article by its combined code: the article's total stock,
// the counters of its store (vlm_01s) and of its variant or batch (vlm_01e), creating the store,
// variant and last-price rows that are missing; the last movement dates of the party; the last
// price and progressives of the party (AGGIORNApc); the supplier-order line of a booking; what
// a load records (last price, dates, batch data, list price, last supplier, purchase and sale
// price). Quotes, rows without article and rows to skip move nothing. Runs inside a posting: the
// caller holds the transaction; an anomaly is reported and refused (PostingRefused).
void MOVIMENTAmagazzino(RigaMagazzino& r);

// The counters a row brought from last year's archive moves in this year's: the article's
// stock, its store and variant counters by the row's combined code, as the rebuild of the
// counters counts it (this year's rows, OPE_AP 0, and carried bookings and consignment rows;
// any case of the movement type). The store, variant and article rows needed must exist or
// are created (the article by the caller). Nothing else of a posting (prices, order lines,
// dates) is touched. The caller holds the transaction.
struct RigaRiportata {
    QString codice, tqua, tipo, maga, numper, legatoa;
    vb::Currency qua, colli;
    qint64 opeAp = 0;
};
void MUOVEcontatoririportati(db::Database& db, const RigaRiportata& r);

namespace magazzino {

// What a combined code moves, written as the row moves it; its reversal moves the same
// counters by the opposite amounts.
struct Contatore {
    const char* campo;
    bool perColli;   // by the packages, else by the quantity
    int segno;       // +1 adds, -1 subtracts
};
struct EffettoCodice {
    const char* codice;
    int giacenza;    // sign of the article's (and the variant's) stock: +1, -1 or 0
    std::initializer_list<Contatore> contatori; // store and variant counters
    bool prezzoParte; // the party's last price and progressives (AGGIORNApc)
    bool ordini;      // the supplier-order line (bookings)
};
// nullptr for a code that moves no counter.
const EffettoCodice* effettoDi(const QString& codice);

// A row of a sale, customer return, load, supplier return or sample-copy document must have a
// combined code: without one it is reported ("Anomalia verifica tipo ...") and refused.
void verificaTipo(const QString& tipoCombinato, const QString& tipo);

} // namespace magazzino

} // namespace velmo::posting
