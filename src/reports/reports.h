#pragma once
// The stock, inventory and article reports of the full program: their windows and the print
// modules that lay out their lists.

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::reports {

void registerReports(util::CommandRegistry& r);

} // namespace velmo::reports
