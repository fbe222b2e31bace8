/*
 * Keeps one process-wide list of check functions and joins their findings in the order the checks
 * were added.
 */
#include "posting/verifica_aggiunte.h"

#include <algorithm>

namespace velmo::posting::verifica {

namespace {
std::vector<Controllo>& controlli() {
    // Built on the first call, so adding a check during static initialisation works.
    static std::vector<Controllo> c;
    return c;
}
} // namespace

void aggiungiControllo(Controllo c) {
    // Null is dropped here because the run calls each pointer untested.
    if (c && std::find(controlli().begin(), controlli().end(), c) == controlli().end())
        controlli().push_back(c);
}

std::vector<Violazione> controlliAggiunti(db::Database& db, const Portata* portata) {
    std::vector<Violazione> out;
    for (Controllo c : controlli()) {
        std::vector<Violazione> v = c(db, portata);
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

} // namespace velmo::posting::verifica
