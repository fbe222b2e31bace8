/*
 * Gives the posting code a pointer to FIDELITYaggiunge and registers the card window under its
 * name, both from the one call to registerFidelity.
 */
#include "fidelity/fidelity.h"

#include "fidelity/frmfidelity.h"
#include "fidelity/punti.h"
#include "platform/forms.h"
#include "posting/punti_fidelity.h"
#include "util/commands.h"

namespace velmo::fidelity {

void installaPunti() { posting::impostaPuntiFidelity(&FIDELITYaggiunge); }

void registerFidelity(util::CommandRegistry& r) {
    installaPunti();
    forms::registerForm(QStringLiteral("frmfidelity"), [] { return new frmfidelity; });
    r.addForm(QStringLiteral("frmfidelity"));
}

} // namespace velmo::fidelity
