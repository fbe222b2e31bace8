#pragma once
// The list prints of the stock reports: each lays out the list of its window, row by row in the
// list's current order, on the portrait page of the list prints.
#include "reports/lista_report.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::reports {

// The inventory ("STAINVEN"): code, house code, description, unit, stock, price and value.
void STAMPAinventario(const std::vector<LineaLista>& righe, const QStringList& ditta, const QString& modo,
                      const QString& stampante);
// The same with its lines written as the print reaches them (the window's list).
void STAMPAinventario(const RigheDifferite& righe, const QStringList& ditta, const QString& modo,
                      const QString& stampante);

// The below-minimum list ("STASCOR"): code, house code, description, unit, stock, minimum and
// purchase price.
void STAMPAsottoscorta(const std::vector<LineaLista>& righe, const QStringList& ditta, const QString& modo,
                       const QString& stampante);

// The article card ("STASCHART"): the card's lines under the list's own headings (the first
// eight), with each movement's description on a line of its own when `dettagli`.
void STAMPAschedaarticolo(const std::vector<LineaLista>& righe, const QStringList& intestazioni, bool dettagli,
                          const QStringList& ditta, const QString& modo, const QString& stampante);

// The periodic sales report ("STARAPVEN"): the report's lines under the list's headings, the
// period and the variant in the title block, each line's description under it when `dettagli`.
struct TitoloVendite {
    QString dal, al, variante1, variante2; // the texts of the window's boxes
};
void STAMPARAPperiodico(const std::vector<LineaLista>& righe, const QStringList& intestazioni, bool dettagli,
                        const TitoloVendite& titolo, const QStringList& ditta, const QString& modo,
                        const QString& stampante);

// The article-activity report ("STARAPPORTO"): code to margin of each line, under the list's
// headings; the stock columns are not printed.
void STAMPArapporto(const std::vector<LineaLista>& righe, const QStringList& intestazioni, const QStringList& ditta,
                    const QString& modo, const QString& stampante);

} // namespace velmo::reports
