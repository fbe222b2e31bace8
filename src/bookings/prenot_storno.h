#pragma once
// F3 on a selected row of the sales-and-bookings window, without the window: a booking becomes
// an eliminated row ("RE", quantity 0) with its counters taken back, an eliminated row is
// deleted for good, any other row is reversed and deleted with the rows it brought; a used
// copy's sale frees its copy again, a sold intake row is refused.
#include "posting/riga_vendita.h"

#include <QString>

namespace velmo::bookings {

struct EsitoStornoPrenot {
    bool eseguito = false;      // false: nothing changed (message already shown)
    bool eliminata = false;     // the booking stays as "RE"
    bool ricaricaLista = false; // rows were deleted: rebuild the rows list
};

// Reversal of row `numrig`, with the sale entry brought in step; one transaction, run again whole
// while another workstation keeps the archive busy. The components of a composite are reversed with
// their stock (booking, sale or gift alike), description lines simply go.
EsitoStornoPrenot STORNArigaPrenot(db::Database& db, const posting::VenditaAperta& v, int numrig,
                                   const QString& PERCORSOazienda, posting::TotaliBanco& totali);

} // namespace velmo::bookings
