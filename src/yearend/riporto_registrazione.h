#pragma once
// The sale entry of an operation carried from last year: posted first with zero amounts (the
// generic customer in Dare, sales revenue and sales VAT in Avere), then rewritten in place with
// the figures of the header and VAT summary as they stand once the carried rows are counted.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/registrazione.h"
#include "posting/tipi.h"

#include <QString>

namespace velmo::yearend {

// The three slots of the zero entry: the customer (the generic one, "CL-GE", unless given) "C"
// "D", CONTOvendite "O" "A", CONTOivavendite "O" "A".
posting::ArrayContabili vociRiporto(const QString& cliente = QStringLiteral("CL-GE"));

// The sale entry of carried operation `operazione` ("VF", "FTV", program "VENDITE") under
// accounting number `operco`, entered and dated `data`.
posting::Registrazione registrazioneRiporto(qint64 operazione, qint32 operco, const QDate& data, bool nuoveRighe);

// Posts the zero entry of operation `operazione` (kind "VF") under accounting number `operco`,
// rows 1 to 3. The caller holds the transaction.
void REGISTRAriporto(db::Database& db, qint64 operazione, qint32 operco);

// Rewrites that entry: slot 1 (the first "CL-GE" row, a Null account counting as it) takes the
// header's TOTALEL, slot 2 (the first revenue row) the six taxable totals and the used-book
// amount, slot 3 (the first VAT row) the six VAT totals; a second revenue or VAT row is deleted;
// a slot without its row is filled from the interface accounts. The rows are rewritten in
// NUMRIGA order and the balances moved by what changed, and what is left to collect on the
// header with them (the difference carried from last year stands there through its own credit
// or debit entry). The caller holds the transaction. Returns the slots posted.
posting::ArrayContabili RISCRIVEregistrazione(db::Database& db, qint64 operazione, qint32 operco);

} // namespace velmo::yearend
