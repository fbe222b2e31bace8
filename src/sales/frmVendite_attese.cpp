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

// Opens the document numbered in the search field; RStesta stays unset when it does not open.
void frmVendite::CARICAoperazione() { azioneNonDisponibile(QStringLiteral("Apertura documento")); }
void frmVendite::SALVAtestata() {}
void frmVendite::PREPARAlistarighe() {}
void frmVendite::CARICAlistarighe() {}

void frmVendite::NUOVAoperazione() {
    if (!CMD(11)->isEnabled())
        return;
    azioneNonDisponibile(QStringLiteral("Nuovo documento"));
    TXTTESTricerca->setFocus();
}

void frmVendite::PREPARApagamento() { azioneNonDisponibile(QStringLiteral("Pagamenti")); }
void frmVendite::APREnote() { azioneNonDisponibile(QStringLiteral("Righe descrittive")); }
void frmVendite::APREarticolofiscale() { azioneNonDisponibile(QStringLiteral("Articolo fiscale")); }
void frmVendite::CARICAarticolo() { azioneNonDisponibile(QStringLiteral("Inserimento righe")); }
void frmVendite::ESEGUEtastoFarticoli(int) { azioneNonDisponibile(QStringLiteral("Gestione righe")); }

bool frmVendite::CREAarticolo() {
    azioneNonDisponibile(QStringLiteral("Nuovo articolo dalla vendita"));
    txtcodart->setFocus();
    return false;
}

// Deletes the collection rows of the accounting operation, then closes the document.
void frmVendite::ELIMINAincasso(qint64) { azioneNonDisponibile(QStringLiteral("Eliminazione incasso")); }

void frmVendite::SCEGLIEcliente() { azioneNonDisponibile(QStringLiteral("Lista clienti")); }

// Showing writes nothing: these only refresh what is on screen, and do so once built.
void frmVendite::RICALCOLAoperazione(bool) { st.OPERAZIONEvariata = false; }
void frmVendite::VISUALIZZAtestata() {}
void frmVendite::AGGIORNAsaldo() {}
void frmVendite::IMPOSTAtastiriga() { st.STATOfinestra = QStringLiteral("CORPOSELEZIONATO"); st.RIGAattiva = true; }
void frmVendite::VISUALIZZAdatiarticolo() {}

} // namespace velmo::sales
