#pragma once
// The article data panel of the sales-and-bookings window: master data of the article of a
// selected row and its counters in the main store, with the under-minimum warning.
#include "platform/db.h"

#include <QString>

#include <optional>

namespace velmo::bookings {

struct ScorteArticolo {
    QString txtgiacolli; // booked in the main store
    QString txtott, txtDATULT, txtscorta;
};

struct DatiArticolo {
    QString Txtum, Txtvol, TXTAUT, txtfor, Txtedi, TXTultPREACQ, TXTPESOART, TXTUBI, txtgru, txtcat, txtgia;
    std::optional<ScorteArticolo> scorte; // none: the article has no row in the main store
    bool sottoscorta = false;             // stock at or under a minimum other than nought
};

// The panel's values for article `codice` with its counters in store `deposito`; nothing when
// the article does not exist. `avvisoSottoscorta` is the company's under-minimum warning.
std::optional<DatiArticolo> LEGGEdatiarticolo(db::Database& db, const QString& codice, const QString& deposito,
                                              bool avvisoSottoscorta);

} // namespace velmo::bookings
