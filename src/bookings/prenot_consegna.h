#pragma once
// Delivering booked copies, without the window: the whole booking or part of it (an adoption
// entry delivered one copy at a time) becomes a sale or a gift row.
#include "posting/riga_vendita.h"

namespace velmo::bookings {

struct EsitoConsegna {
    bool eseguita = false;
    int numrig = 0;             // the sale or gift row written
    vb::Currency rimasta;       // quantity still booked on the booking row
    bool quantitaErrata = false; // refused: more copies than booked (the quantity is to be typed again)
};

// Booking row `numrigPrenotazione` ("VP" or "PU") lowered by `quantita` delivered copies, with
// its booked, order and header counters; when nothing stays booked it is removed and the delivered
// row `rigaConsegnata` (when given) takes its row number, booking date and envelope mark. Runs
// inside the caller's transaction, after the delivered row was written. Returns the quantity
// still booked.
vb::Currency SCALAprenotato(db::Database& db, const posting::VenditaAperta& v, int numrigPrenotazione,
                            const vb::Currency& quantita, const QString& tipoArticolo, int rigaConsegnata = 0);

// Before a sale of booked copies: when the entry price differs from the article's catalogue
// price (0 for an article without one) the user chooses; Yes puts the catalogue price into
// `riga.prezzo`. True when the price was changed.
bool PREZZOanagraficaConsegna(db::Database& db, const QString& codice, posting::RigaBanco& riga);

// Delivers `riga.quantita` copies of booking row `numrigPrenotazione` ("VP") as a new row of key
// `tasto` ("F9" sale "VE", "F6" gift "OC", or "OU" of a used copy while used-book entry is on)
// from the entry row `riga`. The sale row is written
// first and the booking lowered by the same quantity (its booked, order and header counters
// with it), and the sale entry brought in step, in one transaction run again whole while another
// workstation keeps the archive busy: a refusal of any leaves all as they were. A booking fully
// delivered gives its place to the delivered row (row number, booking date, envelope mark). More copies than booked, or a row that is no booking, is refused.
EsitoConsegna CONSEGNAprenotato(db::Database& db, const posting::VenditaAperta& v, int numrigPrenotazione,
                                const QString& tasto, posting::RigaBanco& riga, int& ULTIMAriga,
                                posting::TotaliBanco& totali, bool usato = false);

} // namespace velmo::bookings
