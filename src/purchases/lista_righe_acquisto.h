#pragma once
// The line of a purchase row in the rows list of the purchase window: 34 columns, the hidden
// ones read back when a line is chosen, worked out from the stored row and its article.
#include "platform/db.h"

#include <QDate>
#include <QString>

#include <array>

namespace velmo::purchases {

constexpr int COLONNE_LISTA_ACQUISTI = 36;

// The columns of the rows list, numbered from 1 as the window reads them (column n is celle[n - 1]):
// the first eight are shown, the others hidden, holding what the row procedures read back from a
// line. Every reader names its column here.
namespace colonna {
enum : int {
    Codice = 1,        // the row's article code
    CodiceCasa,        // the publisher's code, or the variant for sizes and issues
    Descrizione,       // with the article's volume
    Movimento,         // the movement label ("Omaggio" for a gift)
    Quantita,
    Prezzo,
    Sconti,            // the discount summary
    DataOra,
    Sconto1,           // the hidden columns
    Sconto2,
    Sconto3,
    Sconto4,
    Variazione,
    Prenotazione,      // the booking's key
    NumeroRiga,        // four digits
    AltroCodice,
    Barcode,
    Colli,
    TipoMovimento,
    DataConsegna,
    Scadenza,
    Variante,          // NUMPER
    NomeCliente,
    Tqua,              // the movement type ("VP" a booking delivered)
    CodiceArticolo,
    TipoArticolo,
    CodiceIva,
    ProgressivoUsato,
    Conai,             // "S" or "N"
    Listino1,          // the article's five list prices
    Listino2,
    Listino3,
    Listino4,
    Listino5,
};
} // namespace colonna
static_assert(colonna::Listino5 <= COLONNE_LISTA_ACQUISTI);

struct LineaAcquisto {
    bool mostrata = false;         // false: no movement type, or the article is missing (reported)
    int numrig = 0;                // the line's key
    QString tipoArticolo;          // kind in hand after the line
    QString um;                    // the unit of the line's article ("" for a text row)
    std::array<QString, COLONNE_LISTA_ACQUISTI> celle; // column n is celle[n - 1]
};

// The list's column headers ("" for hidden columns) and widths in the window's units.
const std::array<QString, COLONNE_LISTA_ACQUISTI>& intestazioniListaAcquisti();
const std::array<int, COLONNE_LISTA_ACQUISTI>& larghezzeListaAcquisti();

struct ContestoLinea {
    QString tipoInMano;            // TIPOarticolo before the line
    bool leggeTipo = true;         // the kind of the row's article becomes the kind in hand
    QString um;                    // Txtum before the line (a text row keeps it)
    bool conai = false;            // ARTICOLOconai
    qint64 operazione = 0;         // TXTNUMOPE, for a due date
    QString tipoDocumento;         // TI_PO
    QDate dataOperazione;          // the header's date, for the VAT code in force
    QString righe = QStringLiteral("vlm_01c"); // the rows table (the VAT-code repair writes there)
};

// AGGIUNGErigalista on the current row of `r`. A stored VAT code other than the article's code
// in force at the operation's date is asked about; Yes stores the article's code on the row.
LineaAcquisto lineaAcquisto(db::Database& db, const db::Recordset& r, const ContestoLinea& c);

// A field's text as stored; `vuoto` when it is Null or the table has no such column.
QString campo(const db::Recordset& r, const char* n, const QString& vuoto = {});

} // namespace velmo::purchases
