#pragma once
// The words the program shows for a movement type of a stock row.
#include <QString>

#include <initializer_list>

namespace velmo::posting {

// The mixed-case label of a two-letter movement type ("VE" "Vendita", "VP" "Prenotaz." ...);
// when the document kind is exactly "NC" or "BF" the kind is labelled instead. Unknown codes
// give "".
QString VEDETIPOoperazione(const QString& tqua, const QString& tipoDocumento);

// Whether a code (a movement type, a combined type, a document kind) is exactly one of those
// listed: no case folding, no trimming.
bool in(const QString& codice, std::initializer_list<const char*> codici);

} // namespace velmo::posting
