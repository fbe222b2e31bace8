#pragma once
// The archive check of the delivery notes' invoicing mark: a delivery note that was invoiced is
// no longer to be invoiced (TESTFATT "N", "Da fatturare" off). Invoiced: taken whole into a
// document (OPEFATDIF), a supplier's completed with its own invoice number on the foot (a
// return's with its credit note), or one whose every row of goods was taken whole into invoices
// (a note kept among the operations too).
#include "posting/verifica_archivio.h"

#include <vector>

namespace velmo::posting::verifica {

// The notes invoiced that still wait to be; part of verificaArchivio.
std::vector<Violazione> verificaDdtFatturati(db::Database& db);

// A delivery note taken whole into an invoice after another document had taken one of its rows
// whole: the invoice holds no copy of that row, which the other document invoices (nothing
// invoiced twice). A copy is known by its source's article, quantity, price, date and time.
// Part of verificaArchivio.
std::vector<Violazione> verificaCopieFatturate(db::Database& db);

} // namespace velmo::posting::verifica
