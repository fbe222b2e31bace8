#pragma once
// The own entry of a voucher while an invoice holds its goods.
#include "platform/db.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"

#include <QString>

namespace velmo::posting {

// A voucher invoiced whole into another document (its header's OPEFATDIF names that invoice) has
// its goods charged by the invoice: while it holds them, the voucher's own entry (customer, sales
// accounts) charges only what no invoice takes, its expenses with their VAT (cifreBuonoFatturato),
// and a counter sale's nothing; once freed, all it charges again, as its own registration computes
// it (a counter sale's from its total and summary, an operation's from its header and summary).
// `testata` "vlm_01t" or "vlm_01tb". DIFFERENZA follows the lines, in one transaction with them.
// Delivery notes and documents with no entry of their own are left as they are; a booking
// (MENUPROV "VP") has its entry posted again by prenotazioneSegue.
void entrataBuonoSegue(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);

// The same for an invoiced voucher alone, after a write that posted its entry again from what it
// holds: a voucher no invoice holds keeps the entry as written.
void entrataBuonoFatturato(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);

// The lines of a booking's own entry: what its registration computes from its rows, leaving out
// the delivered rows an invoice holds a copy of, which that invoice charges (a row delivered after
// the invoicing has no copy there and stays the booking's). In the caller's transaction.
ArrayContabili vociPrenotazione(db::Database& db, const VenditaAperta& v);

// A booking's (MENUPROV "VP") own entry, where it has one, posted again from vociPrenotazione
// (DIFFERENZA follows), in one transaction with its figure.
void prenotazioneSegue(db::Database& db, qint64 operazione);

} // namespace velmo::posting
