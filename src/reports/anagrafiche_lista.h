#pragma once
// The registry listings: customers ("CLI"), suppliers ("FOR"), producers ("PRO") or schools
// ("SCU") chosen by zone, agent, payment, VAT code, province, type, school type and the missing
// tax code or VAT number, one row per party with its details text, and in the suppliers' listing
// the producers each supplier distributes.
#include "platform/db.h"
#include "reports/cornice_elenco.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::reports {

struct FiltriAnagrafiche {
    QString cosa;                         // "CLI", "FOR", "PRO", "SCU"
    QString agente, zona, pagamento, iva; // codes; empty: no condition
    QString provincia, tipo;              // as typed
    QString tipoScuola;                   // the school-type entry ("Elementari --(E)"); its code filters
    bool senzaCodiceFiscale = false, senzaPartitaIva = false;
    bool produttori = false;              // the producers under each supplier
    QString ordine;                       // "DE" by name (also empty), "CO" by code
};

// What a filter looks at; the listing names only the fields its table has.
enum class Filtro { Agente, Zona, Pagamento, Iva, Provincia, Tipo, TipoScuola, CodiceFiscale, PartitaIva };
// The table of a listing kind ("" for an unknown one).
QString tabellaAnagrafica(const QString& cosa);
// The field a filter compares in a kind's table, "" when that table has none.
QString campoFiltro(db::Database& db, const QString& cosa, Filtro f);

// The list's columns, on screen and on paper: name, address, postcode and town, telephone,
// then hidden code, zone, agent, VAT code and name.
const std::vector<ColonnaElenco>& colonneAnagrafiche();

struct ElencoAnagrafiche {
    QString messaggio;
    std::vector<LineaLista> righe;  // testo: name; tag: details text; celle: the further columns
};
ElencoAnagrafiche ELABORAanagrafiche(db::Database& db, const FiltriAnagrafiche& f);

// The postcode and town cell ("20100 -MILANO", the town alone without a postcode).
QString capCitta(const QString& cap, const QString& citta);

// The printed title's kind ("clienti" ...).
QString parolaAnagrafica(const QString& cosa);

} // namespace velmo::reports
