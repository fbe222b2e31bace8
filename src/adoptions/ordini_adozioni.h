#pragma once
// The adoption list's purchasing aid without the window: an article's stock, supplier orders and
// last year's sales to the class, the history of the previous years, and the order lines the
// list writes for the article's own supplier.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <optional>

namespace velmo::adoptions {

// The article's supplier for orders: its usual supplier, "gen" (the generic one) when it has
// none recorded; empty when the field holds an empty text (such an article cannot be ordered).
QString fornitoreOrdine(const db::FieldValue& codicefo);

struct DatiOrdine {
    bool trovato = false;      // the article exists
    QString fornitore;         // the article's supplier for orders
    QString codiceBase;        // the base code of that supplier's line (the last one read)
    QString codiceCasa;
    vb::Currency ordinato, daOrdinare;   // over every order line of the article
    // The main store's counters; empty texts when the article has no row there.
    QString giacenza, prenotato, acquisto, reso, venduto, scorta;
    QString fornitoreAbituale; // code, two blanks and name
    vb::Currency vendutoAnnoPrecedente;
};

// The data of an article picked in the orders list. An article without any order line gets an
// empty one for its supplier (no store, quantities 0).
DatiOrdine CARICAdatiordine(db::Database& db, const QString& codice, const QString& deposito,
                            db::Database* annoPrecedente, const QString& scuola, const QString& classe);

// Copies sold last year to the school and class (sale rows "VF"/"VE" of the main store).
vb::Currency vendutoAnnoPrecedente(db::Database& annoPrecedente, const QString& scuola, const QString& classe,
                                   const QString& codice, const QString& deposito);

struct StoricoAnno {
    QString anno;                    // the archive's year ("" when Null)
    std::optional<vb::Currency> acquisto, reso;  // nullopt: no row of the article in the store
};
StoricoAnno CARICAstorico(db::Database& archivio, const QString& codice, const QString& deposito);

enum class EsitoOrdine { Fatto, FornitoreMancante, QuantitaNonNumerica, QuantitaZero, ArticoloMancante };
struct Conferma {
    EsitoOrdine esito = EsitoOrdine::Fatto;
    vb::Currency quantita;
};
// Adds the typed quantity to the first order line of the article and its own supplier (created
// in the main store when missing), with the base code the orders take: the house code when the
// orders carry it, else the supplier line's base code, else the house code. One transaction.
// The line is set up (base code, Null quantities 0) even when the quantity is refused.
Conferma CONFERMAordine(db::Database& db, const QString& codice, const QString& deposito, bool codiceCasaOrdini,
                        const QString& quantita);

// Deletes the first order line of the article's own supplier; false when there was none.
bool ELIMINArigaordine(db::Database& db, const QString& codice);
// Deletes every order line of the article; how many.
int ELIMINAordiniarticolo(db::Database& db, const QString& codice);

} // namespace velmo::adoptions
