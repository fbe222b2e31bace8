/*
 * Turns the context's company archive pointer into a reference, throwing JetError when it is null.
 */
#include "posting/archivio_aperto.h"

#include "platform/context.h"
#include "platform/jeterror.h"

namespace velmo::posting {

db::Database& archivioAperto() {
    if (!ctx().DBazienda)
        throw JetError(jet::Generic, QStringLiteral("Nessun archivio aziendale aperto."));
    return *ctx().DBazienda;
}

} // namespace velmo::posting
