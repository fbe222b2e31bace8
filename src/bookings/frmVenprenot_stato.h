#pragma once
// The working variables of one sales-and-bookings window (frmVenprenot), one name each, shared
// by every file of the window's procedures (this share and the later ones: rows by key, adoption
// lists, used books, payments, prints).
//
// The mode word is MODOfinestra (older descriptions also call it MODOoperativo).
#include "bookings/prenot_ditta.h"
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QDate>
#include <QString>

namespace velmo::bookings {

struct StatoVenprenot {
    // --- steering -------------------------------------------------------------------------------
    // "INPUTLIBERO", "", "XXX", "NOTE", "TEST_NOTE", "NOTE_SALVATE", "STAMPA", "DATISCONTRINO",
    // "VISCONS", "TEMODIFICA", "CORPOSELEZIONATO", "F8ADOZIONI", "F9USATO"
    QString MODOfinestra;
    QString CONSEGNAscelta;           // the article chosen in today's deliveries (numeric codes only)
    bool OPERAZIONEcaricata = false;  // an operation is shown, its header loaded and locked
    bool OPERAZIONEnuova = false;     // made with F11, waiting for its customer data
    bool OPERAZIONEimportata = false; // made by importing a customer of the previous year
    bool MODOriga = false;            // an article, a row or a list entry is in hand
    bool LISTAadozioniaperta = false;
    bool LISTAusatoaperta = false;
    bool INPUTusato = false;
    bool ARTICOLOconvarianti = false;
    int LUNGHEZZAvariante = 5;        // characters that complete the first variant part
    bool DOMANDAvenduto = false;      // the already-sold question was asked for this entry
    bool TASTIdafinestra = false;     // Esc acts in a field that does not take keys (dichiaraTasti)
    bool CASTELLETTOmostrato = false;
    bool RIGHEmodificate = false;     // rows changed since the totals were last computed
    bool ARTICOLIinbusta = false;
    bool SCONTOdefiscalizzatoope = false;
    QString CAMPOricerca;             // the field F10 writes back into the article
    QString TIPOarticolo;
    int ULTIMAriga = 0;
    int NUMRIGAselezionata = 0;
    QString RISPOSTAutente;           // "6" Yes, "7" No
    QString STRINGAlavoro;
    QString SCUOLAscelta;             // "1234567890" while the school picker is open
    QString MENUprov = QStringLiteral("VP");
    QDate DATAoperazione;
    QString STAMPANTEfinestra;
    int GRUPPOscontrino = 1;
    int ORDINEcolonne = 1;            // rows list order: 0 ascending, 1 descending
    vb::Currency TOTALEparziale;
    bool CONAIarticolo = false;

    // --- print layouts, company values -----------------------------------------------------------
    QString XMODULOfat, XMODULOddt, XMODULOric, XMODULOpre, XMODULOsag, XMODULOord;
    ValoriDitta ditta;

    // --- the sale entry: slots and the amounts as last posted -----------------------------------
    posting::ArrayContabili IMPORTIcoge;    // CONTIcoge, TIPIcoge, IMPORTIcoge, SEZIONIcoge
    posting::ArrayContabili IMPORTIcogeold; // the same as last posted
    int RIGAcontabile = 0;

    // --- the customer's account as last shown (CARICAmovimenti) ----------------------------------
    vb::Currency TOTALEavere, TOTALEdare, SALDOpagamenti;
};

} // namespace velmo::bookings
