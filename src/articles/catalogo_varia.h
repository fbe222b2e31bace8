#pragma once
// The catalogue of miscellaneous goods rebuilt from a listing: each line of the listing table
// DOSVANAG (fields between the delimiter "," in double quotes) becomes a title of author, title
// (scrambled), volume, publisher, price, house code and barcode, numbered from 1. The titles are
// written into a new file, which takes the catalogue's place only when it is complete.
#include "articles/aggiorna_catalogo.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::articles {

// The columns of one listing line: AUTORE, titolo (not yet scrambled), volume, editore, prezzo,
// codicecasa, BC; none for a line that cannot be cut (fewer than eleven fields or fields too
// short for their cuts).
struct TitoloVaria {
    QString autore, titolo, volume, editore, prezzo, codicecasa, bc;
};
std::optional<TitoloVaria> tagliaRigaVaria(const QString& riga);

// The rebuild: from the listing file `sorgente` (Windows path, a file of ours or a received Jet
// file) into `catalogo`. Lines that cannot be cut are counted as skipped.
EsitoCatalogo CREAcatalogovaria(const QString& sorgente, const QString& catalogo, const AvanzamentoCatalogo& avanza);

// The command of the main window: "C:\AA.MDB" into "CATALOGO_VARIA.MDB" of the data folder.
void CREAcatalogovaria(const AvanzamentoCatalogo& avanza);

} // namespace velmo::articles
