#pragma once
// What writing a sales-document row moves, measured one way for the writer, the save of a
// changed row and the reversal: the row's VAT share, its running figures, its net price.
#include "sales/righe_vendita.h"

namespace velmo::sales::quote {

struct Quota {
    vb::Currency imponibile, iva;
    bool vuota() const { return (imponibile + iva).isZero(); }
};
// The VAT share per unit of the current row: none for gifts, bookings, text rows, delivery
// notes and quotes.
Quota quotaRiga(const Documento& d, const db::Recordset& riga, const db::Recordset& testata);
void muoviIva(const Documento& d, RecordsetDocumento& rs, const Quota& q, vb::Currency quantita, int modo);
// `segno` 1 adds, -1 takes back.
void muoviTotali(TotaliVendita& t, const QString& tasto, vb::Currency netto, vb::Currency quantita, vb::Currency colli,
                 vb::Currency pesoUnitario, bool articolo, bool componente, int segno);
vb::Currency nettoRiga(const Documento& d, const db::Recordset& riga);
// Moves the rows recordset onto the row; refuses with "Anomalia lettura corpo." when it is gone.
void richiediRiga(RecordsetDocumento& rs, int numrig);

} // namespace velmo::sales::quote
