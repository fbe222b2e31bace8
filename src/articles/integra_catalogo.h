#pragma once
// The catalogue supplement ("aggcat.MDB"): merged into the school-book catalogue or into the
// articles. The rows of the target that the supplement knows by barcode or house code take its
// author, volume and price (and a publisher code they lack); the supplement rows left become new
// rows of the target, numbered after the largest number in use and never on a code in use. Every
// supplement row used is marked, so that a second run adds nothing twice.
#include "articles/aggiorna_catalogo.h"
#include "platform/db.h"

namespace velmo::articles {

enum class DestinazioneSupplemento { Catalogo, Articoli };

// The two passes on open databases: `archivio` gives the publisher lookups (and is the target for
// the articles).
EsitoCatalogo integraSupplemento(db::Database& supplemento, db::Database& destinazione, db::Database& archivio,
                                 DestinazioneSupplemento tipo, const AvanzamentoCatalogo& avanza);

// The publisher code of a supplement row: by the publisher's name among the producers, else from
// an article whose barcode holds the first ten characters of the row's barcode.
QString codiceEditore(db::Database& archivio, const QString& editore, const QString& barcode);

// The command of the main window: the questions, the passes with their progress, the messages.
void integra_catalogo(const AvanzamentoCatalogo& avanza);

} // namespace velmo::articles
