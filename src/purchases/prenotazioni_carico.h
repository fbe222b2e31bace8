#pragma once
// The goods of a stock load assigned to the customers' open bookings, oldest first, and the
// customers told by e-mail which booked articles wait for them in the envelope.
#include "platform/db.h"
#include "purchases/operazione_acquisto.h"

#include <QDate>
#include <QString>

namespace velmo::purchases {

struct EsitoBuste {
    bool eseguito = false; // the bookings were served and the log written
    double totale = 0;     // copies put in envelopes
};

// ASSEGNAprenotazioni after its questions: the load is marked (ASSBUSTA), each of its rows with
// an article and a positive quantity serves the open bookings ("VP" rows of vlm_01c) of that
// article by booking date with the copies that arrived: a booking is served whole while they
// last; a booking of more copies than are left is split, the copies served staying on its row
// and the rest booked on a new row of the same operation (a load of 1 against a booking of 2
// puts 1 copy in the envelope and leaves 1 booked). A served row goes in the envelope (STATO
// "*", DATABUSTA `data`, OPEBUSTA the load's number) and is written, with the copies served, as
// a line of the envelope log `log` (replaced). One transaction: when the log cannot be written
// nothing is marked and the message says so.
EsitoBuste ASSEGNAprenotazioni(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QDate& data,
                               const QString& log);

// INVIAemaildisponibilita: one message to each customer for each booking in the envelope of an
// article of the load, however many rows of the load carry that article. A booking without a
// valid customer address is passed over; an empty company address stops at the first booking
// found ("Impossibile inviare E-Mail, indirizzo mittente non specificato in anagrafica
// azienda."). A load whose customers were told already asks before telling them again (No
// sends nothing). Returns the messages that left.
int INVIAemaildisponibilita(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QString& emailAzienda);

// The text of the availability message for one booking.
QString testoDisponibilita(const QString& descrizione, const QDate& dataPrenotazione);

} // namespace velmo::purchases
