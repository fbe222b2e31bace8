#pragma once
// The stock area of the full program: the stock variation window with its filter.

namespace velmo::app {
class CommandRegistry;
}

namespace velmo::stock {

void registerStock(app::CommandRegistry& r);

} // namespace velmo::stock
