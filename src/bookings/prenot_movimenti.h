#pragma once
// The customer's account of a sales-and-bookings operation: its money movements as the
// payments page lists them, with the voucher, the coupons and the state of the account; the
// payment totals of the summary frame; the accounts a payment may go to.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmo::bookings {

// A line of MOVImenti: seven columns ("Operaz.", "Data   e  ora", "Conto", "Descrizione",
// "Sezione", "Importo", "Utente") and the tag (the accounting number of a movement, "" else).
struct RigaConto {
    QStringList colonne;
    QString tag;
};

struct ContoCliente {
    bool aggiornato = false; // false: the operation has no money movement, nothing was shown
    QList<RigaConto> righe;  // in the order the list shows them
    vb::Currency TOTALEavere, TOTALEdare, SALDOpagamenti;
    QString TXTTOTDEB, TXTTOTCRE; // "Totale NS credito" (avere), "Totale NS debito" (dare)
    QString TXTTOTOPE;            // the goods sold, "0.00"
};

// The account of operation `operazione` (kind "VF"). Avere is what the operation charges, dare
// what the customer gave: collections, the book voucher, the coupons and, when the header says
// so, the used books taken from the customer. A deposit ("CV") is listed but owed back, so it
// never lowers what is due. A shown movement without entry date takes `dataOperazione`
// (stored); the header's DIFFERENZA takes avere - dare (posting/differenza_documento.h).
// Without any movement nothing is written and the totals are zero.
ContoCliente CARICAmovimenti(db::Database& db, qint64 operazione, const QDate& dataOperazione);

// "Contabilizza usato": stores "S" or "N" in the header's USATOCONTABILIZZATO.
void AGGIORNAusatocontabilizzato(db::Database& db, qint64 operazione, bool contabilizza);

// The summary frame of the payments page.
struct TotaliPagamento {
    QString txtPvend, txtPinc, txtpbuono, txtPbuoint, txtPrim, txtpren, txtPcau;
    QString txtPnumced, txtPvalced, txtPdiff;
    QString txtusvalpre;          // "0" when it was not a number
    bool cauzioneEccede = false;  // deposit above the booked value: txtPcau and txtpren light red
};
// `txtusvalpre` is the booked used books' value shown on the header page; the booked value
// shown includes it.
TotaliPagamento CALCOLAtotalipagamento(db::Database& db, qint64 operazione, const QString& txtusvalpre,
                                       vb::Currency TOTALEavere, vb::Currency TOTALEdare);

// The accounts a payment may be posted to (COnti): description, classification letter, code
// suffix; accounts classified "R" or "C", without classification or without code are left out.
QStringList vociConti(db::Database& db);

} // namespace velmo::bookings
