#pragma once
// The archive check of the money an invoice refunded out of a voucher's collections: a booking or
// invoice invoiced as a voucher that left the invoice again (its rows still the invoice's) took
// back its money; the invoice must not be left asking again for a refund it paid out of that
// money (PAGATO below nothing while something is left to collect) while the voucher holds it
// as a credit (DIFFERENZA below nothing). And an operation invoiced as a voucher has goods in
// that invoice.
#include "posting/verifica_archivio.h"

#include <vector>

namespace velmo::posting::verifica {

// The figures that do not add up; part of verificaArchivio. With `portata`, only what it holds.
std::vector<Violazione> verificaBuoni(db::Database& db, const Portata* portata = nullptr);

} // namespace velmo::posting::verifica
