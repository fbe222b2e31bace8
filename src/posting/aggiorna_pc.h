#pragma once
// Last price of a party for an article (vlm_pc) and the party's running totals of the article
// (vlm_01p), moved by every row the party buys, sells, returns or books.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace velmo::posting {

// The values of one call, in the order the callers pass them.
struct DatiPrezzoParte {
    QString articolo;
    QString tipoVariante;   // only compared
    QString fornitore;      // not used
    vb::Currency quantita;
    vb::Currency prezzo;    // net unit price
    vb::Currency sco1, sco2, sco3, sco4; // only the first is used
    QString tipoCombinato;  // in/out: emptied for a document kind without a party
    QVariant prezzoLordo;
    QString tipo;           // document kind
    QString parte;          // customer, supplier or teacher code
    int storno = 0;         // 0 adds, any other value takes back
    QDate data;
    int salta = 0;          // -1: nothing at all
};

// With the window's last-price recordset standing on the row of the party and article: that
// row takes the last price (not on a reversal, nor for the codes that keep it), is saved and
// the recordset closed; then the party's progressive of the code moves by the quantity (none
// for the generic customer "CL-GE" and supplier "GEN"), its row added when missing.
void AGGIORNApc(db::Recordset& rsPrezzo, DatiPrezzoParte& d);

// The same on the last-price row of the party, its letter ("C", "F", "I") and the article.
void AGGIORNApc(const QString& letteraParte, DatiPrezzoParte& d);

} // namespace velmo::posting
