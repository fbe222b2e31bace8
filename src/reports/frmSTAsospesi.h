#pragma once
// frmSTAsospesi, "Consultazioni operazioni sospese": the open operations of the kind and filters
// chosen, listed with their running totals and summary (sospesi.h), previewed or printed as the
// list stands.
#include "platform/finestra_elenco.h"
#include "reports/sospesi.h"
#include "ui_frmSTAsospesi.h"

#include <memory>

namespace velmo::lookup {
class ModelloLista;
}

namespace velmo::reports {

class frmSTAsospesi : public forms::FinestraElenco, public Ui::frmSTAsospesi {
    Q_OBJECT
public:
    explicit frmSTAsospesi(QWidget* parent = nullptr);

    QString TIPOscelto;           // kind of the last elaboration
    int ORDINEdiscendente = 0;
    std::vector<RigaSospesi> righe; // the list as filled, in its order on screen through the model
    lookup::ModelloLista* modello = nullptr;

    void ELABORAsospesi();
    // The rows as shown (sorted or not), each with its summary mark.
    std::vector<RigaSospesi> righeMostrate() const;
    // After a print: every printed row keeps its check mark, the first row is the current one.
    void dopoStampa();

protected:
    void caricaFinestra() override;
    void Form_Unload() override;
    void ELABORA() override { ELABORAsospesi(); }
    void invio(QWidget* campo) override;
    void filtriMostrati() override;
    QWidget* campoIniziale() override { return keyButton(0); }

private:
};

} // namespace velmo::reports
