#pragma once
// The rebuild of every article's stock counters from its movements: a utility of its own (menu
// "Ricalcola progressivi articoli") and the last step of the stock carry-over.
#include "platform/db.h"
#include "yearend/cambio_anno.h"

#include <QString>

namespace velmo::yearend {

// The row of an article's variant or lot counters that holds its stock variations, not a
// variant of its own.
inline const QString NUMPER_VARIAZIONI = QStringLiteral("MODGIMODGI");

// Adds up the variant and lot rows of an article (vlm_01e) into its store counters: the store
// row of `magazzino` gets the sums of that store's rows, the article's total stock the stock of
// all its rows. Stock = bought + customer returns + supplier gifts + consignment + opening −
// (sold + gifts + returns to suppliers + samples) + the stock of the variations row. A missing
// store row is added. Returns the article's total stock.
vb::Currency RICALCOLAprogressivivariante(db::Database& db, const QString& codice, const QString& magazzino);

struct EsitoRicalcolo {
    bool nessunArticolo = false;
    bool riuscito = true;
    QString errori; // one line per article that could not be rebuilt
};

// Rebuilds the counters of every article of `db` (the open archive): store counters from the
// movements, then, for articles kept by variant or lot ("A", "E", "L"), each variant row and the
// sums of the rows into their stores, plus the stock variations without variant. Tells its
// progress per variant article. The caller holds the transaction: nothing is written when the
// result is not riuscito.
EsitoRicalcolo ricalcolaArchivio(db::Database& db, const Avanzamento& avanzamento);

// The menu's procedure: asks first when `chiedi`, shows the progress in the main window's caption,
// writes everything in one transaction and ends with "Elaborazione conclusa." (or the errors).
// True when the counters were rebuilt.
bool RICALCOLAprog(bool chiedi);

} // namespace velmo::yearend
