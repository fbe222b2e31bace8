#pragma once
// The VAT summary of a sales document brought up to date after its rows changed, and the total
// its accounting entry must carry.
#include "platform/db.h"
#include "platform/vb.h"

namespace velmo::sales {

// Taxable and VAT of every bucket (1-6) and of every expense (transport, other, exempt,
// packaging levy), each once: what the customer owes for the document.
vb::Currency totaleControllo(const db::Recordset& iva);

// With prices net of VAT: each bucket with a taxable amount takes the VAT of its code's rate,
// as the recalculation from the rows gives it (posting::ivaDelSecchio); a bucket whose taxable
// is 0 keeps its VAT. Edits the row `iva`
// stands on. An unknown VAT code is reported and refused (posting::PostingRefused) before
// anything is written.
void ricalcolaIvaBuckets(db::Recordset& iva);

} // namespace velmo::sales
