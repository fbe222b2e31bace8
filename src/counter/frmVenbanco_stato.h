#pragma once
// The working variables of one counter-sale window (frmVenbanco), under the names every
// counter procedure uses. One struct for the whole window: the files that hold its procedures
// (window, keys, operation, fields, payment, and the later rows and checkout ones) all read
// and write this one state.
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QDate>
#include <QString>

namespace velmo::counter {

struct StatoVenbanco {
    // --- steering of keys and tabs ----------------------------------------------------------
    QString STATOfinestra;          // "INPUTLIBERO", "CORPOSELEZIONATO", "CVVV", "XXX", "XXXO",
                                    // "STAMPA", "SCHECON", "SCHECON-FINE", "FORZAINCASSO",
                                    // "INCASSOFINE", "CLIENTEGENERICO", "INSERISCEGENERICO",
                                    // "FINERISCEGENERICO", or empty
    bool OPERAZIONEaperta = false;
    bool OPERAZIONEnuova = false;   // created by F11 in this window, until the operation closes
    bool RIGAattiva = false;        // an article in the row fields, or a grid line selected
    bool RIGHEinserite = false;     // a row was written since the row fields were cleared
    bool CONTABILITAindietro = false; // rows written or reversed since the entry was last posted
    bool INCASSOpreparato = false;
    bool FASEincasso = false;
    QString CAMPOmodifica;          // field F10 writes back, or purpose of the last customer pick
    int ORDINEcolonna = 0;          // sort order of the rows grid (0 ascending, 1 descending)
    int RIGAselezionata = 0;        // grid line last clicked (1-based), 0 for none

    // --- copies taken at load ----------------------------------------------------------------
    QDate DATAfinestra;             // the working date given to new headers and rows
    QString PRGricevuta;            // receipt layout
    QString CITTAditta, CAPditta, PROVditta;   // proposed for an occasional customer
    vb::Currency SCONTOusatoacquisto, SCONTOusatovendita;
    QString MENUprovenienza = QStringLiteral("VB");
    QString CODICEcassa = QStringLiteral("1");
    QString STAMPANTEfinestra;

    // --- open operation ----------------------------------------------------------------------
    bool SCODEoperazione = false;
    int GRUPPOscontrino = 0;
    posting::ArrayContabili importi;  // the seven accounting-entry slots
    posting::ArrayContabili salvati;  // what the entry posted last time
    int RIGAcontabile = 0;            // row counter of the accounting entry
    vb::Currency IMPORTOcliente;      // customer's amount of the entry (TXTTOTDEB)
    vb::Currency IMPORTOincassato;    // amount already collected (TXTTOTCRE)
    int ULTIMAriga = 0;               // highest row number of the open operation

    // --- row entry ---------------------------------------------------------------------------
    QString TIPOartcorrente;        // TART upper-cased, "D" as empty
    int LUNGHEZZAvariante = 5;
    bool TROVATObarcode = false;
    bool NOvenditaveloce = false;
    QString BARCODEtrovato;
    QString BARCODEalternativo;
    QString CODICEvariante;
    bool MODOusato = false;         // used-book mode (F7 with an article loaded)
    QString PROMOZIONEarticolo;
    vb::Currency USATOselezionato;  // used copy picked with F3 in used-book mode, 0 none
    bool DESCRIZIONIaggiuntive = false; // the article in the row fields brings extra lines
    vb::Currency CONAIarticolo;     // -1: the article in the row fields pays the packaging levy

    // --- payment -----------------------------------------------------------------------------
    QString CARTAfidelity;          // lives as long as the window
};

} // namespace velmo::counter
