#pragma once
// The company archive a posting writes to.
#include "platform/db.h"

namespace velmo::posting {

// The open company archive; JetError "Nessun archivio aziendale aperto." when there is none.
db::Database& archivioAperto();

} // namespace velmo::posting
