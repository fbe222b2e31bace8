#pragma once
// Navigation among the saved operations of a document window.
#include <QString>

namespace velmo::posting {

// The number of a saved operation of the window, as text, or "" when there is none:
// `direzione` "PR" first, "UL" last, "IN" the one before `operazione`, "AV" the one after it,
// "TXTOPE" the one numbered `operazione`. It looks among the headers of `tabella` ("vlm_01t",
// "vlm_01tb" or "vlm_pr") of kind `tipo` and, through MENUPROV, of the window's menu; with the
// menu "COGE" among the manual accounting entries of vlm_01m instead. The menu code is
// upper-cased in the caller's variable. The counter sale and sales-and-bookings windows also
// open by number an operation of the other one (with a message when it has a school).
QString RICERCAtestata(const QString& direzione, const QString& tipo, const QString& operazione, QString& programma,
                       const QString& tabella, const QString& menuProvenienza);

} // namespace velmo::posting
