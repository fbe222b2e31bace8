#pragma once
// Counter defaults of a stock row and the availability of an article.
#include "platform/db.h"
#include "platform/vb.h"

namespace velmo::articles {

// Makes sure no counter of the current stock row (vlm_01s or vlm_01e) is empty: each empty
// one becomes 0; the row is edited and saved. Database errors reach the caller.
void VERIFICAcontabili(db::Recordset& riga);

// Stock less booked quantity and, when the company counts supplier orders, plus the quantities
// ordered and still to order: from the row's own order fields (quant, quantita) when it joins
// them, otherwise from every order line of the article in vlm_ord.
vb::Currency CALCOLAdisponibilita(const db::Recordset& articolo);

} // namespace velmo::articles
