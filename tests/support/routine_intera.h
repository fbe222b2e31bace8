#pragma once
// Each document written since the last look, against what its kind's whole routine makes of its
// rows: the routine run and taken back, what it derives (header totals, what is left to collect
// and what was paid, VAT summary, the entry's balance on each account) compared with what the
// archive holds.
//
//   routine::spia(db());                // once on the connection (temp triggers)
//   ... writes ...
//   const QString d = routine::confronta(db());  // "" when every document touched agrees
#include "platform/db.h"

#include <QString>

#include <set>

namespace velmo::testing::routine {

// The documents written from now on noted, on this connection (again after it is opened anew);
// those noted before forgotten.
void spia(db::Database& db);
// Whether `spia` runs on this connection.
bool spiata(db::Database& db);
// The documents noted since the last call, but those of `tranne` (held by a window: judged once
// let go, so they stay noted), each compared with its whole routine: one line each that differs.
QString confronta(db::Database& db, const std::set<qint64>& tranne = {});

} // namespace velmo::testing::routine
