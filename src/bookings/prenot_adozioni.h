#pragma once
// The adoption list of a pupil's class and its booking and delivery as a whole, without the
// window.
#include "posting/riga_vendita.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmo::bookings {

struct VoceAdozione {
    QString codice, descrizione;
    vb::Currency prezzo;
};

// The titles adopted by `scuola` for `classe` (and `sezione`, when given: one of S1..S19), in the
// order of the list (PRIORITA); titles already owned by the pupils (INPOSSESSO "S") left out.
QList<VoceAdozione> ADOZIONIclasse(db::Database& db, const QString& scuola, const QString& classe,
                                   const QString& sezione);

// The titles `scuola` adopted for the class below the pupil's `classe` (a number above 1), with
// their articles, sections and flags, in the order of the list; none when the class is not a
// number, is the first, or the class below has no adoption.
std::optional<db::Recordset> ADOZIONIclasseprecedente(db::Database& db, const QString& scuola, const QString& classe);

// Books one copy of every title of `voci` the operation does not already hold ("F4" without,
// "F5" with a supplier order of one copy), in one write: all rows or none. `riga` gives the
// customer, store and entry flags; code, description and price come from each title. Returns
// the numbers of the rows written.
QList<int> PRENOTAadozioni(db::Database& db, const posting::VenditaAperta& v, const QList<VoceAdozione>& voci,
                           const QString& tasto, const posting::RigaBanco& riga, int& ULTIMAriga,
                           posting::TotaliBanco& totali);

// Delivers every booking of the titles of `voci` in the operation as a sale ("F9"), whole, in
// one write. Returns the sale rows written.
QList<int> CONSEGNAadozioni(db::Database& db, const posting::VenditaAperta& v, const QList<VoceAdozione>& voci,
                            const posting::RigaBanco& riga, int& ULTIMAriga, posting::TotaliBanco& totali);

} // namespace velmo::bookings
