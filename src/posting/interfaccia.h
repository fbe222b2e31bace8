#pragma once
// Check of the accounting interface before a window that posts is opened.
#include <QString>

namespace velmo::posting {

// True when the default VAT codes and the interface accounts needed by the kind of window
// ("VE" sales, "AQ" purchases, anything else: the common ones only) are set and the interface
// accounts are distinct. Every gap is reported in its own message. The kind is upper-cased in
// the caller's variable. An account left empty is never reported as a duplicate.
bool CONTROLLAinterfaccia(QString& tipo);

} // namespace velmo::posting
