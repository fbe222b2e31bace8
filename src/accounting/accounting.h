#pragma once
// The windows of the chart of accounts and of the accounting causals, for the main window's
// command registry (the full program only).
namespace velmo::util {
class CommandRegistry;
}

namespace velmo::accounting {

void registerAccounting(util::CommandRegistry& r);

} // namespace velmo::accounting
