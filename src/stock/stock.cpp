#include "stock/stock.h"

#include "platform/forms.h"
#include "stock/frmINSgiacenze.h"
#include "stock/frmInsgiacenzepara.h"
#include "stock/frmParametriart.h"
#include "util/commands.h"

namespace velmo::stock {

void registerStock(app::CommandRegistry& r) {
    forms::registerForm(QStringLiteral("frmINSgiacenze"), [] { return new frmINSgiacenze; });
    forms::registerForm(QStringLiteral("frmInsgiacenzepara"), [] { return new frmInsgiacenzepara; });
    forms::registerForm(QStringLiteral("frmParametriart"), [] { return new frmParametriart; });
    r.addForm(QStringLiteral("frmINSgiacenze"));
    r.addForm(QStringLiteral("frmParametriart"));
}

} // namespace velmo::stock
