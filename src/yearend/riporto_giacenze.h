#pragma once
// The stock carry-over: last year's closing stock becomes this year's opening stock. From the
// previous year's archive (only read) into the open one: every article with stock (copied
// whole when missing), its opening-stock row (operation -9999, kind and movement "GI", dated
// 1 January of the open archive's year), its main-store counter row, its variant and lot rows;
// then every article's counters are rebuilt from the movements. A run first takes out what an
// earlier run wrote, so running it again changes nothing.
#include "platform/db.h"
#include "yearend/cambio_anno.h"
#include "yearend/ricalcolo_progressivi.h"

#include <QString>

#include <vector>

namespace velmo::yearend {

// The opening-stock operation.
inline constexpr qint64 OPERAZIONE_GIACENZE = -9999;

// Consignment rows carried from last year (movement "CD" with the old operation in OPE_AP)
// that are copies of one old row: the first stays, the copies go, and the totals of the
// operations that held them are recomputed. Rows that differ (another row of the old document,
// another variant, another quantity) are never touched. Returns the rows deleted.
int ELIMINAdoppioni(db::Database& db, const Avanzamento& avanzamento);

// Takes out every opening-stock row: its quantity back out of the article's stock and out of
// the variant's first row (variant rows left at zero or below go), then the row itself.
// Returns the rows reversed.
int STORNArigheGI(db::Database& db, const Avanzamento& avanzamento);

// Deletes every variant or lot row that still carries an opening stock. Returns the rows deleted.
int CANCELLAgiacenzeiniziali(db::Database& db);

// An article (or one of its variants) whose stock last year closed below zero: it opens at 0.
struct GiacenzaAzzerata {
    QString codice, variante, descrizione;
    vb::Currency giacenza; // what last year closed with (the suppliers' consignment left out)
};

struct EsitoRiporto {
    qint64 articoli = 0;       // articles of last year
    qint64 riportati = 0;      // articles carried at article level
    qint64 varianti = 0;       // variant or lot rows carried
    bool precedenteVuoto = false;
    std::vector<GiacenzaAzzerata> azzerate; // by code and variant
    EsitoRicalcolo ricalcolo;
    bool riuscito() const { return ricalcolo.riuscito && !ricalcolo.nessunArticolo; }
};

// What the window tells of `azzerate` after a run: "" when none; the first `righe` by name.
QString messaggioAzzerate(const std::vector<GiacenzaAzzerata>& azzerate, int righe = 20);

// The whole run, in one transaction on `corrente` (the open archive, DBazienda): nothing of it
// stays when it fails or the user stops it (Annullato and JetError go to the caller).
EsitoRiporto RIPRENDEgiacenze(db::Database& corrente, db::Database& precedente, const Avanzamento& avanzamento);

} // namespace velmo::yearend
