/*
 * Adds the built-in supervisor to the users' list and notes its name in a file. CREAUTENTE needs
 * RSutenti open, as apriDatabaseSistema leaves it, and relies on the installation settings for the
 * initial password.
 */
#include "app/launcher_supervisor.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/vb.h"
#include "util/installation_settings.h"
#include "util/password_hash.h"

namespace velmo::app {

using namespace util;

void CREAUTENTE() {
    Context& c = ctx();
    try {
        db::Recordset& rs = c.RSutenti;
        rs.AddNew();
        rs.set(QStringLiteral("codice"), SUPERVISORE);
        rs.set(QStringLiteral("descrizione"), SUPERVISORE);
        rs.set(QStringLiteral("password"), hashPassword(installationSettings().passwordSupervisore));
        rs.set(QStringLiteral("supervisor"), QStringLiteral("S"));
        // Sets the ten fields ab1 to ab10.
        for (int i = 1; i <= 10; ++i)
            rs.set(QStringLiteral("ab%1").arg(i), QStringLiteral("S"));
        rs.set(QStringLiteral("passcanc"), QStringLiteral("S"));
        rs.set(QStringLiteral("REGCASSA"), QString(QLatin1String("")));
        // The clock is read once, so the time and date stored below belong to the same moment even
        // around midnight.
        const QDateTime t = now();
        rs.set(QStringLiteral("uora"), t.time().toString(QStringLiteral("HH:mm:ss")));
        rs.set(QStringLiteral("ultimolog"), vb::dateText(t.date()));
        rs.Update();
        // Reloads the open list so that the new row appears in it, in its DESCRIZIONE order.
        rs.Requery();
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: impossibile creare l'utente ") + SUPERVISORE + QStringLiteral(" (") +
               e.description() + QStringLiteral(")."));
        programEnd();
    }
    // The file only names the supervisor: the start goes on without it.
    files::writeLine(FILE_UTENTE_SUPERVISORE, SUPERVISORE);
}

} // namespace velmo::app
