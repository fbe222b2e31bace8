#pragma once
// Italian towns and postcodes for the common database template.
#include "platform/db.h"

namespace velmo::lookup {

// Fills the towns table of a new common database; returns the number of rows written.
int seedTowns(db::Database& common);

} // namespace velmo::lookup
