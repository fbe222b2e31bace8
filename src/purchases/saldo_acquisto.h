#pragma once
// How far the money movements of a purchase balance (AGGIORNAsaldo without the window): the
// difference shown, its colour and caption, and the header's open-item flag.
#include "platform/db.h"
#include "platform/vb.h"
#include "purchases/operazione_acquisto.h"

#include <QString>

namespace velmo::purchases {

// The summary fields a supplier return reads, as typed (decimal comma; non-numbers count 0).
struct PiedeReso {
    QString txtPtotale, txtspetra, txtspeimp, txtspeese;
};

struct SaldoAcquisto {
    vb::Currency differenza;  // TXTDIF, txtPdiff, txtAdiff
    bool rosso = false;       // red (255) when Avere is below Dare, else green (65280)
    QString didascalia;       // lbladiff and lblpdiff
    vb::Currency totale;      // txtPtot: the Dare total
    bool partitaChiusa = true; // testpartita "C" when Dare equals Avere, else "A"
};

// `dare` and `avere`: TOTALEdare and TOTALEavere of the listed movements. `piede` is read only
// for a return (TI_PO "BF") outside the supplier-return menu "FO_NOTE".
SaldoAcquisto calcolaSaldo(const TabelleAcquisto& t, vb::Currency dare, vb::Currency avere, const PiedeReso& piede);

// Writes the header's open-item flag (rewritten on every run, also when unchanged), and the same
// on the row its entry wrote on the supplier. One transaction.
void AGGIORNApartita(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const SaldoAcquisto& s);

} // namespace velmo::purchases
