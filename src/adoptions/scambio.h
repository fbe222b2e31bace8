#pragma once
// What only the full program has of the adoptions: the exchange with other shops, the printed
// consultation and the teacher consultation.
namespace velmo::util {
class CommandRegistry;
}

namespace velmo::adoptions {

void registraScambioAdozioni(util::CommandRegistry& r);

} // namespace velmo::adoptions
