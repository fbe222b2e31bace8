#pragma once
// frmSTAins ("Consultazioni insegnanti"): the teachers by subject, school, zone, class and
// section in one of three orders; F5 lists them, F8 and F9 preview and print the list, F3
// chooses the printer. The work without the window is in insegnanti.h.
#include "adoptions/insegnanti.h"
#include "platform/finestra_elenco.h"
#include "platform/printer_run.h"
#include "ui_frmSTAins.h"

#include <memory>

namespace velmo::adoptions {

class frmSTAins : public forms::FinestraElenco, public Ui::frmSTAins {
    Q_OBJECT
public:
    frmSTAins();

    bool& LISTAvisibile = LISTAattiva; // the frame's list page
    FiltriInsegnanti filtri;
    static bool ORDINEdiscendente;   // direction of the last header sort, for the window's life

    void ELABORAconsultazione();
    void CARICAlista(const std::vector<RigaInsegnante>& righe);
    void LISta_ColumnClick(int colonna);

protected:
    void caricaFinestra() override;
    void Form_Unload() override;
    void ELABORA() override { ELABORAconsultazione(); }
    void invio(QWidget* campo) override;
    void filtriMostrati() override;
    QWidget* campoIniziale() override;

private:
    void statoParametri(bool apertura);
};

// The module of the teacher list print ("STAINS"): the rows of the window's list.
void STAMPAinsegnanti(print::PrintCall& call);

} // namespace velmo::adoptions
