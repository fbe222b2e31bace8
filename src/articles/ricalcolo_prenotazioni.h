#pragma once
// The booked quantity of an article in a store (vlm_01s.PRENOTATO) rebuilt from its open booking
// rows: movement "VP" of this year's operations and delivery documents (OPE_AP 0), and the sample
// copies booked ("SP"), which move the same counter.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <functional>

namespace velmo::articles {

// Rebuilds the counter of one store, or of every store of the article when `deposito` is empty
// (each store from its own rows). No open booking left means 0 booked; "Attenzione: Articolo
// non movimentato !" says so unless `silenzioso`. A negative booking row is reported and still
// counted. With booking rows but no stock row nothing is written and the error is shown. An
// empty main store becomes "DP" first. Returns false when the counter could not be written.
bool RICALCOLAprenotazioni(db::Database& db, const QString& articolo, const QString& deposito, bool silenzioso);

// Every article with a code, in code order, in the main store: `passo` is told each article
// (position from 0, count, code and description) and stops the run by answering false. The work
// is made durable every few hundred articles. Returns the articles done.
int RICALCOLAtutte(db::Database& db, const std::function<bool(int, int, const QString&, const QString&)>& passo);

// What the booking rows of the article in the store add up to (a negative row still counts).
vb::Currency prenotatoDaRighe(db::Database& db, const QString& articolo, const QString& deposito);

} // namespace velmo::articles
