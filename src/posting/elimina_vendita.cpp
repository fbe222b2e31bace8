/*
 * Turns an open sale into the request the shared deletion takes, attaching a callback that puts
 * sold used copies back.
 */
#include "posting/elimina_vendita.h"
#include "posting/usato.h"

#include "posting/annulla_operazione.h"

namespace velmo::posting {

std::function<void(db::Database&, const db::Recordset&)> ripristinoUsato(qint64 operazione, const QString& TI_PO) {
    // Both values are captured by copy, since the callback runs after this function has returned.
    return [operazione, TI_PO](db::Database& d, const db::Recordset& riga) {
        const qint32 progUsato = static_cast<qint32>(riga[QStringLiteral("PROGUSATO")].toLong());
        // Rows of another type, or with number 0, pass through untouched; "vu" matches as well.
        if (riga[QStringLiteral("TQUA")].str().toUpper() == QLatin1String("VU") && progUsato != 0)
            RIPRISTINAprogressivousato(d, riga[QStringLiteral("CODICE")].str(), progUsato, operazione, TI_PO,
                                       riga[QStringLiteral("QUA")].cur());
    };
}

bool ELIMINAoperazione(db::Database& db, const VenditaAperta& v, bool UTENTEabilitatomodifiche) {
    posting::OperazioneDaEliminare o;
    o.programma = v.PRO_GRAMMAMMA;
    o.tabella = QStringLiteral("vlm_01t");
    o.operazione = v.operazione;
    o.tipo = v.TI_PO;
    o.annullaRigaPropria = ripristinoUsato(v.operazione, v.TI_PO);
    // The argument's type selects the core's overload, so this is no recursion.
    return posting::ELIMINAoperazione(db, o, UTENTEabilitatomodifiche);
}

} // namespace velmo::posting
