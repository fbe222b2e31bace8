#pragma once
// Taking a document row back: the mirror of the row writer and of the stock movement.
//
// The row leaves the header's running totals, is rewritten with the reversed quantity and
// its stock, booking, order and party counters go back by exactly what writing it moved, all
// in one transaction (a savepoint inside the window's own). An anomaly (no counters row of the
// article in the store, a missing article, a sale or load row without combined code) is
// reported and refused with PostingRefused: nothing of the reversal stays.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

namespace velmo::posting {

// The row to take back, in the order of the windows: quantity, packages, price, discounts and
// cost as figures. Fields marked in/out come back changed.
struct RigaStorno {
    QString tipo;                  // 1 document kind
    QString tqua;                  // 2 movement type
    QString codice;                // 3 article code ("" for a text-only row)
    vb::Currency colli;            // 4
    vb::Currency qua;              // 5
    vb::Currency prezzo;           // 6 in/out: gross unit price, 0 for a text-only row
    vb::Currency sco1, sco2, sco3, sco4; // 7-10
    QString programma;             // 11 menu code, or the kind word of a deletion
    QString tasto;                 // 12 not used
    int scontoDefiscalizzato = 0;  // 13
    QString codiva;                // 14
    QString codivaTestata;         // 15
    vb::Currency costo;            // 16 not used
    vb::Currency quaOrdine;        // 17 quantity to take off the supplier order of a booking; after
                                   //    the reversal, what was taken off
    QString numper;                // 18 variant key
    db::Recordset* testata = nullptr; // 19 on the operation's header
    db::Recordset* corpo = nullptr;   // 20 on the row to reverse when `modifica` > 0
    db::Recordset* iva = nullptr;     // 21 not used
    int modifica = 0;              // 22 > 0: the current row is rewritten; otherwise a reversal row is added
    int numrig = 0;                // 23 row number of an added row
    QString descriz;               // 24 not used
    QString fornit;                // 25 the article's supplier
    QString parte;                 // 26 customer, supplier or teacher
    int soloMagazzino = 0;         // 27 not 0: the row and the header stay; the copy goes back to stock as a sale
    QString tipoVariante;          // 28 the article's kind
    bool ordineLasciato = false;   // the order line printed for good stays as it is
    bool ordineChiesto = false;    // the caller asked about the printed line (its answer above), or
                                   // lowers the line by what it no longer waits for (a delivery)
    int cancella = 0;              // 29 not used
    QString tipof;                 // 30 not used
    QString maga;                  // 31 in/out: "" becomes DEPOSITOprincipale
    vb::Currency peso;             // 32 unit weight
};

// The reversal of the current row of `corpo` with the values it was written with: movement,
// code, packages, quantity, price and discounts, key, VAT codes, variant, description,
// supplier and store, the header's party, and the row rewritten in place. The caller adds what
// the row does not hold (the article's kind and weight, the quantity off a supplier order) and
// what it knows better than the stored row. `iva` may be null: the reversal does not read it.
RigaStorno stornoDellaRiga(db::Recordset& testata, db::Recordset& corpo, db::Recordset* iva, const QString& tipo,
                           const QString& programma, bool scontoDefiscalizzato);

// The article's kind (upper case) and unit weight a reversal needs; none for a text-only row
// or an article gone from the catalogue.
struct ArticoloStorno {
    QString tart;
    vb::Currency peso;
};
ArticoloStorno articoloDaStornare(db::Database& db, const QString& codice);

// The question asked before a booking's copies come off its supplier's order line when the
// line holds less to order than `quantita` (the order was printed for good); empty when none,
// as when the article has no line with that supplier.
QString domandaOrdineStampato(db::Database& db, const QString& codice, const QString& fornitore,
                              const vb::Currency& quantita);

namespace STORNArecord {

// Takes the row back. Returns the row's net unit price formatted with FORMATOprezzo followed
// by "A-_". The row keeps its gross price and discounts. A booking whose order line holds less
// than the quantity to take off asks first, before the reversal writes anything, whether to
// lower the line (domandaOrdineStampato), unless its caller asked; No leaves the line as it is.
// The row is never deleted here. When the reversal cannot be done the exception reaches the
// window with nothing changed, and the window's header and row recordsets are requeried.
QString STORNAriga(RigaStorno& r);

} // namespace STORNArecord

} // namespace velmo::posting
