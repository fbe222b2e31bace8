#pragma once
// The receipts of single operations and the request for pre-numbered fiscal forms: the layouts
// the preview dispatches the print codes "RICVEN", "RICDDT", "RICPREV" (STAMPAricevuta),
// "RICACQ" (STAMPAcarico) and "STAMNUM" (STAMPArichfiscale) to.
#include "platform/printer_run.h"

namespace velmo::printing {

// Receipt of a counter sale, sales document, delivery note or quote: header (RS1), rows (RS2),
// money movements (RS4) and the summary string. Layouts "SN", "STANDARD" and "CAU" (the
// author in place of the discounts); any other layout draws nothing. Copies are drawn one
// after the other on the printer, one in preview.
void STAMPAricevuta(print::PrintCall& call);

// Receipt of a stock load: purchase header (RS1), rows (RS2), the supplier block and the
// purchase window's summary string. Layouts "SN" and "STANDARD".
void STAMPAcarico(print::PrintCall& call);

// Request for pre-numbered fiscal forms of a sales document: header (RS1, the request number
// is written on it the first time), the document's fiscal-form rows joined with their articles
// (RS4). Layout "SN", "STANDARD" or empty on plain paper; "MQ" fills the printed form; any
// other layout is refused with a message.
void STAMPArichfiscale(print::PrintCall& call);

} // namespace velmo::printing
