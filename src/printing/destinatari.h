#pragma once
// The party lines of a print: the recipient block of customer documents, and the supplier
// and teacher lines. Arrays of texts start at element 1 (element 0 unused).
#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::db {
class Recordset;
}

namespace velmo::printing {

// The postcode of a party line: trimmed, padded with zeros to five characters; "00000" is none.
QString capStampa(const QString& cap);
// Postcode, a blank, the town and, with a province, " -" and the province.
QString rigaCitta(const QString& cap, const QString& citta, const QString& prov);

// The recipient record of a customer document (kind "VENDITE": `rs` is the document header,
// the generic customer "CL-GE" prints the name data typed on it) or of the customer registry
// (kind "ANAGRAFICA": `rs` is the customer record). Fields 1..12; "ANAGRAFICA NON TROVATA"
// in field 1 when the customer has no row. Kind "SAGGI": `rs` is a sample-copy header, the
// teacher of its CLIFOR fills the same fields. Reads only.
QStringList CARICAdestinatario(const QString& kind, const db::Recordset& rs);

// The teacher lines 1..15 of the teacher whose CODICE stands in `rs` (kind "ANAGRAFICA").
void CARICAinsegnante(const db::Recordset& rs, const QString& kind, QStringList& righe, const QString& spare = QString());

// The supplier lines 1..15: kind "ACQUISTI" (the supplier is the header's CLIFOR; the generic
// supplier "GEN" prints the data typed on the document), "ORDINI" (the supplier is `codice`)
// or any other kind (the record's CODICE). `effettiva`: an effective order print, which takes
// the supplier's next order number; when not given, the option "Effettiva" of the open order
// print window decides.
void CARICAfornitore(const db::Recordset* rs, const QString& kind, QStringList& righe, const QString& codice,
                     std::optional<bool> effettiva = std::nullopt);

} // namespace velmo::printing
