#pragma once
// The article filter panel (articles/pannello_filtro.h) as the order recalculation and the
// orders-and-bookings consultation set it: entering any field but the correlations and the
// description turns the window's keys off, and the code box searches as the orders do.
#include "articles/pannello_filtro.h"

namespace velmo::orders {

articles::PannelloFiltro* pannelloOrdini(Form& finestra, std::function<void(int)> tasto);

} // namespace velmo::orders
