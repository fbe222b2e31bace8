#pragma once
// The yearly catalogue update: the titles of the supplied catalogue take the shop's publisher
// codes from the articles of the same barcode (pass 1), the articles take price and house code
// from the catalogue (pass 2) and then their barcode as house code (pass 3); each pass that runs
// to its end writes the catalogue year. Rows are stored in batches, each batch whole; a Cancel
// stops after the batch in hand and writes no year.
#include "platform/db.h"

#include <QString>

#include <functional>

namespace velmo::articles {

inline const QString kAnnoCatalogo = QStringLiteral("2012");

// Progress of a catalogue run: the caption of the row in hand; false stops the run (Cancel).
using AvanzamentoCatalogo = std::function<bool(const QString& testo, qint64 posizione, qint64 totale)>;

// What a run did: titles or articles added, changed, and looked at without a change.
struct EsitoCatalogo {
    qint64 aggiunti = 0, modificati = 0, saltati = 0;
    bool annullato = false;
    EsitoCatalogo& operator+=(const EsitoCatalogo& o);
    // "Aggiunti: 0   Modificati: 12   Saltati: 3"
    QString riepilogo() const;
};

// Pass 1 on the supplied catalogue: every title without publisher code and not marked "A" whose
// barcode an article carries takes that article's producer code, with every other such title of
// its publisher (names compared without case), all marked "A". An article without producer code
// marks nothing. Each title is looked at once, so the pass always ends.
EsitoCatalogo ASSEGNAcodiceeditore(db::Database& catalogo, db::Database& archivio, const AvanzamentoCatalogo& avanza);
// Pass 2: every article with a barcode takes the price (when the title has one) and the house
// code (when not empty) of the first title of its barcode; an article left without house code
// takes its barcode.
EsitoCatalogo AGGIORNAprezzi(db::Database& catalogo, db::Database& archivio, const AvanzamentoCatalogo& avanza);
// Pass 3: every article with a barcode takes it as house code.
EsitoCatalogo ALLINEAcodicecasa(db::Database& archivio, const AvanzamentoCatalogo& avanza);
// The catalogue year "2012" into INFO of the system database and into the working context.
void SCRIVEannocatalogo(db::Database& sistema);

// The command of the main window: the questions, the backup of the installed catalogue, the
// passes with their progress, the closing message with what was done.
void AGGIORNAcatalogoNEW(const AvanzamentoCatalogo& avanza);

} // namespace velmo::articles
