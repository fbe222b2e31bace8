#pragma once
// Delivery notes on paper: the layout "STAMPAddt" that the preview dispatches the print codes
// "DDT" (to a customer) and "DDTFOR" (to or from a supplier) to.
#include "platform/printer_run.h"

namespace velmo::printing {

// Layouts "SN" and "STANDARD" (store, prices and VAT rate), "CC" (with a packages column) and
// "LC" (delivery to a building site, no prices); any other layout draws nothing. Header (RS1)
// and rows (RS2). Every page has the frame, the company heading, the recipient, destination,
// payment and document data; the last page has the transport data, total and invoice.
void STAMPAddt(print::PrintCall& call);

} // namespace velmo::printing
