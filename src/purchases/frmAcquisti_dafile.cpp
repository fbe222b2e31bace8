// The purchase window's acquisition of a delivery note that another shop wrote to an exchange
// file: its rows are appended to the open purchase, and reach the rows list when the acquisition
// is closed.
#include "purchases/frmAcquisti.h"

#include "sales/scambio_ddt.h"

namespace velmo::purchases {

void frmAcquisti::ACQUISISCEdafile() {
    if (!RStesta || RStesta->eof())
        return;
    sales::scambio::AcquistoDestinazione a;
    a.tabellaRighe = documentoAperto().righe();
    a.numeroDocumento = txtNfat->text();
    a.fornitore = txtCODcli->text();
    a.operazione = (*RStesta)[QStringLiteral("OPERAZIONE")].toLong();
    a.tipo = (*RStesta)[QStringLiteral("TIPO")].str();
    a.ultimaRiga = op.NUMEROriga;
    a.tclifor = (*RStesta)[QStringLiteral("TCLIFOR")].str();
    sales::scambio::IMPORTAdafile(QStringLiteral("DDT"), a);
}

} // namespace velmo::purchases
