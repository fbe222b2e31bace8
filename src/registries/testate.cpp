/*
 * Overwrites the party data held in the operation headers with a single parameterised UPDATE on
 * the company database.
 */
#include "registries/testate.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/vb.h"

namespace velmo::registries {

void AGGIORNAtestata(const QString& tipo, const QString& codice, const QString& nome, const QString& via,
                     const QString& citta, const QString& cap) {
    // Upper-cased for this test only; the UPDATE compares `codice` as it was passed.
    const QString c = codice.toUpper();
    if (c == QLatin1String("CL-GE") || c == QLatin1String("GEN"))
        return;
    // Reached after the generic parties have returned, so those need no open archive.
    if (!ctx().DBazienda)
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio della ditta non aperto."));
    ctx().DBazienda->execute(
        QStringLiteral("UPDATE vlm_01t SET NOME = ?, VIA = ?, CITTA = ?, CAP = ? WHERE CLIFOR = ? AND TCLIFOR = ?"),
        {nome, via, citta, qint64(vb::Val(cap)), codice, tipo});
}

} // namespace velmo::registries
