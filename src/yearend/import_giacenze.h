#pragma once
// The stock of a version 2.0 archive as the opening stock of the open archive's articles, in
// the main store: one opening-stock row ("GI") per source stock row, the article's opening
// stock the sum of its source rows (one per store), and the stock counters rebuilt from the
// rows. The source is read whole before anything changes; the rest is one transaction.
#include "platform/db.h"
#include "yearend/archivio20.h"
#include "yearend/importa20.h"

namespace velmo::yearend {

// Which quantity of the source's stock rows becomes the opening stock.
enum class QuantitaGiacenza {
    Iniziale, // "giaini": the opening stock of the current year
    Finale,   // "giacenza": the closing stock of the previous year
};

struct EsitoGiacenze {
    qint64 righe = 0;       // source rows imported
    qint64 senzaCodice = 0; // source rows without an article code, passed over
};

// Throws ErroreImport (nothing changed) when the source has no stock table or cannot be read,
// or a row cannot be stored.
EsitoGiacenze importaGiacenze(Archivio20& origine, db::Database& archivio, QuantitaGiacenza quantita,
                              const QString& deposito, const AvanzamentoImport& avanzamento = {});

} // namespace velmo::yearend
