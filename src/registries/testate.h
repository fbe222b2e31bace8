#pragma once
// A party's name and address carried into the headers of its operations.
#include <QString>

namespace velmo::registries {

// Writes name, address, town and postcode (its numeric value: "00144" gives 144, "" gives 0)
// into every operation header (vlm_01t) of the party of kind `tipo` ("C", "F") and `codice`.
// The generic parties "CL-GE" and "GEN" (any case, either kind) keep the data typed on their
// documents. Delivery-note headers and quotes are not touched. Database errors reach the caller.
void AGGIORNAtestata(const QString& tipo, const QString& codice, const QString& nome, const QString& via,
                     const QString& citta, const QString& cap);

} // namespace velmo::registries
