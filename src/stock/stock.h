#pragma once
// The stock area of the full program: the stock variation window with its filter.

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::stock {

void registerStock(util::CommandRegistry& r);

} // namespace velmo::stock
