#pragma once
// frmCarordini ("Carico da ordine"): receives goods into the purchase open in the purchase
// window against the supplier's open order lines. The purchase window hands over its purchase
// (purchases::mostraDialogoCaricoOrdini, installed by registerOrders) and shows it modally;
// every line confirmed becomes a row of that purchase at once and its order line is settled.
// The purchase window reads nothing back: it requeries and recomputes its purchase afterwards.
#include "orders/carico_ordini.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/legame_campi.h"
#include "purchases/righe_acquisto.h"
#include "util/catena_riga.h"
#include "ui_frmCarordini.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QTableWidgetItem;

namespace velmo::orders {

// Where a list line keeps the key of its order line.
constexpr int kChiaveOrdine = Qt::UserRole + 1;

// The default dispatch off: a line's function keys act whatever the bar shows, each box's and the
// list's own way (tastoCampo, COrpo_KeyDown).
class frmCarordini : public Form, public Ui::frmCarordini {
    Q_OBJECT
public:
    frmCarordini();

    // --- public members, set by the opener before it shows the dialog ---------------------
    qint32 A_opemag = 0;
    qint32 A_opecon = 0;
    QString ACQclifor;
    db::Recordset* ACQrstesta = nullptr;
    db::Recordset* ACQrscorpo = nullptr;
    db::Recordset* ACQrsiva = nullptr;
    QString ACQno_me;
    db::Recordset* ACQrs = nullptr;  // taken over by the list fill, which closes it
    vb::Currency A_scontofor;
    int A_numrig = 0;
    QString ACQark;
    purchases::DocumentoAcquisto documento;  // the purchase the rows go into

    // --- the dialog's state, cleared at each opening -------------------------------------
    QTableWidgetItem* RIGAcorrente = nullptr;  // column 0 of the current line
    bool RIGAineditor = false;
    bool INPUTarticolo = false;
    bool RIGAdaricerca = false;
    bool ALTROfornitore = false;
    QString CODICEaltrofornitore;
    int ULTIMOtastolista = 0;
    int ORDINElista = 0;
    QString CAMPOdaaggiornare;
    QString TIPOarticoloriga;
    bool SCORPOROiva = false;
    QString TIPOdocumento;
    int LUNGHEZZAvariante = 5;

    // --- key actions (the bar's buttons) ---------------------------------------------------
    // Esc (0) or F1..F11 as the key table says: acts only while its button is enabled, one
    // action at a time.
    void ESEGUEtasto(int tasto);
    void ESEGUEtastoESC() { ESEGUEtasto(0); }
    void IMPOSTAtastiriga();
    void IMPOSTAtastiarticolo();
    void COLORAcampi();

    // --- the list ------------------------------------------------------------------------
    void CARICAlistaordini();
    void COrpo_ItemClick(int riga);
    // The figure boxes of the editor typed into and not loaded, as a message names them ("" none).
    QString digitatoNonCaricato() const;
    void COrpo_ColumnClick(int colonna);
    void COrpo_GotFocus();
    bool COrpo_KeyDown(int codice);

    // --- one line ------------------------------------------------------------------------
    void MOSTRArigaordine();
    void CONFERMAriga(int codice);  // 115 F4, 116 F5, 117 F6, 120 F9
    void RIORDINAriga(vb::Currency quantita);
    // The list's and the line fields' function keys (112 F1 .. 122 F11). They act whatever the
    // bar shows, as the list's keys do, so they stay beside the key table, which acts on
    // enabled buttons only.
    void SMISTAtastifunzione(int codice);
    void AGGIORNAordine(vb::Currency caricata);
    void CARICAaltrofornitore();

    // --- article entry ---------------------------------------------------------------------
    void CARICAarticolo();
    void RICERCAarticolo(const QString& tasto);
    void VISUALIZZAgiacenzavariante();
    void AZZERAinputriga();
    void TXTCODART_Invio();

    // --- amounts and panels ----------------------------------------------------------------
    void CALCOLAtotaleriga();
    void CALCOLAprezzivendita();
    void VISUALIZZAdatifornitore();
    void VISUALIZZAcarico();

    // The line at row `riga` of the list (column 0), the row of a line.
    QString cella(const QTableWidgetItem* riga, int colonna) const;
    int rigaDi(const QTableWidgetItem* voce) const;
    // The quantity entry field: parcels when the company asks for them.
    QLineEdit* campoQuantita() const;
    // After a search: a line found goes into row mode, reached by search; else the code again.
    void segueRicerca();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preparaTasti();
    // A key's action in each mode: a line in the editor, an article being typed, neither.
    struct Modi {
        std::function<void()> riga, articolo, altro;
    };
    std::array<Modi, 12> modi_;
    std::function<void()> azioneDi(int tasto) const;
    bool agisce(int tasto) const;
    // The keyboard's F10 outside the article's entry, where the focus is, gives only the focus back.
    bool f10RendeIlFuoco() const;
    // The key's button is lit where its bar lights it and the mode gives it an action.
    std::array<bool, 12> voluti_{};
    void accende(int tasto, bool acceso);
    void accordaTasti();
    void leggeBarra();
    void esc();
    void aggiornaAnagrafica();
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_; // what entering and leaving each box and the list does
    int barra_ = 0; // the bar shown: a line, or an article being typed
    void statoIniziale();
    void rendeCorrente(QTableWidgetItem* voce);
    void preparaCampi();
    bool tastoCampo(QLineEdit* box, QKeyEvent* e);
    // A box that takes figures (markup, price lists, quantities, price, discounts).
    bool cifre(const QLineEdit* box) const;
    void dichiaraCampi();
    void cambiaCodice(QLineEdit* box);
    void cambiaImporto(QLineEdit* box);
    EditorCarico editor() const;
    void dichiaraRiga(); // the row binding: which field fills which member of the row
    // The row's figure boxes, each once: the walk of Enter, rule, member of the row.
    util::CaselleRiga<EditorCarico> caselleRiga() const;
    forms::LegameRiga<EditorCarico> legameRiga_;
    ChiaveOrdine chiave() const;
    void chiude();
    bool riempimento_ = false;  // the list or the editor is being filled by the program
    bool chiusa_ = false;       // the dialog closed during the current action
    QHash<const QLineEdit*, QLineEdit*> invio_;  // where Enter leads from a box
    QHash<const QLineEdit*, QLineEdit*> dopoF_;  // where the focus goes after a key command
    bool rigaCambiata_ = false; // the last click changed the current line (already answered)
};

frmCarordini& carordini();

} // namespace velmo::orders
