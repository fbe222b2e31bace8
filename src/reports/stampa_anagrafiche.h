#pragma once
// The printed registry listing ("STACLFOPRO"): the rows of the listing window as they stand,
// four columns each and, when asked, the details line under each row, below a title with the
// registry's kind and page and a summary of the filters.
#include "reports/lista_report.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::reports {

struct TitoloAnagrafiche {
    QString cosa;                          // "CLI", "FOR", "PRO", "SCU"
    QString zona, pagamento, agente, iva, tipoScuola; // the combos' texts
    QString tipo, provincia;
    bool senzaCodiceFiscale = false, senzaPartitaIva = false;
    QStringList titoli;                    // the list's first four headings
    bool dettagli = false;
};

// The summary lines 1 to 4 under the title.
QStringList riepilogoFiltri(const TitoloAnagrafiche& t);

// Draws the pages on the current print run; `seleziona` is told of each row (0-based) as it
// prints and of the first row at the end.
void STAMPAclfopro(const std::vector<LineaLista>& righe, const TitoloAnagrafiche& t, const QStringList& ditta,
                   const QString& modo, const QString& stampante, const std::function<void(int)>& seleziona = {});

void registerAnagrafiche();

} // namespace velmo::reports
