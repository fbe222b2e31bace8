#pragma once
// The company archive the registries read and write, and how a step on it that fails is told.
#include "platform/db.h"

#include <functional>

namespace velmo::registries {

// The open company archive; JetError 3420 "Archivio della ditta non aperto." when there is none.
db::Database& archivioDitta();

// Runs `passo`; a database error is told ("Attenzione: operazione non eseguita (errore N -
// ...).") and goes no further, so the window stays usable.
void eseguiSegnalando(const std::function<void()>& passo);

} // namespace velmo::registries
