#pragma once
// The totals text that travels with the load receipt to its print.
#include "platform/vb.h"

#include <QString>

namespace velmo::purchases {

// The boxes and sums the receipt's totals come from.
struct DatiRicevuta {
    QString txtartv, txtvalv, txtarto, txtPdiff, txtartp, txtvalp, TXTTOTCRE, TXTCOLLI;
    vb::Currency totaleOperazione; // slots of the entry on the goods and VAT accounts
    vb::Currency imponibile, iva, spese; // of the VAT summary (buckets 1 to 5; the four expenses)
    bool ddt = false;              // delivery-note table: no VAT summary, the credit total stands in
};

// PREPARAriepilogo: twelve tagged fields ("-?1" .. "-?C"), each value as "000000000.00" (a box
// that holds no number is copied as it stands).
QString PREPARAriepilogo(const DatiRicevuta& d);

} // namespace velmo::purchases
