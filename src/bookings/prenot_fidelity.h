#pragma once
// The fidelity cards an operation of sales and bookings carries: the check of a typed card and
// the card made on the spot from the customer data of the header.
#include "platform/db.h"

#include <QDate>
#include <QString>

namespace velmo::bookings {

bool cartaEsiste(db::Database& db, const QString& numero);

// The holder's data as typed in the header.
struct TitolareCarta {
    QString nome, citta, via, cap, telefono, email;
};

// Adds the card with its holder and issue date. The privacy consent is written only as the
// customer answered it: "1" given, "0" refused; nothing when the question was not put.
enum class Consenso { NonChiesto, Dato, Negato };
void CREAcarta(db::Database& db, const QString& numero, const TitolareCarta& t, const QDate& rilascio, Consenso c);

} // namespace velmo::bookings
