#pragma once
// Checks of the accounting entry of an invoice or credit note of the sales-document window:
// customer row, revenue row, VAT row, then the optional rows of transport revenue, other income
// and the packaging levy (vlm_01m).
#include "posting/tipi.h"

#include <QString>

namespace velmo::posting {

// True when the entry of accounting number `operazione` and document kind `tipo` is in order.
// Delivery notes ("VENDITE_B") and quotes ("PREVENTIVI") post nothing: true without reading.
// The first three rows are put back into their standard form (row numbers 1-3, the customer
// `conto` in debit for an invoice "VENDITE_F" or in credit for a credit note "CL_NOTE", the
// revenue and VAT accounts on the other side); a row 4 or later on an account other than
// transport revenue, other income, exempt revenue or the levy (compared without case) makes it
// false and stays: the caller's posting again, in its own transaction, takes it out with its
// amount, or keeps the entry whole where it refuses (docs/sales-documents.md). False also when
// there is no row, or when rows 1-3 add up to 0. A row that changes account or side takes its
// amount with it from one balance to the other, so balances keep matching the rows (a party
// that is missing from its registry is reported and refused, PostingRefused). One transaction.
bool CONTROLLAmovimenti(const QString& programma, const QString& conto, qint64 operazione, const QString& tipo);

// Gives the customer, revenue and VAT rows of stock operation `operMoma` of kind `tipo` (its own
// rows, EXOPERMOMA 0) the row numbers 1, 2 and 3: slot k of the posting arrays (its account
// and party kind) names row k; the first row found of each gets the number. A slot whose
// account has no row changes nothing. One transaction.
void CONTROLLAnumerorigheCOGE(const ArrayContabili& importi, qint64 operMoma, const QString& tipo);

} // namespace velmo::posting
