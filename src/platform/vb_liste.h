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

// The same text held for the whole run of the program: its copies share it without counting
// them, as a literal's do. A long list repeats a few thousand texts (amounts, days, names) down a
// hundred thousand cells. An empty text, and any past a bound of what is held, come back as they
// are.
QString lastingText(const QString& t);

} // namespace velmo::vb
