#pragma once
// The orders-and-bookings list without its window: each article's row (stock, quantities still
// to order and ordered, bookings and what of them lies in envelopes), the order proposals
// generated from the bookings, and a changed order quantity written to the article's line.
#include "orders/filtro_ordini.h"
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmo::orders {

// The list's columns: the code, six shown figures and three hidden codes.
namespace colonnaPrenord {
constexpr int Codice = 0, Descrizione = 1, Giacenza = 2, DaOrdinare = 3, Ordinato = 4, Prenotazioni = 5, Busta = 6,
              CodiceCasa = 7, Fornitore = 8, Deposito = 9, Numero = 10;
}
struct ColonnaPrenord {
    const char* titolo;
    int twips;  // 0: hidden
    bool destra;
};
extern const ColonnaPrenord kColonnePrenord[colonnaPrenord::Numero];

// How the bookings column is taken.
struct ModoPrenotazioni {
    QDate dal;                // a valid date: the bookings made from it to `al`, both included
    QDate al;
    bool ricalcola = false;   // rebuild the main store's booked counter first
    QString deposito;         // the main store
};

// One row of the list: the ten cells, the article code as stored, and the figures as numbers.
struct RigaPrenord {
    QStringList celle;
    QString codice;
    QString fornitore;
    vb::Currency giacenza, daOrdinare, ordinato, prenotato, busta;
};

// The row of a record of the selection (selezionePrenord). A negative booking row met while
// adding by date is reported.
RigaPrenord rigaPrenord(db::Database& db, const db::Recordset& record, const ModoPrenotazioni& modo);

// The rows of the filter's selection in its order, as rigaPrenord makes them from each record;
// none when it selects nothing. With the store's booked counters taken as they stand (no period,
// no recalculation) the figures come with the selection, in one query.
QList<RigaPrenord> righePrenord(db::Database& db, const FiltroPrenord& f, const ModoPrenotazioni& modo);

// The order proposal of each row: the quantity still to order of the article's line for its
// supplier in the main store (a line without store counts as the main store's, one is made
// when missing) becomes booked - stock (a negative stock as 0), less what is ordered when
// `contaOrdinati`; never below 0. With `azzeraNegativa` an article's negative stock is brought
// to 0 by a stock variation. An article without a supplier gets no line: its code goes to
// `senzaFornitore`. Each row is written in its own transaction; `passo` is told each row before
// it is written. Returns the rows done; an error stops the run and is thrown.
int GENERAordine(db::Database& db, const QList<RigaPrenord>& righe, bool contaOrdinati, const QString& deposito,
                 const std::function<void(int)>& passo = {}, bool azzeraNegativa = false,
                 QStringList* senzaFornitore = nullptr);

// The order line of the article and supplier in the main store (or without store); 0 when none.
qint64 lineaPrenord(db::Database& db, const QString& codice, const QString& fornitore, const QString& deposito);
// Writes the quantity still to order (`daTrasmettere`) or ordered of the article's line, making
// the line as the generation does when it has none; the line takes the main store when it has
// no store. Returns the line.
qint64 scriveQuantitaOrdine(db::Database& db, const QString& codice, const QString& fornitore, const QString& deposito,
                            bool daTrasmettere, vb::Currency quantita);

} // namespace velmo::orders
