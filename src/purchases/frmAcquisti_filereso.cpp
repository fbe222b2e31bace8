// The purchase window: the file of an open return, written in the supplier's electronic format.
#include "purchases/frmAcquisti.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "purchases/file_reso.h"

namespace velmo::purchases {

// Gives up silently while a precondition is missing, and ends with a message once the writer has
// been called. `op.FILEresoabilitato` comes from LEGGEfornitore, so a supplier must have been read
// before this can do anything.
void frmAcquisti::CREAfilereso() {
    if (!op.FILEresoabilitato || !ctx().DBazienda)
        return;
    const qint64 numero = numeroOperazione();
    std::vector<RigaFileReso> righe = righeFileReso(*ctx().DBazienda, ARK_CVEN, numero, TI_PO);
    if (righe.empty())
        return;
    RichiestaFileReso r;
    r.fornitore = txtCODcli->text().trimmed();
    // The supplier's format and our code at the supplier, as its record stands now.
    db::Recordset fo = ctx().DBazienda->openRecordset(
        QStringLiteral("SELECT tipoesp, NOSTROCODICE FROM vlm_fo WHERE CODICE = ?"), {r.fornitore});
    if (fo.eof())
        return;
    r.tipoesp = fo[QStringLiteral("tipoesp")].str().trimmed();
    r.nostroCodice = fo[QStringLiteral("NOSTROCODICE")].str().trimmed();
    // The flag tested at the top dates from the last reading of the supplier; the record may have
    // changed since, so both fields are tested again on the fresh values.
    if (r.tipoesp.isEmpty() || r.nostroCodice.isEmpty())
        return;
    r.riferimento = riferimentoReso(txtPnumddt->text().trimmed(), numero);
    // `righe` is emptied by the move: anything that needs the rows from here on must take them
    // from `r`.
    r.righe = std::move(righe);
    // No input reaches the window while the file is written. It is enabled again before the
    // outcome is looked at, so none of the returns below can leave it locked.
    setEnabled(false);
    const std::optional<EsitoFileReso> e = scriviFileReso(r);
    setEnabled(true);
    if (!e) {
        MsgBox(QStringLiteral("Attenzione: la creazione del file reso non è disponibile in questa versione."),
               dialogs::vbOKOnly);
        return;
    }
    switch (e->stato) {
    case EsitoFileReso::Salvato:
        MsgBox(QStringLiteral("File reso salvato nella cartella ") + e->cartella + QStringLiteral("."), dialogs::vbOKOnly);
        return;
    case EsitoFileReso::NessunFile:
        MsgBox(QStringLiteral("Attenzione: il tipo di esportazione del fornitore (") + r.tipoesp +
                   QStringLiteral(") non prevede un file: nessun file reso creato."),
               dialogs::vbOKOnly);
        return;
    case EsitoFileReso::Fallito:
        MsgBox(e->messaggio + QStringLiteral("\r\nFile reso non creato."), dialogs::vbOKOnly);
        return;
    }
}

} // namespace velmo::purchases
