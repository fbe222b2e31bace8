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

} // namespace velmo::reports
