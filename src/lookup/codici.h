#pragma once
// Codes carried inside list entries ("ROSSI SRL --(C0012)") and the descriptions of codes
// taken from the registries and the coded lists.
#include <QString>

namespace velmo::lookup {

// " --(" + code + ")": the code exactly as given.
QString CODICExlista(const QString& codice);

// The entry shown for a stored code that no longer resolves (its list entry was deleted):
// "CODICE SCONOSCIUTO --(code)". Saving the box keeps the code; an empty code gives "".
QString VOCEsconosciuta(const QString& codice);

// The name of the record of `tabella` (vlm_cl, vlm_fo, vlm_pro, vlm_sc, vlm_con, vlm_alt;
// any case) whose code is `codice`, followed by its code marker; with a `tipo` the row is
// looked up by COD and TIP. Empty when the code or the table is empty, no row exists or
// the table is not one of the registries. Database errors reach the caller.
QString CARICAdescrizione(const QString& codice, const QString& tabella, const QString& tipo);

// The coded-list row (vlm_alt) of `codice` and `tipo`: its description and code marker,
// or with a flag the description alone, the bank-details line ("CB") or the
// goods-destination line ("CD").
QString CARICAdescrALT(const QString& codice, const QString& tipo, bool soloDescrizione,
                       bool datiBanca, bool rigaDestinazione);

} // namespace velmo::lookup
