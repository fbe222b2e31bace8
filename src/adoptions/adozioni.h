#pragma once
// The adoption windows as the main window reaches them.
namespace velmo::app {
class CommandRegistry;
}

namespace velmo::adoptions {

// The adoption-list window, the pupils window and the consultation (both editions).
void registraAdozioni(app::CommandRegistry& r);

} // namespace velmo::adoptions
