#pragma once
// frmVenprenot, "Vendite e prenotazioni": the window in which the shop serves one customer (a
// pupil's family) through the school season: sales, bookings with or without a supplier order,
// gifts, the adoption list, used books, deposits, vouchers, coupons and payments, all collected
// in one operation (header "VF", menu "VP", in vlm_01t with its rows, VAT summary and entry).
// Every use of the menu command opens a new numbered instance (app/openers.h).
//
// Four pages (ANAgrafica): 0 "&Testata" customer and search, 1 "&Corpo" rows and row entry,
// 2 "&Piede" payments and money movements, 3 "&Altri dati" note, warehouse, variant entry.
// Esc and F1..F11 do everything, by page and mode (StatoVenprenot::MODOfinestra).
//
// The layout is the designed form frmVenprenot.ui; the procedures are split by concern:
//   frmVenprenot_finestra.cpp   load, colours, lists, activation, unload, the search key bar
//   frmVenprenot_tasti.cpp      key routing, the key table: Esc and F1..F11 by page
//   frmVenprenot_operazione.cpp loading, locking, showing, saving, closing an operation
//   frmVenprenot_ricerca.cpp    the search box and the navigation buttons
//   frmVenprenot_cliente.cpp    the customer fields: postcode lookup, last access, fidelity cards
//   frmVenprenot_righe.cpp      the article entry, the rows list, the page change
//   frmVenprenot_ricevuta.cpp   the booking receipt and the used-book stock print
//   frmVenprenot_servizi.cpp    the article data panel, the fidelity points, the envelope e-mail
//   frmVenprenot_pagamenti.cpp  the payments page: the customer's account, payments, deposit
//   frmVenprenot_note.cpp       note rows typed or recalled from the stored notes
//   frmVenprenot_annoprec.cpp   customer search, last year's customer brought in
//   frmVenprenot_attese.cpp     the procedures of later groups the window calls, until they exist
// What needs no window lives in the bookings modules (prenot_*.h), in the sale postings it shares
// with the counter window (posting/vendita_aperta.h, riga_vendita.h ...) and in the posting core.
#include "bookings/frmVenprenot_stato.h"
#include "bookings/prenot_operazione.h"
#include "bookings/prenot_pagamento.h"
#include "bookings/prenot_vociliste.h"
#include "platform/forms.h"
#include "platform/legame_campi.h"
#include "posting/blocchi.h"
#include "posting/vendita_aperta.h"
#include "ui_frmVenprenot.h"
#include "util/catena_riga.h"

#include <QSet>
#include <QString>

#include <functional>
#include <map>

#include <memory>
#include <optional>

namespace velmo::bookings {

class frmVenprenot : public Form, public Ui::frmVenprenot {
    Q_OBJECT
    Q_PROPERTY(QString AV_VIO MEMBER AV_VIO)
    Q_PROPERTY(QString INT_FORM MEMBER INT_FORM)
    Q_PROPERTY(QString ARK_TVEN MEMBER ARK_TVEN)
    Q_PROPERTY(QString ARK_CVEN MEMBER ARK_CVEN)
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString PRO_GRAMMAMMA MEMBER PRO_GRAMMAMMA)
    Q_PROPERTY(QString TI_PO MEMBER TI_PO)
    Q_PROPERTY(QString MIO_FORM MEMBER MIO_FORM)

public:
    frmVenprenot();
    ~frmVenprenot() override;

    // --- public members ----------------------------------------------------------------------
    QString AV_VIO, INT_FORM, ARK_TVEN = QStringLiteral("VLM_01T "), ARK_CVEN = QStringLiteral("VLM_01C "), DA_DOVE,
            PRO_GRAMMAMMA = QStringLiteral("VENDITE_P"), TI_PO = QStringLiteral("VF"), MIO_FORM;

    StatoVenprenot st;
    QPushButton* CMD(int tasto) const { return keyButton(tasto); } // 0 CMDESC, 1..11 CMDF1..CMDF11

    // --- window (frmVenprenot_finestra.cpp) ----------------------------------------------------
    // The colours of a window opening; `salvo` (the field being entered) keeps its own.
    void IMPOSTAcolori(const QWidget* salvo = nullptr);
    void IMPOSTAtastiricerca();
    void CARICA_conti();
    void CARICAtabella(const QString& tipo);
    int numeroListino() const; // 1..5

    // --- keys (frmVenprenot_tasti.cpp) ----------------------------------------------------------
    // Esc (0) or F1..F11 as the key table says: acts only while its button is enabled, one
    // action at a time.
    void ESEGUEtasto(int tasto);

    // --- operation (frmVenprenot_operazione.cpp) -----------------------------------------------
    // True when the operation is shown (loaded and locked); false when refused or left.
    bool CARICAoperazione();
    void SBLOCCAoperazione();
    void CHIUDEoperazione();
    void AZZERAimporti();
    void AZZERAimportiold();
    void NUOVAoperazione();
    void IMPOSTAtastioperazione();
    void IMPOSTAtastisalva();
    void VISUALIZZAtestata();
    void CARICAcliente();
    void AGGIORNAsaldo();
    void SALVAtestata();
    // The header boxes as declared, each with the column the save writes it to.
    const forms::LegameDocumento<DatiTestata>& legameTestata() const { return legameTestata_; }
    forms::LegameDocumento<DatiTestata>& legameTestata() { return legameTestata_; }
    void RICALCOLAoperazione(); // the sale entry in step with the rows (also the re-posting)
    void CALCOLAgrupposcontrino();
    void APREnotetestata();  // F6 on the header: the operation's note edited on the other-data page
    void SALVAnotetestata(); // F4 there
    void ELIMINAoperazione();                        // F3 on the header: the shown operation
    void ELIMINAincasso(qint64 operazioneContabile); // one collection of it

    // --- customer fields (frmVenprenot_cliente.cpp) ---------------------------------------------
    void TXTCAP_cerca();
    void chkdataultacc_Click();
    // The card check on leaving a fidelity box; false when the focus is to stay in it.
    bool CONTROLLAcarta(QLineEdit* casella);

    // --- search (frmVenprenot_ricerca.cpp) ------------------------------------------------------
    void TXTTESTricerca_Invio();
    void TECMDSPORTA_Click(int indice);

    // --- rows (frmVenprenot_righe.cpp) ---------------------------------------------------------
    void PREPARAlistarighe();
    void CARICAlistarighe();
    void ORDINAlistarighe();
    void CARICAarticolo();
    // The article typed is already in the operation: its booking selected, or the sold-copy
    // question answered No. True when the entry goes no further.
    bool GIAinoperazione();
    void APREpannellovarianti(); // the variant panel of the other-data page for the article
    void AZZERAinputriga();
    void IMPOSTAtastimovimento();
    void IMPOSTAtastiinput();
    void CAMBIAscheda(int precedente);
    void txtcodart_Invio();
    // Writes the row in the entry fields with key `tasto` and movement type `tqua`: "" when
    // written.
    // `quaOrdine` is what a booking with supplier order ("F5", "VP") orders; under automatic
    // orders the writer decides it from the availability shown.
    QString SCRIVEriga(const QString& tasto, const QString& tqua, vb::Currency quaOrdine = {});
    // The running totals of the rows page ("Totale operazione", "Parziale", quantity, booked)
    // as shown, and shown again after a writer moved them from `prima` to `dopo` (the
    // difference box follows the partial total).
    posting::TotaliBanco totaliMostrati() const;
    void mostraTotali(const posting::TotaliBanco& prima, const posting::TotaliBanco& dopo);
    void ESEGUEtastoF4articoli(const QString& tasto);
    void ESEGUEtastoF6articoli(const QString& tasto);
    void ESEGUEtastoF9articoli(const QString& tasto);

    // --- entry fields (frmVenprenot_campi.cpp) ------------------------------------------------
    void CALCOLAtotaleriga();
    void POSIZIONApannelloarticolo(bool visibile);
    void CONTROLLAscuola();       // the school box replaced by the school found, or emptied
    void DERIVAbuonocedole();     // voucher amount and coupons from the school and class

    // --- receipt and used-book prints (frmVenprenot_ricevuta.cpp) --------------------------------
    // "S" print, "V" preview (anything else too), "U" the used-book stock print.
    void STAMPAricevutaprenotazioni(const QString& modo);
    QString PREPARAdatiricevuta();
    void STAMPAgiacenzeusato();
    void SCELTAstampante(); // F3 on the payments page: printer and the two receipt layouts

    // --- services (frmVenprenot_servizi.cpp) ------------------------------------------------------
    void VISUALIZZAdatiarticolo();
    void AGGIUNGEpuntifidelity();
    void INVIAemaildisponibilita(); // F9 on the header: the customer told what waits in the envelope
    // --- payments page (frmVenprenot_pagamenti.cpp) ---------------------------------------------
    void PREPARAlistamovimenti();
    void CARICAmovimenti();
    void CALCOLAtotalipagamento();
    void IMPOSTAtastipagamenti();
    void ENTRApagamenti(); // the page brought up: re-posting, deposit offered, account, key bar
    void APREpagamento();  // F1: a payment entry
    void PREPARApagamento();
    void PROPONEimporto();
    void REGISTRApagamento();
    void UTILIZZAcauzione();
    void AGGIORNAusatocontabilizzato();
    void MOVImenti_Click(int riga);
    CampiPagamento campiPagamento() const;

    // --- payments page fields (frmVenprenot_campipiede.cpp) -----------------------------------
    // The amount proposed for a balance: the balance owed; what the shop owes only on a credit
    // side (given back), else "0".
    QString importoDaProporre(const QString& differenza) const;
    void chkchiudi_Click();
    void TXTpIMP_GotFocus();
    void AGGIORNAcedole(); // delivered coupons counted on leaving their count
    void SALVAcedole();    // F5 on the payments page

    // --- note rows (frmVenprenot_note.cpp) -----------------------------------------------------
    void APREnote();
    void SALVAnota();
    void SBLOCCAcampiriga();
    void RICHIAMAnotearchivio();
    void ESEGUEtastoF5note(); // F5 on the rows page in free input or note mode
    void scriveNota();        // the description typed or recalled as a note row

    // --- customer search and last year's customers (frmVenprenot_annoprec.cpp) ------------------
    void RICERCAcliente(const QString& tasto);
    QString IMPORTAclienteannoprec();
    void MOSTRAimportato(const QString& numero); // the imported operation, its data to check
    void VISUALIZZAannoprecedente();                  // F4 in free input: last year's operation
    void VISUALIZZAadozioniarticolo(const QString& codice); // last year's adoptions of a list entry

    // --- later groups (frmVenprenot_attese.cpp) -------------------------------------------------
    void MODIFICAtestata();
    void SCEGLIEscuola();
    void STAMPAricevutaprenotazioni();
    void ESEGUEtastoRigaSelezionata(int tasto);
    void APRElistaadozioni();
    void APRElistausato();
    void RICERCAarticolo(int tasto);
    void azioneNonDisponibile(const QString& funzione);

    // --- selected row, article-tab keys by mode, entry fields (frmVenprenot_tastiriga.cpp) ----
    void IMPOSTAtastiriga();             // the selected line of COrpo into the entry, its key bar
    void barraRiga();                    // the key bar of the selected line alone
    void selezionaRiga(int riga);        // a click on a line of COrpo
    void VISUALIZZAriga(int numrig);     // the line of row `numrig` rebuilt from the stored row
    // The article-tab key `tasto` (1..11) by mode; false when the mode leaves it to the plain
    // row writers (F4, F5, F6, F9 of a new entry).
    bool ESEGUEtastoArticolo(int tasto);
    // F10's write of the field named by CAMPOricerca into the article, the focus back in it.
    void aggiornaCampoArticolo();
    // F10 grey on a selected row while no field changed waits to be written.
    void f10RigaSelezionata();
    // A field of the article in hand changed by the user is offered to F10 ("PREZZO", "BARCODE",
    // "CODCASA", "ALTROCOD", "DESCRIZ") with its caption; the codes and the description only with
    // an article in hand outside the lists, used-book entry and notes, whose F10 does else.
    bool campoArticoloOfferto() const;
    void offreCampoArticolo(const QString& campo);
    // One of those fields entered (or written by F10): no change waits, F10 plain "F1&0".
    void entraCampoArticolo();
    void VISUALIZZAgiacenzavariante();
    posting::RigaBanco rigaDaiCampi() const;
    // The row a key is about to write: nullopt when a bound box's rule refuses what it holds.
    std::optional<posting::RigaBanco> rigaDaScrivere() const;
    void dichiaraRiga(); // the row binding: which field fills which member of the row
    // The row's figure boxes, each once: chain, rule, member of the row, move at the decimals.
    util::CaselleRiga<posting::RigaBanco> caselleRiga() const;
    void IMPOSTAtastiusato();
    void RIPRISTINAcoloritasti();
    void AZZERAentrata();                // entry cleared with the list and used-book flags

    // --- adoption and used-book lists (frmVenprenot_adozioni.cpp) -----------------------------
    void CHIUDElistaadozioni();
    void IMPOSTAtastiadozioni();
    void PROSSIMAadozione();
    void selezionaAdozione(int riga);
    void CHIUDElistausato();
    void PROSSIMOusato();
    void selezionaUsato(int riga);
    void CONSEGNAadozione(const QString& tasto); // "F9" sale, "F6" gift
    void PRENOTAadozione(const QString& tasto);  // "F4", "F5"
    void MOVIMENTAlistaadozioni();
    void AZIONEusato(int tasto);                 // F1, F2, F5 intake, F9 sale of a used copy
    void scontoUsatoNelleCaselle(int tasto, bool inserimento); // the company's used-copy discount
    void VISUALIZZAusatoriga();                  // F6 in used-book entry: history of the typed article's copy

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preparaTasti();
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_; // what entering and leaving each field does
    forms::LegameRiga<posting::RigaBanco> legameRiga_;
    // The row's figure boxes (parcels, quantity, price, discounts) and the variant panel's
    // quantity and price, each an Enter chain.
    std::unique_ptr<util::CatenaRiga> catena_, catenaVarianti_;
    // The header boxes: what the header save reads from each, its rule, what a new operation
    // shows in it.
    void dichiaraTestata();
    forms::LegameDocumento<DatiTestata> legameTestata_;
    // The key bars of the table, in its order (frmVenprenot_tasti.cpp).
    enum Barra { kBarraRicerca, kBarraOperazione, kBarraSalva, kBarraInput, kBarraPagamenti, kBarraUsato, kBarraAdozioni };
    int barra_ = kBarraRicerca;
    void barra(int n);
    void f8();
    // What Esc and F4 do on each page, and F11 on the payments page.
    void escTestata();
    void escCorpo();
    void escPiede();
    void escAltriDati();
    void f4Testata();
    // The header's customer data being typed (a new operation, or F1 on a shown one), and their
    // save as F4 makes it: the rows of a new operation opened, the edit closed.
    bool testataInModifica() const;
    void chiudeTestata();
    // F1 opened the header of the operation shown (the mode word is the rows' once their code
    // box is entered, which a page change does before it is told).
    bool testataModificata_ = false;
    void f4Corpo();
    void consegneOdierne();
    void tasto(int n, const QString& caption, bool abilitato);
    void scheda(int indice);
    void collegaCampi();
    void collegaCliente();
    void collegaRighe();
    void collegaPagamenti();
    // The field table's common reaction: what a control without reactions of its own does when
    // it is entered or left.
    void campoLasciato(QWidget* w);
    void campoEntrato(QWidget* w);
    // Fields with events of their own (frmVenprenot_campi.cpp): entering and leaving (declared
    // in campi_), click, and the fields whose keys are all their own (the window's key handler
    // leaves them alone).
    void collegaCampiRiga();
    void collegaCampiTestata();
    void collegaPannelloVarianti();
    void collegaCampiPiede();
    void captionF10variante();
    // A text box of its own: its whole text selected when entered, its keys
    // (`tasti`, in this order) before the window's, emptied by a click where `svuotaAlClic`.
    void campoProprio(QLineEdit* c, std::function<void()> entra, std::function<void()> esce,
                      std::vector<forms::TastoCampo> tasti, bool svuotaAlClic = false);
    void campoProprio(QLineEdit* c, std::function<void()> entra, std::function<void()> esce,
                      std::function<bool(QKeyEvent*)> tasti, bool svuotaAlClic = false);
    std::map<QObject*, std::function<void()>> alClic_;
    QSet<QWidget*> tastiPropri_;
    bool ricalcolo_ = false;
    QString umArticolo_; // unit of measure of the article in hand
    // The fields that handle their own keys (TASTIdafinestra False while they have the focus).
    bool campoConTasti(QWidget* w) const;
    // Who takes Esc, Enter and F1..F11 in each field (the window's first, or the field's own).
    void dichiaraTasti();
    bool invioFinestra(QWidget* campo);
    void colore(QWidget* w, qint32 coloreVb);
    qint64 numeroMostrato() const;
    // The open sale as the row writers take it, with the operation's discount and receipt group.
    posting::VenditaAperta venditaCorrente() const;
    void apreDaNumero(const QString& numero);

    std::unique_ptr<posting::BloccoOperazione> blocco_ = std::make_unique<posting::BloccoOperazione>();
    int tabCorrente_ = 0;
    bool cambioScheda_ = false;
    bool testataAperta_ = false; // RStesta set: an operation was loaded since the window opened

    // Rows, lists and used copies (frmVenprenot_tastiriga.cpp, frmVenprenot_adozioni.cpp).
    bool modificaRiga_ = false;     // F1 "Modifica" on the selected row: F4 saves it
    qint64 usatoSelezionato_ = 0;   // used copy chosen for the sale (its progressive)
    int posizioneAdozione_ = 0, posizioneUsato_ = 0, codiciAnnoPrecedente_ = 0;
    bool listaAdozioni(bool usato); // the list of the class shown; false when it has nothing
    // The pupil's school and class typed, with adoptions of theirs: the lists have something to show.
    bool classeConAdozioni() const;
    // Free input's F8 and F9: they open a list of the class or, without one, clear the row typed;
    // lit while either acts, and kept so as the row is typed.
    bool listeAgiscono() const;
    void accendeListe();
    QList<RigaTenuta> righeTenute() const;
    bool rigaCorrente(QTableWidget* lista, int& r) const;
    void voceInRiga(QTableWidget* lista, int r);
    void prossima(QTableWidget* lista, int& posizione, bool usato);
    bool tastoLista(QKeyEvent* e); // Enter and digits in a list go to the quantity frame
    bool sceltaUsato();
};

} // namespace velmo::bookings
