#pragma once
// Balances of customers, suppliers and ledger sub-accounts rebuilt from their accounting rows,
// and the rule that decides which rows of an account count.
//
// A customer's rows count by the inclusion rule ("SCHECON"): the registration of a document
// that a deferred invoice took over is left out (the invoice posts it again), and in archives
// before 2011, or when the previous year's archive is read, rows moved into an invoice from
// another operation are left out too. A supplier's rows count unless they belong to a
// purchase taken over by a deferred invoice, or (with purchases posted only for invoices) to a
// purchase without invoice number. A sub-account's rows all count.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <functional>

namespace velmo::accounting {

// The inclusion rule for the movement on which `m` stands (a recordset of vlm_01m rows with
// every column). Mode "SCHECON" or "MOVFATT" (exactly); any other mode counts every movement.
// `tipo` is read by "MOVFATT" only (the party kind whose movements are not listed); `archivio`
// by "SCHECON" only: empty for the company archive, any other text for the previous year's
// ("PREC" also switches on the older exclusion of moved rows).
bool INCLUDImovi(const db::Recordset& m, const QString& modo, const QString& tipo, const QString& archivio);

// The same "SCHECON" rule as a condition on the vlm_01m rows aliased `m`, for queries that
// sum or list many rows at once: it needs the joins of `joinInclusione()` in the FROM clause.
QString condizioneInclusione(db::Database& db, const QString& archivio);
QString joinInclusione(db::Database& db);

// Progress of the whole recalculation: the progress text ("Ricalcolo progressivi contabili
// clienti        C0001") and how far it is, `fatti` out of `totale` accounts.
using Avanzamento = std::function<void(const QString& testo, int fatti, int totale)>;

// RICALCOLAcoge: with both a code and a kind ("C", "F", "O"; "S" is a sub-account too, whose
// rows carry "O"), that account alone: its balances become the sums of its counted rows, 0
// without rows ("Attenzione: Nessun movimento." unless silent). With either empty, every
// customer, supplier and sub-account, each set from its rows (0 without rows), and
// "Elaborazione conclusa." unless silent. `archivio` empty: the company archive; any other
// text: the previous year's. Each account's balance is written in one transaction with the
// sums it was computed from.
void RICALCOLAcoge(const QString& conto, const QString& tipo, const QString& archivio, bool silenzioso,
                   const Avanzamento& avanzamento = {});
// The same on archive `db` (the previous year's when `archivio` is not empty).
void RICALCOLAcoge(db::Database& db, const QString& conto, const QString& tipo, const QString& archivio,
                   bool silenzioso, const Avanzamento& avanzamento = {});

} // namespace velmo::accounting
