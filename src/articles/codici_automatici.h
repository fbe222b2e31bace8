#pragma once
// Automatic codes for new articles: a company-wide progressive number, or a progressive
// number per producer behind the producer's code. Both skip codes already in use and keep
// the last number handed out.
#include <QString>

namespace velmo::articles {

// The next free company-wide code (ten characters, the company prefix in front when there is
// one); vlm_ditt.ULTART becomes its number.
QString ASSEGNAAUTOcodice();

// The next free code of the producer of a combo entry "DESCRIPTION --(CODE)" (upper-cased in
// place); vlm_pro.CODICELIBR becomes its number. Empty when the entry holds no producer code
// or the producer does not exist.
QString RIASSEGNAAUTOcodicearticolo(QString& voceProduttore);

} // namespace velmo::articles
