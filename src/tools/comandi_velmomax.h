#pragma once
// The commands of every area of the full program, as the program registers them at start-up:
// the program and the gallery of windows share this one list.
#include "util/commands.h"

namespace velmo::tools {

void registraComandiVelmomax(util::CommandRegistry& r);

} // namespace velmo::tools
