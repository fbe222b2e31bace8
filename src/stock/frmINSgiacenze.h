#pragma once
// frmINSgiacenze ("Inserimento Giacenze"): the shop corrects the stock of its articles one at a
// time. An article comes into the fields by its code, barcode or other code, a search, or a row
// of the list the filter (frmInsgiacenzepara) fills; F9 posts the variation typed
// (articles::MODIFICAgiacenza), F8 lists the variations already posted.
#include "articles/finestra_lista_articoli.h"
#include "lookup/lista_modello.h"
#include "ui_frmINSgiacenze.h"

#include <QString>

#include <memory>

class QLineEdit;

namespace velmo::stock {

class frmINSgiacenze : public articles::FinestraListaArticoli, public Ui::frmINSgiacenze {
    Q_OBJECT
public:
    frmINSgiacenze();

    // --- public member, set by the filter before it closes ----------------------------------
    // The selected articles, read a batch at a time as the list shows them; the window owns it.
    std::unique_ptr<lookup::SorgenteLista> Arsfiltro;

    // --- the window's state --------------------------------------------------------------
    bool STATOarticolo = false;
    int RIGAlista = 0;               // 1-based row of the article in the fields, 0 for none
    QString TIPOarticolocorrente;

    // --- keys ----------------------------------------------------------------------------
    void ESEGUEtastoESC();
    void ESEGUEtasto(int tasto);     // a button or a key of the code field: 1..11
    void ESEGUEtastoarticolo(int tasto);
    void IMPOSTAtastiricerca();
    void IMPOSTAtastiarticolo();
    void AZZERAcampi();

    // --- articles and the list -----------------------------------------------------------
    void CODICE_Invio();             // Enter in txtcodart
    void CARICAarticolo();
    void RICERCAarticolo(const QString& tasto);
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
    void selezionaRiga(int riga) override;          // selected, in view and ticked

protected:
    void Form_Load() override;
    void Form_Unload() override;

    bool articoloInMano() const override { return STATOarticolo; }
    void impostaArticoloInMano(bool in) override { STATOarticolo = in; }
    int rigaArticolo() const override { return RIGAlista; }
    void impostaRigaArticolo(int riga) override { RIGAlista = riga; }
    int righe() const override { return righeLista(); }
    void azzeraArticolo() override { AZZERAcampi(); }
    void tastiRicerca() override { IMPOSTAtastiricerca(); }
    void tastiArticolo() override { IMPOSTAtastiarticolo(); }
    void entraCampo(QLineEdit* box) override;
    void lasciaCampo(QLineEdit* box) override;
    void fuocoDallaLista() override;
    void scegliFiltro() override;
    void dopoFiltro() override;
    bool filtroScelto() const override { return Arsfiltro != nullptr; }
    void lasciaFiltro() override { Arsfiltro.reset(); }
    void preparaColonne() override { IMPOSTAcolonnelista(); }
    void caricaRighe() override { CARICAlista(); }
    void tastoEsc() override { ESEGUEtastoESC(); }

private:
    void preparaCampi();
    bool tastoLista(QKeyEvent* e);
    void dopoRicerca();
    void fuocoArticolo();
    void leggeAltri(int quanti);
    void leggeTutto();
    int rigaDi(const QString& codice);
    lookup::ModelloLista* modello_ = nullptr;
};

frmINSgiacenze& giacenze();

} // namespace velmo::stock
