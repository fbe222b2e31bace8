#pragma once
// The working variables of one sales-document window (frmVendite), under the names every
// procedure of the window uses. The window is built over several groups of files (shell and
// keys, document loading, row entry, finalisation): all of them read and write this one state.
// Where older names differ, the one kept here is the only one (docs/sales-documents.md).
#include "platform/vb.h"
#include "posting/tipi.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velmo::sales {

struct StatoVendite {
    // --- steering of keys and pages ----------------------------------------------------------
    bool DOCUMENTOaperto = false;     // a document is shown; false is the search state
    bool RIGAattiva = false;          // page 1: an article entered or a row selected
    QString STATOfinestra;            // state word (docs/sales-documents.md lists them)
    QString STATOpagamento;           // "PAGAMENTO" while the payment entry is open
    bool DOCUMENTOsalvato = false;    // no unsaved change in the shown document
    bool ALTRIDATIinvariati = false;  // no coded header choice differs from the header
    bool NUMEROconfermato = false;    // F4 accepted a document number: post again on leaving
    bool OPERAZIONEvariata = false;   // rows or totals changed: recalculate on leaving the rows
    bool AVVISOemissionedato = false; // "already issued" shown once for this document
    bool DDTfatturato = false;        // the shown delivery note was invoiced
    bool OPERAZIONEfatturata = false; // the shown sale belongs to a deferred invoice
    bool OPERAZIONEnuova = false;     // created, or its customer chosen, in this window
    bool DATIfiscali = false;         // the shown document has a fiscal-article row
    bool FUORIMAGAZZINOfisso = false; // "Fuori magazzino" stays ticked from row to row
    int ORDINAMENTOinverso = 0;       // rows list: 0 ascending, 1 descending
    int RIGAselezionata = 0;          // rows list line last clicked (0-based), -1 none
    QString CODICEclientescelto;      // the customer picker's answer, empty for none
    QString CAMPOaggiorna;            // article field F10 writes back: BARCODE, CODCASA, ALTROCOD, DESCRIZ
    QString BARCODEletto;             // barcode the row's article was found by
    QString BARCODEalternativo;       // alternative barcode the row's article was found by
    QString TIPOarticolo;             // type of the row's article: "A", "E", "V", "L", "F", "S", "C" or ""
    int LUNGHEZZAvariante = 5;        // characters at which the first variant code is complete
    QString TIPOpagamento;            // kind ("c4") of the payment term chosen in LISTApaga
    std::optional<qint64> CONTATOREnota; // credit notes: the counter the number proposed came from

    // --- opened document and row entry ----------------------------------------------------------
    bool RIGHEmodificabili = true;    // false once a Ri.Ba or bill was issued for the document
    bool SCODEdocumento = false;      // the document applies the de-taxed discount
    int ULTIMAriga = 0;               // highest row number stored for the document
    bool ARTICOLOconvarianti = false; // kinds A, E, V, L
    bool ARTICOLOconai = false;       // the packaging levy applies to the article in hand
    bool DESCRIZIONIaggiuntive = false;
    QString CODICEpromozione;
    bool ULTIMOPREZZOcliente = false;
    bool PROGRESSIVIcliente = false;
    int NUMRIGAcorrente = 0;          // row being changed or reversed
    vb::Currency PREZZOnettoriga;
    vb::Currency TARIFFAconai;        // the shown document's levy rate and VAT code
    QString CODIVAconai;
    QString RISPOSTA;                 // last Yes/No answer: "6" Yes, "7" No

    // --- taken at load -------------------------------------------------------------------------
    QDate DATAlavorofinestra;
    QString STAMPANTEfinestra;
    QString MENUPROVfinestra = QStringLiteral("VF");
    bool SENZAcontabilita = false;
    bool SCONTOdefiscattivo = false;
    QString XMODULOfat, XMODULOddt, XMODULOric, XMODULOpre, XMODULOsag, XMODULOord, XMODULOfis;
    double COPIEfattura = 1, COPIEricevuta = 1, COPIEnotacredito = 1, COPIEddt = 1, COPIEricprenot = 1,
           COPIEpreventivo = 1;
    QString PAGAMENTOstandard, TRASPORTOstandard, ASPETTOstandard;
    vb::Currency CONAIditta;
    QString IVACONAIditta = QStringLiteral("0");
    QString EMAILditta;

    // --- accounting entry of the shown document ("FTV") --------------------------------------
    posting::ArrayContabili IMPORTIreg;     // the amounts to post now
    posting::ArrayContabili IMPORTIregold;  // the previous posting, taken back by the next one
    posting::ArrayContabili IMPORTIcopia;   // what the last posting wrote
    int NUMRIGAcoge = 0;                    // NUMRIGA of the entry's last accounting row
    qint64 EXOPERMOMAcoge = 0;
    int CONTAregistrazioni = 0;             // registrations made for the shown document
    vb::Currency TOTALEdare;                // debit total of the movements, as last shown
    vb::Currency TOTALEavere;               // credit total of the movements, as last shown

    // --- rows, saving and payments of the shown document --------------------------------------
    vb::Currency IMPORTOunitario;     // net unit amount of the last row written
    vb::Currency TOTALEpeso, TOTALEcolli; // running weight and parcels (TXTPESO, TXTCOLLI)
    int RIGAfiscale = 0;              // row of a fiscal-form article whose forms the panel takes
};

} // namespace velmo::sales
