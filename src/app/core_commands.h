#pragma once
// The registrations of the windows and routines of the core areas that have no registration
// function of their own yet: the shell knows every window, the registry (util/commands.h) none.
#include "util/commands.h"

namespace velmo::app {

void registerCoreCommands(util::CommandRegistry& r);

} // namespace velmo::app
