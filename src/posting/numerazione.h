#pragma once
// Operation and accounting numbers, taken from the counters of the company record vlm_ditt.
// Each counter holds the last number handed out. A number is read, raised and written back
// inside one write transaction, so two workstations never get the same one.
#include "platform/db.h"

#include <QString>

namespace velmo::posting {

// The next number of an area: "VENDITE" and "CARICO" give "<number>_-<accounting number>",
// "PREVENTIVI", "SAGGI" and "RESO" give "<number>_-0", "COGE" the accounting number alone;
// any other area gives "" and changes nothing. The area is upper-cased in the caller's
// variable. A Null counter counts as 0. Runs on the company archive (ctx().DBazienda). In a
// closed year (util/anno_chiuso.h) every area but "COGE" is refused: its message is shown and
// the answer is "", as for an unknown area; so is it, after the busy message, when another
// workstation keeps the archive busy past a few short retries.
QString NUOVAope(QString& area);
QString NUOVAope(db::Database& db, QString& area);

// The next accounting number that no row of vlm_01m carries yet; stored in operCO. 0 (nothing
// written) after the busy message when another workstation keeps the archive busy.
qint32 ASSEGNAOPERAZIONEcont();
qint32 ASSEGNAOPERAZIONEcont(db::Database& db);

} // namespace velmo::posting
