/*
 * Builds the SQL expression for a store row's stock from its counters and its GI and VG movements,
 * and runs it for one article in one store.
 */
#include "posting/giacenza_deposito.h"

#include "platform/db.h"

namespace velmo::posting {

QString GIACENZAdepositoSql(const QString& d) {
    // A null counter counts 0, since a single NULL would make the whole sum NULL. With ACQUISTO
    // 10, VENDUTO 3 and one GI row of 2 the result is 9. Every %1 takes the same alias.
    return QStringLiteral("ROUND(IFNULL(%1.ACQUISTO, 0) + IFNULL(%1.RECLI, 0) + IFNULL(%1.OMAFOR, 0) + IFNULL(%1.VIFOR, 0)"
                          " - IFNULL(%1.VENDUTO, 0) - IFNULL(%1.OMAGGIO, 0) - IFNULL(%1.RESOA, 0) - IFNULL(%1.SAGGI, 0)"
                          " + IFNULL((SELECT SUM(giac_mov.QUA) FROM vlm_01c giac_mov WHERE giac_mov.CODICE = %1.CODICE"
                          " AND giac_mov.MAGA = %1.MAGA AND giac_mov.TIPO IN ('GI', 'VG') AND giac_mov.TQUA = giac_mov.TIPO"
                          " AND IFNULL(giac_mov.OPE_AP, 0) = 0), 0), 4)")
        .arg(d);
}

vb::Currency GIACENZAdeposito(db::Database& db, const QString& codice, const QString& magazzino) {
    // The first row of the store is the one the postings move.
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT ") + GIACENZAdepositoSql(QStringLiteral("vlm_01s")) +
                                            QStringLiteral(" FROM vlm_01s WHERE CODICE = ? AND MAGA = ? ORDER BY rowid LIMIT 1"),
                                        {codice, magazzino});
    return rs.EOF_() ? vb::Currency() : rs.field(0).cur();
}

} // namespace velmo::posting
