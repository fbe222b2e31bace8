#pragma once
// The receipt VAT summary: the sold rows of one receipt group of a counter sale added up by the
// company's five VAT rates (vlm_ditt iva1..iva5), kept in TOTALIscontrino and shown in
// frmVISscontr beside the sale.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <array>
#include <optional>

namespace velmo::posting {

using TotaliScontrino = std::array<vb::Currency, 8>;

// The summary of operation `operazione` (kind "VF"), rows "VE" and "VU" with an article, of
// receipt group `gruppo` (every group when none): each row's unit price after its four
// discounts in the price format, rounded to two decimals (halves away from zero), times its
// quantity, in the first slot whose company rate equals the rate of the article's VAT code at
// the row's date. A rate no slot has counts nowhere. Slots 1 to 5 of the result are set, the
// others 0; none when the operation has no such row. A VAT code missing from the code table is
// reported and refused (PostingRefused).
std::optional<TotaliScontrino> calcolaCastelletto(db::Database& db, qint64 operazione, const std::optional<qint64>& gruppo);

// The summary of the operation whose number the text `operazione` starts with, for the receipt
// group `gruppo` read as a number (the empty text: every group), into slots 1 to 5 of `totali`,
// then shown in frmVISscontr (not modal). Nothing at all with the cash-register type "-9";
// nothing changed or shown when the operation has no sold row. `origine` ("VB", "VP") is
// upper-cased. A database error is reported and leaves `totali` and the window as they were;
// a refused VAT code reaches the caller with nothing changed.
void VISUALIZZAcastelletto(QString& operazione, QString& gruppo, TotaliScontrino& totali, QString& origine);

} // namespace velmo::posting
