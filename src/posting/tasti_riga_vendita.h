#pragma once
// Row state of the counter sale: the key bars with an article entered and with a line of the
// rows list selected, the modification right, and the small key actions that need no window
// (minimum stock, booking checks, the registry update of a changed field).
#include "posting/vendita_aperta.h"

#include <QString>

#include <array>

namespace velmo::posting {

struct Tasto {
    QString caption;
    bool enabled = false;
    bool cambia = true;   // false: keep the button's caption (the enabled state still applies)
};
// Index 1..11: CMDF1..CMDF11 (index 0 unused).
using BarraTasti = std::array<Tasto, 12>;

// With an article entered (IMPOSTAtastiinputriga).
BarraTasti IMPOSTAtastiinputriga(bool ORDINIautomatici, const QString& TIPOarticolo, bool ARTICOLOavarianti);
// With a line selected (IMPOSTAtastiriga); `tquaRiga` is column 23 of the line.
BarraTasti IMPOSTAtastiriga(const QString& tquaRiga);
// F1 on a selected line (MODIFICAriga): false and the rights message when the user may not
// modify documents; otherwise the bar with only F4 "F&4 Salva Modifica".
bool MODIFICAriga(bool UTENTEabilitatomodifiche, BarraTasti& barra);
// The rights check of F3 on a selected line and of the reversal of an earlier sale: shows
// "Attenzione: Utente non abilitato alle modifiche e/o cancellazioni." when refused.
bool abilitatoModifiche(bool UTENTEabilitatomodifiche);

// F2 outside used-book mode: the minimum stock of the main store becomes its value plus the
// typed quantity (may be negative). A non-numeric quantity shows "Digitare la quantità da
// aggiungere o diminuire al valore attuale della scorta minima." and changes nothing.
bool AGGIORNAscortaminima(db::Database& db, const QString& codice, const QString& quantita);

// F4 / F5 checks before a booking is written; messages and the generic-supplier question as
// the key bar asks them. False: nothing to write (focus back to TXTQUA).
bool CONTROLLAprenotazione(const QString& TXTQUA);
bool CONTROLLAordine(const QString& TXTQUA, const QString& txtfor);

// F1 with an article entered: "SI VUOLE VERAMENTE STORNARE UNA VENDITA PRECEDENTE ? " (No is
// the default). F3 on a selected line: "SI VUOLE VERAMENTE STORNARE LA VENDITA ? ".
bool confermaStornoPrecedente();
bool confermaStornoRiga();

// F10 after a field of the entered article was changed: writes the field named by
// CAMPOmodificato ("CODCASA" Txtcodcas, "DESCRIZ" txtdes, "BARCODE" txtbar, "PREZZO" txtpre,
// "ALTROCOD" txtcodint) back to the article registry (AGGIORNAanagrafica, with its questions).
// The price goes as its box holds it: what is no number leaves the registry as it is. Nothing
// for an empty or other word.
void AGGIORNAcampoarticolo(const RigaBanco& riga, const QString& CAMPOmodificato, const QString& PROMOZIONEarticolo,
                           const QString& LIStino, const QString& txtcodint, const QString& txtpre);

// The field the cashier changed in row state and its F10 caption ("CODCASA" gives
// "F1&0 Aggiorna codicecasa"...); "" for any other word.
QString captionAggiorna(const QString& CAMPOmodificato);

} // namespace velmo::posting
