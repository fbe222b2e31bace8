#pragma once
// Lists of the order windows in the shared pick list: the articles that share a correlation code
// and the recalculation window's article search.
#include <QString>

namespace velmo::orders {

// The pick list of the articles whose correlation code is `codice`, smallest stock first (for
// looking only); "Nessun record selezionato." when there is none.
void CORRELAZIONIartic(const QString& codice);

// The recalculation window's article search from the code field's text: "F1" producer (its pick
// list first; its articles are those of exactly that producer code), "F2" description, "F3" author,
// "F6" house code, "F8" subject. The field's text, without its outer blanks, is compared with as
// many first characters of the field; F6 takes the codes that sort at or after it unless the
// company wants them to begin with it. The code of the
// only article found, or of the one chosen; empty when none is found or chosen (or for another key).
QString RICERCAarticoloRicalcolo(const QString& tasto, const QString& testo);

} // namespace velmo::orders
