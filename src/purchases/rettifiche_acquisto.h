#pragma once
// Corrections of a posted purchase entry ("FTA") without the window: one amount at a time
// after a change on the summary page, the footer discount, the amounts read back from the
// entry, the totals recomputed from the rows and the whole entry posted anew. Each is one
// transaction, and every balance moves exactly by what its movement rows gain or lose, so that
// the balances of the supplier and of the ledger accounts stay the sum of their rows.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/tipi.h"
#include "purchases/contabilita_acquisto.h"

#include <QString>

namespace velmo::purchases {

// The label of a correction kind ("ST" "Trasporto", "SI" "Altre spese", "SE" "Spese esenti",
// "CO" "Conai", "AI" and "RI" "Iva"); "" for any other kind.
QString etichettaDifferenza(const QString& tipo);

// REGISTRAdifferenza: corrects the entry of operation `operazione` for one amount, `nuovo`
// against `vecchio` as saved before. "ST", "SI", "SE", "CO" set the amount's ledger row to
// `nuovo` (added when missing, removed at 0; other and exempt expenses each have their own row
// on the other-expenses account); "AI" moves the VAT row by the difference; "RI" sets it to
// `nuovo`. The supplier row of the entry moves by what the ledger row moved, and so do the two
// balances (a ledger account missing from the registry keeps its balance). Amounts that add up
// to 0 for any kind but "RI" are refused ("Attenzione: Non è stato digitato l'importo.").
// Returns whether the entry was corrected; the caller re-posts the whole entry after "RI".
bool REGISTRAdifferenza(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QString& fornitore,
                        const QString& tipo, vb::Currency nuovo, vb::Currency vecchio);

// LEGGEimportiregistrati: the slots of the purchase entry from its posted rows (slot 1 the
// supplier, 2 goods, 3 VAT, 4 transport, 5 other expenses, 6 the levy, 7 exempt expenses); a
// slot without a posted row keeps what it held.
void LEGGEimportiregistrati(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QString& fornitore,
                            posting::ArrayContabili& a);

// APPLICAscontopiede: the footer discount `txtPsco` (its leading number: "10,5" is 10) taken off
// the six buckets of the VAT summary, and the entry's supplier, VAT and goods rows set to the
// discounted totals, their balances moving with them. An empty, "0" or non-numeric text changes
// nothing; a row the entry lacks is left out.
void APPLICAscontopiede(db::Database& db, const TabelleAcquisto& t, qint64 operazione, const QString& fornitore,
                        const QString& txtPsco);

// RIREGISTRAoperazione: the entry deleted (its amounts out of the balances) and posted anew
// under the same accounting number, its rows numbered from 1, after the totals were recomputed:
// goods, VAT and expenses from the header and VAT summary and the supplier for their sum, on
// the sides of a load or of a return. Payments keep their registrations. `c` comes back with
// the new entry.
void RIREGISTRAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, ContabilitaAcquisto& c);

} // namespace velmo::purchases
