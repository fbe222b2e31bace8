#pragma once
// The dates and amounts of long lists written by hand, as the general Format routine writes
// them but without reading a pattern (vb.cpp).
#include "platform/vb.h"

namespace velmo::vb {

QString shortDateText(const QDate& d); // Format(d, "dd/mm/yy"); "" for an invalid date
QString twoDecimalsText(Currency value); // Format(value, "0.00")
// The same right-aligned on `width` characters, blanks in front (never cut), made in one block:
// a list writes tens of thousands of them.
QString twoDecimalsText(Currency value, int width);
// Format(value, pattern); the quantity and price patterns of the lists, "0.00" and "0" on a
// whole value, without reading them.
QString listNumberText(Currency value, const QString& pattern);

} // namespace velmo::vb
