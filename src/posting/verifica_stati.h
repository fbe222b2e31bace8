#pragma once
// The archive check of states that carry no figure of their own:
// - a row taken back ("RE", shown "Eliminato") holds no quantity nor packages: it charges and
//   moves nothing;
// - a registry record has its key: every customer, supplier, article and teacher its code, a
//   teacher its name too (a record is written whole, at its save);
// - every header this workstation keeps among those it holds is held in the archive: a busy
//   refusal marks to be put right only what the workstation holds.
#include "posting/verifica_archivio.h"

#include <vector>

namespace velmo::posting::verifica {

// The states that do not hold; part of verificaArchivio.
// With `portata`, only what it holds (verificaArchivio with a scope).
std::vector<Violazione> verificaStati(db::Database& db, const Portata* portata = nullptr);

} // namespace velmo::posting::verifica
