#pragma once
// frmConsado ("Consultazione adozioni"): the adoptions of every school with filters and an
// ordering; F5 lists them, F8 previews and F9 prints the list, F3 chooses the printer. The
// reduced edition shows the rows in the pick list. The query is in consultazione.h.
#include "adoptions/consultazione.h"
#include "platform/finestra_elenco.h"
#include "ui_frmConsado.h"

#include <memory>

#include <QString>

namespace velmo::adoptions {

class frmConsado : public forms::FinestraElenco, public Ui::frmConsado {
    Q_OBJECT
    Q_PROPERTY(QString Xmodo MEMBER Xmodo)
public:
    frmConsado();

    QString Xmodo;                 // mode code of the last F5
    FiltriConsultazione filtri;    // the codes of the last F5
    static bool ORDINEdiscendente; // direction of the last header sort, kept for the program run
    bool& risultati = LISTAattiva; // the frame's list page

    void ELABORAconsultazione();
    void CARICAlistaadozioni(const std::vector<RigaConsultazione>& righe);
    // The list's print, with the filters described in its summary.
    void STAMPAconsultazione(QString modo);
    void LISta_ColumnClick(int colonna);
    void txtcla_Click();
    void parametri();

protected:
    void caricaFinestra() override;
    void Form_Unload() override;
    void ELABORA() override { ELABORAconsultazione(); }
    bool tasto(int k) override;
    void invio(QWidget* campo) override;
    void filtriMostrati() override { parametri(); }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void listaRidotta(const std::vector<RigaConsultazione>& righe);
};

} // namespace velmo::adoptions
