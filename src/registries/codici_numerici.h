#pragma once
// Automatic numeric codes of customers and suppliers.
#include <QString>

namespace velmo::registries {

// The next free numeric code of the registry of `tipo` ("CLIENTI" or "FORNITORI", any case):
// five digits with leading zeros ("00001"), more digits without them ("100000"). The company
// record keeps the last code handed out (ULTIMOCLIENTE, ULTIMOFORNITORE, read as a number);
// numbering goes on from it, skipping codes already taken, and the found code is written
// back into it. On an empty registry the code is "00001" whatever the counter held.
// The caller writes the party record; doing both in one transaction keeps the counter and
// the record together. Database errors reach the caller.
QString RIASSEGNAautocodicenumericoCLFO(const QString& tipo);

} // namespace velmo::registries
