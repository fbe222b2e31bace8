#pragma once
// Today's deliveries of a booking operation in the pick list: its sale, gift and used-book rows
// of the working date, with quantities, prices, discount, net price, time and booking date.
#include <QString>

namespace velmo::orders {

// The operation number as typed: not a number, or 0, shows nothing. Answers the chosen row's
// article code when it is made of digits, else "".
QString VEDEconsegne(const QString& operazione);

} // namespace velmo::orders
