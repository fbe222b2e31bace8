#pragma once
// The program's entry: application set-up, then the launcher up to the login window.
#include "util/edition.h"

#include <functional>

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::app {

// Runs the program as `edition` (Edition::Velmomax or Edition::Velmobase). `registraComandi`
// fills the main window's command registry with the windows and routines of the areas the
// executable links (util/commands.h).
int runProgram(int argc, char** argv, const util::Edition& edition,
               const std::function<void(util::CommandRegistry&)>& registraComandi = {});

// First step of a start: the drives root and its drive C: made when missing. False, after
// telling the user, when drive C: cannot be made (the program then does not start).
bool preparaDischi();

// Registers the single-instance windows of the start-up (the login window).
void registerStartupForms();

} // namespace velmo::app
