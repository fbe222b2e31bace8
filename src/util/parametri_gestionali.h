#pragma once
// The company's and the signed-in user's working parameters, copied into the working
// context so that every window reads them from there.
#include "platform/db.h"
#include "platform/jeterror.h"

#include <QString>

namespace velmo::util {

// Loads the working parameters from the current rows of the company record (vlm_ditt) and
// of the parameters record (vlm_dittpara), and the signed-in user's row of sys_UTE.
// Neither recordset is moved or closed. Writes nothing.
//
// The first group (colours to number formats): a field missing from the company record
// makes the archive alignment run, then the program ends; any other error passes that
// parameter over. The second group: the first error stops the loading and is thrown
// (a Null where a value is required is JetError 94).
void PARAMETRIgestionali(db::Recordset& ditta, db::Recordset& dittapara);

// The value that a fast-sale switch should take for the signed-in user. `tipo` is "BC"
// (fast barcode sale, field IGNORAVE) or "BCED" (newsstand articles, IGNORAVEEDICOLA).
// "S" when the user uses the fast sale, "N" when the user opted out, `predefinito` when no
// user is signed in, the user has no row or the field is Null, "" for any other value
// or kind. Errors are thrown to the caller.
QString LEGGEtipovenditautente(const QString& tipo, const QString& predefinito);

// For the users window when it closes: the two fast-sale switches follow the user's
// choices again, but only where the company has switched the fast sale on.
void AGGIORNAvenditavelocutente();

// Text of the message shown to a user other than the supervisor whose archive lacks a
// field of the parameters, before the program ends.
QString messaggioArchivioNonAllineato();

// Runs one step of loading the parameters: a Null used as a value (error 94) or a missing field
// passes the step over, as when the archive was opened.
template <class F> void passoCaricamento(F&& f) {
    try {
        f();
    } catch (const JetError& e) {
        if (e.number() != 94 && e.number() != jet::ItemNotFound)
            throw;
    }
}

} // namespace velmo::util
