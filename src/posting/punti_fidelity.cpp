/*
 * Holds one routine for the whole process and forwards requests to it; installing another replaces
 * it.
 */
#include "posting/punti_fidelity.h"

namespace velmo::posting {

namespace {
PuntiFidelity& routine() {
    static PuntiFidelity r;
    return r;
}
} // namespace

void impostaPuntiFidelity(PuntiFidelity r) { routine() = std::move(r); }

bool puntiFidelityDisponibili() { return static_cast<bool>(routine()); }

QString FIDELITYaggiunge(db::Database& db, qint32 gruppoScontrino, qint64 operazione, const QString& carta) {
    // Tested first because calling an empty std::function throws std::bad_function_call.
    if (!routine())
        return QStringLiteral("ERRORE");
    return routine()(db, gruppoScontrino, operazione, carta);
}

} // namespace velmo::posting
