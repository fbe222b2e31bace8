#pragma once
// frmInsordini ("Inserimento ordini"): the shop prepares its supplier orders one article at a
// time. An article comes into the panel by its code or barcode, a search, or a row of the list
// that the order filter (frmInsordinipara) fills; F9 writes its order line (vlm_ord). The work
// without the window is in righe_ordine.h.
#include "platform/db.h"
#include "platform/forms.h"
#include "ui_frmInsordini.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

class QTableWidgetItem;

namespace velmo::orders {

class frmInsordini : public Form, public Ui::frmInsordini {
    Q_OBJECT
public:
    frmInsordini();

    // --- public members, set by the filter before it closes --------------------------------
    std::optional<db::Recordset> Arsfiltro;  // the selected articles; the window owns it
    QDate Adata;                              // the booking date limit (none: nothing excluded)

    // --- the window's state --------------------------------------------------------------
    bool FASEordine = false;
    bool RICErca = false;
    bool FILtrato = false;
    int RIGAcorrente = 0;         // 1-based row of the article in hand, 0 for none
    QString VARIANTEarticolo;
    QString CODICEcorrelazione;
    QString CODICEmostrato;           // the article whose figures the panel shows
    bool ordineDiscendente = false;   // the direction of the next sort by a column
    int ULTIMOtastolista = 0;
    int altezzaTwips = 0;             // the height last asked for (twips)

    // --- key bars and key actions ---------------------------------------------------------
    void IMPOSTAtastiricerca();
    void IMPOSTAtastiordine();
    void AZZERAarticolo();
    void COLORAcampi();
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
    void FILTRAarticoli();

    // --- the list ----------------------------------------------------------------------------
    void PREPARAlistaarticoli();
    void CARICAlistaarticoli();
    void CARICArigalista();
    void COrpo_ItemClick(int riga, bool daTastiera);
    void COrpo_ColumnClick(int colonna);
    QString cella(int riga, int colonna) const;   // riga 1-based
    void selezionaRiga(int riga);                   // selected, in view and ticked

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
    // The two window heights, in twips: the list shows only in the tall one.
    void impostaAltezza(int twips);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_KeyDown(QKeyEvent* e, QWidget* target) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preparaCampi();
    bool tastoCampo(QLineEdit* box, QKeyEvent* e);
    bool tastoLista(QKeyEvent* e);
    void entraCampo(QLineEdit* box);
    void lasciaCampo(QLineEdit* box);
    void dopoRicerca();
    void fuocoQuantita();
    void fuocoLista();
    bool listaVisibile() const;
    void impostaCella(int riga, int colonna, const QString& testo);
    void esegui(const std::function<void()>& azione);
    bool riempimento_ = false;
    bool chiusa_ = false;
    QHash<const QLineEdit*, QLineEdit*> invio_;
};

frmInsordini& insordini();

} // namespace velmo::orders
