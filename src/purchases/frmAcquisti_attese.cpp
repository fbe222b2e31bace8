// The procedures of the purchase window that later groups build (opening, saving and
// posting an operation, rows, numbering, payments, acquisitions, prints), as they stand until
// then. A command says "funzione non ancora disponibile" and changes nothing; a step that the
// shell runs on its way (showing the header, recomputing, posting) does nothing. Replace a
// function here by its real one in a file of its own concern and delete it from this file.
#include "purchases/frmAcquisti.h"

#include "platform/dialogs.h"

namespace velmo::purchases {

void frmAcquisti::azioneNonDisponibile(const QString& funzione) {
    MsgBox(QStringLiteral("Attenzione: funzione non ancora disponibile (") + funzione + QStringLiteral(")."),
           dialogs::vbOKOnly);
}

} // namespace velmo::purchases
