#pragma once
// The summary page of a stored purchase as the window shows it before anything is typed: its
// expenses, discount, levy, parcels and weight as the header holds them, and the delivery
// note's number. Its dates and the invoice are the caller's, each in the form it types them.
#include "purchases/riepilogo_acquisto.h"
#include "support/piede_documento.h"

namespace velmo::testing {

inline purchases::RiepilogoAcquisto piedeMemorizzato(db::Recordset& h) {
    purchases::RiepilogoAcquisto r;
    cifreDellaTestata(r, h);
    r.txtPnumddt = h[QStringLiteral("BOLLA")].str();
    return r;
}

} // namespace velmo::testing
