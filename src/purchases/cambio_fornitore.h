#pragma once
// Moving a saved purchase or supplier return to another supplier, the parts that need no
// window: whether its header may still change, why a chosen supplier is refused, and the
// question that shows both suppliers. The move itself is the posting core's change of party.
#include "platform/db.h"

#include <QString>

namespace velmo::purchases {

// True when the operation has accounting movements besides its own entry (`operco`): the
// supplier payments registered on it. They name the supplier, so its header no longer changes.
// Without an entry number every movement of the operation counts.
bool movimentiContabiliPresenti(db::Database& db, const QString& tipo, qint64 operazione, qint64 operco);

// The message that refuses moving the operation to `nuovo`, or "" when the move may be asked:
// the generic supplier, a code the registry lacks, payments already registered.
QString rifiutoCambioFornitore(db::Database& db, const QString& tipo, qint64 operazione, qint64 operco,
                               const QString& nuovo);

// "Confermi la variazione del fornitore" with the old and the new supplier's code, name, town
// and VAT number.
QString domandaCambioFornitore(db::Database& db, const QString& vecchio, const QString& nuovo);

} // namespace velmo::purchases
