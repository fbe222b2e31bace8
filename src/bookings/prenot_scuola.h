#pragma once
// The school picked for the pupil of a sales-and-bookings operation, from the pick dialog's
// hand-off file of the signed-in user (sales::leggeScelta("SELSCUOLA") reads it).
#include "platform/db.h"

#include <QString>
#include <optional>

namespace velmo::bookings {

// The school field's text for the line the pick left: "ISTITUTO --(CODE)". Nothing when nothing
// was chosen (empty line, "1234567890"), and nothing, with a message, for a line that is no code
// of a school of the archive (a stale or foreign file is never taken as a choice).
std::optional<QString> SCUOLAscelta(db::Database& db, const QString& rigaScelta);

} // namespace velmo::bookings
