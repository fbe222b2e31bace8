#pragma once
// Supplier-order lines moved by the booking rows.
#include "platform/vb.h"

#include <QString>

namespace velmo::posting {

// Adds the quantity to order of a booking to the order line of the article and supplier
// (vlm_ord), creating the line when there is none: "AB" or "LO" for articles of kind "A" or
// "L", the house code as base code for an article without variants. A quantity of 0 does
// nothing. Runs on the company archive, inside the caller's transaction when there is one.
void AGGIUNGEordine(const QString& articolo, const QString& tipoVariante, const QString& fornitore,
                    vb::Currency quantita, const QString& codiceBase);

// The order line of an article and supplier, created as AGGIUNGEordine creates it when
// `crea` (with an empty base code when `codiceBase` is null); -1 when missing.
qint64 rigaOrdine(const QString& articolo, const QString& tipoVariante, const QString& fornitore,
                  const QString& codiceBase, bool crea);

} // namespace velmo::posting
