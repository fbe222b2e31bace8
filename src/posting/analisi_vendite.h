#pragma once
// How a sale was documented, for the analysis of the sales: with an invoice, with a delivery
// note, or at the counter. Every sale row that stands for goods (posting/filtri_movimenti.h)
// is in exactly one of the three. The periodic sales report reads the rule as SQL and the
// archive check on rows read into memory; both come from here so that they cannot differ.
//
// A row is invoiced when its own document carries an invoice number, or when the row or its
// document was taken by an invoice (OPEFATDIF names another operation, whose header carries an
// invoice number): deferred invoicing and the acquisition of delivery notes or vouchers leave
// the goods on the source rows, and the invoice's copies stand for nothing. Otherwise a row
// whose document carries a delivery-note number went with a delivery note; any other at the
// counter. A number "0" is no number, as the invoicing reads it.
#include <QString>

namespace velmo::posting {

enum class DocumentoVendita { Fattura = 1, Ddt = 2, Banco = 3 };

// Whether an invoice or delivery-note number is one.
bool numeroDocumento(const QString& numero);

// The operation that took the row or its document, 0 when none: the row's own mark first, then
// its header's; a mark naming the row's own operation is a copy's, no taking.
qint64 operazionePresa(qint64 operazione, qint64 opefatdifRiga, qint64 opefatdifTestata);

// The rule on a row read into memory: its header's numbers, and whether the operation that took
// it (operazionePresa) is an invoice.
DocumentoVendita documentoVendita(const QString& fat, const QString& bolla, bool presaDaFattura);

// The rule as an SQL expression giving 1 (invoice), 2 (delivery note) or 3 (counter), on the
// rows table `righe` and its header table `testata` as the caller's FROM clause names them
// (table names of the program, never input). The taking invoice is looked for in vlm_01t.
QString DOCUMENTOvenditaSql(const QString& righe, const QString& testata);

} // namespace velmo::posting
