#pragma once
// The accounting side of an open purchase without its window: the movements list of the
// summary page and the supplier payments.
#include "platform/db.h"
#include "platform/vb.h"
#include "purchases/operazione_acquisto.h"
#include "sales/pagamenti_vendita.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velmo::purchases {

// The movements list (MOVImenti) as the window shows it.
struct MovimentiAcquisto {
    bool aggiornato = false;               // false: no accounting or no movement; the list stays as it was
    QList<sales::RigaMovimento> righe;     // in the list's order, the two summary lines last
    vb::Currency TOTALEdare, TOTALEavere;  // what AGGIORNAsaldo reads next
    QString TXTTOTDEB, TXTTOTCRE, TXTTOTOPE, txtAdiff;
};

// CARICAmovimenti: the ledger lines of the purchase's own entries (a line flagged "N" in
// DAVISUALIZZARE and lines of 0 are left out), then one line for each other registration whose
// supplier line refers to the purchase (by operation, or by the supplier's invoice number
// `txtNfat`), and the two summary lines. A listed movement without entry date takes the
// purchase's date, and the header's DIFFERENZA what its card gives (posting/differenza_documento.h,
// each side to the cent): both in one transaction.
MovimentiAcquisto CARICAmovimenti(db::Database& db, const TabelleAcquisto& t, bool RECORDcontabile, qint64 operazione,
                                  const QString& txtCODcli, const QString& txtNfat);

// The fields of the payment entry and what the payment reads of the summary.
struct PagamentoAcquisto {
    QString TIPOpagamento;   // LEGGEtipopagamento's answer (sales::LEGGEtipopagamento)
    QString LISTApaga;       // the term ("DESCRIPTION --(CODE)")
    QString TXTpIMP;         // amount
    QString COnti;           // account ("DESCRIPTION --(CODE)"; none: the cash account)
    QString txtdesope, txtass, txtdataass, txtdatapag;
    QString txtCODcli;       // the supplier
    QString txtPnumfat, txtPnumddt;
    QString TIPOdocumento;   // "FAT", "DDT", "NCF", "DDF"
    QDate VDATAcar;          // the supplier document's date
};

struct EsitoPagamentoAcquisto {
    bool registrato = false; // a payment was posted ("PAG") and added to the header's paid amount
    bool riba = false;       // a Ri.Ba or bill term was recorded: nothing posted, rows locked
};

// REGISTRApagamento: a Ri.Ba or bill term ("R", "T") is stored in the header (CODPAGA,
// TESTRIBA "S", open item closed); any other kind posts a payment registration of its own (the
// supplier in Dare, the account in Avere; swapped for a return) and adds it to the header's
// PAGATO, in one transaction. An amount of nothing or one that is not a number ("Attenzione:
// Non è stato digitato l'importo.") and a payment date that is not a date are refused, and so
// is a payment above what the purchase still owes (posting/incassi.h).
EsitoPagamentoAcquisto REGISTRApagamento(db::Database& db, const TabelleAcquisto& t, qint64 operazione,
                                         const PagamentoAcquisto& p);

} // namespace velmo::purchases
