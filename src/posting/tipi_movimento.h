#pragma once
// The words the program shows for a movement type of a stock row.
#include <QString>

namespace velmo::posting {

// The mixed-case label of a two-letter movement type ("VE" "Vendita", "VP" "Prenotaz." ...);
// when the document kind is exactly "NC" or "BF" the kind is labelled instead. Unknown codes
// give "".
QString VEDETIPOoperazione(const QString& tqua, const QString& tipoDocumento);

} // namespace velmo::posting
