#pragma once
// Corrections of an article made from the row area of a sales screen: codes, description,
// barcode and prices written back into the registry, the minimum, optimal and actual stock,
// and the information box of the article.
#include "platform/vb.h"

#include <QString>

namespace velmo::posting {

// Writes the value the user typed over one of the article's data: `tipoCampo` "CODCASA",
// "DESCRIZ", "BARCODE", "PREZZO" or "ALTROCOD". A price goes to the article's price list chosen
// (`listino` ending in "2" to "5", else the first), to the alternative barcode typed, or for an
// article with variants to the list price of its variant; a zero price is asked first; a house
// code another article has is asked first; a barcode another article has is refused (the owner
// found by VERIFICArecord). A change
// written to the article records the working date in UMOD. A store that fails is reported.
void AGGIORNAanagrafica(const QString& codice, const QString& tipoCampo, const QString& promozione,
                        const QString& barcodeCasella, const QString& barcode, const QString& nuovo,
                        const QString& altroCodiceVariante, const QString& numper, const QString& tipoArticolo,
                        const QString& listino);

// True when a text typed in a price or quantity box is an EAN-13 or EAN-8 read by the scanner.
bool TRATTASIdiBARCODE(const QString& testo);

// Changes one stock figure of the article in the main store: "SCORTA" sets the minimum stock,
// "GIACEN" adds to the optimal stock, "GIAC-ART" adds to the stock (of the main store's row, or
// of the first one when the article has none there) and to the article's total, and records the
// change as a stock variation row "VG" of that row's store, numbered after the earlier ones, with
// the working date, the time and the user. The counters row of the main store is added when the article has
// none. One transaction, run again whole while another workstation keeps the archive busy; false
// after the busy message when it stays busy, nothing written.
bool MODIFICAscorta(vb::Currency valore, const QString& codice, const QString& tipo);

// Stock-variation rows belong to no operation (OPERAZIONE -9999, kind "VG"): the row number the
// next one takes, so that no two collide on the rows' key. Call it inside the transaction that
// adds the row.
constexpr qint64 OPERAZIONE_VARIAZIONI = -9999;
qint64 prossimaRigaVariazione();

// The information box of an article: codes, descriptions, the five prices, the purchase prices
// (only for a supervisor), the counters of the main store, the supplier orders, the
// availability and the stock. `tipoParte` "F" (any case) adds the supplier's last price.
void INFOarticolo(const QString& codice, const QString& parte, const QString& tipoParte);

} // namespace velmo::posting
