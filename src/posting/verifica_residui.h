#pragma once
// The archive check of what collections settle and of the rows a delivery note's invoice holds:
// - a booking's deposit in hand (ACCONPREN) is never below nothing: no deposit is used above
//   what was paid;
// - a document invoiced whole into another (a delivery note, an operation) holds no collection
//   of its own: its collections went to its invoice, which collects since;
// - a collection posted on a document's payment page names that document's own number (the
//   number of its open item when it has one), never another's;
// - a customer's delivery note an invoice copied whole, every row of goods of which that
//   invoice holds again, names it (OPEFATDIF);
// - a row an acquisition or an invoicing took whole at once from a delivery note carries the
//   note row's price and discounts.
// What a collection takes above what its document owes is told apart from a document lowered
// after it was collected only while the collection is written (posting/incassi.h): the archive
// alone shows both as the party's credit.
#include "posting/verifica_archivio.h"

#include <vector>

namespace velmo::posting::verifica {

// The figures that do not add up; part of verificaArchivio.
// With `portata`, only what it holds (verificaArchivio with a scope).
std::vector<Violazione> verificaResidui(db::Database& db, const Portata* portata = nullptr);

} // namespace velmo::posting::verifica
