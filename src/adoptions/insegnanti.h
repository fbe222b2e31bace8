#pragma once
// The teacher consultation without the window: the query by subject and school in the chosen
// order, and the list it gives after the zone, class and section tests.
#include "platform/db.h"

#include <QString>

#include <vector>

namespace velmo::adoptions {

struct FiltriInsegnanti {
    QString materia, scuola, zona, ordine;  // codes, upper-cased; empty: no filter
    QString classe, sezione;                // upper-cased texts looked for in the class-section texts
};

struct RigaInsegnante {
    QString nome;    // CO_NO
    QString codice;  // CODICE, upper-cased
    QString scuola;  // the row's school as a combo entry ("ISTITUTO --(CODE)")
    QString classe;  // the class-section text of that school
};

// The ordering clause of an order code ("NI", "MA", "SC", anything else by name).
QString ordineInsegnanti(const QString& codice);

// The zone of the school when it is `zona`, else empty.
QString CONTROLLAzonascuola(db::Database& db, const QString& scuola, const QString& zona);

// The teachers of the filters, in the query's order. `trovati` tells whether the query found any
// before the zone, class and section tests.
std::vector<RigaInsegnante> CARICAlista(db::Database& db, const FiltriInsegnanti& f, bool* trovati = nullptr);

} // namespace velmo::adoptions
