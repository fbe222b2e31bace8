#pragma once
// The supplier-orders area of the full program: its windows and what it installs in the core
// areas (the purchase window's receipt against orders).

namespace velmo::app {
class CommandRegistry;
}

namespace velmo::orders {

void registerOrders(app::CommandRegistry& r);

} // namespace velmo::orders
