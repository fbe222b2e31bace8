#pragma once
// Merging a counter sale into a registered customer's open document (F9 or a double click on
// the hint box of the payment tab): the sale's rows leave the counter sale and join the
// customer's open delivery voucher, or open operation, or a new voucher made for them; both
// documents' totals, VAT summaries and sale entries are recomputed. One transaction: either
// every row has moved and both entries are posted, or nothing has changed.
#include "platform/db.h"
#include "platform/vb.h"
#include "posting/vendita_aperta.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmo::posting {

// Before the picker is shown (ACCORPAvendita step 1): the user's hand-off file goes, so that an
// old choice is never taken for a new one.
void eliminaSceltaCliente(const QString& PERCORSOprogramma, const QString& UTENTEcorrente);

// The code the customer picker left in <program folder>\<user>SELcliente; "" when the file is
// missing or unreadable, or holds "1234567890" (no choice) or the generic customer "CL-GE".
QString clienteSceltoAccorpa(const QString& PERCORSOprogramma, const QString& UTENTEcorrente);

// The text of TXTNUOCLI for a customer: "Nuovo cliente " + code, a line break, its name;
// nullopt when the code is not in vlm_cl.
std::optional<QString> testoNuovoCliente(db::Database& db, const QString& codice);

enum class Destinazione { BuonoAperto, OperazioneAperta, NuovoBuono };

struct EsitoAccorpa {
    bool eseguito = false;          // false: nothing changed (reason already shown)
    Destinazione destinazione = Destinazione::NuovoBuono;
    qint64 operazione = 0;          // the target's operation number
    qint32 operazioneContabile = 0; // the target's accounting number
    int righeSpostate = 0;
    vb::Currency TOTALEL;           // the counter sale's total afterwards (TXTTOTOPE)
};

// The move (TRASFERISCEvendita). `righeLista` are the row numbers of the rows list's lines in
// the list's order; `operazioneContabile` is the sale's accounting number (TXTOPECON);
// `bancomat` the "Po&s" box. The target is the customer's first voucher (vlm_01tb) with empty
// FAT and BOLLA, else such an operation (vlm_01t, never the sale itself), else a new voucher.
// Moved rows are numbered after the target's highest row (1, 2, ... in a new or empty target).
// The sale's entry is rewritten over its own lines and the target's entry over its own lines
// (added when it has none), all six VAT buckets counted, so each amount stands once in the
// balances. Failures are reported and roll everything back.
EsitoAccorpa TRASFERISCEvendita(db::Database& db, const VenditaAperta& v, const QString& cliente,
                                const QList<int>& righeLista, qint32 operazioneContabile, int bancomat = 0);

// The action after the picker (ACCORPAvendita from step 4 on): for a chosen code, fills
// TXTNUOCLI, asks "Conferma la selezione del cliente ? " and on Yes moves the sale; shows
// "Elaborazione conclusa." only when the move succeeded. An empty code does nothing (the
// window puts the focus back on the paid amount). A code no longer in the registry is reported,
// and so is a sale with no rows to move ("Attenzione: Nessuna riga da trasferire al cliente.").
EsitoAccorpa ACCORPAvendita(db::Database& db, const VenditaAperta& v, const QString& cliente,
                            const QList<int>& righeLista, qint32 operazioneContabile, int bancomat, QString& TXTNUOCLI);

} // namespace velmo::posting
