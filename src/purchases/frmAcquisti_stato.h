#pragma once
// The state of the purchase window under one name each (see docs/purchases.md for the names
// the older descriptions also use).
#include "platform/vb.h"

#include <QString>

namespace velmo::purchases {

struct StatoAcquisti {
    bool OPERAZIONEaperta = false;      // an operation is loaded and locked
    bool NUOVAoperazione = false;       // begun in this window, not recalled
    bool NUOVAoperazionestampa = false; // survives the footer's save-and-reopen
    bool RIGAattiva = false;            // an article is in the entry row or a saved row is selected
    QString FASEcorrente;               // phase word
    bool RIEPILOGOsalvato = true;       // the footer is saved
    bool ALTRIDATIsalvati = true;       // "Altri dati" equal the header
    bool RICALCOLOrichiesto = false;    // rows changed since the totals were last recomputed
    bool RIREGISTRAZIONErichiesta = false;
    bool DDTfatturato = false;
    QString MODOpagamento;              // "PAGAMENTO" while a payment is being entered
    QString RISPOSTA;
    QString MENUprovenienza;            // "CM", "FN", "DF"
    QString TIPOdocfornitore;           // "FAT", "DDT", "NCF", "DDF"
    int NUMRIGAcontabile = 0;
    int NUMEROregistrazioni = 0;
    bool IVAscorporata = false;
    int ORDINEinverso = 0;
    int RIGAselezionata = 0;
    bool DEFISCALIZZA = false;
    QString FORNITOREscelto;
    QString TIPOpagamento;
    QString CAMPOdaaggiornare;
    QString TIPOVARIANTEart;
    int LUNGHEZZAvariante = 0;
    bool BARCODEvariato = false;
    QString BARCODEletto;
    QString BARCODEspecifico;           // alternative barcode the last article search found

    // Company values read at load.
    QString PAGAMENTOstd, TRASPORTOstd, ASPETTOstd, IVACONAIditta, EMAILditta;
    vb::Currency CONAIditta;
    double COPIEddt = 1;
    // Print layouts copied at load.
    QString XMODULOfat, XMODULOddt, XMODULOric, XMODULOpre, XMODULOsag, XMODULOord;
    QString STAMPANTEfinestra;

    // Accounting of the open operation.
    bool NOTACREDITOabilitata = false;    // F3 opened the credit-note number of a return
    bool NOTACREDITOvariata = false;      // the typed credit-note number differs from the stored one
    bool NOTACREDITOregistrata = false;   // the last save stored a return's credit-note number
    vb::Currency TOTALEdare, TOTALEavere; // the movements list's sums, read by AGGIORNAsaldo
};

} // namespace velmo::purchases
