#pragma once
// The generic records every company archive must hold: the customer of counter sales without
// a named customer, the generic supplier and the article for goods kept outside the stock.
namespace velmo::posting {

// Adds to the open company archive (DBazienda) each of the generic customer "CL-GE"
// ("Cliente generico"), supplier "GEN" ("Fornitore generico") and article "FM"
// ("Fuori magazzino") that is missing, with its code and description only. Existing records
// are left as they are. Database errors reach the caller.
void VERIFICAanagrafichegenerali();

} // namespace velmo::posting
