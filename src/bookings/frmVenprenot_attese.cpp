// The procedures of the sales-and-bookings window that later groups of work build (customer
// searches, the previous-year import, header edit, school pick, deletion, notes, payments and
// money movements, the receipt print, row actions on a selected row, adoption and used-book
// lists, article searches). Until each is built its key tells the user so and changes nothing.
// Replace a function here by its real one in a file of its own concern and delete it from here.
#include "bookings/frmVenprenot.h"

#include "platform/dialogs.h"

namespace velmo::bookings {

void frmVenprenot::azioneNonDisponibile(const QString& funzione) {
    MsgBox(QStringLiteral("Attenzione: funzione non ancora disponibile (") + funzione + QStringLiteral(")."),
           dialogs::vbOKOnly + dialogs::vbInformation);
}

void frmVenprenot::MODIFICAtestata() {
    // The header's customer data opened for editing; F4 saves them.
    st.MODOfinestra = QStringLiteral("TEMODIFICA");
    testataModificata_ = true;
    ANAGRAFICI->setEnabled(true);
    IMPOSTAtastisalva();
    Txtdescriz->setFocus();
}

} // namespace velmo::bookings
