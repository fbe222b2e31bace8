#pragma once
// What the sales-and-bookings window copies from the company record when it opens, and the
// fixed lists it fills: price lists, payment kinds, sides.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>
#include <QStringList>

namespace velmo::bookings {

struct ValoriDitta {
    QString TIPOSTAMPAelenco = QStringLiteral("1");
    QString CITTAditta, CAPditta, PROVditta;
    bool PREZZOusatoattivo = false;
    vb::Currency USVARditta, USACQditta, USVENditta, USCONEditta;
    bool SOLOanagraficaannoprec = false;
    QString EMAILditta;
    double COPIEprenotazione = 1;
    QStringList listini; // the five price-list names, "Listino n" where the company has none
};

// The company values with their defaults; a company without its record or its parameter
// record gets the defaults alone.
ValoriDitta leggiValoriDitta(db::Database& db);

// The payment kinds of LISTApag: description padded to its width and the code suffix; an empty
// entry separates the groups.
QStringList vociPagamento();
// The code of a payment-kind entry ("RA", "CO"...), "" for a separator.
QString codicePagamento(const QString& voce);

} // namespace velmo::bookings
