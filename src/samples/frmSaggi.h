#pragma once
// frmSaggi, "Scarico saggi": the window in which the shop records the sample copies of textbooks
// that it delivers, books or gives to teachers: one operation of kind "SS" per teacher and
// school (vlm_01t with its rows in vlm_01c). Every use of the toolbar command opens a new
// numbered instance, four at most (app/openers.h).
//
// Four pages (ANAgrafica): 0 "&Testata" search, header and teacher, 1 "&Corpo" entry row, totals,
// article data and the rows list, 2 "&Piede" the teacher and school lists, 3 "&Altri dati" print
// model, store, weight. Esc and F1..F11 do everything, by page and state (StatoSaggi).
//
// The layout is the designed form frmSaggi.ui; the procedures are split by concern:
//   frmSaggi_finestra.cpp  load, colours, the key bars, activation, unload
//   frmSaggi_tasti.cpp     key routing, Esc and F1..F11 by page and state, the page change
//   frmSaggi_testata.cpp   showing, clearing, numbering, locking, searching, deleting an operation
//   frmSaggi_righe.cpp     the rows list, the article in the entry row and the row actions
//   frmSaggi_campi.cpp     the field table and the entry fields' own events
//   frmSaggi_scelta.cpp    the teacher and school lists and the issue to another teacher
// What needs no window lives in the samples modules (saggi_*.h).
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/legame_campi.h"
#include "posting/blocchi.h"
#include "posting/vendita_aperta.h"
#include "samples/frmSaggi_stato.h"
#include "samples/saggi_righe.h"
#include "ui_frmSaggi.h"
#include "util/catena_riga.h"

#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velmo::samples {

struct PannelliSaggio;

// The header as the window shows it: the print reads the information note's tick.
struct TestataSaggi {
    bool informativa = false;
};

class frmSaggi : public Form, public Ui::frmSaggi {
    Q_OBJECT
    Q_PROPERTY(QString AV_VIO MEMBER AV_VIO)
    Q_PROPERTY(QString INT_FORM MEMBER INT_FORM)
    Q_PROPERTY(QString INTESTA_form MEMBER INTESTA_form)
    Q_PROPERTY(QString ARK_TVEN MEMBER ARK_TVEN)
    Q_PROPERTY(QString ARK_CVEN MEMBER ARK_CVEN)
    Q_PROPERTY(QString ARK_IVEN MEMBER ARK_IVEN)
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString PRO_GRAMMAMMA MEMBER PRO_GRAMMAMMA)
    Q_PROPERTY(QString TI_PO MEMBER TI_PO)
    Q_PROPERTY(QString MIO_FORM MEMBER MIO_FORM)

public:
    frmSaggi();
    ~frmSaggi() override;

    // --- public members ----------------------------------------------------------------------
    QString AV_VIO, INT_FORM, INTESTA_form, ARK_TVEN = QStringLiteral("VLM_01t "), ARK_CVEN = QStringLiteral("VLM_01c "),
            ARK_IVEN, DA_DOVE, PRO_GRAMMAMMA = QStringLiteral("SAGGI"), TI_PO = QStringLiteral("SS"), MIO_FORM;

    StatoSaggi st;
    db::Recordset RStesta, RScorpo; // the open operation's header and rows
    QPushButton* CMD(int tasto) const { return keyButton(tasto); } // 0 CMDESC, 1..11 CMDF1..CMDF11

    // --- window (frmSaggi_finestra.cpp) -------------------------------------------------------
    void IMPOSTAcolori();
    void IMPOSTAtastiricerca();
    void IMPOSTAtastiselezione();
    void IMPOSTAtastioperazione();
    void IMPOSTAtastiricercaarticolo();
    void IMPOSTAtastiarticolo();
    void IMPOSTAtastiriepilogo();

    // --- keys (frmSaggi_tasti.cpp) ------------------------------------------------------------
    void ANAgrafica_Click(int precedente);

    // --- the operation (frmSaggi_testata.cpp) --------------------------------------------------
    void MOSTRAtestata();
    void MOSTRAtotali();
    void MOSTRAinsegnante();
    void SBLOCCAoperazione();
    void AZZERAtestata();
    void CAMBIAscheda();
    void NUOVAoperazione();
    void RICERCAoperazione();
    void TXTTESTricerca_Invio();
    void TECMDSPORTA_Click(int indice);
    void ELIMINAoperazione();
    void SALVAsceltascuola(); // F4 of the school choice
    // The lock of the header shown, taken before the first write; false when the user left it
    // to its holder.
    bool bloccoPreso();
    qint64 numeroMostrato() const;
    OperazioneSaggi operazione() const;

    // --- rows (frmSaggi_righe.cpp) ------------------------------------------------------------
    void IMPOSTAcolonnecorpo();
    void CARICAcorpo();
    void ORDINAcorpo();
    void CARICAarticolo();
    void AZZERAriga();
    // Writes the entry row with key `tasto` and movement type `tqua`: "" when written or left.
    QString AGGIUNGEriga(const QString& tasto, const QString& tqua, vb::Currency quaOrdine);
    void ESEGUEcorpo(int tasto); // F1..F11 with an article or a row in the entry row
    void SELEZIONAriga();
    void ATTIVAnote();
    void SALVAnota();
    void SBLOCCAcampi();
    void RICALCOLAoperazione();
    void VISUALIZZAprenotazioni();
    void STAMPAricevuta(const QString& modo); // "S" print, "V" preview
    void LEGGEvariante();
    void CALCOLAtotaleriga();
    void MOSTRAdatiarticolo(bool visibile);
    void APPLICAprezzocliente();
    void svuotaDatiInsegnante();
    // The article's and the teacher's panels beside the entry row, every box from `p`.
    void mostraPannelli(const PannelliSaggio& p);
    bool NUOVOarticolo();
    void txtcodart_Invio();
    void ricercaArticolo(int tasto); // F1, F2, F3, F6, F7, F8, F10 with no article loaded
    void COrpo_ItemClick(int riga);
    void LIStino_Click();
    posting::RigaBanco rigaDaiCampi() const;
    // The row a key is about to write: nullopt when a bound box's rule refuses what it holds.
    std::optional<posting::RigaBanco> rigaDaScrivere() const;
    void dichiaraRiga(); // the row binding: which field fills which member of the row
    // The row's figure boxes, each once: chain, rule, member of the row, move at the decimals.
    util::CaselleRiga<posting::RigaBanco> caselleRiga() const;
    posting::TotaliBanco totaliMostrati() const;
    void mostraTotali(const posting::TotaliBanco& t);

    // --- the teacher and school lists (frmSaggi_scelta.cpp) -----------------------------------
    void CARICA_insegnanti();
    void CARICAdepositi();
    void LISTAinseg_Invio();
    void listascuole_Invio();
    void CMDIVIO_Click();
    void CONFERMAinsegnantescuola();
    void apreDuplicazione(); // Esc answered Yes: the lists for the other teacher

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preparaTasti();
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_;
    forms::LegameRiga<posting::RigaBanco> legameRiga_;
    // The row's figure boxes: quantity, parcels, price and discounts, Enter from one to the next.
    std::unique_ptr<util::CatenaRiga> catena_;
    // The header's boxes (and its totals, shown again on the summary page): what a new operation
    // shows in each and what each shows of the stored header (RStesta).
    forms::LegameDocumento<TestataSaggi> legameTestata_, legameTotali_;
    void dichiaraTestata();
    // The key bars of the table, in its order (frmSaggi_tasti.cpp).
    enum Barra { kBarraRicerca, kBarraSelezione, kBarraOperazione, kBarraRicercaArticolo, kBarraRiepilogo, kBarraAltri };
    int barra_ = kBarraRicerca;
    void barra(int n);
    // What Esc does on the first three pages; F4 and F5 of a note on the rows page.
    void escTestata();
    void escCorpo();
    void escRiepilogo();
    void salvaNota();
    void f5Note();
    void tasto(int n, const QString& caption, bool abilitato);
    void scheda(int indice);
    void colore(QWidget* w, qint32 coloreVb);
    void dichiaraCampi(); // the field table: what entering and leaving each field does
    void collegaCampi();  // the fields' changes, clicks and keys
    bool invio(QWidget* target);
    void numerico(QLineEdit* c);
    bool testataAperta_ = false; // RStesta and RScorpo set: an operation was shown
    bool caricamentoArticolo_ = false;
    bool cambioScheda_ = false;
    int tabCorrente_ = 0;
    std::map<int, std::pair<QString, bool>> tastiArticolo_; // the article's keys, on the other data
    void tastoAltreNote(); // F5 "Altre note" lit while a note is typed
    std::map<QObject*, std::function<void()>> alClic_; // a click's own action (the window's filter)
    std::unique_ptr<posting::BloccoOperazione> blocco_ = std::make_unique<posting::BloccoOperazione>();
};

} // namespace velmo::samples
