#pragma once
// Recalculation of an operation's stored totals from its rows: the header's running totals,
// the packaging levy and the VAT summary with its expense lines.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <array>

namespace velmo::posting::RICALCOLAopemaga {

// The header totals a recalculation rebuilds, in the order of `campi`.
struct TotaliTestata {
    static constexpr std::array<const char*, 16> campi{
        "TOTALEL", "TOTALEP", "TOTALEVU", "TOTALEPU", "TOTALEAU", "TOTALEDU", "ARTICV", "ARTICP",
        "ARTICVU", "ARTICPU", "ARTICAU",  "ARTICDU",  "TOTCOLLI", "PESO",     "PESOCONAI", "TCONAI"};
    std::array<vb::Currency, 16> valori{};
    vb::Currency& operator[](const char* campo);
};

// Adds one row (the current row of `corpo`, article `codice`) to `totali` by its movement type:
// pieces, amount, weight, packages and packaging levy; and, unless `senzaIva`, its taxable
// amount and VAT (or its used-book amount) to the VAT summary on which `iva` stands, kept in
// `tabellaIva` ("vlm_01i" or "vlm_pri"). Nothing of the row is added when it cannot be counted:
// a missing article throws RigaNonConteggiata, an unknown VAT code PostingRefused (reported).
void SOMMAriga(const QString& codice, db::Recordset& testata, db::Recordset& corpo, db::Recordset& iva,
               const QString& tabellaIva, vb::Currency aliquotaConai, bool senzaIva, TotaliTestata& totali);

// The header fields a row of movement type `tqua` (upper case) counts in: its pieces, its
// amount (a used copy sold in a second field too; a customer's gift in none) and whether its
// weight counts. The fields are null where the type counts none.
struct VoceTotali {
    const char* pezzi = nullptr;
    const char* importo = nullptr;
    const char* importo2 = nullptr;
    bool peso = false;
};
VoceTotali voceTotali(const QString& tqua);

// The unit amount a stored row counts at in its header's totals: its price less its discounts,
// net of VAT as the document kind takes it (the article's VAT code and the header's); none for
// a customer's gift.
vb::Currency prezzoInTestata(const QString& tqua, vb::Currency prezzo, const std::array<vb::Currency, 4>& sconti,
                             bool defiscalizzato, const QString& codivaArticolo, const QString& codivaTestata,
                             const QString& tipoTestata);

struct RigaNonConteggiata {
    QString motivo;
};

// Rebuilds the totals of the operation: `tipo` "DDT" or "SAGGI" (any case) leaves the VAT
// summary alone, "PREVENT" works on the quotes' summary (vlm_pri), any other word on vlm_01i.
// The header's totals and the summary's buckets are cleared and every row with an article is
// added again; the buckets are rounded (their VAT recomputed from the taxable amount for
// documents other than sales and for sales documents with prices without VAT, ivaDelSecchio; a
// counter sale's kept as its copies' shares) and the transport, other, exempt and levy expense lines finished
// with their VAT, also for a document without rows. A row that cannot be counted is reported
// and left out. One transaction: when the recalculation cannot be completed (a database error,
// an unknown VAT code of a bucket or expense line) it is reported, nothing is changed and the
// result is false.
bool RICALCOLAtotali(const QString& tipo, db::Recordset& testata, db::Recordset& corpo, db::Recordset& iva);

// RICALCOLAtotali with `tipo` on the operation `operazione` of kind `kind` whose header is in
// `testata` ("vlm_01t", "vlm_01tb" or "vlm_pr": its rows and summary in the tables beside it).
// False when there is no such header; a recalculation that could not be done (reported) is
// PostingRefused.
bool RICALCOLAdaRighe(db::Database& db, const QString& tipo, const QString& testata, qint64 operazione,
                      const QString& kind);

} // namespace velmo::posting::RICALCOLAopemaga
