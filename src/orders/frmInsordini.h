#pragma once
// frmInsordini ("Inserimento ordini"): the shop prepares its supplier orders one article at a
// time. An article comes into the panel by its code or barcode, a search, or a row of the list
// that the order filter (frmInsordinipara) fills; F9 writes its order line (vlm_ord). The work
// without the window is in righe_ordine.h.
#include "articles/finestra_lista_articoli.h"
#include "platform/db.h"
#include "platform/spenti_nel_campo.h"
#include "ui_frmInsordini.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

class QTableWidgetItem;

namespace velmo::orders {

class frmInsordini : public articles::FinestraListaArticoli, public Ui::frmInsordini {
    Q_OBJECT
public:
    frmInsordini();

    // --- public members, set by the filter before it closes --------------------------------
    std::optional<db::Recordset> Arsfiltro;  // the selected articles; the window owns it
    QDate Adata;                              // the booking date limit (none: nothing excluded)

    // --- the window's state --------------------------------------------------------------
    bool FASEordine = false;
    int RIGAcorrente = 0;         // 1-based row of the article in hand, 0 for none
    QString VARIANTEarticolo;
    QString CODICEcorrelazione;
    QString CODICEmostrato;           // the article whose figures the panel shows
    bool ordineDiscendente = false;   // the direction of the next sort by a column
    int ULTIMOtastolista = 0;

    // --- key bars and key actions ---------------------------------------------------------
    void IMPOSTAtastiricerca();
    void IMPOSTAtastiordine();
    void AZZERAarticolo();
    void ESEGUEtasto(int tasto);           // the key actions: 0 Esc, 1..11 F1..F11 (buttons)
    void ESEGUEtastoESC() { ESEGUEtasto(0); }
    void ESEGUEtastoordine(int tasto);     // the order-phase command of a key (1..11)

    // --- article lookup and panel ----------------------------------------------------------
    void CODICE_Invio();                   // Enter in txtcodart
    void CARICAarticolo();
    void RICERCAarticolo(const QString& tasto);
    void CARICAsituazione();
    // True when the code box holds the article the panel shows; a code typed over it is found
    // first (or refused) and the key does nothing until the user sees that article.
    bool articoloMostrato();

    // --- the order line ------------------------------------------------------------------
    bool INSERISCEordine();

    // --- views and re-filter ---------------------------------------------------------------
    void VISUALIZZAstatoordini();
    void VISUALIZZAprenotazioni();
    void VISUALIZZAadozioni();
    void VISUALIZZAanalisiprezzi();
    void VISUALIZZAcorrelazioni();

    // --- the list ----------------------------------------------------------------------------
    void PREPARAlistaarticoli();
    void CARICAlistaarticoli();
    void CARICArigalista();
    void COrpo_ItemClick(int riga, bool daTastiera);
    void COrpo_ColumnClick(int colonna);
    QString cella(int riga, int colonna) const;   // riga 1-based
    void selezionaRiga(int riga) override;          // selected, in view and ticked

    // --- minimum stock, stock, variants -----------------------------------------------------
    void ASSEGNAscorta();
    void AGGIUNGEgiacenza();
    void VARIAscorta();
    void VARIAgiacenza();
    void RIMUOVEfiltro();
    void AVVIAricercalista();
    void SCEGLIEvariante();
    void CARICAvariante();

    // The supplier code of the supplier box ("" when it carries no code).
    QString fornitoreScelto() const;

protected:
    void Form_Load() override;
    void Form_Unload() override;

    bool articoloInMano() const override { return FASEordine; }
    void impostaArticoloInMano(bool in) override { FASEordine = in; }
    int rigaArticolo() const override { return RIGAcorrente; }
    void impostaRigaArticolo(int riga) override { RIGAcorrente = riga; }
    int righe() const override;
    void azzeraArticolo() override { AZZERAarticolo(); }
    void tastiRicerca() override { IMPOSTAtastiricerca(); }
    void tastiArticolo() override { IMPOSTAtastiordine(); }
    void entraCampo(QLineEdit* box) override;
    void lasciaCampo(QLineEdit* box) override;
    void fuocoDallaLista() override { fuocoQuantita(); }
    void filtroRichiesto() override { RIGAcorrente = 0; }
    void scegliFiltro() override;
    bool filtroScelto() const override { return Arsfiltro.has_value(); }
    void lasciaFiltro() override { Arsfiltro.reset(); }
    void preparaColonne() override { PREPARAlistaarticoli(); }
    void caricaRighe() override { CARICAlistaarticoli(); }
    void tastoEsc() override { ESEGUEtasto(0); }

private:
    void preparaCampi();
    bool tastoCampo(QLineEdit* box, QKeyEvent* e);
    bool tastoLista(QKeyEvent* e);
    void fuocoQuantita();
    void fuocoLista();
    void impostaCella(int riga, int colonna, const QString& testo);
    QHash<const QLineEdit*, QLineEdit*> invio_;
    forms::SpentiNelCampo spenti_{*this}; // the keys the variant's boxes leave without action
};

frmInsordini& insordini();

} // namespace velmo::orders
