#pragma once
// The archive check of what the counter takes back from earlier sales and hands to customers:
// - a counter sale's credit for copies of an earlier sale (STORNO_AV) is what the rows of its
//   record (operation -<number> of kind "SV") credit, each copy at the net its row charges;
// - those copies are the sale's goods taken back: each one's share comes off the sale's VAT
//   summary at its rate beside the shares of the sale's rows, the summary's total is the rows'
//   total less the credit, and the entry's customer line is that total to the cent;
// - no record of copies taken back stands without the counter sale whose number it bears;
// - a counter sale with nothing in it (no row, no copy taken back) holds no entry of zeros once
//   no window holds it;
// - what a sale handed to a customer's document collected went with it: the counter sale it
//   came from, left with nothing in it, keeps no collection registered before those that went,
//   and the document they went to records as paid (PAGATO) what its collections took.
#include "posting/verifica_archivio.h"

#include <set>
#include <vector>

namespace velmo::posting::verifica {

// The figures that do not add up; part of verificaArchivio.
// With `portata`, only what it holds (verificaArchivio with a scope).
std::vector<Violazione> verificaStorni(db::Database& db, const Portata* portata = nullptr);

// The counter sales (their operation numbers) with a record of copies taken back, among those
// of `portata` (all of them without one): their summary and entry are stated here, not by the
// VAT summaries' family.
std::set<qint64> venditeConResi(db::Database& db, const Portata* portata);

} // namespace velmo::posting::verifica
