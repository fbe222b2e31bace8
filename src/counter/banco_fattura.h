#pragma once
// A counter sale handed to a named customer: its rows move into a new operation of that
// customer, as an invoice or as a suspended operation (a delivery voucher waiting to be
// invoiced), with the customer's last prices and progressives, both operations' totals, VAT
// summaries and sale entries. One transaction: a row is never left in both operations.
#include "platform/colonne_testata.h"
#include "posting/tipi.h"
#include "posting/vendita_aperta.h"

#include <QList>
#include <QString>

#include <vector>

namespace velmo::counter {

// The customer-data fields of the "Dati anagrafici" frame, written into the new header.
struct DatiCliente {
    QString Txtdescriz, TXTVIA, Txtcitta, TXTCAP, Txtpiva, TXTTELefono, txtemail;
    // The boxes the window declares with a header column of their own and no member.
    std::vector<forms::ValoreColonna> altre;
    // The header column each member is written to, in its form (the postcode only as a number).
    static const std::vector<forms::ColonnaDati<DatiCliente>>& colonneDati();
};

struct EsitoTrasforma {
    bool eseguito = false;
    qint64 nuovaOperazione = 0;
    qint32 nuovaOperazioneContabile = 0;
    vb::Currency TOTALEL;        // the counter sale's remaining total (TXTTOTOPE afterwards)
};

// TRASFORMAvendita: `modo` "EMETTIFATTURA" makes an invoice (program "VENDITE_F", menu "VF"),
// any other word a suspended operation (the window's program, moved to vlm_01tb/vlm_01cb).
// `righeLista` are the row numbers of the rows list's lines (column 14) in the list's order: those
// rows move, numbered 1, 2, ... in that order (righeGruppo gives the current receipt group's).
// `operazioneContabile` is the sale's accounting number (TXTOPECON); `salvati` the sale entry's
// lines as last registered (RIGHEregistrate), rewritten; `bancomat` the POS box. On success the
// customer-data fields are emptied and TXTCAP reads "0". On failure it is reported and nothing
// is changed.
EsitoTrasforma TRASFORMAvendita(db::Database& db, const posting::VenditaAperta& v, const QString& modo,
                                const QList<int>& righeLista, const QString& CLIENTEassegnato, qint32 operazioneContabile, DatiCliente& cliente,
                                posting::ArrayContabili& salvati, int bancomat);

// The rows the list shows after the last emission: the current receipt group's, newest first.
QList<int> righeGruppo(db::Database& db, const posting::VenditaAperta& v);

// COPIArighe: adds to the target operation a copy of row `origine` (vlm_01c, by number) of the
// sale as row `numrig` of `operazione`, for `CLIENTEassegnato`, and moves the row's customer
// statistics from the sale's customer to `CLIENTEassegnato`. Runs inside the caller's transaction.
void COPIArighe(db::Database& db, const posting::VenditaAperta& v, int origine, int numrig, qint64 operazione,
                const QString& CLIENTEassegnato);

} // namespace velmo::counter
