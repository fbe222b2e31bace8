#pragma once
// The title search of the catalogue window: the typed text turned into a query on the titles of
// the catalogue, by the key pressed; one title is returned at once, several are shown in the
// pick list, none gives the empty text.
#include "platform/db.h"

#include <QString>

namespace velmo::articles {

// What the search reads and leaves on the catalogue window.
struct StatoRicercaCatalogo {
    QString TESTOricerca;         // the search text as searched (scrambled after F2 and F10)
    bool TITOLOtrovato = false;
    bool varia = false;           // the catalogue of miscellaneous goods
};

// The query of a key ("F1" publisher, "F2" title, "F3" author, "F6" barcode or house code,
// "F7" editor, "F10" title containing) and a search text: the texts are bound values, titles
// compared in their stored (scrambled) form. Empty for a key that searches nothing.
struct QueryCatalogo {
    QString sql, conteggio;
    QVariantList parametri;
    QString lista;                // the pick list's identifier
};
QueryCatalogo queryCatalogo(const QString& tasto, const QString& testo, bool varia);

// The search: the internal code (CODICE_FORNITORE) of the title found or chosen; "CAMPONULLO"
// for a single title without one; "" when nothing was found, the key searches nothing or the
// list was left.
QString RICERCAtitolo(db::DatabasePtr catalogo, QString& tasto, const QString& casella, StatoRicercaCatalogo& stato);

} // namespace velmo::articles
