#pragma once
// A change of an article's stock made outside any document: the stock variation window, the
// article editor, the supplier-order entry and the import of an older archive all post it here.
#include "platform/vb.h"

#include <QString>

namespace velmo::articles {

// The markers that leave an article field as it is: -9999 for a price, "-9999" for a text.
inline constexpr vb::Currency kPrezzoInvariato = vb::Currency::fromRaw(-9999LL * 10000);
inline const QString kTestoInvariato = QStringLiteral("-9999");

// Posts one stock variation of `codice` in `deposito` (empty: the main store) in one transaction:
// the article's stock, and in opening-stock mode (`giacenzaIniziale` 1 or 2) the store row's
// opening stock as well (`accumulo` non-empty adds to it, empty replaces it), the prices, location, barcode and
// description unless they carry the marker, and one movement row of the working date, time and
// user ("VG", or "GI" for the opening stock) carrying the variant key when the article keeps
// variants. Unless `nonRicalcolare` is set, the counters of the store (and of the variant) are
// rebuilt from the movements. The stock stands on its rows, opening rows included, so a change
// of opening stock moves the current stock too.
// A variant's prices never go over the article's. Returns false, after telling the user, when
// the barcode belongs to another article, or when another workstation keeps the archive busy
// past a few short retries (the busy message): nothing is written then. A missing article, or a
// missing store row in opening-stock mode, throws JetError 3021 before anything is written.
bool MODIFICAgiacenza(vb::Currency quantita, const QString& codice, vb::Currency prezzoAcquisto,
                      vb::Currency prezzoVendita, const QString& chiave, const QString& tipo,
                      const QString& ubicazione, const QString& barcode, const QString& descrizione,
                      int giacenzaIniziale, int nonRicalcolare, const QString& accumulo,
                      const QString& deposito = QString());

// The variant key of the two variant boxes: each brought to five characters (blanks on the
// right, or cut), so that every window finds and posts a variant by the same ten characters.
QString chiaveVariante(const QString& primo, const QString& secondo);

// Rebuilds from the movements every variant, issue or lot row of the article in `deposito` and
// then the store row, in one transaction; the article's total is the sum over its stores.
void RICALCOLAvarianti(const QString& codice, const QString& deposito);

} // namespace velmo::articles
