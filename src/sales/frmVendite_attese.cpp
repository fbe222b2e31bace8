// The procedures of the sales-document window that later groups of work build (opening and
// showing a document, row entry, numbering, payments, acquisitions, printing). Until each is
// built its key tells the user so and changes nothing.
#include "sales/frmVendite.h"

#include "platform/dialogs.h"

namespace velmo::sales {

void frmVendite::azioneNonDisponibile(const QString& funzione) {
    MsgBox(QStringLiteral("Attenzione: funzione non ancora disponibile (") + funzione + QStringLiteral(")."),
           dialogs::vbOKOnly + dialogs::vbInformation);
}



void frmVendite::APREnote() { azioneNonDisponibile(QStringLiteral("Righe descrittive")); }
void frmVendite::APREarticolofiscale() { azioneNonDisponibile(QStringLiteral("Articolo fiscale")); }

bool frmVendite::CREAarticolo() {
    azioneNonDisponibile(QStringLiteral("Nuovo articolo dalla vendita"));
    txtcodart->setFocus();
    return false;
}




// Showing writes nothing: these only refresh what is on screen, and do so once built.

// What the field events hand on, until built.
// Called at every change of their fields: quiet until built.

} // namespace velmo::sales
