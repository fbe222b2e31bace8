#pragma once
// The footer discount of a document.
#include "platform/vb.h"

namespace velmo::posting {

// Amount times percentage over 100, to the nearest ten-thousandth (halves to even), as the
// sales-document and purchase windows take it off their total.
vb::Currency SCONTOpiede(vb::Currency importo, vb::Currency percentuale);

// An amount of a sales document after the discount on its foot: x less x * p / 100 (to
// Currency), to cents halves to even.
vb::Currency scontaImporto(vb::Currency importo, double percentuale);

} // namespace velmo::posting
