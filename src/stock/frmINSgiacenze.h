#pragma once
// frmINSgiacenze ("Inserimento Giacenze"): the shop corrects the stock of its articles one at a
// time. An article comes into the fields by its code, barcode or other code, a search, or a row
// of the list the filter (frmInsgiacenzepara) fills; F9 posts the variation typed
// (articles::MODIFICAgiacenza), F8 lists the variations already posted.
#include "lookup/lista_modello.h"
#include "platform/forms.h"
#include "ui_frmINSgiacenze.h"

#include <QString>

#include <memory>

class QLineEdit;

namespace velmo::stock {

class frmINSgiacenze : public Form, public Ui::frmINSgiacenze {
    Q_OBJECT
public:
    frmINSgiacenze();

    // --- public member, set by the filter before it closes ----------------------------------
    // The selected articles, read a batch at a time as the list shows them; the window owns it.
    std::unique_ptr<lookup::SorgenteLista> Arsfiltro;

    // --- the window's state --------------------------------------------------------------
    bool FILtrato = false;
    bool RICErca = false;
    bool STATOarticolo = false;
    int RIGAlista = 0;               // 1-based row of the article in the fields, 0 for none
    QString TIPOarticolocorrente;
    int altezzaTwips = 0;            // the height last asked for (twips)

    // --- keys ----------------------------------------------------------------------------
    void ESEGUEtastoESC();
    void ESEGUEtasto(int tasto);     // a button or a key of the code field: 1..11
    void ESEGUEtastoarticolo(int tasto);
    void IMPOSTAtastiricerca();
    void IMPOSTAtastiarticolo();
    void AZZERAcampi();
    void COLORAcampi();

    // --- articles and the list -----------------------------------------------------------
    void CODICE_Invio();             // Enter in txtcodart
    void CARICAarticolo();
    void RICERCAarticolo(const QString& tasto);
    void FILTRAarticoli();
    void IMPOSTAcolonnelista();
    void CARICAlista();
    void CARICArigalista();
    void RIMUOVEfiltro();
    void AVVIAricercalista();
    void SCEGLIEvariante();
    void CARICAvariante();
    void COrpo_Click(int riga);      // riga 1-based

    // --- storing and the variations card ------------------------------------------------
    bool MEMORIZZAvariazioni();
    void MOSTRAvariazioni();

    // The list: rows shown so far (the rest is read as the view asks), a cell, ticks.
    lookup::ModelloLista& lista() { return *modello_; }
    int righeLista() const;
    QString cella(int riga, int colonna) const;   // riga 1-based
    bool spuntata(int riga) const;
    void selezionaRiga(int riga);                   // selected, in view and ticked
    void impostaAltezza(int twips);
    bool listaVisibile() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preparaCampi();
    bool tastoNumerico(QLineEdit* box, QKeyEvent* e);
    bool tastoLista(QKeyEvent* e);
    void entraCampo(QLineEdit* box);
    void lasciaCampo(QLineEdit* box);
    void dopoRicerca();
    void fuocoArticolo();
    void leggeAltri(int quanti);
    void leggeTutto();
    int rigaDi(const QString& codice);
    void esegui(const std::function<void()>& azione);
    lookup::ModelloLista* modello_ = nullptr;
    bool riempimento_ = false;
    bool chiusa_ = false;
};

frmINSgiacenze& giacenze();

} // namespace velmo::stock
