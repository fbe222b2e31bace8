#pragma once
// Opening a saved sales document: what the archive must hold before the window shows it, put
// right where an older posting or a crash left gaps. Each repair is one transaction and
// changes only what is missing; a document in order is not touched.
#include "platform/db.h"

#include <QString>

namespace velmo::sales {

// The tables and kind of the window's program (its public members, blanks trimmed).
struct TabelleDocumento {
    QString programma; // PRO_GRAMMAMMA
    QString tipo;      // TI_PO
    QString testata;   // ARK_TVEN
    QString corpo;     // ARK_CVEN
    QString iva;       // ARK_IVEN, empty for delivery notes
};

// The document number of a search text: its leading digits (0 when there are none).
qint64 numeroDocumento(const QString& testo);

// The header: a Null invoice number becomes ""; a delivery note is marked TMOV "BC".
void RIPARAtestata(db::Database& db, const TabelleDocumento& t, qint64 operazione);

// The VAT summary (not for delivery notes): a missing row is added with zero totals (in
// vlm_pri for quotes); of two or more rows the first goes (not for quotes). True when it changed.
bool RIPARAriepilogo(db::Database& db, const TabelleDocumento& t, qint64 operazione, qint32 operazioneContabile);

// Invoicing: when the document's sale entry, found by its link, has one or two rows, the rows
// of its accounting number that lost the link (OPERMOMA 0 or Null) get it back. Returns the
// number of rows relinked.
int RIPARAlegami(db::Database& db, const TabelleDocumento& t, qint64 operazione, qint32 operazioneContabile);

// True when every taxable, VAT and expense total of the summary row on which `iva` stands
// holds 0; a Null in any of them, or no row, gives false.
bool riepilogoVuoto(const db::Recordset& iva);

// The field of a recordset's current row, or Null when the table has no such column (older
// archives, tables that carry fewer columns than the header of invoices).
db::FieldValue campoDi(const db::Recordset& r, const QString& nome);

} // namespace velmo::sales
