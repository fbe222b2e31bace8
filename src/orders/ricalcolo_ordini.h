#pragma once
// The order recalculation: article by article, the quantities still to order of the supplier
// lines (vlm_ord) brought into line with the open bookings and the stock of the main store.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>

#include <functional>

namespace velmo::orders {

// The window's options, read once when the run starts.
struct OpzioniRicalcolo {
    bool daTrasmettere = true;     // "Ordini da trasmettere": the quantity to order is computed
    bool azzeraTrasmessi = false;  // "Azzera ordini già trasmessi"
    bool soloF5 = false;           // "Solo prenotazioni confermate con F5"
    bool escludiBusta = false;     // "Escludi  le prenotazioni in busta"
    bool ignoraGiacenza = false;   // "Ignora la giacenza attuale di magazzino"
    bool negativaZero = true;      // "Ignora eventuale giacenza negativa"
    QDate prenotazioniDopo;        // "Includi solo prenotazioni successive alla data" (none: every date)
    QString deposito;              // the main store
};

// What one article needs: booked B, stock S of the main store, already sent to suppliers T.
// The quantity to order is the larger of 0 and B - S - T.
struct CalcoloArticolo {
    vb::Currency prenotato, giacenza, trasmesso, daOrdinare;
};

struct EsitoRicalcolo {
    int righe = 0;         // rows of the selection walked
    int articoli = 0;      // articles recalculated and written
    bool interrotto = false;
    QString errore;        // the error that stopped the run, empty when none
    QString articoloErrore;
};

struct AvanzamentoRicalcolo {
    // Called before each row: its position (from 0), the row count and the article shown
    // ("code   description"); false stops the run before that row.
    std::function<bool(int posizione, int totale, const QString& articolo)> riga;
    // A negative stock of the article while the options do not count it as zero: true counts it
    // as zero.
    std::function<bool(const QString& codice)> negativaComeZero;
};

// The figures of one article (nothing written).
CalcoloArticolo calcolaArticolo(db::Database& db, const QString& codice, const OpzioniRicalcolo& o,
                                const std::function<bool(const QString&)>& negativaComeZero);

// Walks the selection (the columns of selezioneRicalcolo: ART_CODICE, CODICEFO, DESCRIZ, TART)
// and recalculates each article once, each article's lines written together or not at all. A
// stop or an error keeps the articles done before it.
EsitoRicalcolo RICALCOLAordini(db::Database& db, db::Recordset& selezione, const OpzioniRicalcolo& o,
                               const AvanzamentoRicalcolo& avanzamento);

} // namespace velmo::orders
