#pragma once
// The counter sales of the random-operations test: a sale scanned and collected in full, in part
// or not at all; a row of it taken back or rewritten, collected or not; the sale handed to a
// customer (the occasional customer typed under the generic one and saved with F4, "Emissione
// fattura" or a suspended operation for a customer of the registry). Each draw picks among the
// counter sales the archive holds when it runs, so a reduced sequence replays it or does nothing.
#include "platform/db.h"
#include "support/libro_conti.h"

#include <QtGlobal>

#include <array>

namespace velmo::testing::casuali {

// A counter sale of one to three rows of the generic customer, its entry posted as the payment
// tab posts it, then collected whole, in part or not (cash or card).
void venditaBanco(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);
// A row of a counter sale taken back (F3) or rewritten with another quantity (F1, F4), the sale
// collected or not: what it charges moves, and with it what it has left to collect.
void rigaBanco(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);
// The rows of a counter sale not collected yet handed to a customer: the occasional customer
// saved with F4 (a suspended operation of the generic customer), or an invoice or a suspended
// operation of a customer of the registry; every other draw a sale collected in part,
// every other one after a collection in part, its collections going with it.
void bancoAlCliente(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);
// A second collection on a counter sale, or a refund of what it owes back typed as a negative:
// what is left, a part, more (with change), a refund of a cent too many or of nothing owed, nothing.
void incassoBanco(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);
// Copies handed back from an earlier sale on a counter sale ("F1 Storno da altra vendita"), then
// what the sale owes back refunded (F11, F5) now and then.
void stornoAltraVendita(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);

} // namespace velmo::testing::casuali
