#pragma once
// frmSTAins ("Consultazioni insegnanti"): the teachers by subject, school, zone, class and
// section in one of three orders; F5 lists them, F8 and F9 preview and print the list, F3
// chooses the printer. The work without the window is in insegnanti.h.
#include "adoptions/insegnanti.h"
#include "platform/forms.h"
#include "platform/printer_run.h"
#include "ui_frmSTAins.h"

namespace velmo::adoptions {

class frmSTAins : public Form, public Ui::frmSTAins {
    Q_OBJECT
public:
    frmSTAins();

    bool LISTAvisibile = false;
    FiltriInsegnanti filtri;
    QString STAMPANTEiniziale;
    static bool ORDINEdiscendente;   // direction of the last header sort, for the window's life

    void ESEGUEtasto(int tasto);
    void ELABORAconsultazione();
    void CARICAlista(const std::vector<RigaInsegnante>& righe);
    void STAMPAconsultazione(QString modo);
    void SCEGLIEstampante();
    void LISta_ColumnClick(int colonna);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void statoParametri(bool apertura);
};

// The module of the teacher list print ("STAINS"): the rows of the window's list.
void STAMPAinsegnanti(print::PrintCall& call);

} // namespace velmo::adoptions
