#pragma once
// The interface accounts a carry-over posts to must be rows of the chart of accounts before a
// run may start: a carried document's registration names them.
#include "platform/db.h"

#include <QString>

namespace velmo::yearend {

// The message of the first interface account (in the order the carry-over windows check them)
// that has no row in vlm_con of `db`; "" when every one is there. `acquisti` adds the purchase
// accounts of the consignment carry-over. An account left empty counts as missing.
QString CONTROLLAconti(db::Database& db, bool acquisti);

} // namespace velmo::yearend
