#pragma once
// The stock counters of one article in one store (or of one of its variants or batches),
// rebuilt from its movement rows in vlm_01c and vlm_01cb. The table from movement type and
// document type to counter is the one the row-by-row postings follow.
#include "platform/vb.h"

#include <QString>

namespace velmo::articles {

// The running totals of the valid movement rows.
struct TotaliMovimenti {
    vb::Currency carico;          // "AM", "CM", "DA", "DC"
    vb::Currency resiFornitore;   // "BF" (and "AM" in a return document)
    vb::Currency omaggiFornitore; // "OF"
    vb::Currency venduto;         // "VE"/"NC" in sales, less "SV"
    vb::Currency resiClienti;     // "VE"/"NC" in credit notes
    vb::Currency prenotato;       // "VP" (not in credit notes), "SP" of sample copies
    vb::Currency omaggiClienti;   // "OC"
    vb::Currency saggi;           // "SS", "CP"
    vb::Currency omaggiSaggi;     // "SO": stored with the gifts, shown with the samples
    vb::Currency contoDeposito;   // "CD"
    vb::Currency usatoVenduto;    // "VU"
    vb::Currency usatoAcquistato; // "AU"
    vb::Currency usatoDeposito;   // "DU"
    vb::Currency variazione;      // "VG"
    vb::Currency iniziale;        // "GI"
    int righe = 0;                // rows selected (before the row rules)

    // Stock from an opening stock: in minus out, plus the variations.
    vb::Currency giacenzaDa(vb::Currency apertura) const;
    vb::Currency usato() const { return usatoAcquistato + usatoDeposito - usatoVenduto; }
};

// What the article editor shows in its counter boxes (mode "ANAGRAFICA"), as plain texts.
struct CaselleProgressivi {
    QString txtgia, TXTGIAINI, TXTGIAUSA, TXTACQ, TXTOMAFOR, TXTRESCLI, TXTVEN, TXTOMACLI, TXTRESFO, TXTSAG,
        TXTCONFOR, TXTPRE;
};

// Rebuilds the counters of `codice` in `magazzino` ("DP" when empty), at the level of one
// variant or batch when `tipo` is "A", "E" or "L" and `chiave` is given, else at store level.
// Modes: "ANAGRAFICA" writes nothing and fills `caselle`; "RICALCOLI" asks nothing for an
// article without movements; "PRENOT" writes the booked quantity only; any other mode
// rebuilds everything. The stock starts from the opening stock of the opening rows (from 2010;
// before, from the stored one); the article's total becomes the sum over its stores (over its
// variants after a variant rebuild). Everything is written in one transaction. The arguments
// are the caller's variables: the store and kind are normalised in place.
// Returns false when the rebuild failed: a line "Codice articolo <code>: ERRORE <n> <text>"
// is added to `errori` and nothing is written.
bool RICALCOLAprogressivi(QString& codice, QString& magazzino, QString& tipo, QString& chiave, QString& modo,
                          bool totali, QString& errori, CaselleProgressivi* caselle = nullptr);

// The store counters of every article rebuilt at once, as RICALCOLAprogressivi rebuilds them
// one by one in the mode "RICALCOLI" at store level: for every store row and every article and
// store with movement rows; the articles' totals over their stores. One pass over the movement
// rows and one transaction, for the recalculation of a whole archive. Movement rows of an
// article that does not exist are reported in `errori` ("Codice articolo <code>: ERRORE ...")
// and that article is left out; returns false then, or when the rebuild failed (nothing is
// written at all in that case).
bool RICALCOLAtuttiprogressivi(QString& errori);

} // namespace velmo::articles
