#pragma once
// The shell of the two article report windows (the article card and the periodic sales
// report): a filter panel and a list in its place after F5, the key bar of each mode, the
// article code field with its searches, the detail option of F10, the printer choice and the
// print of the list.
#include "platform/forms.h"
#include "reports/lista_report.h"

#include <QString>

#include <functional>
#include <memory>

#include <vector>

class QGroupBox;
class QProgressDialog;
class QLineEdit;
class QSpacerItem;
class QTreeWidget;
class QVBoxLayout;

namespace velmo::reports {

class CampiFiltro;

class RapportoArticoli : public Form {
    Q_OBJECT
public:
    struct Assetto {
        QString posizione;     // the window's saved position
        QString senzaDettagli; // the F10 captions; none: F10 has no action
        QString conDettagli;
        QString codiceStampa;  // print code and caller code of the print entry
        QString chiamante;
    };
    RapportoArticoli(const QString& nome, Assetto assetto);
    ~RapportoArticoli() override;

    bool ELENCOattivo = false;
    int ORDINEcolonna = 0; // kept while the program runs
    QString STAMPANTEiniziale;

    void ESEGUEtasto(int k);
    void ESEGUEtastoESC();
    // Whether F10 asks for the descriptions on paper.
    bool conDettagli() const;
    virtual void ELABORAdati() = 0;

protected:
    // Called by the window once its form is set up: finds the shared fields by name.
    void preparaRapporto();
    // The window's own lists and dates, then the reset.
    virtual void caricaFinestra() = 0;
    virtual void AZZERAdati() = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;

    void IMPOSTAtastifiltro();
    // The end of a run with rows: the list in place of the panel, in list mode.
    void mostraElenco(const std::vector<ColonnaReport>& colonne, const std::vector<RigaReport>& righe,
                      const std::vector<int>& nascoste);
    // An end date missing after a start date from 2000: that one day.
    void completaPeriodo();
    QDate dal() const;
    QDate al() const;
    // The progress of a run over many rows, with its Cancel: false once the user cancelled.
    std::function<bool(int)> avanzamento();
    void fineAvanzamento();

    CampiFiltro* campi_ = nullptr;
    QWidget* azioni_ = nullptr;
    QGroupBox* parametri_ = nullptr;
    QTreeWidget* lista_ = nullptr;
    QLineEdit *codice_ = nullptr, *descrizione_ = nullptr, *dal_ = nullptr, *al_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QSpacerItem* fondo_ = nullptr;

private:
    void IMPOSTAtastielenco();
    void STAMPAelenco(const QString& modo);
    void CAMBIAstampa();
    Assetto assetto_;
    std::unique_ptr<QProgressDialog> progresso_;
};

} // namespace velmo::reports
