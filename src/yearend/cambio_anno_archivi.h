#pragma once
// The new year's archive: a consistent copy of the open (closing) year's archive in the company's
// folder of the next year, with every operation, movement and counter cleared, the numerators
// back at zero, balances and stock at zero and each article's price kept as last year's; then
// the company list gains the new year.
#include "platform/db.h"
#include "yearend/cambio_anno.h"

#include <QString>
#include <QStringList>

namespace velmo::yearend {

// Who else holds the archive: the record locks of other workstations (or of other programs of
// this one) and the documents marked as taken by another user. One text per holder.
QStringList altriTerminali(db::Database& db);

enum class EsitoGenerazione { Fatto, GiaEffettuato, Rifiutato, Errore, Annullato };

// The generation from the open archive (DBazienda), which stays open and is written only after
// the new archive is complete (the sales of the closing year to be carried get IMPORTATO 0).
// Every failure is told and leaves the closing year as it was, with no new folder left behind.
// The company list gains the new year only once its archive is complete, and never twice.
EsitoGenerazione generaArchivi(const Avanzamento& avanzamento);

} // namespace velmo::yearend
