#pragma once
// frmSTAsospesi, "Consultazioni operazioni sospese": the open operations of the kind and filters
// chosen, listed with their running totals and summary (sospesi.h), previewed or printed as the
// list stands.
#include "platform/forms.h"
#include "reports/sospesi.h"
#include "ui_frmSTAsospesi.h"

namespace velmo::lookup {
class ModelloLista;
}

namespace velmo::reports {

class frmSTAsospesi : public Form, public Ui::frmSTAsospesi {
    Q_OBJECT
public:
    explicit frmSTAsospesi(QWidget* parent = nullptr);

    QString TIPOscelto;           // kind of the last elaboration
    bool LISTAattiva = false;
    int ORDINEdiscendente = 0;
    QString STAMPANTEiniziale;    // the printer current when the window was loaded: the chooser's start
    std::vector<RigaSospesi> righe; // the list as filled, in its order on screen through the model
    lookup::ModelloLista* modello = nullptr;

    void ELABORAsospesi();
    void ESEGUEtastoESC();
    void SCEGLIEstampante();
    void STAMPAlista(const QString& modo);
    // The rows as shown (sorted or not), each with its summary mark.
    std::vector<RigaSospesi> righeMostrate() const;
    // After a print: every printed row keeps its check mark, the first row is the current one.
    void dopoStampa();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void azione(int tasto);
    void tastiParametri();
    void tastiLista();
};

} // namespace velmo::reports
