#pragma once
// Bringing an article into the row-entry fields of the counter sale (CARICAarticolo): its data,
// the VAT code in force, the variant fields its kind needs, the main store's stock row, and the
// refusals of articles that cannot be sold at the counter. Reads only.
#include "posting/vendita_aperta.h"

#include <QString>

namespace velmo::posting {

// What the caller knows when it loads the article.
struct RichiestaArticolo {
    QString codice;              // TXTCODART, already resolved (RICERCACODICEarticolo)
    QString listino;             // text of the price-list combo LIStino ("Listino 3")
    QString barcodeLetto;        // BARCODEletto
    QString barcodeMostrato;     // text of txtbar before the load
    QString codivaTestata;       // CODIVA of the open header ("" when none)
    QDate dataTestata;           // header date (VAT code in force)
    QString qtaxcollo;           // TXTQTAXCOL
    QString programma = QStringLiteral("VENDITE_V");
};

enum class EsitoArticolo {
    NonTrovato,      // no registry row: empty TXTCODART, no message
    RifiutatoIva,    // VAT code missing or unknown: message shown, focus back to TXTCODART
    RifiutatoConai,  // packaging levy: message shown, the data stay on screen
    RifiutatoTipo,   // fiscal or expiry-date article: message shown, entry reset (AZZERAinputriga)
    Caricato,
};

// The fields filled by the load (control names of the window).
struct DatiArticolo {
    EsitoArticolo esito = EsitoArticolo::NonTrovato;
    QString Txtiva;
    bool DESCRIZIONIaggiuntive = false;
    QString Txtum;                // also the caption of lblquantita when not empty
    QString txtpre;               // unformatted; empty for kinds A, E, V
    QString PROMOZIONEarticolo;
    QString Txtdes, Txtcodcas, Txtvol, TXTAUT, txtfor, Txtedi, txtcodint;
    QString TXTultPREACQ, TXTPESOART, txtbar, TXTUBI, txtgru, txtcat;
    QString TXTQTAXCOL;           // "1" when it was "0" or empty
    QString BARCODEletto;         // emptied when it is the barcode already shown
    vb::Currency CONAIarticolo;
    QString TIPOarticolo;         // TART upper-cased, "D" as ""
    bool ARTICOLOavarianti = false;
    int LUNGHEZZAvariante = 0;    // 5 for A, E, V; 20 for L; 0 otherwise (leave unchanged)
    QString lblvariante;          // "Taglia e Colore", "Numero di Uscita", "Variante : 1 e 2"; "" hides
    bool mostraCliente = false;   // kind "E": LBLcliente and txtnomecli shown
    QString txtgia;
    // Main store's stock row (nullopt fields: leave the controls as they are).
    bool rigaDeposito = false;
    QString txtgiacolli;          // PRENOTATO; LBLGIACOLLI caption "Prenotato"
    QString txtott, txtDATULT, txtscorta;
    QString TXTGEN1, TXTGEN2;     // kind "E": the current issue proposed
    bool sottoscorta = false;     // the warning was shown
};

// Loads the article and shows the refusals and the below-minimum warning ("Attenzione:
// Giacenza articolo sottoscorta.") as message boxes. After Caricato the window focuses TXTGEN1
// for variant articles (no price step, no immediate sale), else Txtdes / TXTQUACOLLI / TXTQUA,
// and runs CALCOLAprezzo when the article was reached through a barcode.
DatiArticolo CARICAarticolo(db::Database& db, const RichiestaArticolo& r);

} // namespace velmo::posting
