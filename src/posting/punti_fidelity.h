#pragma once
// The fidelity points that a sale adds to a card. The sale windows (counter, sales documents,
// sales and bookings) ask for them here; the routine that counts them belongs to the fidelity
// cards, which only the full program has: it installs itself at start-up, and without it no
// point is counted and no row marked.
#include "platform/db.h"

#include <QString>

#include <functional>

namespace velmo::posting {

// Counts the rows of sale `operazione` not counted yet (of receipt group `gruppoScontrino`
// only, unless it is 0) into card `carta`, marks the rows it counted, and answers "" when the
// run was carried out, "ERRORE" when the card refused them (unknown card, missing generic
// group, nothing to count).
using PuntiFidelity = std::function<QString(db::Database& db, qint32 gruppoScontrino, qint64 operazione,
                                            const QString& carta)>;
void impostaPuntiFidelity(PuntiFidelity routine);
bool puntiFidelityDisponibili();
// The installed routine; "ERRORE" when none is installed.
QString FIDELITYaggiunge(db::Database& db, qint32 gruppoScontrino, qint64 operazione, const QString& carta);

} // namespace velmo::posting
