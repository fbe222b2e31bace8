/*
 * Holds one replaceable view for the whole program; while none is installed, a request leaves
 * scelto untouched.
 */
#include "bookings/consegne_odierne.h"

namespace velmo::bookings {

namespace {
VistaConsegne& vista() {
    static VistaConsegne v;
    return v;
}
} // namespace

void impostaVistaConsegne(VistaConsegne v) { vista() = std::move(v); }

bool mostraConsegne(const QString& operazione, QString& scelto) {
    if (!vista())
        return false;
    scelto = vista()(operazione);
    return true;
}

} // namespace velmo::bookings
