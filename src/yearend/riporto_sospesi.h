#pragma once
// The carry-over of the generic customer's suspended operations: every sale of "CL-GE" of last
// year, never invoiced and never carried, that still has books booked or money open becomes a
// new sales-and-bookings operation of the same buyer in the open archive, with the pupil's next
// class, the open amount as a credit or debit carried from last year, the booking and used-book
// deposit rows still open and its sale entry; last year's operation is then marked carried
// (IMPORTATO = the new number).
//
// Each operation is one transaction on the open archive; the mark on last year's archive is
// written after it committed. A run stopped in between finds the copy by its link (OPE_AP and
// RIFOPEAP of the new header) and only marks it, so nothing is ever carried twice.
#include "platform/db.h"
#include "platform/vb.h"
#include "yearend/cambio_anno.h"

#include <QString>
#include <QVariant>

#include <map>
#include <vector>

namespace velmo::yearend {

// The accounting-interface checks of the carry-over: CONTROLLAinterfaccia for sales (its own
// message for each gap), then the six interface accounts looked up in vlm_con of `corrente`.
struct EsitoConti {
    bool interfaccia = true; // CONTROLLAinterfaccia found nothing missing
    QString mancante;        // the message of the first interface account not in vlm_con
    bool riuscito() const { return interfaccia && mancante.isEmpty(); }
};
// Shows the interface check's own messages; the account message is left to the caller.
EsitoConti CONTROLLAconti(db::Database& corrente);

// One operation of last year taken by the selection, as its header holds it.
struct OperazioneSospesa {
    qint64 operazione = 0;
    QVariant nome, via, citta, cap, documento, telefono, email, scuola, classe, sezione, clifor, tclifor;
    vb::Currency differenza; // above zero the customer owes, below zero the shop owes
};

// The generic customer, whose suspended operations are carried.
inline const QString CLIENTE_GENERICO = QStringLiteral("CL-GE");

// The operations of last year's vlm_01t that this carry-over takes into the new year, those it
// carried already included: a condition on the header, with its parameters.
QString condizioneSospese();
QVariantList parametriSospese();

// The headers of last year to carry, in ascending operation number: kind "VF", customer "CL-GE",
// never carried (IMPORTATO Null or 0), no invoice (FAT "0", empty or Null), books booked or an
// open difference.
std::vector<OperazioneSospesa> SELEZIONAsospesi(db::Database& precedente);

// The class of the next school year: one above the old one (Null counts as 0), kept at the
// school type's last class ("E" and "S" 5, "M" 3). A school not found, or without a type, only
// raises it.
QString CLASSEnuova(db::Database& corrente, const QString& scuola, const QVariant& classe);

// The operations of the open archive carried from last year, found by their link: last year's
// number to this year's (the first one when there are more).
std::map<qint64, qint64> OPERAZIONIriportate(db::Database& corrente);

// The numbers of the new operation of one old one.
struct NuovaOperazione {
    qint64 operazione = 0;
    qint32 operco = 0; // its sale entry's accounting number
};

// The new operation's beginning: its numbers from the company record, its header linked to the
// old one (OPE_AP, RIFOPEAP) with the buyer's data and the next class, its empty VAT summary and
// its sale entry at zero. The caller holds the transaction on `corrente`, the working context's
// company archive.
NuovaOperazione NUOVAoperazione(db::Database& corrente, const OperazioneSospesa& vecchia);

// The rest of it: the open difference as a credit or debit carried from last year, the open rows
// (unless the company carries the buyer's data only), the totals and the sale entry's amounts.
// The caller holds the transaction.
void RIPRENDEoperazione(db::Database& corrente, db::Database& precedente, const OperazioneSospesa& vecchia,
                        const NuovaOperazione& nuova);

// Both in one transaction; returns the new operation's number. JetError and PostingRefused go
// to the caller, with nothing of the operation left.
qint64 RIPORTAoperazione(db::Database& corrente, db::Database& precedente, const OperazioneSospesa& vecchia);

struct EsitoSospesi {
    bool contiMancanti = false; // refused before starting: not the supervisor, or an interface check failed
    qint64 selezionate = 0;     // operations selected
    qint64 riportate = 0;       // new operations written
    qint64 segnate = 0;         // copies found from an earlier run, only marked now
    qint64 senzaNome = 0;       // left out for lack of the buyer's name
    qint64 fallita = 0;         // the operation at which the run stopped
    QString errore;             // what stopped it (names the operation); empty when it went through
    bool riuscito() const { return !contiMancanti && errore.isEmpty(); }
};

// The whole run, for the supervisor only. Shows "Attenzione: Nessuna operazione sospesa nell'anno precedente." on an
// empty selection and the note on the book vouchers before the first operation. Stops at the
// first operation that cannot be written, with nothing of it left, and tells which one; the
// operations before it stay carried and marked. Annullato (the user pressed Cancel) stops it
// between two operations.
EsitoSospesi RIPRENDEsospesi(db::Database& corrente, db::Database& precedente, const Avanzamento& avanzamento);

} // namespace velmo::yearend
