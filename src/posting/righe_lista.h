#pragma once
// The line of a document row in the rows list of a document window (counter sale, sales
// documents): the eight visible columns and the hidden ones a click copies back into the entry
// fields, worked out from the stored row and its article.
#include "platform/db.h"
#include "platform/vb.h"

#include <QString>
#include <QStringList>

#include <array>

namespace velmo::posting {

// The columns the rows lists of the sale-kind documents share, in their order (counter, sales
// documents, bookings, sample copies): the first eight are shown, the others hidden and read
// back when a line is picked. A list with more columns numbers its own from `Comuni`.
namespace colonna {
enum : int {
    Codice,            // the row's article code ("Riga descr." for a description row)
    CodiceCasa,        // the publisher's code, or the variant for sizes and issues
    Descrizione,
    TipoOperazione,    // the movement label with the booking state
    Quantita,
    Prezzo,
    Sconti,            // the discount summary
    DataOra,
    Sconto1,           // the hidden columns
    Sconto2,
    Sconto3,
    Sconto4,
    Variazione,
    MarcaPrenotazione, // "(F4)" or "(F5)" on a booking not in the envelope
    NumeroRiga,        // four digits
    AltroCodice,
    Barcode,
    Colli,
    TipoMovimento,
    DataConsegna,
    Scadenza,
    Variante,          // NUMPER
    NomeCliente,
    Tqua,              // the movement type
    CodiceArticolo,
    TipoArticolo,
    CodiceIva,
    ProgressivoUsato,
    Conai,             // "S" or "N"
    Comuni,
    Visibili = DataOra + 1,
};
} // namespace colonna

// The counter's and sales documents' own columns after the shared ones.
namespace colonnaVendite {
using namespace colonna;
enum : int {
    FornitoreArticolo = Comuni, // the article's supplier
    DaStampare,                 // the row's print flag
};
} // namespace colonnaVendite

constexpr int COLONNE_LISTA_RIGHE = 33;

// The label of a row: bookings told apart by their envelope ("*") and their key.
QString etichettaRiga(const QString& tqua, const QString& tipoDocumento, const QString& stato, const QString& tipof);
// "(F4)" / "(F5)" for a booking not in an envelope, with the key exactly "F4" or "F5".
QString chiavePrenotazione(const QString& stato, const QString& tipof);
// "10+5" for discounts 10, 5, 0, 0: the first as `primo` shows it, each other one after a plus
// sign ("+3" for 0, 0, 3, 0); " " when there is none.
QString riassuntoSconti(const std::array<vb::Currency, 4>& sconti, const QString& primo);

// "dd/MM hh:mm" of a row's date and time when its date is one; else the date's text as stored.
QString dataOraRiga(const db::FieldValue& dataop, const db::FieldValue& ora);

// The figure of a stored row's field as its rows list and its print write it: nothing where the
// field holds none, else by `formato` (the plain number where the pattern is empty).
QString cifraRiga(const db::Recordset& r, const QString& campo, const QString& formato);
// A gift (a gift movement, "OC" or "OF") of a free copy (unit "SS"): its row reads "Omaggio".
bool rigaOmaggio(const QString& tqua, const QString& um);

// What a stored row's amount is worked out from: the row's own figures and codes, and its
// document's.
struct FigureRiga {
    vb::Currency prezzo, variazione;
    std::array<vb::Currency, 4> sconti;
    QString tqua;               // the movement type, in capitals
    QString codiceIva;          // the row's VAT code
    QString codiceIvaDocumento; // the document's own VAT code, when it has one
    QString tipoDocumento;      // "VF", "NC", "AM", "BF", ...
    bool scontoDefiscalizzato = false;
};
// The unit a stored row charges: its price after the four cascading discounts and its
// variation (a used copy sold counts the variation twice), brought to the price's decimals by
// SCORPORAprezzo for the document's kind and VAT codes; the discounted price as it comes where
// neither the row nor the document has a VAT code; nought for a row without a price.
vb::Currency unitarioRiga(const FigureRiga& f);
// A row's amount: its unit times its quantity, to the cent. The document's totals sum it (the
// archive check holds them to it) and the prints show it.
vb::Currency importoRiga(vb::Currency unitario, vb::Currency quantita);

struct LineaRiga {
    bool mostrata = false;         // false: no movement type, or the article is missing
    bool articoloMancante = false; // the row's article is not in vlm_art (`codice` names it)
    QString codice;
    int numrig = 0;                // the line's tag
    QString tipoArticolo;          // kind of the article in hand after the line (column 25)
    QString um;                    // the article's unit, "NR" when empty; "" for a text row
    bool conai = false;            // the packaging levy applies to the row's article
    std::array<QString, COLONNE_LISTA_RIGHE> celle;
};

// The line of the current row of `r`. With `leggeTipo` the kind of the row's article becomes
// the kind in hand; otherwise `tipoInMano` is kept (rows written as components). `operazione`
// and `tipoDocumento` find an expiry date. Reads only.
LineaRiga lineaRiga(db::Database& db, const db::Recordset& r, bool leggeTipo, const QString& tipoInMano,
                    qint64 operazione, const QString& tipoDocumento, const QString& FORMATOquantita,
                    const QString& FORMATOprezzo);

} // namespace velmo::posting
