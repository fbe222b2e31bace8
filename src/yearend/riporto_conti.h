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

// Whether a carry-over window may run on `db`: the interface check ("VE", then "AQ" with
// `acquisti`) shows a message for each gap; then the first interface account missing from the
// chart is shown.
enum class ControlloRiporto { Pronto, Interfaccia, ContoMancante };
ControlloRiporto CONTROLLAriporto(db::Database& db, bool acquisti);

} // namespace velmo::yearend
