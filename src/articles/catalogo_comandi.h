#pragma once
// The catalogue commands of the main window, the catalogue and customer price-list windows and
// the bulk price variation window, as the command registry reaches them.
namespace velmo::util {
class CommandRegistry;
}

namespace velmo::articles {

void registraCatalogo(util::CommandRegistry& r);

} // namespace velmo::articles
