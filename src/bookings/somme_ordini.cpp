/*
 * Sums an article's quantities in SQL and turns the order totals into display text. CALCOLAordine
 * takes its figures from totaliOrdine, while CALCOLAbusta reads the movement rows on its own.
 */
#include "bookings/somme_ordini.h"

namespace velmo::bookings {

using vb::Currency;

namespace {
QString s(const char* t) { return QString::fromLatin1(t); }
} // namespace

Currency CALCOLAbusta(db::Database& db, const QString& articolo) {
    return Currency::fromVariant(db.scalar(
        s("SELECT COALESCE(SUM(COALESCE(QUA, 0)), 0) FROM vlm_01c WHERE CODICE = ? AND STATO = '*' "
          "AND TQUA IN ('VP', 'SP')"),
        {articolo}));
}

TotaliOrdine totaliOrdine(db::Database& db, const QString& articolo, bool soloTrasmessi) {
    const db::Recordset o = db.openRecordset(
        s("SELECT COUNT(*) AS n, COALESCE(SUM(COALESCE(QUANT, 0)), 0) AS q1, "
          "COALESCE(SUM(COALESCE(QUANTITA, 0)), 0) AS q2 FROM vlm_ord WHERE CODICE = ?"),
        {articolo});
    TotaliOrdine t;
    // COALESCE makes the sums 0 when no row matches, so only the row count tells an article
    // without orders from one whose quantities are all zero.
    t.righe = o[QLatin1String("n")].cur() > Currency();
    const Currency q1 = o[QLatin1String("q1")].cur(), q2 = o[QLatin1String("q2")].cur();
    // With QUANT 3 and QUANTITA 2 the pair is 3 and 5 when only sent orders count, otherwise 5 and
    // 5.
    t.primo = soloTrasmessi ? q1 : q1 + q2;
    t.secondo = q1 + q2;
    return t;
}

QString CALCOLAordine(db::Database& db, const QString& articolo, bool soloTrasmessi) {
    const TotaliOrdine t = totaliOrdine(db, articolo, soloTrasmessi);
    if (!t.righe)
        return {};
    return vb::Format(t.primo, s("0.00")) + s(".:.") + vb::Format(t.secondo, s("0.00"));
}

} // namespace velmo::bookings
