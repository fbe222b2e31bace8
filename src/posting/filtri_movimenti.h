#pragma once
// Which operation rows count as stock movements. Every stock card, the article card, the sales
// reports and the rebuild of the stock counters add the same condition to their queries, so
// they all count the same rows: a delivery-note row taken over by its invoice, or a purchase
// row acquired into another document, is counted once, in the document that now holds it.
#include <QString>
#include <QVariantList>

namespace velmo::posting {

// A piece of WHERE text and the values of its "?" placeholders, in order.
struct CondizioneSql {
    QString testo;
    QVariantList valori;
};

// The condition on valid movements of the rows table "01C" (vlm_01c) or "01CB" (vlm_01cb),
// in any case; the caller's variable is upper-cased. It begins with " AND ((", to follow a
// condition the caller already has, and holds no values of its own. A row passes when it is a
// sale or customer-return row (VF, NC) that is not a copy of another operation's row
// (OPEFATDIF 0 or its own operation), a sample, opening-stock, variation or reversal row (SS,
// GI, VG, SV), or a load or supplier-return row (AM, BF) not acquired elsewhere; and it is
// linked to no other row and not removed (TQUA "RE"). A Null in a compared field keeps the
// row out. Another table code shows "anomalia filtro_movimaga" and gives the empty text.
QString FILTROmovimaga(QString& tabella);

// The WHERE part of the query of one article's movements, with its ORDER BY: the rows of
// `codice` in field `campoCodice` (as the caller's FROM clause names it), of `magazzino`
// unless empty, of the variant `chiave` when both it and `tipoVariante` are given; this
// year's own rows, or bookings and consignment rows carried over (VP, CD); valid movements
// only. `tabella` "01C" (any case) gives the conditions on vlm_01c, anything else those on
// vlm_01cb. `campoCodice` and `ordine` are field names of the caller's query, never input;
// the code, store and key are bound values.
CondizioneSql FILTROschedaarticolo(const QString& campoCodice, const QString& codice, const QString& chiave,
                                   const QString& tabella, const QString& magazzino, const QString& tipoVariante,
                                   const QString& ordine);

} // namespace velmo::posting
