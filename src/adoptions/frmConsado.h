#pragma once
// frmConsado ("Consultazione adozioni"): the adoptions of every school with filters and an
// ordering; F5 lists them, F8 previews and F9 prints the list, F3 chooses the printer. The
// reduced edition shows the rows in the pick list. The query is in consultazione.h.
#include "adoptions/consultazione.h"
#include "platform/forms.h"
#include "ui_frmConsado.h"

#include <QString>

namespace velmo::adoptions {

class frmConsado : public Form, public Ui::frmConsado {
    Q_OBJECT
    Q_PROPERTY(QString Xmodo MEMBER Xmodo)
public:
    frmConsado();

    QString Xmodo;                 // mode code of the last F5
    FiltriConsultazione filtri;    // the codes of the last F5
    static bool ORDINEdiscendente; // direction of the last header sort, kept for the program run
    QString STAMPANTEiniziale;
    bool risultati = false;        // the results state

    void ESEGUEtasto(int tasto);
    void ELABORAconsultazione();
    void CARICAlistaadozioni(const std::vector<RigaConsultazione>& righe);
    void STAMPAconsultazione(QString modo);
    void SCEGLIEstampante();
    void LISta_ColumnClick(int colonna);
    void txtcla_Click();
    void parametri();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tasti();
    void listaRidotta(const std::vector<RigaConsultazione>& righe);
    bool primaLista_ = true;
};

} // namespace velmo::adoptions
