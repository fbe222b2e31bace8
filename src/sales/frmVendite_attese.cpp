// What the sales-document window's keys offer before it is built: the key tells the user so and
// changes nothing.
#include "sales/frmVendite.h"

#include "platform/dialogs.h"

namespace velmo::sales {

void frmVendite::azioneNonDisponibile(const QString& funzione) {
    MsgBox(QStringLiteral("Attenzione: funzione non ancora disponibile (") + funzione + QStringLiteral(")."),
           dialogs::vbOKOnly + dialogs::vbInformation);
}

} // namespace velmo::sales
