#pragma once
// The print layouts of the VAT register ("STAMPAregistrofatture"), of the open-item ledgers
// ("STAMPApartitari") and of the fiscal-form sales ("STAMPAvenditefiscali"). Each prints the
// list of its window as the window shows it, read through the window's single instance; the
// functions taking the rows print a given list (the same layout, without a window).
#include "accounting/lista_report.h"
#include "platform/printer_run.h"

#include <vector>

namespace velmo::accounting {

void STAMPAregistrofatture(print::PrintCall& call);
void stampaRegistroIva(print::PrintCall& call, const std::vector<RigaRaggruppata>& righe, const QString& registro,
                       const QString& dal, const QString& al);

void STAMPAvenditefiscali(print::PrintCall& call);
void stampaVenditeFiscali(print::PrintCall& call, const std::vector<RigaRaggruppata>& righe, const QString& dal,
                          const QString& al);

// The heading of the open-item ledgers: kind of accounts ("C", "F", "S") and the window's
// zone, agent and province boxes as shown.
struct FiltriPartitari {
    QString tipo, zona, agente, provincia;
};
void STAMPApartitari(print::PrintCall& call);
void stampaPartitari(print::PrintCall& call, const std::vector<RigaRaggruppata>& righe, const QStringList& teste,
                     const FiltriPartitari& filtri);

// Registers the three layouts with the print dispatcher.
void registraStampeRegistri();

} // namespace velmo::accounting
