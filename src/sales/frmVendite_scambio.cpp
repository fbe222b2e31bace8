// The sales-document window's delivery note written to an exchange file for the shop that
// receives the goods.
#include "sales/frmVendite.h"

#include "platform/dialogs.h"
#include "sales/scambio_ddt.h"

namespace velmo::sales {

void frmVendite::ESPORTAddt() {
    const QString operazione = TXTTESTricerca->text();
    const QString ddt = txtPnumddt->text();
    const QString cliente = txtCODcli->text();
    if (RScorpo)
        RScorpo->Requery(); // the rows as they are now, also those written since the document was shown
    // A delivery note without rows writes no file, and says so.
    if (!RScorpo || (RScorpo->bof() && RScorpo->eof())) {
        MsgBox(QStringLiteral("Attenzione: il ddt non ha righe da esportare. Nessun file scritto."), dialogs::vbOKOnly);
        return;
    }
    QString tipo = QStringLiteral("DDT");
    const scambio::Esportazione e = scambio::ESPORTAsufile(tipo, *RScorpo, operazione, ddt, cliente);
    // The completion is told only once the file stands in the folder.
    if (!e.scritto) {
        if (!e.errore.isEmpty())
            MsgBox(e.errore, dialogs::vbOKOnly);
        return;
    }
    MsgBox(QStringLiteral("Esportazione conclusa (file dati salvato su ") + scambio::percorsoFile(operazione, ddt, cliente) +
               QStringLiteral(")."),
           dialogs::vbOKOnly);
}

} // namespace velmo::sales
