// An invoice not yet numbered turned into a delivery voucher, to be invoiced later with the
// customer's other vouchers.
#include "sales/frmVendite.h"

#include "platform/dialogs.h"
#include "posting/archivio_buoni.h"

namespace velmo::sales {

void frmVendite::TRASFORMAinbuono() {
    if (!RStesta || RStesta->eof() || !RScorpo)
        return;
    // The move reports a refusal itself and leaves the sale as it was; the window closes it either way.
    posting::TRASFORMAinbuono(*RStesta, *RScorpo);
}

void frmVendite::F2trasformazione() {
    const QString numero = txtPnumfat->text();
    if ((numero.isEmpty() || numero == QLatin1String("0")) && COrpo->rowCount() > 0) {
        const qint64 differita = RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("OPEFATDIF")].toLong() : 0;
        if (differita == 0 &&
            MsgBox(QStringLiteral("SI VUOLE TRASFORMARE LA VENDITA IN UN BUONO DI CONSEGNA ? "),
                   dialogs::vbYesNo + dialogs::vbInformation + dialogs::vbDefaultButton2) == dialogs::vbYes)
            TRASFORMAinbuono();
    }
    escChiusura(true);
}

} // namespace velmo::sales
