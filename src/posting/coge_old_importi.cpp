/*
 * Copies account, kind, amount and section slot by slot for documents that are posted; for quotes
 * and delivery notes the saved arrays keep what they held before.
 */
#include "posting/coge_old_importi.h"

namespace velmo::posting {

QString COGEcaricaOLDimporti(const QString& programma, const ArrayContabili& correnti, ArrayContabili& salvati) {
    // The comparison is exact: programma is neither trimmed nor put in capitals here.
    if (programma == QLatin1String("PREVENTIVI") || programma == QLatin1String("VENDITE_B"))
        return QString();
    for (int i = PRIMO_SLOT; i <= ULTIMO_SLOT; ++i) {
        salvati.conto[i] = correnti.conto[i];
        salvati.tipo[i] = correnti.tipo[i];
        salvati.importo[i] = correnti.importo[i];
        salvati.sezione[i] = correnti.sezione[i];
    }
    return QString();
}

} // namespace velmo::posting
