#pragma once
// Article type codes: the one-letter type of an article (vlm_art.tart) and the company's
// default (vlm_ditt.TIPOARTICOLO), shown as combo entries "DESCRIPTION --(CODE)".
#include <QString>

namespace velmo::articles {

// The entry of a stored type code, or of an entry already in combo form (returned upper-cased,
// the caller's text upper-cased too). Any other text: "Anomalia definizione tipo articolo."
// and the empty text (the caller's text is emptied when it held no code marker).
QString ASSEGNAtipoarticolo(QString& tipo);

// Whether a type code is the standard type ("D" or empty, any case).
bool tipoStandard(const QString& tipo);

} // namespace velmo::articles
