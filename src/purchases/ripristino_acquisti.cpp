/*
 * Brings one purchase header back in step: the totals are recalculated first, because the entry is
 * then posted again from them, and the caller gets the heading for its message. A recalculation
 * that fails throws PostingRefused instead of returning, so no entry is posted on stale totals.
 */
#include "purchases/ripristino_acquisti.h"

#include "purchases/contabilita_acquisto.h"
#include "posting/tipi.h"
#include "purchases/rettifiche_acquisto.h"

namespace velmo::purchases {

QString RIALLINEAacquisto(db::Database& db, const posting::TestataBloccabile& t) {
    const QString tipo = t.tipo.trimmed().toUpper();
    const QString tabella = t.tabella.trimmed().toLower();
    if ((tipo != QLatin1String("AM") && tipo != QLatin1String("BF")) ||
        (tabella != QLatin1String("vlm_01t") && tabella != QLatin1String("vlm_01tb")))
        return {};
    // The menu name follows from the type: "AM" gives "ACQUISTI", "BF" gives "FO_NOTE".
    const TabelleAcquisto tab{tipo == QLatin1String("AM") ? QStringLiteral("ACQUISTI") : QStringLiteral("FO_NOTE"), tipo,
                              tabella};
    // Without a stored header of this type there is nothing to rebuild.
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(tabella), {t.operazione, tipo})
            .isNull())
        return {};
    if (!RICALCOLAacquisto(db, tab, t.operazione))
        throw posting::PostingRefused(QStringLiteral("ricalcolo"));
    ContabilitaAcquisto c;
    RIREGISTRAacquisto(db, tab, t.operazione, c);
    return tipo == QLatin1String("AM") ? QStringLiteral("Carichi di magazzino riallineati in contabilità e sbloccati: ")
                                       : QStringLiteral("Resi a fornitore riallineati in contabilità e sbloccati: ");
}

} // namespace velmo::purchases
