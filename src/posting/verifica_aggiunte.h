#pragma once
// Checks that an area above posting adds to the archive check (the VAT registers, built by
// accounting, for one): the area fills the hook at start-up, and every run of the check runs
// them, their figures compared with the starting point like its own. A check of a scope runs
// them on what the scope leads to: what they find there is what they find on the whole archive.
#include "posting/verifica_archivio.h"

namespace velmo::posting::verifica {

// The figures of the whole archive (`portata` null) or of the scope's documents alone.
using Controllo = std::vector<Violazione> (*)(db::Database&, const Portata* portata);

// Adds a check; adding the same one again changes nothing.
void aggiungiControllo(Controllo c);
// The figures of every check added.
std::vector<Violazione> controlliAggiunti(db::Database& db, const Portata* portata = nullptr);

} // namespace velmo::posting::verifica
