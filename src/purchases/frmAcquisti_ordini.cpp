// The orders acquisition of the purchase window: the supplier's open order lines handed to
// the receipt dialog, and the purchase brought up to date when it has closed.
#include "purchases/acquisizione_ordini.h"
#include "purchases/frmAcquisti.h"

#include "platform/context.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace velmo::purchases {

void frmAcquisti::ACQUISISCEordini() {
    if (!ctx().DBazienda)
        return;
    const QString fornitore = txtCODcli->text().trimmed();
    db::Recordset ordini = ordiniAperti(*ctx().DBazienda, fornitore);
    if (ordini.EOF_()) {
        MsgBox(QStringLiteral("Nessun ordine in corso."), dialogs::vbOKOnly);
        QCoreApplication::processEvents();
        return;
    }
    RichiestaCaricoOrdini r;
    r.A_opemag = static_cast<qint32>(vb::Val(TXTNUMOPE->text()));
    r.A_opecon = static_cast<qint32>(vb::Val(TXTOPECON->text()));
    r.ACQclifor = fornitore;
    r.ACQrstesta = RStesta.get();
    r.ACQrscorpo = RScorpo.get();
    r.ACQrsiva = RSiva.get();
    r.ACQno_me = txtnome->text() + QStringLiteral(" (") + fornitore + QLatin1Char(')');
    r.ACQrs = &ordini;
    r.A_scontofor = op.SCONTOfornitore;
    r.A_numrig = op.NUMEROriga;
    r.ACQark = tabellaTestata() == QLatin1String("VLM_01T") ? QStringLiteral("VLM_01T") : QStringLiteral("VLM_01TB");
    r.documento = documentoAperto();
    if (!mostraDialogoCaricoOrdini(r)) {
        azioneNonDisponibile(QStringLiteral("acquisizione ordini"));
        return;
    }
    QCoreApplication::processEvents();
    CHIUDEacquisizione();
    txtcodart->setFocus();
    QCoreApplication::processEvents();
}

} // namespace velmo::purchases
