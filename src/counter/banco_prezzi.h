#pragma once
// The sale price of an article reached through a barcode (CALCOLAprezzo): the chosen price
// list, a promotion of the article (mark-up on the purchase price or another list with a first
// discount) and the own prices of an alternative (pack) barcode. Reads only; warnings are
// message boxes and the standard price stays.
#include "posting/vendita_aperta.h"

#include <QString>

namespace velmo::counter {

// In/out: the entry fields the price step reads and may change.
struct CampiPrezzo {
    QString TXTCODART;
    QString BARCODEletto;
    QString BARCODEalternativo;
    QString PROMOZIONEarticolo;
    QString LIStino;          // text of the price-list combo
    QString txtbar;
    QString txtpre;           // in: the list price the lookup put there; out: the price
    QString TXTSCO1;
    QString Txtdes;
    QString TXTQUA;
};

// `oggi` is the working date (DATAlavoro) against which the promotion is valid.
void CALCOLAprezzo(db::Database& db, CampiPrezzo& c, const QDate& oggi);

} // namespace velmo::counter
