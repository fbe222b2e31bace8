#pragma once
// The footer discount of a document.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

namespace velmo::posting {

// Amount times percentage over 100, to the nearest ten-thousandth (halves to even), as the
// sales-document and purchase windows take it off their total.
vb::Currency SCONTOpiede(vb::Currency importo, vb::Currency percentuale);

// An amount of a sales document after the discount on its foot: x less x * p / 100 (to
// Currency), to cents halves to even.
vb::Currency scontaImporto(vb::Currency importo, double percentuale);

// Buckets 1 to 6 of a sales document's VAT summary (`iva`, on the row of table `tabellaIva` for
// `operazione` and `tipo`) discounted by `percentuale` as its save discounts them: a bucket that
// charges its rows' total, VAT included, as a whole; what the rows sum stays in RESTOIMP/RESTOIVA.
// Written, and `iva` requeried.
void scontaRiepilogo(db::Database& db, db::Recordset& iva, const QString& tabellaIva, qint64 operazione,
                     const QString& tipo, double percentuale);

} // namespace velmo::posting
