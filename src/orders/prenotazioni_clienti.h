#pragma once
// The customers who booked an article, printed under its row of a supplier order: one line per
// booking (operation, date, quantity, customer, telephone, whether the copy is in its
// envelope), continuing the caller's lines and pages on the current print run.
#include "platform/db.h"

#include <QString>

namespace velmo::orders {

// Where the order print stands on its page; the block moves it on.
struct PaginaOrdine {
    int righe = 0;   // lines on the current page
    long y = 0;      // height of the last line printed (twips)
    int limite = 0;  // after a line that takes `righe` past it, a new page starts
    int pagina = 1;  // number of the current page
};

// Prints the bookings of the article ("VP", booked sample copies: movements ending in "P", of
// sales and sample documents, quantity not 0) in booking-date order on the current run.
// Nothing is printed, and nothing moves, when the article has none.
void STAMPAprenotazioniclienti(db::Database& db, const QString& articolo, PaginaOrdine& p, const QString& modo,
                               const QString& stampante);

} // namespace velmo::orders
