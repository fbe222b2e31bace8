#pragma once
// The adoption windows as the main window reaches them.
namespace velmo::util {
class CommandRegistry;
}

namespace velmo::adoptions {

// The adoption-list window, the pupils window and the consultation (both editions).
void registraAdozioni(util::CommandRegistry& r);

} // namespace velmo::adoptions
