#pragma once
// Bringing an article into the entry row of the sample-copy window (CARICAarticolo): the
// registry data, the VAT code, the price of the chosen list, the variant fields its kind needs,
// the main store's stock row and the teacher's own conditions and sample-copy totals. Reads only.
#include "platform/db.h"
#include "sales/articolo_vendita.h"

#include <QString>

#include <optional>

namespace velmo::samples {

struct RichiestaArticoloSaggio {
    QString codice;        // txtcodart
    QString listino;       // text of LIStino: its last character chooses the price
    QString insegnante;    // txtCODcli
    QString codivaTestata; // the header's CODIVA ("" when none)
};

enum class EsitoArticoloSaggio {
    NonTrovato, // no such article: txtcodart emptied, no message
    SenzaIva,   // "Impossibile continuare: Codice iva non definito in anagrafica articoli."
    IvaIgnota,  // "Attenzione: Codice iva (...) inserito in anagrafica articoli inesistente."
    Caricato,
};

// The article's panel ("Dati articolo") and the teacher's ("Dati articolo-cliente") as the archive
// holds them, the sales documents' panels with the teacher as the party (kind "I") and the main
// store's stock the postings move.
struct PannelliSaggio {
    sales::PannelloArticolo articolo;
    sales::PannelloCliente insegnante;
};
// Of article `codice` for teacher `insegnante`, `codiva` the row's VAT code; nullopt when there is
// no such article.
std::optional<PannelliSaggio> PANNELLIsaggio(db::Database& db, const QString& codice, const QString& insegnante,
                                             const QString& codiva);

// The fields filled (control names of the window). Optional fields not set leave the box as it is.
struct ArticoloSaggio {
    EsitoArticoloSaggio esito = EsitoArticoloSaggio::NonTrovato;
    QString messaggio;
    QString Txtiva, txtpre, Txtdes, Txtcodcas, txtcodint, txtbar;
    QString ARTICOLOpromozione;
    QString TIPOarticolo;      // TART upper-cased, "D" as ""
    bool ARTICOLOconvarianti = false;
    int LUNGHEZZAvariante = 0; // 5 for A, E, V; 20 for L; 0: leave as it is
    QString lblvariante;       // caption of the variant label ("" for none)
    bool DESCRIZIONIaggiuntive = false;
    bool ARTICOLOconai = false;
    // Its panels; `pannelli.articolo.sottoscorta` asks for "Attenzione: Giacenza articolo
    // sottoscorta." where the company wants the warning.
    PannelliSaggio pannelli;
    std::optional<QString> txtgen1, txtgen2; // kind "E": the current issue
};

ArticoloSaggio CARICAarticolo(db::Database& db, const RichiestaArticoloSaggio& r);

// The price of the price list whose name ends the text `listino` ("2".."5"; anything else the
// first list) of article `codice`, as the price box shows it; nullopt when there is no such
// article (the box is then left as it is).
std::optional<QString> prezzoListino(db::Database& db, const QString& codice, const QString& listino);

} // namespace velmo::samples
