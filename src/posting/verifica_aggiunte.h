#pragma once
// Checks that an area above posting adds to the archive check (the VAT registers, built by
// accounting, for one): the area fills the hook at start-up, and every run of the check runs
// them, their figures compared with the starting point like its own.
#include "posting/verifica_archivio.h"

namespace velmo::posting::verifica {

using Controllo = std::vector<Violazione> (*)(db::Database&);

// Adds a check; adding the same one again changes nothing.
void aggiungiControllo(Controllo c);
// The figures of every check added.
std::vector<Violazione> controlliAggiunti(db::Database& db);

} // namespace velmo::posting::verifica
