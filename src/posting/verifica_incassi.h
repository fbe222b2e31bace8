#pragma once
// The archive check of what documents collected and what they still have to collect:
// - every amount of an entry line, of what a line settled (TOTPARTITA) and of a header's paid and
//   to-collect amounts (PAGATO, DIFFERENZA) is whole cents;
// - a counter sale's PAGATO is what its entry puts on the cash and the POS account, and that is
//   never above what the sale charges (its rows' total to the cent less the copies it took back);
// - a document's open item, as its movements by number leave it, is what the document charges
//   less what the lines linked to it or naming it settled; below nothing only as the party's
//   credit (the document lowered after it was collected);
// - a header's DIFFERENZA is what its account card gives from its movements, as the window of
//   its kind fills the card (sales documents, the counter, the bookings, the purchases).
#include "posting/verifica_archivio.h"

#include <vector>

namespace velmo::posting::verifica {

// The figures that do not add up; part of verificaArchivio.
// With `portata`, only what it holds (verificaArchivio with a scope).
std::vector<Violazione> verificaIncassi(db::Database& db, const Portata* portata = nullptr);

} // namespace velmo::posting::verifica
