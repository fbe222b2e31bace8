#pragma once
// The customer bookings a stock load can serve: each loaded article with, below it, who booked
// it (operation, date, quantity, customer, telephone, envelope, on landscape pages the school).
#include "platform/printer_run.h"

namespace velmo::printing {

// The print module of the print code "ACQPRE": recordset 1 the load's header, 2 its rows; the
// signature flag carries "leave out the bookings already in the envelope".
void STAMPAprenot(print::PrintCall& call);

} // namespace velmo::printing
