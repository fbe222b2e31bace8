#pragma once
// Fidelity points: the rows of a sale turned into points of a fidelity card, one movement of
// vlm_punti per product group (or one for the whole sale when the card earns on everything at
// the generic group's rate).
#include "platform/db.h"

#include <QString>

namespace velmo::sales {

// Adds the points of operation `operazione`'s sale rows ("VF" rows of vlm_01c whose article
// exists) to card `carta`. `gruppoScontrino` 0 counts every receipt of the operation, another
// value that receipt only. With `soloNonContate` the rows already counted (FIDELITYagg "S")
// are left out, so a second call never counts a row twice. `righe` is the caller's set of the
// operation's rows, standing on one of them: its OPERAZIONE, TIPO, GRSCONTRINO and DATAOP
// go into the movements. "ERRORE" when the card does not exist, when a card earning on
// everything finds no generic group "F-C" (after saying so), or when there is no row to count;
// "" otherwise, whether or not a movement was written.
QString FIDELITYaggiunge(db::Database& db, qint32 gruppoScontrino, const db::Recordset& righe, qint64 operazione,
                         const QString& carta, bool soloNonContate = false);

} // namespace velmo::sales
