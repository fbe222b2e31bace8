#pragma once
// frmSTAscheart ("Filtro per consultazione schede articolo"): the article card report. The
// filter panel chooses the articles, the parties, the period and the movement kind; F5 lists
// every valid movement with the totals by movement type in place of the panel; F8 previews
// and F9 prints the list, F10 with or without each movement's description.
#include "platform/forms.h"
#include "reports/scheda_articolo.h"
#include "ui_frmSTAscheart.h"

namespace velmo::reports {

class CampiFiltro;

class frmSTAscheart : public Form, public Ui::frmSTAscheart {
    Q_OBJECT
public:
    frmSTAscheart();

    bool ELENCOattivo = false;
    bool TASTOinvio = true;
    int ORDINEcolonna = 0; // kept while the program runs
    QString STAMPANTEiniziale;

    void ESEGUEtasto(int k);
    void ESEGUEtastoESC();
    void ELABORAdati();
    void AZZERAdati();
    // Whether F10 asks for the descriptions on paper.
    bool conDettagli() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;

private:
    void IMPOSTAtastifiltro();
    void IMPOSTAtastielenco();
    void CODICEinvio();
    void descrizione();
    void ricerca(const QString& tasto);
    void ultimo(const char* tipo);
    void STAMPAelenco(const QString& modo);
    void CAMBIAstampa();
    CampiFiltro* campi_ = nullptr;
};

frmSTAscheart& stascheart();

} // namespace velmo::reports
