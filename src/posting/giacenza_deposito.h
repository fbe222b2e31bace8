#pragma once
// The stock an article has in a store, as the postings move it. A posting keeps the stock on
// the article (vlm_art.GIACENZA, all its stores) and on the variant row (vlm_01e.GIACENZA); on
// the store row (vlm_01s) it keeps the counters, never the row's own GIACENZA, which only the
// stock-counter rebuild writes and which is therefore never shown or compared as stock. A
// store's stock is what its counters add up to, as the rebuild adds them (loads, customers'
// returns, suppliers' gifts and consignments in; sales, gifts, returns to suppliers and sample
// copies out), with the opening stock and the changes by hand of that store, which the store
// row does not keep: they are its rows (GI and VG).
#include "platform/vb.h"

#include <QString>

namespace velmo::db {
class Database;
}

namespace velmo::posting {

// The stock of the store row `deposito` (a table name or alias of vlm_01s in the caller's
// query, never input) as an SQL expression.
QString GIACENZAdepositoSql(const QString& deposito);

// The stock of `codice` in the store `magazzino`; 0 when it has no store row there.
vb::Currency GIACENZAdeposito(db::Database& db, const QString& codice, const QString& magazzino);

} // namespace velmo::posting
