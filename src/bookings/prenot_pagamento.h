#pragma once
// Payments of a sales-and-bookings operation: the kind chosen in LISTApag prepares the amount,
// section and account; recording posts the payment as an entry of its own ("INC") and moves
// the header's money fields by kind (paid, deposit, voucher, refund); the deposit left over on
// the bookings may be used as payment.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>

#include <optional>

namespace velmo::bookings {

// The payments page as the user left it.
struct CampiPagamento {
    QString LISTApag;   // the chosen kind ("RICEVUTO ACCONTO ... --(RA)")
    QString txtdesope;  // description, with the kind's code suffix
    QString TXTpIMP;    // amount
    QString COnti;      // counter-account entry ("... --(CODE)"); none: the cash account
    QString SEZione;    // "Dare" / "Avere" (read for the free entry)
    QString txtdatapag, txtass, txtdataass;
    bool Bancomat = false; // "Pos": the lines carry the card flag
    // The boxes the summary shows (CALCOLAtotalipagamento) and the balance display.
    QString txtPbuoint, txtpren, txtPcau, txtPdiff, TXTDIF;
    QString txtCODcli;
};

// The code that steers a payment: the description's, else "LI" when the free entry is chosen;
// "" for a plain collection.
QString codicePagamentoDescrizione(const CampiPagamento& c);

// What choosing a kind does to the page (PREPARApagamento). Questions and warnings are asked
// here; `fuoco` tells where the cursor goes.
struct Preparazione {
    enum Fuoco { Fermo, Importo, Descrizione, Lista };
    QString codice;                   // "" when neither description nor list carries one
    std::optional<QString> TXTpIMP;   // amount proposed
    std::optional<QString> TXTDIF;    // the difference shown, made positive by the proposal
    QString SEZione, COnti;           // "" leaves the field as it is
    std::optional<QString> txtdesope; // the free entry's prompt
    bool limita25 = false;            // the user types a description of their own
    bool abilitaF4 = false;
    bool listaDisabilitata = false;   // free entry
    Fuoco fuoco = Fermo;
};
Preparazione PREPARApagamento(const CampiPagamento& c);

// The difference still to pay as the amount (PROPONEimporto): a negative difference is turned
// positive in `TXTDIF` itself; an empty one reads 0.
QString PROPONEimporto(QString& TXTDIF);

struct EsitoPagamento {
    bool registrato = false;  // an entry was posted
    bool inEntrata = false;   // voucher question answered No: the page stays in entry
    vb::Currency incassato;   // what txtincmom grows by (negative for a refund)
};

// Records the prepared payment of operation `operazione`: one "INC" entry (customer against
// the chosen account, sides by kind) and the header's money fields, in one transaction. An
// amount that is not a number or is nothing, a payment date that is not a date and a free entry
// without a valid section are refused with a message; an unknown code records nothing. What the
// customer gives above what the operation still owes (its delivered rows' charge and its booked
// goods less the deposit in hand), money given back above what it owes the customer (a refund, a
// free entry in Avere), and a deposit used above the deposit in hand, are refused with their
// message, the page left in entry (posting/incassi.h).
EsitoPagamento REGISTRApagamento(db::Database& db, qint64 operazione, const CampiPagamento& c);

// A collection that closes the operation ("CO") takes the cash of the copies handed over: their
// receipt group `gruppo` goes to the register as the counter's does (the data file, then
// "Si vuole emettere lo scontrino ? " when the register is connected). Returns the receipt
// group of the rows written next.
int EMETTEscontrinoincasso(db::Database& db, qint64 operazione, int gruppo, vb::Currency incassato);

// On entering the payments page with a deposit above the booked value (or a deposit and no
// booking), offers the share of the deposit to use as payment and records it ("CU"): the
// header's deposit goes down and the paid amount up by the same. The use moves no money (the
// deposit's was received when it was paid): on the account of `conto` the deposit comes out, hidden
// from the operation's account, and goes in as what the operation is paid with; the customer's
// balance and the cash stay as they were. Returns the amount used.
// `conto` is the COnti entry (the cash account when it carries no code).
vb::Currency UTILIZZAcauzione(db::Database& db, qint64 operazione, const QString& conto, const QString& txtCODcli,
                              const QString& txtPdiff);

// Whether entering the payments page offers the deposit: no booked article and a deposit, or
// a deposit above the booked value.
bool cauzioneDaUtilizzare(db::Database& db, qint64 operazione);

// Deletes the payment entry `operazioneContabile` of operation `operazione` (a click on its cash
// or POS line): the user needs the right to change and delete, and confirms; the header's
// money fields go back by what the payment's kind moved (the paid amount too), in the same
// transaction. True when the payment is gone.
bool ELIMINAincasso(db::Database& db, qint64 operazione, qint64 operazioneContabile, bool UTENTEabilitatomodifiche);

} // namespace velmo::bookings
