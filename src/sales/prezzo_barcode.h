#pragma once
// The price of an article found through one of its alternative barcodes: the article's
// promotion, the barcode's own pack price and pieces, or the article's price. Reads only.
#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace velmo::sales {

// The row entry fields it reads and writes, and what the article search left.
struct PrezzoBarcode {
    QString txtcodart, txtbar;          // read
    QString txtpre, TXTSCO1, txtqua, Txtdes; // read and written
    QString BARCODEalternativo, CODICEpromozione, CODICEricerca;
    QDate DATAlavoro;
    QString FORMATOprezzo;
    QStringList messaggi;               // to show, in order, each with OK only
};

// CALCOLAprezzo. A promotion without a readable first or last day counts as not in force. When
// the barcode row is missing the article stands in as a pack of one piece: its description,
// the quantity as typed, the price undivided.
void CALCOLAprezzo(db::Database& db, PrezzoBarcode& p);

} // namespace velmo::sales
