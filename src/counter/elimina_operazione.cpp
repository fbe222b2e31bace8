/*
 * Deletes a counter sale by handing its table, number and type to the shared posting routine, with
 * a callback for the rows that need extra undoing.
 */
#include "counter/elimina_operazione.h"
#include "counter/banco_usato.h"

#include "posting/annulla_operazione.h"

namespace velmo::counter {

bool ELIMINAoperazione(db::Database& db, const VenditaAperta& v, bool UTENTEabilitatomodifiche) {
    posting::OperazioneDaEliminare o;
    o.programma = v.PRO_GRAMMAMMA;
    o.tabella = QStringLiteral("vlm_01t");
    o.operazione = v.operazione;
    o.tipo = v.TI_PO;
    // Only rows with TQUA "VU", in any case, and a non-zero PROGUSATO give their quantity back to
    // that progressive; the others pass without effect.
    o.annullaRigaPropria = [&v](db::Database& d, const db::Recordset& riga) {
        const qint32 progUsato = static_cast<qint32>(riga[QStringLiteral("PROGUSATO")].toLong());
        if (riga[QStringLiteral("TQUA")].str().toUpper() == QLatin1String("VU") && progUsato != 0)
            RIPRISTINAprogressivousato(d, riga[QStringLiteral("CODICE")].str(), progUsato, v.operazione, v.TI_PO,
                                       riga[QStringLiteral("QUA")].cur());
    };
    return posting::ELIMINAoperazione(db, o, UTENTEabilitatomodifiche);
}

} // namespace velmo::counter
