#pragma once
// "Stampa ordini e prenotazioni": the orders-and-bookings window's list printed as it stands
// (its rows in the order shown), page by page on the current print run.
#include "platform/printer_run.h"

namespace velmo::orders {

// The print module of the print code "STAPREORD".
void STAMPApreord(print::PrintCall& call);

} // namespace velmo::orders
