#pragma once
// The routines that bring a sales document's derived records to what its stored rows say, one
// for each kind the sales window keeps: invoices and credit notes (totals, VAT summary and
// entry), delivery notes (totals) and quotes (totals and VAT summary). The posting core runs
// them, in the caller's transaction, as a window lets the document go and at the sign-in.
#include "platform/db.h"
#include "posting/blocchi.h"

#include <QString>

namespace velmo::sales {

// An invoice or credit note of the sales window: its totals and VAT summary rebuilt from its
// rows, the document discount stored on the header taken off as its save takes it, and its
// entry posted over the one the archive holds. Counter sales and the bookings window's
// operations have their own. The heading the sign-in lists it under, or "" for any other header.
QString RIALLINEAvendita(db::Database& db, const posting::TestataBloccabile& t);

// A customer's delivery note (vlm_01tb, not a supplier's): its totals from its rows.
QString RIALLINEAddt(db::Database& db, const posting::TestataBloccabile& t);

// A quote (vlm_pr): its totals and VAT summary from its rows.
QString RIALLINEApreventivo(db::Database& db, const posting::TestataBloccabile& t);

} // namespace velmo::sales
