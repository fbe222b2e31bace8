#pragma once
// The accounting card of a counter sale (tab "scheda contabile", F8): the sale's revenue and VAT
// lines, its cash and card collections, the book voucher, used books and coupons taken in
// payment, later payments of the customer linked to the sale, and the summary that says who
// owes whom.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/vendita_aperta.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace velmo::counter {

// The eight columns of MOVImenti (PREPARAlistamovimenti): captions and widths in twips; the
// list is sorted descending on the hidden last column, "Importo" is right-aligned.
struct ColonnaScheda {
    const char* titolo;
    int larghezza;
};
const std::array<ColonnaScheda, 8>& colonneScheda();

// One line of MOVImenti: `operazione` is both the first column's text and the line's tag.
struct RigaScheda {
    QString operazione, dataOra, conto, descrizione, sezione, importo, utente, chiave;
    bool operator==(const RigaScheda&) const = default;
};

struct SchedaContabile {
    QList<RigaScheda> righe;        // in the list's order (descending on `chiave`)
    vb::Currency avere, dare;       // the two totals
    QString TXTTOTDEB, TXTTOTCRE;   // avere and dare, "0.00"
    QString TXTTOTOPE;              // the header's TOTALEL, "0.00"
    vb::Currency DIFFERENZA;        // avere - dare: positive while the customer still owes
};

// CARICAmovimenti for the sale `v`, its customer `txtCODcli` and invoice number `txtNfat`
// ("" when none). nullopt when the sale has no accounting line (the list stays as it was).
// With `registra` the header's DIFFERENZA is stored (posting/differenza_documento.h) and lines
// without date or section get the ones shown (one transaction); without it nothing is written
// (loading an operation).
std::optional<SchedaContabile> CARICAmovimenti(db::Database& db, const posting::VenditaAperta& v, const QString& txtCODcli,
                                               const QString& txtNfat, bool registra);

} // namespace velmo::counter
