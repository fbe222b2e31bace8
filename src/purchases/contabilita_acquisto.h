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
// sub-accounts ("O": goods, VAT, transport, other expenses, packaging levy) in Dare; sides
// swapped for a supplier return ("FO_NOTE").
posting::ArrayContabili vociAcquisto(const QString& programma, const QString& fornitore);

// Posts the operation's entry again from its header and VAT summary (the posting step of the
// summary tab, the saves and the re-posting): its stored rows are rewritten, their old amounts
// taken off the balances; an operation with no rows yet gets them. Nothing for an operation
// without a supplier invoice or credit-note number. A refused posting throws
// posting::PostingRefused (reported), and the caller's variables keep their values.
void REGISTRAacquisto(db::Database& db, const TabelleAcquisto& t, qint64 operazione, ContabilitaAcquisto& c);

} // namespace velmo::purchases
