#pragma once
// Documents taken whole into an open invoice: delivery notes (FATTURAddt), delivery vouchers
// (FATTURAbuoni) and estimates (FATTURApreve). Each ticked document gets its reference rows
// in the invoice, its rows copied behind them, its invoiced mark; a delivery note's and a
// voucher's money lines pass to the invoice, an estimate's rows move the stock.
//
// The acquisition dialog calls them from its confirm button with the header recordset of the
// invoice (positioned on it) and the items of its document list; it unloads afterwards and the
// invoice window recomputes totals, VAT summary and accounting.
//
// One call is one transaction. Each document is checked to be still waiting to be invoiced
// and marked in that same transaction, so two workstations invoicing the same document at
// once never both take it: the second one finds it taken, leaves it and says so. A failure
// (a database error, a stock posting refused, more rows than a document holds) is reported
// and nothing of the call stays.
#include "platform/db.h"

#include <QList>
#include <QString>

namespace velmo::posting {

// One item of the acquisition dialog's document list.
struct DocumentoLista {
    qint64 operazione = 0;  // the item's operation number; 0 on the closing totals line
    QString data;           // its date as the list shows it
    bool spuntato = false;  // ticked by the user ("OK")
    QString colonna5;       // delivery notes: their number; vouchers: "VLM_01tb" or "VLM_01t"
};

struct EsitoFatturazione {
    bool eseguita = false;       // the call went through (it may have taken nothing)
    QList<qint64> fatturati;     // documents now invoiced into the invoice
    QList<qint64> giaFatturati;  // ticked, but invoiced meanwhile elsewhere (or gone): left alone
    int righeAggiunte = 0;       // reference and copied rows written
};

// Whole delivery notes (vlm_01tb/vlm_01cb) into the document `testata` stands on; `lato` is
// "VENDITE" or "ACQUISTI" and changes nothing. Ends with "Acquisizione terminata.".
EsitoFatturazione FATTURAddt(db::Recordset& testata, const QString& lato, const QList<DocumentoLista>& lista);

// Delivery vouchers, in vlm_01tb/vlm_01cb or vlm_01t/vlm_01c as the list says; first asks
// whether to write the reference rows.
EsitoFatturazione FATTURAbuoni(db::Recordset& testata, const QString& lato, const QList<DocumentoLista>& lista);

// Estimates (vlm_pr/vlm_prc); every copied row moves the stock of its article in its own
// store, at the working date.
EsitoFatturazione FATTURApreve(db::Recordset& testata, const QString& lato, const QList<DocumentoLista>& lista);

// The deferred invoicing's share, inside the caller's transaction: delivery note `ddt` taken
// whole into the invoice `testata` stands on, behind one reference row of text `riferimento`
// dated as the note, its rows copied, its header marked and its money lines moved, as
// FATTURAddt does. False when the note is no longer waiting to be invoiced. A note without
// rows of the invoice's kind adds nothing and stays as it is.
bool FATTURAddtDifferita(db::Recordset& testata, qint64 ddt, const QString& riferimento);

// Why the sale `operazione` of kind `tipo` takes no more rows, "" when it does: an invoice
// invoiced itself into another (as a voucher), as the window refuses it a row. Taken into the
// one that took it, a row would stand for goods that invoice does not hold.
QString rifiutoOperazioneFatturata(db::Database& db, qint64 operazione, const QString& tipo);

// The links that an invoice's deletion undoes: every delivery note, voucher, sale and estimate
// invoiced into operation `operazione` of kind `tipo` waits to be invoiced again, its rows
// unmarked but those another document took whole, and the money lines moved onto the invoice
// go back to the document they came
// from (to the balances' good: a line whose document is gone leaves its balance and goes),
// naming that document's number again where they named the invoice's, `numero`.
// Runs inside the caller's transaction.
void LIBERAfatturati(db::Database& db, qint64 operazione, const QString& tipo, const QString& numero = {});
// Its last step alone: the money lines moved onto the invoice `fattura` (from document `da`
// alone, every one when 0) go back as there. An invoice that stays loses on its card what it
// gave back; with `conRimborsi`, document `da` takes back the refunds paid out of its money.
// Runs inside the caller's transaction.
void RESTITUISCEmovimenti(db::Database& db, qint64 fattura, const QString& tipo, const QString& numero, qint64 da = 0,
                          bool conRimborsi = true);
// The document that holds customer delivery note `nota`'s money once `fattura` gives it back: the
// operation that invoiced the note whole, or the one that took that operation as a voucher in
// turn, short of `fattura`; the note itself when `fattura` held it directly or nothing does. A
// note's money lines on an invoice name the note (EXOPERMOMA) through every such hold.
qint64 tenutaDa(db::Database& db, qint64 nota, qint64 fattura, const QString& tipo);
// Before invoice `fattura` is deleted: each delivery note whose money stands on it (in their
// order) takes that money back, with the refunds paid out of it: latest first, at most what the
// note had collected and what the invoice without the notes' goods and money would be left to ask
// (its own collections pay its own credit first), one above that parted. Runs inside the
// caller's transaction.
void RESTITUISCEalleBolle(db::Database& db, qint64 fattura, const QString& tipo);

// Whether the delivery note `operazione` of kind `tipo` (in "vlm_01tb", or a supplier's load
// kept in "vlm_01t" without its invoice number) was invoiced: taken whole into a document, a
// supplier's (a load or a return) completed with its own invoice or credit-note number, or every
// row of its goods taken whole by acquisitions. A save then leaves it not to be invoiced,
// whatever its "Da fatturare" box says.
bool ddtFatturato(db::Database& db, const QString& testata, qint64 operazione, const QString& tipo);

} // namespace velmo::posting
