#pragma once
// A closed year: once the generation has made the next year's archive (whole, and named in the
// company list), the year it was made from is kept for reading, for the carry-overs that read
// it from the new year and for the journal entries that still close its accounts; it takes no
// new sale, purchase, quote or sample operation.
#include <QString>

namespace velmo::util {

// Whether the open company year (AZIENDAcorrente, ANNOcorrente) is closed.
bool annoChiuso();

// "Attenzione: l'anno 2024 è chiuso: ..." for the open year.
QString messaggioAnnoChiuso();

} // namespace velmo::util
