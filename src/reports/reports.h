#pragma once
// The stock, inventory and article reports of the full program: their windows and the print
// modules that lay out their lists.

namespace velmo::app {
class CommandRegistry;
}

namespace velmo::reports {

void registerReports(app::CommandRegistry& r);

} // namespace velmo::reports
