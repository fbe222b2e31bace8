#pragma once
// frmSTAvenfisc ("Consultazione vendite fiscali"): the sales of numbered fiscal forms of a
// period; F5 lists them, F8 previews and F9 prints the list (print code "STAVENFIS"), F6 writes
// the telematic file of the listed sales in the company folder's "altridati".
#include "accounting/lista_report.h"
#include "accounting/vendite_fiscali.h"
#include "platform/finestra_elenco.h"
#include "ui_frmSTAvenfisc.h"

#include <memory>

namespace velmo::accounting {

class frmSTAvenfisc : public forms::FinestraElenco, public Ui::frmSTAvenfisc {
    Q_OBJECT
    Q_PROPERTY(QString COSA_RICHIAMO MEMBER COSA_RICHIAMO)
public:
    frmSTAvenfisc();

    QString COSA_RICHIAMO;
    bool& listaMostrata = LISTAattiva; // the frame's list page
    int ordine = 0;
    ModelloReport modello;

    ParametriVendite leggeParametri() const;
    void AZZERAdati();
    void IMPOSTAtastiparametri();
    void IMPOSTAtastilista();
    void ELABORAvendite();
    void CREAfiletelematico();
    void COrpo_ColumnClick(int colonna);

protected:
    void caricaFinestra() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void ELABORA() override { ELABORAvendite(); }
    bool tasto(int k) override;
    void filtriMostrati() override;

private:
    std::unique_ptr<forms::Campi> campi_;
};

} // namespace velmo::accounting
