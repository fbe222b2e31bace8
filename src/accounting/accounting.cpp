#include "accounting/accounting.h"

#include "accounting/frmMastri.h"
#include "app/commands.h"

namespace velmo::accounting {

void registerAccounting(app::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmMastri"), [] { return new frmMastri(); });
    r.addForm(QStringLiteral("frmMastri"));
}

} // namespace velmo::accounting
