#pragma once
// Shared by the counter's payment tests of one binary.
#include "guardiano.h"

namespace velmo::counter {
class frmVenbanco;
}

namespace conformita {

// A new sale of one exercise book, F11 pressed: the payment tab, the keyboard in the amount paid;
// nothing when it does not get there.
velmo::counter::frmVenbanco* venditaAlPagamento(Guardiano& g);

} // namespace conformita
