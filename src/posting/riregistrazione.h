#pragma once
// Posting a saved sales document's entry again after its totals changed: the rows its earlier
// sales posting wrote leave the archive with their amounts, and the entry is posted anew from
// the document's header and VAT summary under the same accounting number. Collections and
// the other rows that posting did not write stay, and so do rows carried over from another
// operation.
#include "posting/registrazione.h"

namespace velmo::posting {

// `r` as for REGISTRAcontabile: the document's number (operMoma) and kind (tipoMoma), its
// accounting number, the menu code, its invoice number and date (documento, dataDoc: the
// rows keep the document's own date). `rsCoge` holds the document's accounting rows; nothing
// happens when it holds none. Deleted are: its rows of kind "R" or "C" not carried over, its
// rows of no amount, its posting rows, and the posting rows of the same operation on the
// customer and on every sales interface account outside `rsCoge` (any number of them). The
// amounts are then recomputed from the header and VAT summary and posted with "FTV". One
// transaction with the balances; a refusal rolls everything back (PostingRefused). True when
// the entry was posted again; false, with nothing changed, when `rsCoge` holds no row or the
// arrays name no party in their first slot.
bool RICREARECORDcontabile(Registrazione& r, ArrayContabili& importi, ArrayContabili& salvati, db::Recordset& rsCoge,
                           db::Recordset& rsIva, db::Recordset& rsTesta, db::Recordset* rsCorpo);

} // namespace velmo::posting
