#pragma once
// A composite article (kit) turned into its component rows, as the document windows write
// them when a kit is entered.
#include "platform/vb.h"

#include <QString>

#include <vector>

namespace velmo::posting {

struct RigaComponente {
    QString codice;
    vb::Currency quantita;   // for the quantity of the kit entered
    vb::Currency prezzo;     // the component's price in the kit (0 when none)
    bool stampa = true;      // the row is printed in sales documents
    bool conai = false;      // the packaging levy applies to the row
    QString descrizione;     // the description in the kit; empty: the article's own
};

// The component rows of `codbase` for `quantita` kits. Sales, bookings and sample copies
// (`carico` false) take the components that follow unloads ("S", "T" or empty scope); loads
// (`carico` true) those that follow loads ("C", "T"). A component's quantity is the kit's
// quantity times its percentage / 100 when it has one, otherwise times its quantity (1 when
// empty), and 0 when it is counted on packages.
std::vector<RigaComponente> ESPLODEcomposizione(const QString& codbase, vb::Currency quantita, bool carico = false);

} // namespace velmo::posting
