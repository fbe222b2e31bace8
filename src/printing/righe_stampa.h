#pragma once
// The rows of a printed document (delivery notes, invoices, receipts) as a layout table: each
// column says under what heading it stands, where its cell begins, the room it has, how its
// figure is aligned and written; the headings and the rows are drawn from the table, a row by
// the shared printed-row routine (print::STAMPAriga), so a column is one entry of its table.
// The columns the layouts share, and those they share with a document window's rows list
// (posting/righe_lista.h), are made once below.
#include "platform/db.h"
#include "platform/vb.h"
#include "printing/stampa_fatture_campi.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmo::printing {

// The article of a printed row as the layouts read it: nothing of it when the article has left
// the archive, and the row then prints from itself.
struct ArticoloStampa {
    bool trovato = false;
    QString codiceCasa, volume, um, codiceIva, autore;
};
ArticoloStampa articoloStampa(const QString& codice);

// What the cells of a printed row are read from: the stored row, the document's header, the
// row's article and its price.
struct RigaStampa {
    RigaStampa(const db::Recordset& riga, const db::Recordset& testa);

    const db::Recordset& riga;
    const db::Recordset& testa;
    QString codice;
    ArticoloStampa articolo;
    campi::PrezzoRiga prezzo;
    vb::Currency qta;
    QString tqua; // the movement type, in capitals
};

// What a column's cell shows of a row: its text (nothing is drawn for an empty one) and, where
// its type is not the column's, its size and how much lower it stands, bold or not.
struct Cella {
    Cella() = default;
    Cella(QString t) : testo(std::move(t)) {}
    Cella(const char*) = delete;

    QString testo;
    double corpo = 0;
    long abbassa = 0;
    bool grassetto = false;
};

enum class Allinea {
    Sinistra,
    Destra, // right-aligned in `caratteri` characters (a longer figure keeps every digit) and lined
            // up with the figures above it: never moved
};

// How a cell wider than its room is fitted. It goes no smaller than its column's `corpoMinimo`
// (a description or a name keeps its type); past that it is cut, which the print check reports.
enum class Adatta {
    Riga,    // as the row lays out its texts: its neighbours make way, then it goes smaller, then is cut
    Stringe, // smaller at its place, then cut to its room
};

struct ColonnaRiga {
    QString titolo; // its heading; "" where the heading of the column before covers it too
    long xTitolo = 0;
    long x = 0;     // where the cell begins
    std::function<Cella(const RigaStampa&)> regola; // the figure rule: what the cell shows of a row
    Allinea allinea = Allinea::Sinistra;
    int caratteri = 0;
    long larghezza = 0; // its room in twips from `x`; 0: up to the next text, a blank clear
    Adatta adatta = Adatta::Riga;
    double corpo = 0;   // its type size; 0: the row's
    long abbassa = 0;   // a smaller type stands this much lower
    double corpoMinimo = 0; // the smallest its text may go, never below print::kCorpoLeggibile;
                            // 0: its type, never smaller
    // Where its text does not hold its room even that small, it goes whole in its own type onto
    // the row's second line, this much lower; 0: it is cut.
    long secondaRiga = 0;
};

struct Tracciato {
    std::vector<ColonnaRiga> colonne;
    // Where the row's texts may run: from the rows' frame on the left to `xFine` (0: the right
    // side of the frame every document draws, 520 twips from the page's edge).
    long xInizio = 85;
    long xFine = 0;
};

// The headings at Y in the caption colour, in the surface's current font.
void stampaTitoli(const Tracciato& t, long y, const QString& modo, const QString& stampante);
// A row at Y in the data colour, in the surface's current font (the row's type). True when a
// cell went onto the row's second line (ColonnaRiga::secondaRiga): the row takes that line.
bool stampaRiga(const Tracciato& t, const RigaStampa& r, long y, const QString& modo, const QString& stampante);

namespace colonne {

// The code a row prints: the house code where the shop prints those and the article has one.
QString codiceStampa(const QString& codice, const QString& codiceCasa);
// "10,00 5 2": the first discount with its decimals, the others whole (with their decimals
// when they have some), none for nought.
QString testoSconti(const db::Recordset& riga);
// The discounts' cell: smaller, and `abbassa` lower, when three of them are there.
Cella sconti(const db::Recordset& riga, long abbassa);
// The label of a gift row: "Omaggio" for a free copy, else its movement type's.
QString etichettaOmaggio(const RigaStampa& r);
// A row's amount, as its document's totals sum it, in "0.00".
QString testoImporto(const RigaStampa& r);

// The shared columns: the printed code, the unit ("Nr" for none and for a free copy), the
// quantity by the shop's quantity pattern (nothing where the row has none), a unit price by the
// shop's price pattern in 11 characters (nothing where the rule gives none), an amount in 12 and
// a VAT rate, small and a little lower.
ColonnaRiga codice(long x, QString titolo = {}, long xTitolo = 0);
ColonnaRiga um(long x, QString titolo = {}, long xTitolo = 0);
ColonnaRiga quantita(long x, QString titolo = {}, long xTitolo = 0);
ColonnaRiga prezzo(long x, std::function<std::optional<vb::Currency>(const RigaStampa&)> unitario,
                   QString titolo = {}, long xTitolo = 0);
ColonnaRiga importo(long x, std::function<QString(const RigaStampa&)> testo, QString titolo = {}, long xTitolo = 0);
ColonnaRiga aliquota(long x, std::function<QString(const RigaStampa&)> testo, QString titolo = {}, long xTitolo = 0);
// The discounts between a unit price and an amount (the receipts): the room the two figures
// leave, in the discounts' own type where it holds them, smaller (down to 5 points) only where it
// must; none on a row `senza` names.
ColonnaRiga colonnaSconti(long x, std::function<bool(const RigaStampa&)> senza, QString titolo = {}, long xTitolo = 0);

} // namespace colonne

} // namespace velmo::printing
