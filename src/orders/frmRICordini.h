#pragma once
// frmRICordini ("Filtro per ricalcolo ordini"): chooses articles by a filter and recalculates the
// quantities to order of their supplier lines from the bookings (ricalcolo_ordini.h). Reserved to
// the supervisor: it rewrites the order lines of the whole archive.
#include "orders/ricalcolo_ordini.h"
#include "articles/finestra_filtro.h"
#include "ui_frmRICordini.h"

namespace velmo::orders {

// Not on the list windows' frame: it has no list page and no print, and its Esc is refused while
// a run goes on, not by its button; so it keeps the order windows' key bar and its own keys.
class frmRICordini : public articles::FinestraFiltro, public Ui::frmRICordini {
    Q_OBJECT
public:
    frmRICordini();

    void ESEGUEtasto(int tasto); // 0 Esc, 1..11 F1..F11 (the buttons, and the keys at window level)
    void ESEGUEtastoESC() { ESEGUEtasto(0); }
    void ELABORAselezione();
    void AZZERAfiltro();
    void IMPOSTAtastiricerca();
    // The options as the run reads them, once.
    OpzioniRicalcolo opzioni() const;

    // The progress of the run: a dialog with Cancel in the program; tests set their own.
    std::function<bool(int, int, const QString&)> avanzamento;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // The focus on Esc after the run's last message, however late the window is active again.
    void fuocoSuEsc();
    bool inCorso_ = false;
};

frmRICordini& ricordini();

} // namespace velmo::orders
