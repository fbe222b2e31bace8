#pragma once
// The article selections of the order windows: the order-entry filter and the recalculation
// window turn their fields into one query over the articles joined to their stock rows. Codes
// and typed texts reach the query only as bound values.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace velmo::orders {

struct Selezione {
    QString sql;
    QVariantList parametri;
};

// The sort entries of both windows' "P E R ..." lists, in list order.
const QStringList& ordinamentiInserimento();
const QStringList& ordinamentiRicalcolo();   // each with its code marker (" --(DE)")
inline const QString kOrdinamentoDescrizione = QStringLiteral("P E R    D E S C R I Z I O N E");

// What the order-entry filter asks (codes already taken out of the combo entries).
struct FiltroInserimento {
    QString descrizioneDa, descrizioneA;
    QString produttore, fornitore, categoria, gruppo, deposito, materia, scuola, correlazione;
    QString classe, sezione;
    QString tipoScuola;     // the school type's code ("E", "M" ...); "T" or empty: every type
    bool sottoscorta = false;
    bool prenotazioni = false;
    bool adozioni = false;
    QString ordinamento;    // the sort list's text as shown
};

// The selection of the order-entry filter (the columns of colonneSelezione()); none when no
// condition restricts it. An empty upper description bound takes the lower one.
std::optional<Selezione> selezioneInserimento(const FiltroInserimento& f);

// What the recalculation window asks (codes already taken out of the combo entries).
struct FiltroRicalcolo {
    QString codice;
    QString produttore, fornitore, categoria, gruppo, tipoArticolo, agente, iva, materia, promozione, deposito,
        correlazione;
    QString ordinamento;    // the sort code (the code of the sort list's entry)
};

// The recalculation's selection: one row per stock row of every matching article (article code,
// supplier, description and kind), in the chosen order.
Selezione selezioneRicalcolo(const FiltroRicalcolo& f);

// What the orders-and-bookings window asks (codes already taken out of the combo entries).
struct FiltroPrenord {
    QString codice;
    QString produttore, fornitore, categoria, gruppo, tipoArticolo, agente, iva, materia, promozione, deposito,
        correlazione;
    bool soloGiacenza = false;           // "Solo articoli con Giacenza "
    bool ancheSenzaPrenotazioni = false; // "Anche gli articoli senza Prenotazioni"
    bool giacenzaEPrenotazioni = false;  // "Solo articoli con Giacenza E Prenotazioni"
    QString ordinamento;                 // the sort code
};
// Its sort entries, each with its code marker.
const QStringList& ordinamentiPrenord();
// Its selection: one row per article (ART_CODICE, DESCRIZ, GIACENZA, CODICECASA, CODICEFO, then
// `altreColonne`, whose own bound values are `loroValori`). The booked test looks at the
// article's stock rows, of the chosen store only when one is chosen.
Selezione selezionePrenord(const FiltroPrenord& f, const QString& altreColonne = {}, const QVariantList& loroValori = {});

} // namespace velmo::orders
