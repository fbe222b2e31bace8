#pragma once
// The company archives of the three years before the open one, for the adoption lists' history
// and previous lists. They are found in the installation's data folder (for every user), opened
// read-only and left in the working context (DBannoprec1..3) for the other windows' lookups.
#include "platform/db.h"

#include <array>

namespace velmo::adoptions {

struct ArchiviPrecedenti {
    // [0] one year back, [1] two, [2] three; null when not opened.
    std::array<db::DatabasePtr, 3> archivi;
    bool aperto(int anniIndietro) const {
        return anniIndietro >= 1 && anniIndietro <= 3 && archivi[size_t(anniIndietro - 1)] != nullptr;
    }
    bool almenoUno() const { return aperto(1) || aperto(2) || aperto(3); }
    void chiude();

    // The archives belong to one holder: handing them over leaves the giver without them.
    ArchiviPrecedenti() = default;
    ArchiviPrecedenti(ArchiviPrecedenti&& o) noexcept : archivi(std::move(o.archivi)) {}
    ArchiviPrecedenti& operator=(ArchiviPrecedenti&& o) noexcept {
        if (this != &o) {
            chiude();
            archivi = std::move(o.archivi);
            for (db::DatabasePtr& a : o.archivi)
                a.reset();
        }
        return *this;
    }
    ArchiviPrecedenti(const ArchiviPrecedenti&) = delete;
    ArchiviPrecedenti& operator=(const ArchiviPrecedenti&) = delete;
    ~ArchiviPrecedenti() { chiude(); }
};

// The archive of company `codice` and year `anno` under the data folder:
// <data folder>\DATI\<code>_<year>\VelmomaxARC.mdb.
QString percorsoArchivio(const QString& codice, int anno);

// Follows the chain of company records (codannoprec, ANNO - 1) from the open archive for up to
// three years. A year back that the company list does not name is reported and ends the chain;
// a missing file ends it silently; so does a company record of another year than the one
// signed into. The login's availability of the third year back is respected, and the flags
// follow the files found (one year back available when its file exists, two and three years
// back not when theirs is missing). What is opened also goes to ctx().DBannoprec1..3, replacing
// the handles of an earlier call. Nothing is opened when no company archive is open.
ArchiviPrecedenti ARkPREC();

} // namespace velmo::adoptions
