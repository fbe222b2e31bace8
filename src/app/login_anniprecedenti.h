#pragma once
// The archives of the three years before the open one.
#include <QString>

namespace velmo::app {

// Follows the chain of previous-year company codes from the open archive's company record
// back for up to three years, and publishes each archive found in the working context
// (PERCORSOannoprec1..3, ANNOPREC1aperto..ANNOPREC3aperto), after clearing all six. A company
// record naming another year than the one signed into, and a previous year missing from the
// company list, are reported; the sign-in goes on in every case.
void CONTROLLAarkprec();

// The archive of `codice` and `anno` beside the open one: the reference folder up to and
// including its first "DATI\" (its first four characters when it has none), then
// <code>_<year>\VelmomaxARC.mdb. The reference folder is `percorsoUtente` when it names an
// archive file ("\VELMOMAXARC"), else `percorsoAzienda`.
QString percorsoAnnoPrecedente(const QString& percorsoUtente, const QString& percorsoAzienda, const QString& codice,
                               int anno);

} // namespace velmo::app
