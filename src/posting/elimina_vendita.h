#pragma once
// Deleting a saved counter sale (F3 on the header tab) through the posting core's deletion:
// its rows leave stock and counters, its accounting lines the balances, its VAT summary,
// header and linked records go and the documents invoiced into it are freed; a used copy one
// of its rows sold is available again, and the copies it took back from earlier sales leave the
// store again with their record.
#include "platform/db.h"
#include "posting/vendita_aperta.h"

#include <functional>

namespace velmo::posting {

// For the posting core's deletion of sale `operazione` of kind `TI_PO` (a counter sale or a
// sale with bookings): a row that sold a used copy makes that copy available again.
std::function<void(db::Database&, const db::Recordset&)> ripristinoUsato(qint64 operazione, const QString& TI_PO);

// Asks the rights check and the questions, then deletes the sale `v` in one transaction. True
// only when the sale is gone; false when the user may not, declined, or the deletion was refused
// or failed (reported; nothing of it stays). The header's lock goes with its row: the window
// then lets go of what it kept and closes the operation without posting.
bool ELIMINAoperazione(db::Database& db, const VenditaAperta& v, bool UTENTEabilitatomodifiche);

} // namespace velmo::posting
