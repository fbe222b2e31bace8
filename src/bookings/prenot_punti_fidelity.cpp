/*
 * Offers the uncounted rows of an operation to two cards in turn, rechecking the database before
 * each so that a second card is tried only while rows remain.
 */
#include "bookings/prenot_punti_fidelity.h"

#include "posting/punti_fidelity.h"

namespace velmo::bookings {

QString AGGIUNGEpuntifidelity(db::Database& db, qint64 operazione, const QString& carta1, const QString& carta2) {
    QString presa;
    for (const QString& carta : {carta1.trimmed(), carta2.trimmed()}) {
        if (carta.isEmpty())
            continue;
        // The second card is offered what the first left uncounted.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM vlm_01c WHERE OPERAZIONE = ? AND TIPO = 'VF' AND "
                                      "(FIDELITYagg IS NULL OR FIDELITYagg <> 'S') LIMIT 1"),
                       {operazione})
                 .isValid())
            break;
        // The credit call stands first in the condition, so the second card is still credited when
        // presa already holds the first.
        if (posting::FIDELITYaggiunge(db, 0, operazione, carta) != QLatin1String("ERRORE") && presa.isEmpty())
            presa = carta;
    }
    return presa;
}

} // namespace velmo::bookings
