#pragma once
// Invoice and delivery-note numbers of a sales document: the checks against the stored
// documents (with their questions), the number, section and date written into the header and
// the company counter of the section raised, all in one write after every question is answered.
#include "sales/documento_vendita.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velmo::sales {

// The number fields of the foot tab, as typed.
struct NumeroDocumento {
    QString sezione;        // txtPfatsez / txtPddtsez
    QString numero;         // txtPnumfat / txtPnumddt
    QString data;           // in/out: txtPdatafat / txtPdataddt ("DD/MM/YY")
    QString peso, colli;    // TXTPESO, TXTCOLLI
    QString dataTrasporto, oraTrasporto; // delivery notes: TXTDATAINITRA, txtoraINITRA
    QString cliente;        // txtCODcli
    bool NUOVAtestata = false; // the document was made in this window
    QDate dataLavoro;          // an invoice's date when `data` is none: the window's working date
    // Credit notes: the counter the window's proposal was worked out from; unset, the counter as
    // the numbering finds it. A counter another workstation moved since is only raised.
    std::optional<qint64> contatoreProposta;
};

// ASSEGNAnumerofattura: true when the number was accepted and written. An empty or "0" number
// is refused silently, a number that is not a whole number with a message; a No to a question
// writes nothing. Credit notes ("CL_NOTE") raise the credit-note counter (nocre), invoices the
// counter of their section (FT1..FT9); a number below the counter leaves it.
bool ASSEGNAnumerofattura(db::Database& db, const Documento& d, NumeroDocumento& n);

// ASSEGNAnumeroddt: the same for the delivery-note number (numbolla1..5), with the transport
// start date and time.
bool ASSEGNAnumeroddt(db::Database& db, const Documento& d, NumeroDocumento& n);

// ASSEGNAnumeronotacredito: the credit-note window's numbering, checked and written the same
// way, with its own texts, the gap question on every number from 2 and the company counter
// nocre set to the number given, a lower one too, unless another workstation numbered a credit
// note since the counter was read for this one (`contatoreProposta`): then it is only raised.
bool ASSEGNAnumeronotacredito(db::Database& db, const Documento& d, NumeroDocumento& n);

} // namespace velmo::sales
