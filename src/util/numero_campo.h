#pragma once
// A figure typed into a box, checked where it enters against what its field keeps: never cut
// silently to the field's decimals, never beyond the range the field holds.
#include "platform/vb.h"

#include <QString>

#include <optional>

namespace velmo::util {

struct NumeroCampo {
    std::optional<vb::Currency> valore;  // nothing when refused
    QString messaggio;                   // why it is refused, to show as it stands
};

// `testo` as a number in the Italian form (a comma for the decimals, dots grouping thousands;
// a lone dot not followed by three digits is a decimal point), with at most `decimali`
// decimals as typed and at most `massimo` either way.
NumeroCampo leggeNumeroCampo(const QString& testo, int decimali, vb::Currency massimo);

// The decimals a format such as "0.00" keeps (0 for "0" or an empty format).
int decimaliFormato(const QString& formato);

} // namespace velmo::util
