#pragma once
// Bringing an article into the row entry of a sales document, and the article panel of a
// selected row: the registry data, the VAT code in force, the price of the chosen list, the
// main store's counters, the customer's last price and progressives. Reads only.
#include "platform/db.h"
#include "platform/vb.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velmo::sales {

struct RichiestaArticoloVendita {
    QString codice;         // txtcodart
    QString listino;        // text of LIStino: its last character chooses the price
    QString cliente;        // txtCODcli
    QString codivaTestata;  // the header's CODIVA ("" when none)
    QDate dataDocumento;    // the header's date (VAT code in force)
    QString barcodeLetto;   // BARCODEletto
    QString barcodeMostrato; // txtbar before the load
};

enum class EsitoArticoloVendita {
    NonTrovato,   // no such article: txtcodart emptied, no message
    SenzaIva,     // "Impossibile continuare: Codice iva non definito in anagrafica articoli."
    IvaIgnota,    // "Attenzione: Codice iva (...) inserito in anagrafica articoli inesistente."
    SenzaSerie,   // fiscal-form article without a valid series: fields filled, row not handed over
    Caricato,
};

// The article panel (the "Dati articolo" frame) and what the selection needs of it.
struct PannelloArticolo {
    QString TXTUM, Txtvol, TXTAUT, TXTFOR, TXTEDI, txtubi, txtgru, txtcat, txtgia;
    QString TXTultPREACQ, TXTPESOART;
    bool depositoTrovato = false; // the main store's row exists; the four below are its fields
    QString txtgiacolli, txtott, txtDATULT, txtscorta;
    QString numper;               // the store row's variant key (kind "E": the current issue)
    bool sottoscorta = false;     // minimum stock not 0 and stock at or under it
};

// The customer's last price record and progressives of an article (panel "Dati articolo-cliente").
struct PannelloCliente {
    bool ULTIMOPREZZOcliente = false, PROGRESSIVIcliente = false;
    QString TXTPRECLI, txtscocli1, txtscocli2, txtscocli3, txtscocli4, txtdatcli, txtultqua, Txtultpre;
    QString tooltipPrezzoCliente;
    QString txttotven, txttotreso;
};

struct ArticoloVendita {
    EsitoArticoloVendita esito = EsitoArticoloVendita::NonTrovato;
    QString messaggio;            // the refusal's message, to show
    PannelloArticolo pannello;
    QString Txtiva, txtpre, Txtdes, Txtcodcas, txtcodint, txtbar;
    QString txtnumini, txtprecod, txtanno, txtnumfogli;
    QString TIPOarticolo;         // TART upper-cased, "D" as ""
    bool ARTICOLOconvarianti = false;
    int LUNGHEZZAvariante = 0;    // 5 for A, E, V; 20 for L; 0: leave as it is
    QString lblvariante;          // caption of the variant label, "" for none
    QString CODICEpromozione;
    bool ARTICOLOconai = false;
    bool DESCRIZIONIaggiuntive = false;
    QString BARCODEletto;         // emptied when it is the barcode already shown
    std::optional<QString> txtgen1, txtgen2; // kind "E": the current issue from the store row
    PannelloCliente cliente;
};

// Which stock the article panel shows: the article's over all its stores (sales documents) or
// the main store's, as the postings move it (sample copies).
enum class GiacenzaPannello { Articolo, Deposito };

// The panel of an article; nullopt when the article is not in the registry. The minimum stock of
// the main store is held against the stock shown.
std::optional<PannelloArticolo> PANNELLOarticolo(db::Database& db, const QString& codice,
                                                 GiacenzaPannello giacenza = GiacenzaPannello::Articolo);

// The panel of article `codice` for party `cliente` as the archive holds it; `codiva` the row's
// VAT code, which takes the last price out of its VAT where prices are kept without it. `parte`
// "C" a customer (its second total the copies returned), "I" a teacher of the sample copies (the
// copies booked for the teacher).
PannelloCliente PANNELLOcliente(db::Database& db, const QString& codice, const QString& cliente, const QString& codiva,
                                const QString& parte = QStringLiteral("C"));

// The load of an article (CARICAarticolo). An unknown VAT code refuses the article with its
// message: nothing is ended.
ArticoloVendita CARICAarticolo(db::Database& db, const RichiestaArticoloVendita& r);

} // namespace velmo::sales
