#pragma once
// Invoices, credit notes and quotes on paper: the VAT summary they print and the layout
// "STAMPAfatture" the preview dispatches the print codes "FATTURA", "CL_NOTE" and "PREVENT" to.
#include "platform/printer_run.h"
#include "platform/vb.h"

#include <QString>
#include <QVariant>

#include <array>
#include <vector>

namespace velmo::db {
class Recordset;
}

namespace velmo::printing {

// The VAT summary of a printed document: five buckets of taxable amount, VAT and code, then
// the expenses (entries numbered as the layouts read them, 1..25; entry 0 unused).
struct RiepilogoIva {
    std::array<vb::Currency, 26> importo{};  // amount entries 1,2,4,5,...,16..20
    // Code entries 3k and 21..23: the integer 0 for an unused bucket, a text, or null.
    std::array<QVariant, 26> codice{};
    // What the buckets could not take, kept so that the printed total is the document's total.
    vb::Currency restoSpese, restoIvaSpese;  // transport and other expenses under no bucket's code
    bool eseneInBucket = false;              // the exempt expenses went into a bucket
    vb::Currency imponibile6, imposta6;      // the sixth rate of the VAT record
    QString codice6;
    bool conaiInBucket = false;

    vb::Currency imponibile(int k) const { return importo[3 * k - 2]; }
    vb::Currency imposta(int k) const { return importo[3 * k - 1]; }
};

// Fills the summary from the current row of the VAT record (vlm_01i / vlm_pri).
void CALCOLAimpiva(const db::Recordset& iva, RiepilogoIva& r);
// Folds transport, other, exempt expenses and the packaging levy into the buckets; rounds.
void RAGGRUPPAimpiva(RiepilogoIva& r);

// One line of the printed VAT box.
struct RigaCastelletto {
    QString codice;
    vb::Currency imponibile, imposta;
    int secchio = 0; // the bucket 1..5 the line stands for; 0 for what no bucket took
};
// The lines of the VAT box: the five buckets, then whatever no bucket took (expenses under a
// code of their own, the sixth rate, the exempt expenses and the levy), so that nothing of the
// document is left out.
std::vector<RigaCastelletto> righeCastelletto(const RiepilogoIva& r, const db::Recordset& iva,
                                              const QString& codiceIvaTesta);
// The document total: every line of the VAT box, taxable amount plus VAT.
vb::Currency totaleCastelletto(const std::vector<RigaCastelletto>& righe);
// The goods after VAT as the VAT record holds them: every rate's taxable amount and VAT, no
// expenses (the "Tot.Netto" of the totals line).
vb::Currency merceIvata(const db::Recordset& iva);

// The layout of the print codes "FATTURA", "CL_NOTE", "PREVENT": header (RS1), rows (RS2),
// VAT record (RS3). Layouts "SN", "STANDARD", "PI", "ED", "FA", "FAC", "FD"; a layout that
// draws nothing for the document says so.
void STAMPAfatture(print::PrintCall& call);
// Layout "FD": the same documents on paper that carries the printed form, data only. The copies
// are settled by STAMPAfatture, which hands the layout over.
void STAMPAfatturaFD(print::PrintCall& call);

} // namespace velmo::printing
