#pragma once
// The year-change windows and the rebuild of the stock counters, in the full program's commands.
#include "util/commands.h"

namespace velmo::yearend {

void registerCambioAnno(util::CommandRegistry& r);

} // namespace velmo::yearend
