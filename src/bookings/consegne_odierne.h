#pragma once
// Today's deliveries of a booking operation: a view of the full program, which installs it here
// when its commands are registered (the reduced edition has none).
#include <QString>

#include <functional>

namespace velmo::bookings {

// Shows the deliveries of the operation (its number as typed) and answers the article code
// chosen, or "".
using VistaConsegne = std::function<QString(const QString& operazione)>;
void impostaVistaConsegne(VistaConsegne v);
// False when no view is installed.
bool mostraConsegne(const QString& operazione, QString& scelto);

} // namespace velmo::bookings
