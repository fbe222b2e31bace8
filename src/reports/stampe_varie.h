#pragma once
// The lists of the article-list window as printed pages: the article registry ("STAANART") and
// the price lists ("STALIST"), on the page of the shared list printer.
#include "reports/lista_report.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace velmo::reports {

// Code, house code, description, unit, producer, supplier and price (or last sale).
void STAMPAanagraficaArticoli(const std::vector<RigaReport>& righe, const QStringList& ditta, const QString& modo,
                              const QString& stampante);

// Code, house code, description and the chosen prices (at most three) of `listini`: "Listino 1"
// to "Listino 5", "Prezzo di acquisto".
void STAMPAlistini(const std::vector<RigaReport>& righe, const std::array<bool, 6>& listini, const QStringList& ditta,
                   const QString& modo, const QString& stampante);

// The used-book stock of a class ("STAUSATO"): the school, class and section of the operation
// (`scuola`, `classe`, `sezione`), then one line per title of the window's summary text
// ("-_-" n, the line, ..., "-X-" and the count). Pages follow one another when the lines need
// more than one.
struct ClasseUsato {
    QString scuola, classe, sezione;
};
QStringList righeUsato(const QString& riepilogo);
void STAMPAusato(const QString& riepilogo, const ClasseUsato& classe, const QStringList& ditta, const QString& modo,
                 const QString& stampante);

} // namespace velmo::reports
