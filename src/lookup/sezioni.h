#pragma once
// The shared routines through which every window reads the adoption rows (vlm_rad) and pupil
// counts (vlm_alu) of the company archive.
#include "platform/db.h"

#include <QString>

namespace velmo::lookup {

// The adoption text of the row of vlm_rad (school, class, article): the sections (S1..S19
// joined), then "-_1" + INPOSSESSO, "-_2" + CONSIGLIAT, "-_3" + NUOVAADO, "-_4" + PRIORITA, a
// Null field giving its marker again. With `modo` "SOLOADOZIONI" the sections alone; with
// "CANCELLA" the row and its pupil counts are deleted (one transaction) and the text is empty.
// Empty when there is no row. `modo` is upper-cased in place.
QString LEGGEsezioni(const QString& scuola, const QString& classe, const QString& articolo, QString& modo);
// The same on the current row of a recordset that exposes the adoption's priority as
// "VLM_RAD.PRIORITA" (a join of vlm_rad with vlm_art): always the full text, nothing deleted,
// the recordset neither moved nor closed.
QString LEGGEsezioni(db::Recordset& adozione);
QString LEGGEsezioniriga(db::Recordset& adozione);

// Deletes the pupil counts of one adoption, whatever their section.
void CANCELLAalunni(const QString& scuola, const QString& classe, const QString& articolo);

// NUOVAADO, INPOSSESSO and CONSIGLIAT of the current row joined; a Null flag gives two blanks.
QString CARICAnpc(const db::Recordset& adozione);

// The pupils of every school, class and section that use the title (Null counts 0), held to
// the 16-bit range the callers show.
qint16 VEDENalunni(const QString& articolo);

} // namespace velmo::lookup
