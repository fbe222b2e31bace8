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

void frmVendite::CERCAoperazione(const QString&) {
    azioneNonDisponibile(QStringLiteral("Ricerca documenti"));
    TXTTESTricerca->setFocus();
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

void frmVendite::MODIFICAtestata() { azioneNonDisponibile(QStringLiteral("Modifica testata")); }
void frmVendite::PREPARApagamento() { azioneNonDisponibile(QStringLiteral("Pagamenti")); }
void frmVendite::APREnote() { azioneNonDisponibile(QStringLiteral("Righe descrittive")); }
void frmVendite::APREacquisizioni() { azioneNonDisponibile(QStringLiteral("Acquisizioni")); }
void frmVendite::APREarticolofiscale() { azioneNonDisponibile(QStringLiteral("Articolo fiscale")); }
void frmVendite::CARICAarticolo() { azioneNonDisponibile(QStringLiteral("Inserimento righe")); }
void frmVendite::ESEGUEtastoFarticoli(int) { azioneNonDisponibile(QStringLiteral("Gestione righe")); }
void frmVendite::ACQUISISCEddt() { azioneNonDisponibile(QStringLiteral("Acquisizione DDT")); }
void frmVendite::ACQUISISCEbuoni() { azioneNonDisponibile(QStringLiteral("Acquisizione buoni")); }
void frmVendite::ACQUISISCEpreventivi() { azioneNonDisponibile(QStringLiteral("Acquisizione preventivi")); }

bool frmVendite::CREAarticolo() {
    azioneNonDisponibile(QStringLiteral("Nuovo articolo dalla vendita"));
    txtcodart->setFocus();
    return false;
}

// Deletes the collection rows of the accounting operation, then closes the document.
void frmVendite::ELIMINAincasso(qint64) { azioneNonDisponibile(QStringLiteral("Eliminazione incasso")); }

void frmVendite::SCEGLIEcliente() { azioneNonDisponibile(QStringLiteral("Lista clienti")); }

void frmVendite::CAMBIAcliente() {
    const QString attuale = RStesta && !RStesta->eof() ? (*RStesta)[QStringLiteral("clifor")].str() : QString();
    if (!st.CODICEclientescelto.isEmpty() && st.CODICEclientescelto.toUpper() != attuale.toUpper()) {
        azioneNonDisponibile(QStringLiteral("Cambio cliente"));
        txtCODcli->setText(attuale);
        st.CODICEclientescelto.clear();
    }
    // The header edit ends.
    ANAGRAFICI->setEnabled(false);
    st.STATOfinestra = QStringLiteral("INPUTLIBERO");
    IMPOSTAtastioperazione();
    TXTTESTricerca->setFocus();
}

void frmVendite::SMISTAtastiacquisizioni(int codice) {
    switch (codice) {
    case 112: ACQUISISCEddt(); break;
    case 115: ACQUISISCEbuoni(); break;
    case 116: ACQUISISCEpreventivi(); break;
    default: break;
    }
}

// Showing writes nothing: these only refresh what is on screen, and do so once built.
void frmVendite::RICALCOLAoperazione(bool) { st.OPERAZIONEvariata = false; }
void frmVendite::VISUALIZZAtestata() {}
void frmVendite::AGGIORNAsaldo() {}
void frmVendite::IMPOSTAtastiriga() { st.STATOfinestra = QStringLiteral("CORPOSELEZIONATO"); st.RIGAattiva = true; }
void frmVendite::VISUALIZZAdatiarticolo() {}

} // namespace velmo::sales
