#include "tools/comandi_velmomax.h"

#include "accounting/accounting.h"
#include "adoptions/scambio.h"
#include "app/core_commands.h"
#include "fidelity/fidelity.h"
#include "orders/file_ordini.h"
#include "orders/orders.h"
#include "printing/printing.h"
#include "reports/reports.h"
#include "sales/registra_differita.h"
#include "stock/stock.h"
#include "yearend/cambio_anno_comandi.h"

namespace velmo::tools {

// Each area adds its windows and routines through its own registration function.
void registraComandiVelmomax(util::CommandRegistry& r) {
    app::registerCoreCommands(r);
    printing::registerPrinting();
    r.addForm(QStringLiteral("frmparametri"));
    accounting::registerAccounting(r);
    orders::registerFileOrdini();
    orders::registerOrders(r);
    stock::registerStock(r);
    adoptions::registraScambioAdozioni(r);
    sales::registerFatturazioneDifferita(r);
    fidelity::registerFidelity(r);
    reports::registerReports(r);
    yearend::registerCambioAnno(r);
}

} // namespace velmo::tools
