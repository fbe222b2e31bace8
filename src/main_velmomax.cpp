#include "accounting/accounting.h"
#include "adoptions/scambio.h"
#include "app/core_commands.h"
#include "app/startup.h"
#include "fidelity/fidelity.h"
#include "orders/file_ordini.h"
#include "orders/orders.h"
#include "printing/printing.h"
#include "stock/stock.h"
#include "reports/stampa_sospesi.h"
#include "sales/registra_differita.h"

namespace {

// The commands of every area of the full program. Each area adds its windows and routines
// here through its own registration function as they are built.
void registraComandi(velmo::app::CommandRegistry& r) {
    velmo::app::registerCoreCommands(r);
    // printing
    velmo::printing::registerPrinting();
    r.addForm(QStringLiteral("frmparametri"));
    velmo::accounting::registerAccounting(r);
    velmo::orders::registerFileOrdini();
    velmo::orders::registerOrders(r);
    velmo::stock::registerStock(r);
    velmo::adoptions::registraScambioAdozioni(r);
    velmo::sales::registerFatturazioneDifferita(r);
    velmo::fidelity::registerFidelity(r);
    velmo::reports::registerSospesi(r);
}

} // namespace

int main(int argc, char** argv) {
    return velmo::app::runProgram(argc, argv, velmo::app::Edition::Velmomax, registraComandi);
}
