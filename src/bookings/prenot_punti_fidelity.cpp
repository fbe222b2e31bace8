#include "bookings/prenot_punti_fidelity.h"

#include "sales/punti_fidelity.h"

namespace velmo::bookings {

QString AGGIUNGEpuntifidelity(db::Database& db, qint64 operazione, const QString& carta1, const QString& carta2) {
    const QString nonContate = QStringLiteral(
        "OPERAZIONE = ? AND TIPO = 'VF' AND (FIDELITYagg IS NULL OR FIDELITYagg <> 'S')");
    for (const QString& carta : {carta1.trimmed(), carta2.trimmed()}) {
        if (carta.isEmpty())
            continue;
        db::Transaction t(db);
        db::Recordset righe = db.openRecordset(QStringLiteral("SELECT * FROM vlm_01c WHERE ") + nonContate + 
                                               QStringLiteral(" ORDER BY NUMRIG"), {operazione});
        if (righe.EOF_())
            return {};
        if (sales::FIDELITYaggiunge(db, 0, righe, operazione, carta, true) == QLatin1String("ERRORE"))
            continue;
        db.execute(QStringLiteral("UPDATE vlm_01c SET FIDELITYagg = 'S' WHERE ") + nonContate, {operazione});
        t.commit();
        return carta;
    }
    return {};
}

} // namespace velmo::bookings
