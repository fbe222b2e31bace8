#pragma once
// The adoption text of a school, class and title, as the adoption lists read it.
#include "platform/db.h"

#include <QString>

namespace velmo::lookup {

// The sections of the adoption row of vlm_rad (school, class, article) joined, then
// (unless `modo` is "SOLOADOZIONI") "-_1" + INPOSSESSO, "-_2" + CONSIGLIAT, "-_3" + NUOVAADO,
// "-_4" + PRIORITA; a Null flag gives its marker again. Empty when there is no row.
// `modo` is upper-cased in place.
QString LEGGEsezioni(const QString& scuola, const QString& classe, const QString& articolo, QString& modo);

} // namespace velmo::lookup
