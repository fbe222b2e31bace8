#pragma once
// The adoption list of one class ("ELENCHI") and its booking card ("STASCHE"): the titles of the
// adoption-lists window's list under the company's and the school's data, the adopted total and
// the company's notes for adoption lists. The layout code of the company chooses the columns.
#include "platform/db.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::reports {

struct DatiElenco {
    QString modulo;              // layout code ("O", "OI", "OP", "OPI", "OPA", "V", "VI", "VP", "VPI")
    bool scheda = false;         // the booking card
    bool orizzontale = false;    // landscape (the card is always portrait)
    QString classe, sezione;     // as typed in the window; an empty section is every section
    QStringList scuola;          // the school lines 1 to 3 (element 0 unused)
    QString note;                // the company's notes for adoption lists
    QImage logo;                 // the company logo; none: the company's text lines
    // Each row as the window's list holds it: the article code, then its ten further columns
    // (house code, title, volume, sections, flags, priority, subject, price, publisher, author).
    std::vector<QStringList> righe;
};

// The school lines of `codice`: 1 name (or "ANAGRAFICA NON TROVATA"), 2 street, 3 postcode, town
// and province; elements 0 and 4 to 10 empty.
QStringList CARICAscuola(db::Database& db, const QString& codice);

// True when a row whose sections are `sezioniRiga` belongs to the printed section `sezione`.
bool rigaDellaSezione(const QString& sezione, const QString& sezioniRiga);

// Draws the list on the current print run. `seleziona` is told of each row (0-based) as it is
// walked and of the first row at the end, as the window follows the print.
void STAMPAelenchi(const DatiElenco& d, const QStringList& ditta, const QString& modo, const QString& stampante,
                   const std::function<void(int)>& seleziona = {});

// Registers the print module the preview runs for both codes: it reads the adoption-lists window.
void registerElenchi();

} // namespace velmo::reports
