#pragma once
// The fidelity cards of the full program: the card window and the points routine that the sale
// windows reach through posting/punti_fidelity.h.

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::fidelity {

// Installs the points routine for the sale windows (also what tests of those windows need).
void installaPunti();
// The card window and the points routine.
void registerFidelity(util::CommandRegistry& r);

} // namespace velmo::fidelity
