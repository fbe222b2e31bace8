#pragma once
// The open items in the archive check: for every invoice, credit note and purchase, what its
// own row says was settled equals the journal lines linked to it, its open-item state follows
// from its movements, and once numbered every party line of its own entry carries its number
// and date. A supplier's invoice open by its header and its movements is an open item on its
// own row, whichever road made it.
#include "posting/verifica_archivio.h"

namespace velmo::posting::verifica {

// The figures that do not add up (compared by the archive check with its starting point).
// With `portata`, only what it holds (verificaArchivio with a scope).
std::vector<Violazione> verificaPartite(db::Database& db, const Portata* portata = nullptr);

} // namespace velmo::posting::verifica
