#pragma once
// The deferred invoicing window in the full program's command registry: the reduced edition
// has no deferred invoicing, so only the full program calls this.

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::sales {

void registerFatturazioneDifferita(util::CommandRegistry& r);

} // namespace velmo::sales
