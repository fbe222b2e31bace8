#pragma once
// frmSTApartite ("Stampa partite"): the open items of customers or suppliers chosen by zone,
// agent and province; F5 lists them (and brings their open-item state up to date), F8
// previews and F9 prints the list (print code "STAPARTITARI").
#include "accounting/lista_report.h"
#include "accounting/partite_aperte.h"
#include "platform/finestra_elenco.h"
#include "ui_frmSTApartite.h"

namespace velmo::accounting {

class frmSTApartite : public forms::FinestraElenco, public Ui::frmSTApartite {
    Q_OBJECT
    Q_PROPERTY(QString TIpo MEMBER TIpo)
public:
    frmSTApartite();

    QString TIpo;                 // the type of account of the last F5
    QString ORDINAMENTOscelto;
    vb::Currency TOTALEgenerale;
    bool& LISTAvisibile = LISTAattiva; // the frame's list page
    int ULTIMOtasto = 0;
    int ORDINEcolonna = 0;
    ModelloReport modello;

    ParametriPartite parametri();
    void ELABORApartite();
    void IMPOSTAtastiparametri();
    void IMPOSTAtastilista();
    void AZZERAfiltri();
    void cambiaDettagli();
    void COrpo_ColumnClick(int colonna);
    void COrpo_Click(const QModelIndex& indice);

protected:
    void caricaFinestra() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void ELABORA() override { ELABORApartite(); }
    bool tasto(int k) override;
    void invio(QWidget* campo) override;
    void filtriMostrati() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Enter on a row shows its references.
    bool invioRiga(const QModelIndex& riga) override;

private:
    void controllaCombo(QComboBox* c, bool invio);
    void mostraTag(int riga);
};

} // namespace velmo::accounting
