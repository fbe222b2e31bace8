#pragma once
// The booked quantity already in customers' envelopes and the ordered totals of an article,
// shared by the bookings lists and whoever shows an article's orders.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

namespace velmo::bookings {

// The quantity of the article's bookings and booked sample copies ("VP", "SP") that lie in the
// envelope (STATO "*"); 0 when there is none.
vb::Currency CALCOLAbusta(db::Database& db, const QString& articolo);

// The article's order lines, every supplier, store and variant. `primo` is what was sent to the
// suppliers when only sent orders count, else sent plus still to send; `secondo` is always sent
// plus still to send.
struct TotaliOrdine {
    bool righe = false;  // no line: nothing to show
    vb::Currency primo, secondo;
};
TotaliOrdine totaliOrdine(db::Database& db, const QString& articolo, bool soloTrasmessi);
// The two totals as one text, "0.00" each, joined by ".:."; empty when the article has no line.
QString CALCOLAordine(db::Database& db, const QString& articolo, bool soloTrasmessi);

} // namespace velmo::bookings
