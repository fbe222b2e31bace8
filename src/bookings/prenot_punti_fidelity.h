#pragma once
// The fidelity points of a sales-and-bookings operation: the rows not yet counted go to the
// customer's first card, and what it leaves (a card refusing them, rows it does not count) to
// the second; a row is counted once.
#include "platform/db.h"

#include <QString>

namespace velmo::bookings {

// Credits the uncounted rows of operation `operazione` to `carta1`, then what is still
// uncounted to `carta2`; an empty card is skipped. The rows credited are marked FIDELITYagg "S"
// together with the points. Returns the first card that took rows, "" when none did.
QString AGGIUNGEpuntifidelity(db::Database& db, qint64 operazione, const QString& carta1, const QString& carta2);

} // namespace velmo::bookings
