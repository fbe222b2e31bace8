#pragma once
// The shell of the two article report windows (the article card and the periodic sales
// report): a filter panel and a list in its place after F5, the key bar of each mode, the
// article code field with its searches, the detail option of F10, the printer choice and the
// print of the list.
#include "platform/finestra_elenco.h"
#include "reports/lista_report.h"

#include <QString>

#include <functional>
#include <memory>

#include <vector>

class QGroupBox;
class QProgressDialog;
class QLineEdit;
class QSpacerItem;
class QTreeView;
class QVBoxLayout;

namespace velmo::reports {

class CampiFiltro;

class RapportoArticoli : public forms::FinestraElenco {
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

    // The frame's list page under the name these windows have always had for it.
    bool& ELENCOattivo = LISTAattiva;
    int ORDINEcolonna = 0; // kept while the program runs

    // Whether F10 asks for the descriptions on paper.
    bool conDettagli() const;
    virtual void ELABORAdati() = 0;

protected:
    // Called by the window once its form is set up: finds the shared fields by name.
    void preparaRapporto();
    // The window's own lists and dates, then the reset.
    void caricaFinestra() override = 0;
    virtual void AZZERAdati() = 0;

    void Form_Load() override;
    void Form_Unload() override;
    void ELABORA() override { ELABORAdati(); }
    bool tasto(int k) override;
    void filtriMostrati() override;
    // Enter and the function keys as the filter panel says (its fields turn them on and off);
    // on the list no filter field holds them.
    bool tastiAttivi() const override;
    QWidget* campoIniziale() override;
    // Enter on a row shows the row's details, as a click does.
    bool invioRiga(const QModelIndex& riga) override;

    void IMPOSTAtastifiltro();
    // The end of a run with rows: the list in place of the panel, in list mode.
    void mostraElenco(const std::vector<ColonnaTwip>& colonne, std::vector<LineaLista> righe,
                      const std::vector<int>& nascoste);
    // The same with lines written as the list shows them.
    void mostraElenco(const std::vector<ColonnaTwip>& colonne, std::shared_ptr<const RigheDifferite> righe,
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
    QTreeView* elenco_ = nullptr; // an item list, or a ListaRighe
    QLineEdit *codice_ = nullptr, *descrizione_ = nullptr, *dal_ = nullptr, *al_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QSpacerItem* fondo_ = nullptr;

private:
    // The list in place of the panel once its lines are in it.
    void elencoMostrato(const std::vector<int>& nascoste);
    Assetto assetto_;
    std::unique_ptr<QProgressDialog> progresso_;
};

} // namespace velmo::reports
