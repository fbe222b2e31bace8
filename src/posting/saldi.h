#pragma once
// Running balances of customers (vlm_cl), suppliers (vlm_fo) and ledger sub-accounts (vlm_con):
// SALDODARE totals the debit lines, SALDOAVERE the credit lines, SALDO is their difference.
// Every posted line adds into them; a registration's previous version is taken out again.
#include "platform/db.h"
#include "posting/tipi.h"

namespace velmo::posting {

// How a missing party is reported: by its kind letter (automatic postings) or by its kind
// name (manual entries).
enum class AvvisoAnagrafica { Automatico, Manuale };

// The registry table of a party kind: "C" vlm_cl, "F" vlm_fo, "O" vlm_con; empty otherwise.
QString tabellaAnagrafica(const QString& tipo);

// Adds `importo` (or takes it out, `segno` -1) to the debit ("D") or credit ("A") total of the
// party of kind `tipo` ("C", "F", "O") and code `conto`, and rewrites SALDO; any other side
// moves neither total. A party missing from its registry is reported ("ANAGRAFICA ... NON
// TROVATA.") and the posting refused (PostingRefused).
void movimentaSaldo(db::Database& db, const QString& tipo, const QString& conto, vb::Currency importo,
                    const QString& sezione, int segno, AvvisoAnagrafica avviso = AvvisoAnagrafica::Automatico);

// Takes the amounts of a saved registration out of the balances: every slot with account,
// party kind and side set and an amount not 0. One transaction: all of it or nothing.
void STORNAregistrazione(const ArrayContabili& salvati);

} // namespace velmo::posting
