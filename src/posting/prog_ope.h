#pragma once
// Running totals of an operation header, moved by one row as it is written or taken back.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

namespace velmo::posting {

// Adds one row to the header's running totals (`storno` 0), or takes it out (any other
// value), by its combined code: pieces, amount (unit price times quantity rounded to two
// decimals, halves to even), packages and weight (unit weight times quantity). The header
// recordset stands on the operation's header and is saved. A code without totals changes no
// field and is reported ("AGGIORNA_PROGOPE NON AGGIORNATO ..."); the header is saved all the same.
void AGGIORNAprogOPE(db::Recordset& testata, vb::Currency quantita, vb::Currency colli, vb::Currency prezzo,
                     int storno, const QString& tipoCombinato, vb::Currency pesoUnitario);

// The same moves on a header recordset the caller has already put in edit and saves itself.
void movimentaProgOPE(db::Recordset& testata, vb::Currency quantita, vb::Currency colli, vb::Currency prezzo,
                      int storno, const QString& tipoCombinato, vb::Currency pesoUnitario);

} // namespace velmo::posting
