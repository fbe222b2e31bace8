#pragma once
// The archive check of the analysis of the sales (posting/analisi_vendite.h): every sale row
// that stands for goods is in exactly one of invoice, delivery note and counter, the one the
// rule gives it, and the SQL the sales report reads gives it the same; a row or document taken
// by another operation names one that exists. Rows carried from last year are last year's
// analysis.
#include "posting/verifica_archivio.h"

#include <vector>

namespace velmo::posting::verifica {

// The figures that do not add up; part of verificaArchivio.
// With `portata`, only what it holds (verificaArchivio with a scope).
std::vector<Violazione> verificaVendite(db::Database& db, const Portata* portata = nullptr);
// Its function, registered with the check's (verifica_funzioni.h).
void funzioniVendite(sqlite3* h);

} // namespace velmo::posting::verifica
