#pragma once
// The article-activity report: for the chosen articles, the net purchases and sales from the
// stock counters, their values at cost and at sale price, the margin, the stock and its value;
// size-and-colour and newsstand articles by variant.
#include "reports/cornice_elenco.h"
#include "reports/scheda_articolo.h"

#include <vector>

namespace velmo::db {
class Database;
}

namespace velmo::reports {

// The columns of the report's list, on screen and on paper (the print's headings are the list's).
const std::vector<ColonnaElenco>& colonneAttivita();

// The report's lines: each article once, its counters summed over the store rows that pass
// (the chosen store's only), with some movement; the variant lines likewise, by variant key.
// Empty when no article passes. `avanzamento` as for the card.
std::vector<LineaLista> rapportoArticoli(db::Database& db, const FiltriScheda& f, const Avanzamento& avanzamento = {},
                                         bool* interrotto = nullptr);

} // namespace velmo::reports
