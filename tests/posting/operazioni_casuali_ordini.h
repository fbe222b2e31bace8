#pragma once
// Operations of the random-operations test that the order, stock and fidelity paths make: each
// takes the draw's six numbers, picks among what exists and posts as the window does; the
// archive check runs after each one as after every other kind.
#include "platform/db.h"
#include "support/libro_conti.h"

#include <QtGlobal>

#include <array>

namespace velmo::testing::casuali {

using Numeri = std::array<quint32, 6>;

// Goods received against orders: an order line sent to the second supplier (ordered, nothing
// left to order), a load of that supplier with the line's article, the line settled in full or
// in part as the receipt dialog does.
void caricoOrdini(db::Database& db, libro::Libro& libro, const Numeri& x);
// A stock variation as the order-entry window makes it (up or down, on the main store).
void variazioneGiacenza(db::Database& db, const Numeri& x);
// The order proposals from the bookings for the second supplier's lines, with or without the
// negative stock brought to 0.
void generaOrdini(db::Database& db, const Numeri& x);
// A sale of the bookings window to a fidelity card's holder, its points credited.
void venditaFidelity(db::Database& db, libro::Libro& libro, const Numeri& x);
// The destination of a numbered delivery note: none, one of two codes, or a free one.
void destinazione(db::Database& db, qint64 operazione, quint32 x);

} // namespace velmo::testing::casuali
