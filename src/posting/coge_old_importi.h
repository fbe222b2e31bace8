#pragma once
// The posting slots a document's accounting registration put into the balances, kept for the
// next re-posting of the same document.
#include "posting/tipi.h"

#include <QString>

namespace velmo::posting {

// Copies slots 1 to 7 of the current arrays into the saved ones, by value. Quotes
// ("PREVENTIVI") and delivery notes ("VENDITE_B") are not posted: nothing is copied.
// Returns "".
QString COGEcaricaOLDimporti(const QString& programma, const ArrayContabili& correnti, ArrayContabili& salvati);

} // namespace velmo::posting
