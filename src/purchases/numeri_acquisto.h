#pragma once
// The supplier's document numbers of a purchase stored from its summary page, with their checks.
#include "platform/db.h"
#include "platform/vb.h"
#include "purchases/contabilita_acquisto.h"

#include <QDate>
#include <QString>

namespace velmo::purchases {

// The number, date and transport fields of the summary page, as typed.
struct NumeriRiepilogo {
    QString txtPnumfat, txtPdatafat, txtPfatsez;
    QString txtPnumddt, txtPdataddt, txtPddtsez;
    QString TXTPESO, TXTCOLLI, TXTDATAINITRA, txtoraINITRA, txtdataord, txtnumord;
};

enum class NumeroFornitore { Fattura, NotaCredito, Ddt };

// ASSEGNAnumerofattura, ASSEGNAnumeronotacredito, ASSEGNAnumeroddt: stores the supplier's
// invoice (credit-note) number or the delivery-note number with its date and section, weight
// and parcels (and for a delivery note the transport and order data) into the header of
// operation `operazione`. An empty or "0" number stores nothing; a date that is not a date
// becomes `VDATAcar` (after "Assegnazione automatica della data odierna."); changing a stored
// number and a number already registered (an invoice of the same supplier; a return delivery
// note of another supplier, outside loads) are asked first, No storing nothing but the section
// (`rifiutato` then comes back true). For an operation begun in this window the number its
// entry dialog checked is not asked about again; a number typed on the summary is. A return's delivery note moves the
// company's counter of its section (1 to 5) forward, never back. Returns whether the number was
// stored; `n` comes back with the date and section shown.
bool ASSEGNAnumero(db::Database& db, const TabelleAcquisto& t, qint64 operazione, NumeroFornitore quale,
                   NumeriRiepilogo& n, const QDate& VDATAcar, bool OPERAZIONEnuova, const QString& fornitore,
                   bool* rifiutato = nullptr);

} // namespace velmo::purchases
