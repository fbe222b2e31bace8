#pragma once
// The windows and routines of numbering, accounting interface, users, daily sheet, archive
// reset and data checks, entered in the command registry. The reduced edition has the
// numerators, the accounting interface and the archive reset only.
namespace velmo::util {
class CommandRegistry;
}

namespace velmo::company {

void registraGestione(util::CommandRegistry& r);

} // namespace velmo::company
