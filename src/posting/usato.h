#pragma once
// Used books at the counter: buying a copy from a customer, selling a copy bought or taken on
// consignment, and marking the copy's incoming row as sold (a consignment copy becomes a
// bought one, its operation's counters moving at the counter price).
#include "posting/riga_vendita.h"
#include "posting/tasti_riga_vendita.h"

namespace velmo::posting {

// The used-book key bar (IMPOSTAtastiusato); Esc reads "ESC Fine usato".
BarraTasti IMPOSTAtastiusato();
inline const QString CAPTIONescusato = QStringLiteral("ESC Fine usato");

// F2 in used-book mode: discount 1 = the company's used-book purchase discount, row "F2"/"AU"
// (the row writer posts the cash paid for it).
EsitoRiga ACQUISTAusato(db::Database& db, const VenditaAperta& v, RigaBanco& riga, vb::Currency SCONTOusatoacquisto,
                        int& ULTIMAriga, TotaliBanco& totali);

// The money of the used copies bought at the counter: one payment entry of the operation,
// purchases account D and cash A for the copies' value, posted again (the old one taken out
// of the balances and removed) whenever a purchase row is written, changed or taken back, and
// none when nothing is left bought. Runs inside the caller's transaction.
void REGISTRAacquistousato(db::Database& db, const VenditaAperta& v);
// The description of that entry's lines: how it is told from the sale's collections.
inline QString descrizioneAcquistoUsato() { return QStringLiteral("Acquisto usato"); }
// Whether a row of movement type `tqua` is a used copy bought at the counter, whose cash the
// payment entry above carries (in the bookings window such a copy is credited to the customer).
bool contaAcquistoUsato(const VenditaAperta& v, const QString& tqua);

// A used copy sold with none picked (`progressivo` 0) cannot be told whose it was: the "VUOI
// FORZARE ??" question, false on No; true at once when a copy is picked.
bool venditaUsatoConsentita(qint32 progressivo);

// F9 in used-book mode: discount 1 = the company's used-book sale discount; the price-0 question
// (when `AVVISOprezzozero`) and, with no copy picked, the "VUOI FORZARE ??" question; then the
// row "F9"/"VU" and, only when it was written and a copy was picked, the update of the copy's
// incoming row. `riga.USATOselezionato` is cleared.
EsitoRiga VENDEusato(db::Database& db, const VenditaAperta& v, RigaBanco& riga, vb::Currency SCONTOusatovendita,
                     bool AVVISOprezzozero, int& ULTIMAriga, TotaliBanco& totali);

// Marks the incoming row of copy `progressivo` of `codice` as sold by `operazioneVendita`
// (AGGIORNAprogressivousato); "ANOMALIA NEL PROGRESSIVO USATO: ARTICOLO NON TROVATO." when no
// unsold row has it. Part of the caller's transaction when there is one.
bool AGGIORNAprogressivousato(db::Database& db, const QString& codice, qint32 progressivo, qint64 operazioneVendita,
                              const QString& TI_PO, vb::Currency quantita, vb::Currency prezzo);

// The mirror of AGGIORNAprogressivousato, for a used-copy sale row taken out of `operazioneVendita`:
// the copy is available again and a consignment copy goes back to the consignment counters.
// Runs inside the caller's transaction; nothing when no incoming row was marked by that sale.
void RIPRISTINAprogressivousato(db::Database& db, const QString& codice, qint32 progressivo,
                                qint64 operazioneVendita, const QString& TI_PO, vb::Currency quantita);

} // namespace velmo::posting
