#include "app/core_commands.h"
#include "app/startup.h"

namespace {

// The commands of the areas of the reduced edition (no printing, orders, accounting, reports,
// fidelity cards or year change: their windows are not linked here).
void registraComandi(velmo::util::CommandRegistry& r) { velmo::app::registerCoreCommands(r); }

} // namespace

int main(int argc, char** argv) {
    return velmo::app::runProgram(argc, argv, velmo::util::Edition::Velmobase, registraComandi);
}
