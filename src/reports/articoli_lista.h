#pragma once
// The article report list: the articles chosen in the article-report filter shown as the
// below-minimum list ("SC"), the article list ("AA") or the price lists ("LI").
#include "reports/cornice_elenco.h"

#include <QString>

#include <array>
#include <vector>

namespace velmo::db {
class Recordset;
}

namespace velmo::reports {

// What the filter window hands over besides the selection.
struct OpzioniArticoli {
    QString modo;        // "SC", "AA", "LI" (any case)
    QString dataVendita; // the text of "Includi solo gli articoli non venduti dal"
    // "Listino 1" to "Listino 5" and "Prezzo di acquisto" ticked.
    std::array<bool, 6> listini{};
    bool piuRighe = false; // "Descriz. aggiunt."
};

// The caption of the window in a mode; empty for another mode.
QString titoloArticoli(const QString& modo);
// The columns of the list in the mode, on screen and on paper; none for another mode.
std::vector<ColonnaElenco> colonneArticoli(const OpzioniArticoli& o);
// Whether the text is a last-sale date that counts: a valid date from 2000 on.
bool dataVenditaPresente(const QString& testo);

// One row per record of the selection, from its current record to its end, in its order
// (two with additional descriptions). The selection holds one record per article and store,
// with the columns CODICE, CODICECASA, DESCRIZ, VOLUME, UM, GIACENZA (the article's total),
// SCORTA, DTULVEN and ULTIMOPREZZO (the store's), PREZZOA, CODICEPRO, CODICEFO, PREZZO to
// PREZZO5, DESCRIZ1 to DESCRIZ3.
std::vector<LineaLista> righeArticoli(db::Recordset& selezione, const OpzioniArticoli& o);

} // namespace velmo::reports
