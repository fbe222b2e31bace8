#pragma once
// The foot of a stored sales document as its window shows it from the header, no VAT code
// forced; whether it is to be invoiced is the caller's.
#include "sales/documento_vendita.h"
#include "sales/salva_vendita.h"
#include "support/piede_documento.h"

namespace velmo::testing {

inline sales::DatiPiede piedeVendita(db::Database& db, const sales::Documento& d) {
    db::Recordset h = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE OPERAZIONE = ? AND TIPO = ?").arg(d.testata()),
                                       {d.operazione, d.TI_PO});
    sales::DatiPiede p;
    cifreDellaTestata(p, h);
    p.IVAforzata = QStringLiteral("Nessuna");
    return p;
}

} // namespace velmo::testing
