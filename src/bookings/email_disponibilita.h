#pragma once
// The customer is told by e-mail which booked books wait for collection in the envelope.
#include "platform/db.h"

#include <QString>

namespace velmo::bookings {

// Text of the message for the rows of the operation whose state is "*", in row order; empty
// when no row is in the envelope.
QString testoEmailDisponibilita(db::Database& db, qint32 operazione, const QString& tipo);

// Checks both addresses (missing or malformed: a message, nothing sent), then sends the list of
// the envelope rows through the mail client. No envelope rows: nothing sent, nothing shown.
// Returns whether a message left.
bool INVIAemaildisponibilita(db::Database& db, const QString& emailAzienda, const QString& emailCliente,
                             qint32 operazione, const QString& tipo);

} // namespace velmo::bookings
