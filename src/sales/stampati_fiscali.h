#pragma once
// Fiscal forms sold with a sales document: which form numbers went to which buyer, with the
// buyer's delegate, the documents shown and the request number. One row of vlm_01f per sale of
// a fiscal-form article; the delegate and the documents of a whole document stand on its first
// row (every reader takes them from there).
#include "platform/db.h"
#include "sales/documento_vendita.h"

#include <QString>

namespace velmo::sales {

// The panel's fields as typed.
struct PannelloFiscale {
    QString txtprecod, txtnumini, txtnumfin, txtnumfogli, txtanno;
    QString DELegato;        // combo text: description " --(" code ")", or "Nessun delegato"
    QString txtdestfis, txtnumrichi;
    bool chkcirc = false, chkpariva = false, chkcciaa = false;
    // The sale the forms belong to (row panel only).
    QString utente, codiceArticolo, quantita;
    int numeroRiga = 0;
};

// Occupato: another workstation kept the archive busy past a few retries; the staff read the
// busy message and nothing was written.
enum class EsitoFiscale { Salvato, NumeroInizialeErrato, NumeroFinaleErrato, FogliErrati, Occupato };

// The forms of the row just written: the three numbers must read as numbers (nothing is stored
// otherwise); then header destination and request number, the fiscal-form row and the article's
// last number, precode and year, in one transaction.
EsitoFiscale SALVAstampatiriga(db::Database& db, const Documento& d, const PannelloFiscale& p);

// The fiscal data of the whole document: header destination and request number, the delegate and
// the three documents on the first fiscal-form row (a box not ticked clears its mark), in one
// transaction. A document without fiscal-form rows keeps the header data only. False when a busy
// archive refused it (after the message), nothing written.
bool SALVAdatifiscalidocumento(db::Database& db, const Documento& d, const PannelloFiscale& p);

} // namespace velmo::sales
