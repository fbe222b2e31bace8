#pragma once
// The accounting entry of a purchase ("FTA"): the supplier against the purchase sub-accounts of
// the accounting interface, posted through the posting core. Each posting is one transaction:
// the entry, its rows and every balance it touches, or nothing.
#include "platform/db.h"
#include "posting/tipi.h"
#include "purchases/operazione_acquisto.h"

namespace velmo::purchases {

// The window's posting state of the open operation.
struct ContabilitaAcquisto {
    posting::ArrayContabili IMPORTIcoge;    // CONTIcoge, TIPIcoge, IMPORTIcoge, SEZIONIcoge
    posting::ArrayContabili IMPORTIcogeold; // the entry as last posted
    posting::ArrayContabili iniziali;       // the entry as the opening found it
    int NUMERORIGAcoge = 0;
    int NUMEROregistrazioni = 0;

    // AZZERAimporti and AZZERAimportiold of the closing.
    void azzera() { *this = ContabilitaAcquisto{}; }
};

// The lines of a purchase entry, amounts 0: the supplier ("F") in Avere and the purchase
// sub-accounts ("O": goods, VAT, transport, other expenses, packaging levy, exempt expenses on
// the other-expenses account) in Dare; sides swapped for a supplier return ("FO_NOTE").
posting::ArrayContabili vociAcquisto(const QString& programma, const QString& fornitore);

// Posts the operation's entry again from its header and VAT summary (the posting step of the
// summary tab, the saves and the re-posting): its stored rows are rewritten, the amounts they
// hold in the archive then taken off the balances (another workstation may have posted since
// `c` was filled); an operation with no rows yet gets them. Nothing for an operation
// without a supplier invoice or credit-note number. A refused posting throws
// posting::PostingRefused (reported), and the caller's variables keep their values; so does an
// archive another workstation keeps busy past a few short retries ("L'archivio è occupato …").
void REGISTRAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, ContabilitaAcquisto& c);

// The entry of the operation follows its header and VAT summary after a row was written, taken
// back or changed, inside the row's own write: each line whose amount they now give otherwise
// is set to it, and its balance moves by the difference, so that the entry balances after every
// row at a cost that does not grow with the document. An entry whose rows do not stand as
// posting it would leave them (none yet, a line to add or remove, another party, number or
// date) is posted again whole (REGISTRAacquisto). Nothing for an operation without a supplier
// invoice or credit-note number.
void SEGUEentrataAcquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione);

// RICALCOLAoperazione's work on the archive: the header totals and, for an operation posted to
// accounting, its VAT summary rebuilt from the rows (added when missing). False when it could
// not be done (reported; an archive another workstation keeps busy past a few short retries too).
bool RICALCOLAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione);

// RICALCOLAacquisto and then, for an operation posted to accounting, REGISTRAacquisto from the
// rebuilt header and VAT summary, in one write: no workstation meets the rebuilt totals beside
// the entry of the ones before. False when it could not be done (reported; an archive another
// workstation keeps busy past a few short retries too): nothing of it written, `c` as it was.
bool RICALCOLAeREGISTRAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione,
                                ContabilitaAcquisto& c);

// What the opening does with the entry of an operation (after its accounting number is
// assigned): an existing operation's totals are rebuilt from its rows; with accounting the
// VAT-summary row is added when missing, and the entry is posted from the header and VAT
// summary when it has no rows, when its rows add up to zero, and for an operation begun in
// this window (`nuova`: its entry follows what was saved). `c` is left as the archive holds the
// entry (the opening copy and the old entry), ready for the next posting. One transaction; an
// archive another workstation keeps busy past a few short retries is PostingRefused (reported).
void APREcontabilitaAcquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, bool nuova,
                             ContabilitaAcquisto& c);

} // namespace velmo::purchases
