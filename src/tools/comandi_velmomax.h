#pragma once
// The commands of every area of the full program, as the program registers them at start-up:
// the program and the gallery of windows share this one list.
#include "util/commands.h"

namespace velmo::programma {

void registraComandiVelmomax(app::CommandRegistry& r);

} // namespace velmo::programma
