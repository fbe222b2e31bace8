#pragma once
// The supplier-orders area of the full program: its windows and what it installs in the core
// areas (the purchase window's receipt against orders).

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::orders {

void registerOrders(util::CommandRegistry& r);

} // namespace velmo::orders
