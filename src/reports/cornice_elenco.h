#pragma once
// The portrait page of the list prints: a heading box with the company block and a title
// block, a body box with the column headings and the rows, the page changing when a page has
// its rows. Every text comes from the report list and the company heading lines.
#include "reports/lista_report.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmo::reports {

// How a cell is fitted to its column.
enum class Adatta {
    Intero,  // as it is
    Taglia,  // its first `larghezza` characters
    Destra,  // right-aligned in `larghezza` characters; a longer number is printed whole,
             // ending at the column's right edge
    DataBreve, // a date "GG/MM/AAAA" (blanks around it aside) as "GG/MM/AA"; any other text as it is
};

struct ColonnaStampa {
    QString titolo;
    int xTitolo = 0;
    int xTesto = 0;
    int cella = -1; // -1: the row's tag; -2: the row's first-column text; n: cell n (0 is the second column)
    Adatta adatta = Adatta::Intero;
    int larghezza = 0;
    bool interoSuiTotali = false; // whole on a totals line (a line without a tag)
    double corpoMinimo = 0;       // the smallest its text may go, when smaller than the rows' rule
};

// One column of a report list: as the window's list shows it and as the list's print lays it
// out. A list and its print read one table of these, so a column is added in one place.
struct ColonnaElenco {
    ColonnaTwip lista;
    ColonnaStampa stampa;
    bool stampata = true; // false: on screen only
};

std::vector<ColonnaTwip> colonneLista(const std::vector<ColonnaElenco>& tabella);
std::vector<ColonnaStampa> colonneStampa(const std::vector<ColonnaElenco>& tabella);

struct CorniceElenco {
    QString titolo;
    int yData = 700;
    int yPagina = 1200;
    std::vector<ColonnaStampa> colonne;
    int righePrimaPagina = 67;
    int righePagina = 67;
    // The tax code on a line of its own under the VAT number (the shared list printer's
    // company block), the telephone line after it.
    bool codiceFiscale = false;
    // A line of its own under a row (at X 750), for the rows that have one.
    std::function<QString(const LineaLista&)> dettaglio;
    // No row or detail line reaches below this Y: the page changes first.
    int yFondo = 16000;
    // The boxes' right and bottom edges.
    int xDestro = 11230;
    int yBasso = 16200;
    // Lines of the title block under the title; with a step, the title, these lines, the date
    // and the page follow one another that far apart (yData and yPagina are then not used).
    QStringList righeTitolo;
    int passoTitolo = 0;
    double corpo = 10; // the rows' type size
    // The header box ends, the body box begins, the headings and the first row stand here.
    int yRiquadro1 = 1500;
    int yRiquadro2 = 1700;
    int yColonne = 1750;
    int yRighe = 2000;
    // A title block of the layout's own in place of the title, date and page lines (page number
    // from 1); it writes in the type the company block leaves.
    std::function<void(int pagina, const QString& modo, const QString& stampante)> bloccoTitolo;
    // Rows printed in a shorter form of their own (a list's summary rows): `riepilogo` answers
    // true for the row's index in the list, and such a row prints `colonneRiepilogo` only.
    std::function<bool(size_t riga)> riepilogo;
    std::vector<ColonnaStampa> colonneRiepilogo;
};

// The company block at the top left of a page, from the company heading lines (1 name, 2 street,
// 3 town, 4 VAT number, 5 tax code, 6 tax line, 9 telephone line); with `codiceFiscale` the tax
// code on a line of its own under a VAT number.
// The lines keep above `fondo` (the heading box's bottom).
void bloccoDitta(const QStringList& ditta, bool codiceFiscale, const QString& modo, const QString& stampante,
                 long fondo = 1490);

// The text of one cell fitted to its column (a longer right-aligned text cut).
QString testoColonna(const ColonnaStampa& c, const LineaLista& r);

// Draws the pages on the current print run: `ditta` holds the company heading lines 1 to 21
// (element 0 unused), `modo` and `stampante` are the run's. A list without rows prints one page
// with its frame and headings. No page is left without rows after the last one.
void stampaElenco(const CorniceElenco& cornice, const std::vector<LineaLista>& righe, const QStringList& ditta,
                  const QString& modo, const QString& stampante);
// The same with lines written as the print reaches them.
void stampaElenco(const CorniceElenco& cornice, const RigheDifferite& righe, const QStringList& ditta,
                  const QString& modo, const QString& stampante);

} // namespace velmo::reports
