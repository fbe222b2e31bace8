#pragma once
// The paper receipt of a counter sale (F6 preview, F7 print): the summary string of the sale's
// totals and the hand-over to the print entry with the print code "RICVEN" (the printing area
// draws it).
#include "platform/db.h"
#include "platform/printer_run.h"
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QString>

#include <optional>

namespace velmo::posting {

// The summary fields of the window, as the boxes show them ("0.00" texts; empty allowed).
struct CampiRiepilogo {
    QString txtartv, txtvalv;               // sold: articles, value
    QString txtartp, txtvalp;               // booked: articles, value
    QString txtusvalpre, txtusvalacq;       // used books booked, bought
    QString txtusvalcondep, txtusvalven;    // used books on consignment, sold
};

// A summary value: "000000000.00" with the decimal comma (a minus sign ahead of a negative
// value, more digits from a billion on); a text that is empty or not a number stays as it is.
QString valoreRiepilogoTesto(const QString& testo);
QString valoreRiepilogo(vb::Currency valore);

// PREPARAriepilogo: "-?1".."-?C" from the fields, "-?D" "N", "-?E" "-?F" 0, "-?G" the sale
// entry's amounts on the sales and sales-VAT accounts (slots 1 to 7 of `importi`), "-?M" 0.
QString PREPARAriepilogo(const CampiRiepilogo& campi, const posting::ArrayContabili& importi);

// The value of a field of the summary string as the layout reads it: the twelve characters
// after the code (one for "-?D"); nullopt when the code is missing.
std::optional<QString> campoRiepilogo(const QString& riepilogo, const QString& codice);

// STAMPAricevutavendita: `modo` is upper-cased in place and becomes "V" unless it is "S"; then
// the print entry runs with "RICVEN", the receipt layout `XMODULOric`, one copy, caller "VENBAN",
// the header, rows and VAT recordsets, the current printer, portrait, no signature, privacy on,
// no fiscal data, the new-operation flag, the summary and the accounting lines recordset.
void STAMPAricevutavendita(QString& modo, const QString& XMODULOric, db::Recordset* testa, db::Recordset* corpo,
                           db::Recordset* iva, db::Recordset* coge, bool nuovaOperazione, const QString& riepilogo);

} // namespace velmo::posting
