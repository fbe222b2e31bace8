#pragma once
// The packaging-levy totals of a document header, kept while rows of levied articles are
// written and reversed.
#include "platform/db.h"
#include "platform/vb.h"

namespace velmo::posting {

// Adds (or with `sottrai` takes off) a row's packaging weight, quantity times the article's
// weight per unit, to the header's PESOCONAI, and the levy on it at the header's rate (CONAI,
// per hundred weight units) to TCONAI. The header recordset stands on the document and is
// saved. A field without a value stays without one.
void AGGIORNAconai(bool sottrai, vb::Currency quantita, vb::Currency pesoUnitario, db::Recordset& testata);

} // namespace velmo::posting
