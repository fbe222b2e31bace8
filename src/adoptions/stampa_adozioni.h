#pragma once
// The printed adoption consultation ("STAADOZ") and the printed teacher list: the rows of the
// window's list as shown, with the company block, a title block and column headings on every page.
#include "platform/printer_run.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmo::adoptions {

// A page breaks after a data row when its line count (rows and separator lines) passes this:
// every line stays inside the body frame, which ends at Y 16200.
constexpr int kRigheStampaAdozioni = 70;

// The consultation's rows: eleven texts each (position 0 and the ten sub-items). `seleziona` is
// told of each row as it prints and of the first row at the end, as the window follows the print.
void STAMPAadozioni(print::PrintCall& call, const std::vector<QStringList>& righe,
                    const std::function<void(int)>& seleziona = {});
// The module the preview window runs: the rows of the consultation window's list.
void STAMPAadozioniFinestra(print::PrintCall& call);

// The teacher list with the same frame: a title, its column headings and X positions, the rows.
struct ColonnaStampa {
    QString intestazione;
    long x;
    int caratteri;  // 0: the whole text
    double corpoMinimo = 0; // a text wider than its column goes this small before it is cut; 0: never smaller
};

// One column of the consultation's list, as the window shows it and as its print lays it out.
struct ColonnaConsultazione {
    QString titolo;       // the list's heading
    int larghezza;        // twips; 0: hidden
    ColonnaStampa stampa; // on paper
    int cella = -1;       // the list's column the print reads; -1: on screen only
    bool dataBreve = false; // printed as "GGMMAA" when it is a date
};
// The list's eleven columns: the code the shop prints by (`casa`: the house code), and the
// bookshops' wider sections (`librerie`), change their headings and widths on screen.
std::vector<ColonnaConsultazione> colonneConsultazione(bool casa, bool librerie);
void STAMPAelencoCornice(print::PrintCall& call, const QString& titolo, const std::vector<ColonnaStampa>& colonne,
                         const std::vector<QStringList>& righe);

} // namespace velmo::adoptions
