#pragma once
// The rows of the stock variation window's article list, made from the records the filter
// selected: the cells of each article and what the order lines of it add up to.
#include "lookup/lista_modello.h"
#include "platform/db.h"

#include <QStringList>

namespace velmo::stock {

// The list's columns; a width of 0 keeps a column out of sight while its cell carries the value.
struct ColonnaGiacenze {
    const char* intestazione;
    int twips;
};
const std::vector<ColonnaGiacenze>& colonneGiacenze();

// Columns read back from a row (0-based).
namespace colonna {
constexpr int Articolo = 0, Codicecasa = 1, Descrizione = 2, Giacenza = 8, AltroCodice = 18, Ubicazione = 27,
              PrezzoAcquisto = 28, PrezzoVendita = 29, Barcode = 30;
}

// The 31 cells of one record (a store row joined with its article).
QStringList rigaGiacenze(db::Database& db, const lookup::RecordLista& record);

// The article kind the window works with: "" for an article without variants ("D" or none),
// else the kind upper-cased.
QString tipoArticolo(const QString& tart);

} // namespace velmo::stock
