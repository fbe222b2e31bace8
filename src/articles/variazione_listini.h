#pragma once
// The bulk price-list variation: the five sale price lists of a selection of articles computed
// from a base (the purchase price or one of the lists as they stood when the selection was
// made) and a percentage, with one rounding for every list.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace velmo::articles {

// A list's settings as the window holds them.
struct ListinoDaVariare {
    bool elabora = false;
    QString base;         // "Prezzo acquisto", "Prezzo di acquisto", "Listino 1" ... "Listino 5"
    QString percentuale;  // typed text, decimal comma
};

// The column a base text names ("PREZZOA", "PREZZO", "PREZZO2" ...); none for an unknown text.
std::optional<QString> colonnaBase(const QString& base);
// Decimals kept by a rounding text ("Escludi i centesimi" 0, "1 decimale" 1 ...; 4 otherwise).
int decimaliArrotondamento(const QString& arrotondamento);

// The new price: VAT added first when asked, then the percentage, then the rounding (halves to
// even). Each step's product is held to four decimals, divided by 100 and rounded back to four.
vb::Currency CALCOLAprezzo(vb::Currency base, vb::Currency aliquota, vb::Currency percentuale, bool conIva,
                           const QString& arrotondamento);

struct EsitoVariazioneListini {
    int articoli = 0;     // articles processed (each once, whatever its store rows)
    int modificati = 0;   // articles whose lists were written
};

// The run over the selection from its first row, in one transaction (all articles or none):
// each article once, skipped when its code is empty, it no longer exists or it is excluded from the variations.
// `mostra` is told each row (code, description, 1-based position, rows of the selection).
EsitoVariazioneListini ELABORAselezione(db::Database& db, db::Recordset& selezione,
                                        const std::array<ListinoDaVariare, 5>& listini, const QString& arrotondamento,
                                        const std::function<void(const QString&, const QString&, int, int)>& mostra);

} // namespace velmo::articles
