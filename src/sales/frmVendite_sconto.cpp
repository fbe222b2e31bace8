// The document discount ("% Sconto") applied when the document is saved.
#include "sales/frmVendite.h"

#include "platform/context.h"
#include "sales/sconto_documento.h"

namespace velmo::sales {

void frmVendite::APPLICAscontodocumento() {
    if (PRO_GRAMMAMMA == QLatin1String("PREVENTIVI") || PRO_GRAMMAMMA == QLatin1String("VENDITE_B"))
        return;
    // No usable percentage, no current header or no open archive: the save goes on with no
    // discount applied.
    const auto p = percentualeSconto(txtPsco->text());
    if (!p || !RStesta || RStesta->eof() || !ctx().DBazienda)
        return;
    const QString tabellaIva = ARK_IVEN.trimmed().isEmpty() ? QStringLiteral("vlm_01i") : ARK_IVEN.trimmed();
    // The sales:: prefix is needed: without it the name would find this method, not the free
    // function.
    sales::APPLICAscontodocumento(*ctx().DBazienda, tabellaIva, (*RStesta)[QStringLiteral("OPERAZIONE")].toLong(),
                                  (*RStesta)[QStringLiteral("TIPO")].str(), txtCODcli->text(), *p);
    // STAMPAdocumento hands RSiva and RScogeMOVI to the print, so they are reread after the
    // discount.
    for (db::Recordset* rs : {RSiva.get(), RScoge.get(), RScogeMOVI.get()})
        if (rs)
            rs->Requery();
}

} // namespace velmo::sales
