#pragma once
// The own entry of a voucher while an invoice holds its goods.
#include "platform/db.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"

#include <QString>

#include <functional>

namespace velmo::posting {

// A voucher's goods an invoice holds are charged by the invoice: the voucher's own entry (customer,
// sales accounts) charges only what no invoice takes. An operation's charges, as its own
// registration computes it, the rows no invoice holds a copy of with its expenses, whatever its
// header says (one copy given back frees the header while the invoice keeps the others), while it
// has no invoice number of its own; one
// invoiced whole with no copies on record its expenses with their VAT (cifreBuonoFatturato). A
// counter-made one invoiced whole (OPEFATDIF names the invoice) charges nothing; freed, or one
// copy given back, what its rows no invoice holds a copy of give.
// `testata` "vlm_01t" or "vlm_01tb". DIFFERENZA follows the lines, in one transaction with them.
// Delivery notes and documents with no entry of their own are left as they are; a booking
// (MENUPROV "VP") has its entry posted again by prenotazioneSegue.
void entrataBuonoSegue(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);

// The same for an invoiced voucher alone, after a write that posted its entry again from what it
// holds: a voucher no invoice holds keeps the entry as written.
void entrataBuonoFatturato(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);

// The invoice (its operation) that holds goods of a voucher: the one its header names, else one
// holding a copy of one of its rows; 0 for none. Nothing read of one no record takes from.
qint64 fatturaCheTiene(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);

// An operation's rows an invoice holds a copy of left out: `leggi` on its header and summary as its
// other rows alone would leave them (taken back once read), in the caller's transaction. False, and
// nothing run, where no invoice holds one of its rows.
bool senzaRigheTenute(db::Database& db, qint64 operazione, const QString& tipo,
                      const std::function<void(db::Recordset& testata, db::Recordset& riepilogo)>& leggi);

// The lines of a booking's own entry: what its registration computes from its rows, leaving out
// the delivered rows an invoice holds a copy of, which that invoice charges (a row delivered after
// the invoicing has no copy there and stays the booking's). In the caller's transaction.
ArrayContabili vociPrenotazione(db::Database& db, const VenditaAperta& v);

// A booking's (MENUPROV "VP") own entry, where it has one, posted again from vociPrenotazione
// (DIFFERENZA follows), in one transaction with its figure.
void prenotazioneSegue(db::Database& db, qint64 operazione);

} // namespace velmo::posting
