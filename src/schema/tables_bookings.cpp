// Fields of the sales-and-bookings operations: the header note, the carry to the next year (and
// the operation of last year it came from), the book coupons of the pupil's class, the voucher's
// date and the last credit of the supplementary voucher.
#include "schema/registry.h"

namespace velmo::schema {

void declareBookingTables(Registry& r) {
    r.extend(DbKind::Archive, QStringLiteral("vlm_01t"),
             {memo(QStringLiteral("NOTE")), zero(long_(QStringLiteral("IMPORTATO"))), integer(QStringLiteral("CED1")),
              integer(QStringLiteral("CED2")), text(QStringLiteral("DESCED"), 50), date(QStringLiteral("DATABUONO")),
              date(QStringLiteral("DATABUONOI")), zero(long_(QStringLiteral("RIFOPEAP")))});
    // The stock load that put a booking in the envelope, the load's mark that it did, and that
    // its customers were told by e-mail.
    for (const char* t : {"vlm_01t", "vlm_01tb"})
        r.extend(DbKind::Archive, QLatin1String(t), {boolean(QStringLiteral("ASSBUSTA")), boolean(QStringLiteral("EMAILBUSTA"))});
    // QUAORDINE: what a booking with supplier order added to the supplier's order line, so that
    // its reversal, change or delivery takes back exactly that (an automatic order may be 0).
    // Null on rows written before it was kept: their order was the row's quantity.
    for (const char* t : {"vlm_01c", "vlm_01cb"})
        r.extend(DbKind::Archive, QLatin1String(t),
                 {text(QStringLiteral("OPEBUSTA"), 10), currency(QStringLiteral("QUAORDINE"))});
}

} // namespace velmo::schema
