#pragma once
// The used-book trade of the sales-and-bookings window, without the window: a copy taken on
// consignment, bought or booked; a copy sold once, linked both ways with its intake row; the
// history of a copy; the guard that keeps a sold intake row from being reversed.
#include "bookings/prenot_ditta.h"
#include "posting/riga_vendita.h"

#include <QString>

#include <functional>

namespace velmo::bookings {

// What an intake wrote: the row's number and the copy's progressive (0 for a booking).
struct EsitoIngressoUsato {
    bool scritta = false;
    int numrig = 0;
    qint32 progressivo = 0;
};

// F1 consignment ("DU"), F2 purchase ("AU"), F5 booking of a used copy ("PU"). An empty or zero
// first discount takes `scontoPredefinito` (the caller's company discount of the action).
// Intake rows get a new progressive from the company counter.
EsitoIngressoUsato PRENDEusato(db::Database& db, const posting::VenditaAperta& v, posting::RigaBanco& riga,
                               const QString& tasto, vb::Currency scontoPredefinito, int& ULTIMAriga,
                               posting::TotaliBanco& totali);

// The boxes a used-copy key reads its discount from: the list's discount `txtscoado`, the row's
// first discount `TXTSCO1` and the list's price `txtpreado`.
struct CaselleScontoUsato {
    QString txtscoado, TXTSCO1, txtpreado;
};
// The company's discount of key `tasto` (1 consignment, 2 purchase, 5 booking, 9 sale); a company
// without a consignment discount gives its purchase one.
vb::Currency scontoPredefinitoUsato(const ValoriDitta& ditta, int tasto);
// The boxes as key `tasto` leaves them before it writes: a company discount other than 0 goes
// into both discount boxes while the list's is empty or "0", whatever the first discount holds;
// in used-book entry (`inserimento`) a first discount of 0 takes it as well.
void scontoUsato(CaselleScontoUsato& c, int tasto, vb::Currency predefinito, bool inserimento);

// The intake row of copy `progressivo` of `codice` still on sale ("DU"/"AU", not sold).
struct IngressoUsato {
    bool trovato = false;
    qint64 operazione = 0; // origin operation
    int numrig = 0;
    vb::Currency prezzo;   // intake price
};
IngressoUsato cercaIngressoUsato(db::Database& db, const QString& codice, qint32 progressivo);

struct EsitoVenditaUsato {
    bool scritta = false;
    int numrig = 0;
    qint64 origine = 0; // origin operation linked (0: sold without a chosen copy)
};

// F9 on a used copy: a "VU" row of `progressivo`. Asks the price-0 question (when
// `AVVISOprezzozero`) and, without a chosen copy, the "VUOI FORZARE ??" question. A chosen copy
// not found still on sale (never taken in, or sold meanwhile) or taken in by this same
// operation is refused with its message and nothing is written. The sale row (with the origin
// operation) and the intake row's sold mark are written together or not at all; so is
// `insieme` (e.g. the reversal of the customer's booking of that copy), run inside the same
// write with the sale row's number: when it returns false nothing of the sale stays.
EsitoVenditaUsato VENDEusato(db::Database& db, const posting::VenditaAperta& v, posting::RigaBanco& riga,
                             qint32 progressivo, bool AVVISOprezzozero, int& ULTIMAriga,
                             posting::TotaliBanco& totali, const std::function<bool(int numrig)>& insieme = {});

// The history of a copy (F6): "Progressivo usato N" and a block per purchase, consignment and
// sale, with date, operation, customer and net price. "" (after the anomaly message) when no
// row has the progressive.
QString STORIAusato(db::Database& db, const QString& codice, qint32 progressivo);

// The refusal text for the reversal of row `numrig` of the open operation when it is an intake
// row whose copy was sold elsewhere (reversing it would leave a sale without its copy); "" when
// the row may be reversed.
QString rifiutoStornoUsato(db::Database& db, const posting::VenditaAperta& v, int numrig);

} // namespace velmo::bookings
