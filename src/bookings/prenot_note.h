#pragma once
// Note rows of a bookings operation recalled from the stored body notes (coded list "NC"):
// each stored note holds up to eight lines of three columns.
#include "platform/db.h"

#include <QString>
#include <QStringList>

namespace velmo::bookings {

// The eight lines of stored note `codice` in their order (line 1 is C22..C24, lines 2 to 8 are
// C1..C21, three columns each, joined as stored; an empty line stays empty). No lines without
// the note.
QStringList righeNotaArchivio(db::Database& db, const QString& codice);

} // namespace velmo::bookings
