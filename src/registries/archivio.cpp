/*
 * Gives the registries one checked way to the company database held in the application context,
 * and turns a database error into a message box.
 */
#include "registries/archivio.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"

namespace velmo::registries {

db::Database& archivioDitta() {
    if (!ctx().DBazienda)
        throw JetError(jet::ObjectInvalid, QStringLiteral("Archivio della ditta non aperto."));
    return *ctx().DBazienda;
}

// Only JetError stops here; any other exception thrown by the step still reaches the caller.
void eseguiSegnalando(const std::function<void()>& passo) {
    try {
        passo();
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: operazione non eseguita (errore ") + QString::number(e.number()) +
                   QStringLiteral(" - ") + e.description() + QStringLiteral(")."),
               dialogs::vbOKOnly | dialogs::vbCritical);
    }
}

} // namespace velmo::registries
