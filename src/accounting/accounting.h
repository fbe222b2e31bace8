#pragma once
// The windows of the chart of accounts and of the accounting causals, for the main window's
// command registry (the full program only).
namespace velmo::app {
class CommandRegistry;
}

namespace velmo::accounting {

void registerAccounting(app::CommandRegistry& r);

} // namespace velmo::accounting
