#pragma once
// What the prints of the report lists share: the company heading, the page frames, and the
// list skeleton of the VAT register and of the fiscal-form sales (title block, column heads,
// rows of 200 twips, 68 rows on the first page and 67 on each later one).
#include "platform/printer_run.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmo::accounting {

// The company heading at X 100 from Y 100, 12 points, lines 250 twips apart.
void stampaIntestazioneDitta(const print::PrintCall& call);
// The heading frame and the body frame, from X 70 to 11230 and down to Y 16200.
void stampaCornici(const print::PrintCall& call, long fondoIntestazione, long inizioCorpo);
// A text in the print colour at (X, Y).
void testo(const print::PrintCall& call, const QString& t, long y, long x);
// A text cut to a column `larghezza` twips wide in the current type; with `corpoMinimo`
// drawn smaller, down to that size, before it is cut.
void testoColonna(const print::PrintCall& call, const QString& t, long y, long x, double larghezza,
                  double corpoMinimo = 0);
// An amount at X when it ends before `fine`, else ending at `fine` (its blanks in front left
// out): a long total keeps inside its column whatever its digits.
void importoFino(const print::PrintCall& call, const QString& t, long y, long x, long fine);
// The working date as the prints show it.
QString dataDiStampa();

struct TestaColonna {
    long x;
    QString testo;
};

// One list print: the title that precedes "-Pagina n", the period line, the column heads and
// the drawing of row i at Y. Draws nothing when the list has no rows.
struct StampaElenco {
    QString titolo;             // "Stampa vendite fiscali " ... followed by "-Pagina " and the page
    QString periodo;            // third title line
    std::vector<TestaColonna> teste;
    int righe = 0;
    std::function<void(int riga, long y)> stampaRiga;
};
void stampaElenco(const print::PrintCall& call, const StampaElenco& e);

} // namespace velmo::accounting
