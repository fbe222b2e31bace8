#pragma once
// The summary string a sales document hands to its receipt and document prints: the running
// counters of the document and a few totals, each behind its tag ("-?1" ... "-?O").
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QString>

#include <array>

namespace velmo::sales {

// What the window shows and holds for the string, as texts of its boxes.
struct DatiRiepilogo {
    // Sold, booked, used booked, used bought, used on consignment, used sold: articles and value
    // each (txtartv, txtvalv, txtartp, txtvalp, txtuspre, txtusvalpre, txtusacq, txtusvalacq,
    // txtUScondep, txtusvalcondep, txtusven, txtusvalven).
    std::array<QString, 12> contatori;
    QString differenza;          // txtPdiff
    bool soloMovimentiGiorno = false;
    vb::Currency totaleDare;     // debit total of the document's movements
};

// A value as every reader of the string parses it, twelve characters: "000000012,50", and
// "-00000012,50" for a negative one. A box that is empty or holds no number gives 0, never a gap that would shift
// the next tag into the value.
QString valoreRiepilogo(const QString& testo);

// The string, tags in their fixed order; "-?G" is the revenue, sales VAT and expenses of the
// posting slots (a slot counts once for each of the two accounts it equals), below nought where
// they are posted in Dare, as a credit note's are.
QString PREPARAriepilogo(const DatiRiepilogo& dati, const posting::ArrayContabili& importi);

} // namespace velmo::sales
