/*
 * Answers from the working context whether the signed-in user holds a right, reading the context
 * afresh at each call. The cheaper test by name comes first, so the built-in supervisor needs no
 * row in the user list.
 */
#include "util/diritti.h"

#include "platform/context.h"
#include "platform/db.h"
#include "util/allinea_database.h"

namespace velmo::util {

bool dirittoConcesso(Diritto d) {
    const Context& c = ctx();
    switch (d) {
    case Diritto::Tutti:
        return true;
    case Diritto::SupervisoreIncorporato:
        return eSupervisore(c.UTENTEcorrente);
    case Diritto::Supervisore:
        if (eSupervisore(c.UTENTEcorrente))
            return true;
        // The signed-in user is the current row of the user list.
        try {
            const db::Recordset& u = c.RSutenti;
            if (u.BOF() || u.EOF_())
                return false;
            // The row must belong to the signed-in user: a list standing on another supervisor's
            // row grants nothing.
            return u[QStringLiteral("codice")].str().trimmed().toUpper() == c.UTENTEcorrente.trimmed().toUpper() &&
                   u[QStringLiteral("supervisor")].str().trimmed().toUpper() == QLatin1String("S");
        } catch (...) {
            // A failed read refuses the right.
            return false;
        }
    }
    return false;
}

} // namespace velmo::util
