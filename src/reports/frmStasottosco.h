#pragma once
// frmStasottosco: the articles chosen in the article-report filter as a sortable list, in the
// filter's mode: below their minimum stock ("SC"), the article list ("AA") or the price lists
// ("LI"); F8 previews and F9 prints the list as it stands, F3 chooses the printer.
#include "platform/finestra_elenco.h"
#include "reports/articoli_lista.h"
#include "ui_frmStasottosco.h"

namespace velmo::db {
class Recordset;
}

namespace velmo::reports {

class frmStasottosco : public forms::FinestraElenco, public Ui::frmStasottosco {
    Q_OBJECT
public:
    frmStasottosco();

    // Set by the filter window before it shows this window modally.
    QString COSA_RICHIAMO;
    db::Recordset* RS_FILTRO = nullptr;
    OpzioniArticoli OPZIONI;     // the filter window's date and price boxes

    bool LISTAcaricata = false;
    int ORDINEinverso = 0;       // kept while the program runs

protected:
    void caricaFinestra() override;
    void ELABORA() override {}
    bool tasto(int k) override;
    // Enter and the function keys act once the list is filled; Esc always.
    bool tastiAttivi() const override { return LISTAcaricata; }

private:
    void CARICAlista();
};

frmStasottosco& stasottosco();

} // namespace velmo::reports
