#include "stock/stock.h"

#include "platform/forms.h"
#include "stock/frmINSgiacenze.h"
#include "stock/frmInsgiacenzepara.h"
#include "util/commands.h"

namespace velmo::stock {

void registerStock(util::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmINSgiacenze"), [] { return new frmINSgiacenze; });
    forms::registerForm(QStringLiteral("frmInsgiacenzepara"), [] { return new frmInsgiacenzepara; });
    r.addForm(QStringLiteral("frmINSgiacenze"));
}

} // namespace velmo::stock
