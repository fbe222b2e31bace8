#pragma once
// Moving a saved sales document or purchase to another customer or supplier: its header and
// rows take the new party, the price history and the party's progressives of every article
// move from the old party to the new one, and the party line of the document's own accounting
// entry passes to the new party with its amount taken out of the old party's balance and put
// into the new one's; so do the party lines of the document's collections (its page's, the
// journal's settling it or naming its number): what was paid on it stays paid. Document numbers,
// dates and the other lines stay as they are.
//
// The sales-document window (through sales::cambioPosting, installed at start-up) and the purchase window call
// it after their own confirmation. One transaction: a refusal or a database error is reported
// and nothing of the move stays.
#include "platform/db.h"
#include "posting/tipi.h"

#include <QDate>
#include <QString>

namespace velmo::posting {

struct CambioParte {
    db::Recordset* testa = nullptr;   // on the document's header (requeried afterwards)
    db::Recordset* corpo = nullptr;   // its rows (requeried afterwards)
    db::Recordset* coge = nullptr;    // its accounting lines, when the window has them (requeried)
    QString nuovaParte;
    ArrayContabili* importi = nullptr; // the window's posting arrays: slot 1 follows the party
    ArrayContabili* salvati = nullptr;
    QString programma;                // "VENDITE_F", "VENDITE_B", "CL_NOTE", "PREVENTIVI", "ACQUISTI", "FO_NOTE"
    QDate data;                       // a row without its own date is dated so in the price history
    bool riregistra = true;           // false: the document keeps no accounting entry
};

// True when the document now belongs to the new party.
bool CAMBIAclifor(CambioParte& c);

// One party's line in the confirmation of a change: code, name, town and VAT number, the last
// three after five blanks each ("C" customer, "F" supplier; a party or a field missing is empty).
QString rigaParte(db::Database& db, const QString& tipo, const QString& codice);

} // namespace velmo::posting
