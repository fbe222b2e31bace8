#pragma once
// The fiscal outputs of the accounting: the VAT registers, the open items and the fiscal-form
// sales with the telematic file, for the main window's command registry.
namespace velmo::util {
class CommandRegistry;
}

namespace velmo::accounting {

void registraRegistriFiscali(util::CommandRegistry& r);

} // namespace velmo::accounting
