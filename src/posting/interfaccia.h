#pragma once
// Check of the accounting interface before a window that posts is opened, and the refusal of
// a posting that needs an interface account left empty.
#include "platform/context.h"

#include <QString>

namespace velmo::posting {

// True when the default VAT codes and the interface accounts needed by the kind of window
// ("VE" sales, "AQ" purchases, anything else: the common ones only) are set and the interface
// accounts are distinct. Every gap is reported in its own message. The kind is upper-cased in
// the caller's variable. An account left empty is never reported as a duplicate.
bool CONTROLLAinterfaccia(QString& tipo);

// The name of an interface account setting as the messages call it ("Sottoconto merci c.to
// vendite"); empty for a field that is no interface account.
QString nomeContoInterfaccia(QString Context::*campo);

// A posting needs the account of the setting `campo`, which is empty: the message names the
// setting, and PostingRefused unwinds the caller's transaction, so that nothing of the posting
// stays in the archive.
[[noreturn]] void RIFIUTAcontomancante(QString Context::*campo);

} // namespace velmo::posting
