#pragma once
// The floors of the stock reports of bench_reports, as those of floors.h: straight on SQLite,
// over the same archive, the lines as the program's list shows them.
#include "floors/floors.h"

#include <string>
#include <vector>

namespace velmo::bench::floors {

// The article-activity report over every article, in the description order: a line per article
// (12 cells, the two hidden ones empty), its variants after a size-and-colour or newsstand one.
void rapportoAttivita(sqlite3* db, std::vector<Riga>& righe);

// The inventory of every article ("Tutte"), valued at the last purchase price, in the
// description order: a line per article that is not excluded (7 cells), then the lines
// "Totale Quantità" and "Totale Valore".
void inventario(sqlite3* db, std::vector<Riga>& righe);

} // namespace velmo::bench::floors
