#pragma once
// How many document windows of each group are open: the sales windows (counter sales, sales
// and bookings, delivery notes, invoicing, voucher maintenance, customer returns, quotes) share
// one count, sample copies have their own; at most four of a group are open at once. The
// shell's openers count a window in when they open it and out when it goes away
// (app/openers.h); the windows show the count in their caption.
#include "platform/forms.h"

namespace velmo::util {

// The counts (FORMvenditeaperte, FORMsaggiaperte of the program).
forms::DocumentCounter& contatoreVendite();
forms::DocumentCounter& contatoreSaggi();
inline int FORMvenditeaperte() { return contatoreVendite().openCount(); }
inline int FORMsaggiaperte() { return contatoreSaggi().openCount(); }

// The operation search box of a document window (counter sales, sales and bookings, sales
// documents): Enter that opens nothing says why, the box being empty, no number, a counter sale
// set aside (where it is called up), or a number of no operation of the window.
void AVVISOricercaoperazione(const QString& digitato);

} // namespace velmo::util
