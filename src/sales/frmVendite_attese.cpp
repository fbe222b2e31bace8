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

// The accounting-movements list of the shown document.
void frmVendite::PREPARAlistamovimenti() {}
void frmVendite::CARICAmovimenti() {}

void frmVendite::NUOVAoperazione() {
    if (!CMD(11)->isEnabled())
        return;
    azioneNonDisponibile(QStringLiteral("Nuovo documento"));
    TXTTESTricerca->setFocus();
}

void frmVendite::PREPARApagamento() { azioneNonDisponibile(QStringLiteral("Pagamenti")); }
void frmVendite::APREnote() { azioneNonDisponibile(QStringLiteral("Righe descrittive")); }
void frmVendite::APREarticolofiscale() { azioneNonDisponibile(QStringLiteral("Articolo fiscale")); }

bool frmVendite::CREAarticolo() {
    azioneNonDisponibile(QStringLiteral("Nuovo articolo dalla vendita"));
    txtcodart->setFocus();
    return false;
}

// Deletes the collection rows of the accounting operation, then closes the document.
void frmVendite::ELIMINAincasso(qint64) { azioneNonDisponibile(QStringLiteral("Eliminazione incasso")); }

// Writing a row from the entry fields, changing a selected row and saving the change.
QString frmVendite::SCRIVEriga(const QString&, const QString&, vb::Currency) {
    azioneNonDisponibile(QStringLiteral("Scrittura riga"));
    return QString();
}
void frmVendite::MODIFICAriga() { azioneNonDisponibile(QStringLiteral("Modifica riga")); }
void frmVendite::SALVAmodificariga(QString&) { azioneNonDisponibile(QStringLiteral("Salva modifica riga")); }
void frmVendite::CALCOLAprezzo() {}

void frmVendite::SCEGLIEcliente() { azioneNonDisponibile(QStringLiteral("Lista clienti")); }

// Showing writes nothing: these only refresh what is on screen, and do so once built.
void frmVendite::RICALCOLAoperazione(bool) { st.OPERAZIONEvariata = false; }
void frmVendite::AGGIORNAsaldo() {}

// What the field events hand on. Marking the header changed is what every summary key relies
// on, so it does its part already; the rest waits for its group.
void frmVendite::ABILITAsalva() {
    st.DOCUMENTOsalvato = false;
    tasto(4, QStringLiteral("F&4 Salva"), true);
}
void frmVendite::SALVAdocumento(bool) { azioneNonDisponibile(QStringLiteral("Salvataggio")); }
void frmVendite::CONFERMAnumerofattura() { azioneNonDisponibile(QStringLiteral("Numerazione fattura")); }
void frmVendite::CONFERMAnumeroddt() { azioneNonDisponibile(QStringLiteral("Numerazione ddt")); }
void frmVendite::REGISTRApagamento() { azioneNonDisponibile(QStringLiteral("Registrazione pagamento")); }
void frmVendite::APPLICAprezzocliente() { azioneNonDisponibile(QStringLiteral("Prezzo cliente")); }
// Called at every change of their fields: quiet until built.
QString frmVendite::LEGGEtipopagamento() { return st.TIPOpagamento; }
void frmVendite::CAMBIApagamento() {}

} // namespace velmo::sales
