#pragma once
// What the sales-and-bookings window checks and shows when an article comes into the row
// entry, beyond the counter's article load: whether the pupil's adoption list holds it, and
// how many copies are still available.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>

namespace velmo::bookings {

// The pupil the operation is for, as the header shows it.
struct Alunno {
    QString scuola;  // school code (without the name)
    QString classe;
    QString sezione; // empty: not checked
};

// The warning for an article that the pupil's school and class do not adopt: "Attenzione :
// Codice assente nell'elenco della scuola." when the list lacks it, "Attenzione : Sezione non
// presente fra le adozioni." when the typed section is not among the adopting ones (any case).
// Only books (VAT rate 0, after the header's own VAT code and the code in force at `data`) are
// checked; empty with no school or class, for other articles, for an article without a valid
// VAT code (its load refuses it) and when the pupil's list holds it.
QString AVVISOadozione(db::Database& db, const QString& articolo, const QString& codivaTestata, const QDate& data,
                       const Alunno& alunno);

// The copies still available: stock less booked, plus (`conOrdini`) every supplier-order row's
// quantity still to order and ordered.
vb::Currency DISPONIBILITAarticolo(db::Database& db, const QString& articolo, vb::Currency giacenza,
                                   vb::Currency prenotato, bool conOrdini);

} // namespace velmo::bookings
