#pragma once
// The footer discount of a document.
#include "platform/vb.h"

namespace velmo::posting {

// Amount times percentage over 100, to the nearest ten-thousandth (halves to even), as the
// sales-document and purchase windows take it off their total.
vb::Currency SCONTOpiede(vb::Currency importo, vb::Currency percentuale);

} // namespace velmo::posting
