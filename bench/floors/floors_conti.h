#pragma once
// The floors of the balance report, of the open items and of the orders-and-bookings list: each
// wait after F5 written straight on SQLite over its benchmark's archive, its lines given as the
// program's list shows them (floors.h: the same kind of line).
#include "floors/floors.h"

#include <string>
#include <vector>

namespace velmo::bench::floors {

// The balance report of the customers of zone `zona` (ISO codes, bench_coge) by city and name,
// each with its card: an account line (13 cells), its movement lines (11 cells, the operation
// in the detail) and the separator, then the total line.
void bilancioClienti(sqlite3* db, const char* zona, std::vector<Riga>& righe);

// The open items of the customers of zone `zona` of bench_coge, by city, name and code, open
// documents only with the rows that settle them: the list's lines (the detail: the account's or
// the operation's text) and the open-item state of every movement read written where it changes,
// in one transaction.
void partiteClienti(sqlite3* db, const char* zona, std::vector<Riga>& righe);

// The orders-and-bookings list of bench_ordini: the booked articles by description, each line
// its ten cells (stock, to order, ordered, booked in `deposito`, in envelopes, hidden codes).
void prenotazioniOrdini(sqlite3* db, const char* deposito, std::vector<Riga>& righe);

} // namespace velmo::bench::floors
