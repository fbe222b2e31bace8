#pragma once
// The fidelity points of a sales-and-bookings operation: the rows not yet counted go to the
// customer's first card, or to the second when the first cannot take them; a row is counted
// once.
#include "platform/db.h"

#include <QString>

namespace velmo::bookings {

// Credits the uncounted rows of operation `operazione` to `carta1`, else (when that card
// refuses them: unknown card, missing generic group, nothing to count) to `carta2`; an empty
// card is skipped. The rows credited are marked FIDELITYagg "S" together with the points.
// Returns the card that took them, "" when none did.
QString AGGIUNGEpuntifidelity(db::Database& db, qint64 operazione, const QString& carta1, const QString& carta2);

} // namespace velmo::bookings
