#pragma once
// Postcode and VAT-number checks of the address and registry windows.
#include <QString>

namespace velmo::lookup {

// The town of an Italian postcode followed by the code marker of its province
// ("MILANO --(MI)"), from the common database's towns; empty when unknown.
QString CONTROLLACAP(const QString& cap);

// True when the text is empty or is an 11-digit Italian VAT number with a right check digit.
bool Verificapartitaiva(const QString& partitaIva);

} // namespace velmo::lookup
