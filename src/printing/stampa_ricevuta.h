#pragma once
// The receipt of a sales-and-bookings operation, the layout "STAMPAricprenot" that the preview
// dispatches the print code "RICPRENOT" to.
#include "platform/printer_run.h"
#include "platform/vb.h"

#include <QString>

#include <map>

namespace velmo::printing {

// The figures the sales-and-bookings window hands to the receipt: tagged values "-?X" followed
// by 12 characters ("000000000,00"; 13 with a leading minus sign).
struct RiepilogoRicevuta {
    std::map<QChar, vb::Currency> valori;
    vb::Currency operator[](char tag) const;
    bool soloGiorno() const { return !(*this)['P'].isZero(); }
    // Any of the used-book figures is not nought.
    bool usato() const;
};
RiepilogoRicevuta leggiRiepilogo(const QString& testo);

// Layouts "SN", "STANDARD", "SPT" (rows by movement type; "SNT" taken as the same), "SNA", "CE",
// "CEL", "SAS": header (RS1), rows (RS2), money movements (RS4). A layout that draws no receipt
// says so.
void STAMPAricprenot(print::PrintCall& call);

} // namespace velmo::printing
