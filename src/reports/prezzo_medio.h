#pragma once
// The average purchase price of an article: the net unit prices of its stock loads from
// suppliers, weighted by the quantity loaded.
#include "platform/vb.h"

#include <QString>

namespace velmo::reports {

// The loads are the rows of vlm_01c of kind "AM" and movement type "AM" of `codice` (of the one
// variant `chiave` when not empty). Each net price is the price less its four cascaded
// discounts, to the price format; a load whose net price is 0 (free goods) does not count.
// Returns the loaded value over the loaded quantity, to four decimals; 0 when nothing counts.
// `codiceIva` is the article's VAT code; a load's price holds none, so it may be empty.
vb::Currency CALCOLAprezzomedio(const QString& codice, const QString& codiceIva, const QString& chiave);

} // namespace velmo::reports
