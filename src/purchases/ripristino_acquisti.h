#pragma once
// A purchase left open by a program that ended abruptly (goods received, rows and stock
// written, the entry not yet posted again) is brought in step at the next sign-in.
#include "platform/db.h"
#include "posting/blocchi.h"

#include <QString>

namespace velmo::purchases {

// For a stock load ("AM") or supplier return ("BF") header: its totals rebuilt from its rows
// and its entry posted again from them, in the caller's transaction; returns the heading the
// sign-in message lists it under. Any other header: an empty text, nothing done.
QString RIALLINEAacquisto(db::Database& db, const posting::TestataBloccabile& t);

} // namespace velmo::purchases
