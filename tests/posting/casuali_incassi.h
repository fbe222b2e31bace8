#pragma once
// The collections and payments of the random-operations test: on a document's payment page or
// by journal entry, with the open item chosen on the card (whole or in part) or only named, and
// their change and deletion. Each draw picks among what the archive holds when it runs, so a
// reduced sequence replays it or does nothing.
#include "platform/db.h"
#include "support/libro_conti.h"

#include <array>

namespace velmo::testing::casuali {

// A collection (invoice, refund of a credit note) or payment (purchase, supplier credit note)
// posted on the document's payment page.
void incassoPagina(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);
// The same by a journal entry: the party's line settles the document taken from the open-items
// card, or only names it.
void incassoGiornale(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);
// A collection or payment of more than is left of the document (a cent to 20 euros more), on
// its payment page or by journal entry.
void incassoOltre(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);
// A collection or payment changed (a journal entry's amount) or deleted (a journal entry by F3,
// a payment page's collection from its movements list).
void cambioIncasso(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);
// A collection of document `k` (an invoice or credit note whose entry is posted): `quanto` 0 its
// whole residual, 1 a cent more, otherwise a part of it; on its payment page or by journal entry
// (the item taken from the card).
void incassoSu(db::Database& db, libro::Libro& libro, const libro::Chiave& k, quint32 quanto, bool giornale);
// A collection on a delivery note's payment page: within what its goods not yet invoiced owe,
// or above it (refused); on a note whose goods are all invoiced, refused whatever the amount.
void incassoDdt(db::Database& db, libro::Libro& libro, const std::array<quint32, 6>& x);

} // namespace velmo::testing::casuali
