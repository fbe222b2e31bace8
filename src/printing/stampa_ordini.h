#pragma once
// The supplier orders of the order report window printed page by page: a segment per supplier
// with the shop and supplier blocks, the rows grouped under their publishers, totals; an
// effective print also marks each printed line ordered, numbers each supplier's order and hands
// the order to the order-file writer.
#include "platform/printer_run.h"

namespace velmo::printing {

// The print module of the print code "ORDINE".
void STAMPAordini(print::PrintCall& call);

} // namespace velmo::printing
