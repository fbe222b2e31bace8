#pragma once
// frmStaord ("Stampa ordini"): the supplier-order lines to transmit or transmitted, by filter
// and sort; checked against the bookings, their quantities changed, cleared or given back to be
// ordered again, and the supplier orders printed or previewed.
#include "orders/lista_ordini.h"
#include "platform/forms.h"
#include "ui_frmStaord.h"

#include <QList>

#include <memory>

namespace velmo::orders {

class frmStaord : public Form, public Ui::frmStaord {
    Q_OBJECT
public:
    frmStaord();

    QString FILEmodo;                 // kept for the order-file writer
    int ORDINEdiscendente = 0;
    QString FILErettifica;
    bool CODICECASAiniziale = false;
    QString MODULOordine;
    QString STAMPANTEiniziale;
    std::unique_ptr<db::Recordset> RSordini;  // the listed lines, for the order print
    QList<Rettifica> ALTRIORDINI;     // the adjustment lines that matched no row
    bool stampaEseguita = false;      // the order print drew its pages

    bool paginaLista() const { return frmordini->isVisibleTo(this); }
    void IMPOSTAtastiparametri();
    void IMPOSTAtastilista();
    void ESEGUEtasto(int tasto);      // 0 Esc, 1..11 F1..F11
    void CARICAlista();
    void VERIFICAprenotazioni();
    void ELIMINAquantita();
    void MODIFICAquantita();
    void RIPORTAarticoli();
    void VISUALIZZAfileordini();
    void SELEZIONAfile();
    void IMPOSTAtipoesportazione();
    void LEGGE_drive();
    void stampa(const QString& modo);
    void cambiaStampante();
    void lista_ColumnClick(int colonna);
    OpzioniStaord opzioni() const;

    const RigaStaord* riga(int posizione) const;
    QString cella(int posizione, int colonna) const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void preparaTasti();
    std::unique_ptr<forms::Campi> campi_;
    std::unique_ptr<forms::Tasti> tasti_;
    void validaCombo(QComboBox* c);
    void vincoli(QCheckBox* cambiata);
    void tornaParametri();
    void didascaliaRiga();
    void spunta(int posizione, bool si);
    void impostaAltezza(int twips);
    QList<RigaStaord> righe_;
    bool daTrasmettereLista_ = true;
    bool vincoliInCorso_ = false;
};

frmStaord& staord();

} // namespace velmo::orders
