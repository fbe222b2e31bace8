#pragma once
// The archive check of the money a document received and still owes, held to what happened:
// - a document's paid amount (PAGATO) is what its own collections paid, the collections its
//   account card counts (posting/scheda_differenza.h): a sale's and a purchase's are what its
//   entry charges less what is left to collect (and, for a sale, less what the customer gave
//   otherwise: the voucher, the used books, the coupons); a booking's what its collections,
//   write-offs and deposit used gave; a counter sale's is its own rule (verifica_incassi.h);
// - the open item a document's own entry names on the party's account leaves, by its movements,
//   what the document owes as its payment page and the journal take it (posting::dovuto): the
//   open items, their states and the cap are one statement;
// - a booking's deposit used moves no money: every account of the registration of a use is left
//   as it was (the money came once, when the deposit was paid);
// - no collection, payment or refund of nothing stands: a payment line of a document's page of
//   amount 0;
// - a document is closed (TESTPARTITA "C") exactly when it owes nothing (a booking: when its account
//   leaves nothing), or a Ri.Ba or bill term was recorded for it; one with nothing in it is neither.
#include "posting/verifica_archivio.h"

#include <vector>

namespace velmo::posting::verifica {

// The figures that do not add up; part of verificaArchivio.
// With `portata`, only what it holds, read by index (verificaArchivio with a scope).
std::vector<Violazione> verificaDenaro(db::Database& db, const Portata* portata = nullptr);

} // namespace velmo::posting::verifica
