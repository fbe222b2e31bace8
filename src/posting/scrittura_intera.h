#pragma once
// A posting step written whole while other workstations write on the same archive. When another
// workstation's write holds the archive past the busy wait, the whole step runs again after short
// pauses (db::riprovaSeOccupato); when it still holds it, the staff read the busy message and the
// step is refused with nothing of it written; the documents this workstation holds are marked to
// be put right when it lets them go (riallineamento.h), and the message says so. Inside a caller's
// transaction the lock error goes on to the caller, whose own whole write is the one run again.
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/jeterror.h"
#include "posting/riallineamento.h"
#include "posting/tipi.h"

#include <optional>
#include <type_traits>

namespace velmo::posting {

// The step run whole; a refusal for a busy archive is PostingRefused after the message.
template <class F>
auto scritturaIntera(db::Database& db, F&& scrittura) -> decltype(scrittura()) {
    try {
        return db::riprovaSeOccupato(db, scrittura);
    } catch (const JetError& e) {
        if (e.number() != jet::Locked || db.inTransaction())
            throw;
        const QString poi = rifiutoOccupato(db);
        MsgBox(poi.isEmpty() ? e.description() : e.description() + QStringLiteral("\r\n") + poi, dialogs::vbOKOnly);
        throw PostingRefused(e.description());
    }
}

// The same for a step that tells its refusal by what it returns: `rifiutata` after the busy
// message (and after any other refusal the step reported itself), nothing written.
template <class F, class R = std::invoke_result_t<F>>
R scritturaIntera(db::Database& db, F&& scrittura, R rifiutata) {
    try {
        return scritturaIntera(db, scrittura);
    } catch (const PostingRefused&) {
        if (db.inTransaction())
            throw;
        return rifiutata;
    }
}

} // namespace velmo::posting
