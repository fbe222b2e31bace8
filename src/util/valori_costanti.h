#pragma once
// The print heading of the company and the defaults of its never-filled settings.
#include "platform/db.h"

namespace velmo::util {

// Composes INTESTAZIONEditta from the current row of `ditta` (vlm_ditt) and writes the
// defaults into the settings that the row leaves empty (colours also when 0), then saves
// the row. Shows nothing; a field that an older archive lacks is passed over, and a row
// that cannot be saved keeps what it had. The recordset is neither moved nor closed.
void LEGGEVALORIcostanti(db::Recordset& ditta);

} // namespace velmo::util
