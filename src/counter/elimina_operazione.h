#pragma once
// Deleting a saved counter sale with everything it moved (ELIMINAoperazione, F3 on the header
// tab): every row is taken back from stock and counters and deleted, every accounting line of
// the sale (its sale entry and its collections) leaves the balances and is deleted, then the
// VAT summary, the header, the records hanging on the operation, and the documents invoiced
// into it are set free to be invoiced again.
#include "counter/banco_comune.h"
#include "platform/db.h"

#include <QString>

namespace velmo::counter {

// The two questions of a deletion for the kind word `programma` (any case): the phrase of the
// first ("Sicuri di eliminare " + phrase + "? ") and of the second ("Confermi la cancellazione
// " + phrase + " e dei relativi movimenti ? "); an empty second phrase is not asked.
struct FrasiEliminazione {
    QString prima, seconda;
};
FrasiEliminazione frasiEliminazione(const QString& programma);

// Asks the rights check and the questions, then deletes the sale `v` in one transaction. True
// only when the sale is gone; false when the user may not, declined, or the deletion was refused
// or failed (reported; nothing of it stays). The header's lock goes with its row: the window
// then lets go of what it kept and closes the operation without posting.
bool ELIMINAoperazione(db::Database& db, const VenditaAperta& v, bool UTENTEabilitatomodifiche);

} // namespace velmo::counter
