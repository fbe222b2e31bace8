#pragma once
// One line of the rows list of a sales-and-bookings operation, built from a stored row: the
// movement label with the booking state, the article's codes and data beside the row, and the
// hidden columns the row procedures read back.
#include "platform/db.h"
#include "posting/righe_lista.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::bookings {

// The columns of the rows list, in their order: the first eight are shown, the others hidden,
// holding what the row procedures read back from a line. Every reader names its column here.
namespace colonna {
using namespace posting::colonna; // the columns every sale-kind rows list shares
enum : int {
    CodiceFornitoreArticolo = Comuni,
    Giacenza,
    Autore,
    Disponibilita,
    Prenotato,
    Volume,
    CodiceFornitore,   // the supplier code of an article with stock in the main store
    DaStampare,
    Riserva1,
    Riserva2,
    Conta,
};
} // namespace colonna

constexpr int kColonneLista = colonna::Conta;

struct LineaRiga {
    QStringList colonne;         // kColonneLista texts, by colonna
    int numrig = 0;              // the line's tag
    QString tipoArticolo;        // the article's kind (TART, capitals)
    bool inBusta = false;        // a booking in the envelope
    QString um, codiva;          // the article's unit and VAT code, for the article panel
};

// What the line needs besides the row.
struct ContestoLista {
    QString operazione;          // number shown (TXTNUMOPE)
    QString TI_PO = QStringLiteral("VF");
    QString tipoArticolo;        // kept when `origine` is not empty
    QString origine;             // "" or "COMPOSTO"
    bool conai = false;
    QString disponibilita;       // txtDisp
};

// The line of the current row of `riga`; nullopt for a row without movement type, and for a
// row whose article is missing (the message "Attenzione: Articolo codice ... non è stato trovato
// in anagrafica articoli." is shown). A row without VAT code gets its article's.
std::optional<LineaRiga> AGGIUNGErigalista(db::Database& db, const db::Recordset& riga, const ContestoLista& c);

// The discount summary of the "Sconti" column: the first discount, a "+" for each further one,
// a blank when there is none.
QString riassuntoSconti(const db::Recordset& riga);

// The rows of an operation as list lines, from the last row to the first; rows numbered 0 are
// left out of the list (and kept in the archive). Lines of the rows the message refused are left out.
QList<LineaRiga> CARICAlistarighe(db::Database& db, qint64 operazione, ContestoLista c, int& ULTIMAriga,
                                  bool& ARTICOLIinbusta);

} // namespace velmo::bookings
