#pragma once
// What a counter sale has already collected and what is still due (CALCOLAincassato), shown on
// the payment tab before the cashier types the amount received.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/vendita_aperta.h"

namespace velmo::counter {

struct Incassato {
    bool giaIncassato = false;   // something was collected: LBLincassoto turns red, "IMPORTO GIA' INCASSATO"
    vb::Currency incassato;      // the collected amount
    // The payment tab's boxes. txtvepa and txtresto change only when giaIncassato.
    vb::Currency txtvepa, txtstorno, txtdaincass, txtpagato, txtresto;
    bool chiusa = false;         // nothing more to collect ("Attenzione: Operazione già chiusa.")
};

// CALCOLAincassato, after the window has posted the sale entry again (REGISTRAcontabilita): the
// sale as its header stores it, its total, the copies of earlier sales it took back, what it
// collected (its collection lines, posting::incassato), and what is left of them. With `mostraChiusa` (F2, "Ricalcola totali") a sale with
// nothing more to pay shows "Attenzione: Operazione già chiusa.". Reads only.
Incassato CALCOLAincassato(db::Database& db, const posting::VenditaAperta& v, bool mostraChiusa);

} // namespace velmo::counter
