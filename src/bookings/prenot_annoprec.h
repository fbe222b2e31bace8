#pragma once
// A customer of last school year brought into this year's bookings: a new operation with the
// customer's data and the next class (with the coupons or voucher the school gives for it),
// the old operation's open balance carried over when the user agrees, and its rows copied.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <optional>

namespace velmo::bookings {

// The class after the move up to the next school year (an empty class counts as 0), kept at
// the last class of the school's type ("E" and "S" 5, "M" 3; a school without a type only
// moves it up), and the coupons or voucher the school gives for it.
struct Classe {
    QString classe;
    std::optional<vb::Currency> cedole, buono;
};
Classe nuovaClasse(db::Database& db, const QString& scuola, const QString& vecchia);

// The previous year's company archive: opened at its path when one is known, otherwise the
// connection the working context holds open; null (after "Attenzione: Archivi anno precedente
// non trovati.") when there is neither. An empty path is never opened.
db::DatabasePtr apreAnnoPrecedente();

// The hand-off line of the previous-year list: "<number>(-_)<name>". False without the
// separator; the name is cut to 45 characters.
bool leggeSceltaAnnoPrecedente(const QString& riga, QString& operazione, QString& cliente);

struct Importazione {
    qint64 vecchia = 0;          // the operation chosen in the previous year
    QString cliente;             // its customer as the list showed it
    bool soloAnagrafica = false; // the company imports customer data only (no balance, no rows)
};

// Imports operation `imp.vecchia` of `annoPrec` into a new operation of `db` after the user's
// confirmation. The new header, the carried balance (posted to the imported customer) and the
// copied rows are one transaction; the old operation is marked IMPORTATO only once that went
// through. Returns the new operation number, 0 when nothing was imported; `TXTTESTricerca`
// comes back as the search box shows it afterwards (empty, or the operation that already
// received an earlier import when the user declined a second one).
qint64 IMPORTAcliente(db::Database& db, db::Database& annoPrec, const Importazione& imp, QString& TXTTESTricerca);

// A balance carried from the previous year onto operation `operazione`: a new accounting entry
// of the customer against the carry-over account (customer in Dare for a positive amount,
// which the customer owes), with both balances moved, dated with the working date. A missing
// carry-over sub-account is created; an empty carry-over setting is told and refused
// (PostingRefused). The caller holds the transaction.
void AGGIUNGEcredito(db::Database& db, vb::Currency importo, qint64 operazione, const QString& cliente);

// Brings into `nuova` of `db` the booking rows ("VP") and the used copies left on consignment
// ("DU") of operation `vecchia` (kind VF) of `annoPrec`, any case of the movement type: each
// copied field by field by name (fields the current archive lacks are left out), with its row
// number, under the new operation and with OPE_AP 0, as this year's rows; their quantities move
// this year's booked and used-copy counters. The other rows stay last year's. Returns the rows
// copied. The caller holds the transaction.
int AGGIUNGerigheannoprec(db::Database& db, db::Database& annoPrec, qint64 nuova, qint64 vecchia);

} // namespace velmo::bookings
