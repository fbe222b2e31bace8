#pragma once
// What a counter sale has already collected and what is still due (CALCOLAincassato), shown on
// the payment tab before the cashier types the amount received.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/vendita_aperta.h"

namespace velmo::counter {

// The collected amount of a sale: its lines on the cash and card (POS) accounts, debit lines
// added and credit lines (refunds) taken off, so money handed back never counts as collected.
vb::Currency incassatoVendita(db::Database& db, const posting::VenditaAperta& v);

struct Incassato {
    bool giaIncassato = false;   // something was collected: LBLincassoto turns red, "IMPORTO GIA' INCASSATO"
    vb::Currency incassato;      // the collected amount
    // The payment tab's boxes. txtvepa and txtresto change only when giaIncassato.
    vb::Currency txtvepa, txtstorno, txtdaincass, txtpagato, txtresto;
    bool chiusa = false;         // nothing more to collect ("Attenzione: Operazione già chiusa.")
};

// CALCOLAincassato, after the window has posted the sale entry again (REGISTRAcontabilita):
// `totaleCliente` is the amount of slot 1 as just posted, `storno` the stored reversal total
// (leggiStorno). With `mostraChiusa` (F2, "Ricalcola totali") a sale with nothing more to pay
// shows "Attenzione: Operazione già chiusa.". Reads only.
Incassato CALCOLAincassato(db::Database& db, const posting::VenditaAperta& v, vb::Currency totaleCliente, vb::Currency storno,
                           bool mostraChiusa);

} // namespace velmo::counter
