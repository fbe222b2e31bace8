#pragma once
// The carry-over of open business from the previous year's archive into the open one: the
// customers' delivery vouchers and notes never invoiced become new sales operations (rows, a
// zeroed VAT summary and a registration of zero amounts), the open consignment rows of
// customers and suppliers become new consignment operations, one per party and table pair.
//
// Each carried document (or party's consignment operation) is one transaction on the open
// archive; the previous year's record is marked carried only once its copy committed. A run
// stopped in between leaves a copy without the mark: the next run finds it by its link
// (OPE_AP and RIFOPEAP of the header, OPE_AP of the rows) and only marks it, so nothing is ever
// carried twice. Carried rows that this year counts (bookings, consignment) move the counters
// of the open archive. Both runs work on the open archive as the posting core does
// (ctx().DBazienda, which `corrente` must be).
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/filtri_movimenti.h"
#include "yearend/cambio_anno.h"

#include <QString>

#include <map>
#include <vector>

namespace velmo::yearend {

// The selection of what is still open in a previous year's table, as the text after the table's
// name (" WHERE ( ... ) ORDER BY ...") with its bound values. `codice` "CL-GE" or "GEN" leaves
// that generic party out (any other code adds nothing); `tipo` is the party kind ("C", "F");
// `selezione` (any case) "BUONI" delivery vouchers, "DDT" delivery notes (headers, of kind VF
// for customers, not invoiced, still to be invoiced, never carried), "CONTO" open consignment
// rows (quantity, "CD", not taken, not invoiced); any other word the base condition alone.
// `ancheRiportati` keeps the vouchers and notes carried already (the carry-over check).
posting::CondizioneSql FILTROsospesi(const QString& codice, const QString& tipo, const QString& selezione,
                                     bool ancheRiportati = false);

// The passes of vouchers and delivery notes: the table of last year's headers and the selection.
struct PassoDocumenti {
    const char* testata;
    const char* selezione;
};
std::vector<PassoDocumenti> passiDocumenti();

// The open archive's copy of last year's voucher or note `vecchia`, found by its link (OPE_AP
// and RIFOPEAP of the header): 0 while it is not carried.
qint64 copiaRiportata(db::Database& corrente, qint64 vecchia);

// "Operazione in elaborazione <label>   -<n> su <m> record da elaborare."
QString testoAvanzamento(const QString& etichetta, qint64 n, qint64 totale);

struct EsitoRipresa {
    int operazioni = 0; // new operations written
    int righe = 0;      // rows copied
    int segnati = 0;    // copies of an interrupted run found and only marked
    bool trovato = false; // something open was selected
};

// A carry-over stopped at one document: the message names it; what came before stays carried.
struct RipresaFallita {
    QString messaggio;
};

// The suppliers' consignment of last year that the new year counts in its stock as its own
// consignment rows: the open rows still to carry and those carried already (loads AM add, returns
// BF take off, as the stock counts them), by article code in capitals, and by code, "|" and
// variant or lot for the rows of one.
// Last year's closing stock holds it too, so the opening stock leaves it out.
std::map<QString, vb::Currency> contoDepositoFornitori(db::Database& corrente, db::Database& precedente);

// frmRIPRaltro's RIPRENDEsospesi: the four passes of vouchers and delivery notes ("01T-BUONI", "01TB-BUONI", "01T-DDT",
// "01TB-DDT"). RipresaFallita at the first document that cannot be carried or marked; Annullato
// when the user stops the run (between documents).
EsitoRipresa RIPRENDEbuoniddt(db::Database& corrente, db::Database& precedente, const Avanzamento& avanzamento);

// The four passes of consignment rows ("01T-CONTO", "01TB-CONTO" for customers, then for
// suppliers), with the same failures.
EsitoRipresa RIPRENDEdeposito(db::Database& corrente, db::Database& precedente, const Avanzamento& avanzamento);

} // namespace velmo::yearend
