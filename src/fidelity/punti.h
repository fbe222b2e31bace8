#pragma once
// Fidelity points: the rows of a sale turned into points of a fidelity card, one movement of
// vlm_punti per product group (or one for the whole sale when the card earns on everything at
// the generic group's rate). Every sale window reaches it through posting/punti_fidelity.h,
// where the full program installs it (registerFidelity).
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

namespace velmo::fidelity {

// Adds the points of operation `operazione`'s sale rows ("VF" rows of vlm_01c whose article
// exists and that no earlier run counted) to card `carta`. `gruppoScontrino` 0 counts every
// receipt of the operation, another value that receipt only. The rows that earned a movement
// are marked FIDELITYagg "S" in the same write, so a row is counted once whichever window
// calls and whatever receipt group it passes; a row whose group earns nothing stays unmarked.
// "ERRORE" when the card does not exist, when a card earning on everything finds no generic
// group "F-C" (after saying so), or when there is no row to count; "" otherwise, whether or not
// a movement was written.
QString FIDELITYaggiunge(db::Database& db, qint32 gruppoScontrino, qint64 operazione, const QString& carta);

// The net amount of a sale row: the price after its four cascading discounts (each taken to
// four decimals), times the quantity.
vb::Currency nettoRiga(vb::Currency prezzo, const vb::Currency sconti[4], vb::Currency quantita);

} // namespace velmo::fidelity
