#pragma once
// The catalogue commands of the main window and the bulk price variation window, as the
// command registry reaches them.
namespace velmo::app {
class CommandRegistry;
}

namespace velmo::articles {

void registraCatalogo(app::CommandRegistry& r);

} // namespace velmo::articles
