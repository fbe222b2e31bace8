#pragma once
// Receiving goods into a purchase against the supplier's open order lines: the order lines
// offered, and the hand-over to the receipt dialog, which only the full program has (it
// installs itself here when its commands are registered).
#include "platform/db.h"
#include "platform/vb.h"
#include "purchases/righe_acquisto.h"

#include <QString>

#include <functional>

namespace velmo::purchases {

// The supplier's order lines with a quantity ordered (QUANT not 0), each once with its article
// and the booked quantity of the line's store (the main store when it names none; lines
// without article or stock row are kept), by the article's producer and house code. Fields:
// ORD_ID (the line's key), ORD_CODICE, ORD_CODBASE, QUANT,
// QUANTITA, ORD_PREZZO, SCO of the order line; CODICECASA, DESCRIZ, ART_GIACENZA, CODIVA,
// CODICEFO, CODICEPRO, TART, ART_PREZZO, PREZZO2..PREZZO5, RICAR, RICAR2..RICAR5, PREZZOA,
// ULTFORN, BC, ALTROCODICE of the article; PRENOTATO of the stock row.
db::Recordset ordiniAperti(db::Database& db, const QString& fornitore);

// What the purchase window hands to the receipt dialog.
struct RichiestaCaricoOrdini {
    qint32 A_opemag = 0;                  // the purchase's operation
    qint32 A_opecon = 0;                  // its accounting operation
    QString ACQclifor;                    // its supplier
    db::Recordset* ACQrstesta = nullptr;  // its header, on the purchase
    db::Recordset* ACQrscorpo = nullptr;  // its rows
    db::Recordset* ACQrsiva = nullptr;    // its VAT summary (null without accounting)
    QString ACQno_me;                     // "name (code)" of the supplier
    db::Recordset* ACQrs = nullptr;       // ordiniAperti(...) on its first row; the dialog closes it
    vb::Currency A_scontofor;             // the supplier's discount
    int A_numrig = 0;                     // the purchase's row counter
    QString ACQark;                       // "VLM_01T" or "VLM_01TB"
    DocumentoAcquisto documento;          // the open purchase, for the row writer
};

using DialogoCaricoOrdini = std::function<void(RichiestaCaricoOrdini&)>;
void impostaDialogoCaricoOrdini(DialogoCaricoOrdini dialogo);
// Shows the dialog modally; false (and nothing done) when no dialog is installed.
bool mostraDialogoCaricoOrdini(RichiestaCaricoOrdini& richiesta);

} // namespace velmo::purchases
