#pragma once
// Taking a row of a sales document back (F3 on a selected row): its VAT share, running figures,
// header progressives and stock counters go back by exactly what writing it moved, the row is
// deleted, and so are the rows written with it: its description lines (deleted only) and the
// components of a composite (each taken back, then deleted). One transaction.
#include "sales/righe_vendita.h"

namespace velmo::sales {

struct EsitoStornoVendita {
    bool eseguito = false;      // false: nothing changed (the reason already shown)
    QString tasto;              // the row's key (TIPOF)
    bool ricaricaLista = false; // linked rows went too: rebuild the whole list
    vb::Currency PREZZOnettoriga;
};

// Row `numrig` of the document. A row that is no longer there ("Anomalia lettura corpo."), a
// posting refused or a database error leave everything as it was. `totali` follows the
// reversal only when it was done.
EsitoStornoVendita STORNArigacorpo(db::Database& db, const Documento& d, int numrig, TotaliVendita& totali);

} // namespace velmo::sales
