#pragma once
// A sale turned into a delivery voucher: its header and rows move from the operation pair
// (vlm_01t, vlm_01c) into the delivery-document pair (vlm_01tb, vlm_01cb), to be invoiced later
// with the customer's other vouchers. The VAT summary and the accounting rows stay where they are.
#include "platform/db.h"

namespace velmo::posting {

// Moves the operation on which `testata` stands (vlm_01t) with the rows of `righe` (vlm_01c, in
// the caller's order): each record copied field by field by name (names compared without case;
// a field the target lacks is dropped, one the source lacks keeps the target's default), the
// voucher keeping the operation's number and kind, then the source deleted. The voucher is
// written free of the sale's in-use mark, whose holder record is dropped. One transaction:
// when the voucher header or a row cannot be written (a value the target refuses, a voucher of
// that number already there) the move is reported, nothing is changed, both recordsets are
// requeried and the result is false. On success both recordsets are closed and the result is
// true. A header recordset without a current row, or a missing table, is JetError to the caller.
// While another workstation keeps the archive busy the move is run again whole; when it stays
// busy it is reported like a refusal, nothing changed, false.
bool TRASFORMAinbuono(db::Recordset& testata, db::Recordset& righe);

} // namespace velmo::posting
