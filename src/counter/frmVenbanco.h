#pragma once
// frmVenbanco, "Vendite al banco": the counter-sale window. Every use of the menu command opens
// a new numbered instance (app/openers.h), which sets the public members below by name.
//
// Four tabs: 0 header (search, navigation, daily sheet, customer data, summary), 1 rows (rows
// list and row-entry fields), 2 payment, 3 other data (accounting movements). The keys Esc and
// F1..F11 do everything; their action depends on the tab, on whether an operation is open and
// on the window's state (StatoVenbanco::STATOfinestra).
//
// The procedures are split by concern:
//   frmVenbanco_finestra.cpp   controls, load, colours, activation, tabs, unload
//   frmVenbanco_tasti.cpp      key routing, key bars, key actions, rows-grid clicks
//   frmVenbanco_operazione.cpp opening, locking, browsing and closing operations, rows list
//   frmVenbanco_campi.cpp      row-entry fields (article code, quantity, price, discounts...)
//   frmVenbanco_righe.cpp      loading an article into the row and the row actions
//   frmVenbanco_pagamento.cpp  payment-phase fields, collection and receipt hand-over
//   frmVenbanco_cliente.cpp    customer-data fields and the occasional customer
// What needs no window lives in the counter area's modules (banco_*.h, registratore.h...) and in
// the sale postings it shares with the other sale windows (posting/vendita_aperta.h ...).
#include "counter/banco_fattura.h"
#include "counter/frmVenbanco_stato.h"
#include "counter/scontrino_dati.h"
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/spenti_nel_campo.h"
#include "platform/legame_campi.h"
#include "posting/blocchi.h"
#include "posting/incasso_vendita.h"
#include "posting/registrazione.h"
#include "posting/riga_vendita.h"
#include "posting/vendita_aperta.h"
#include "util/catena_riga.h"

#include <QMap>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace Ui {
class frmVenbanco;
}

namespace velmo::counter {

// An amount or quantity as the window shows a plain number: decimal comma, no fixed decimals.
QString numeroSemplice(vb::Currency c);

class frmVenbanco : public Form {
    Q_OBJECT
    // The members every sales-window opener sets by name.
    Q_PROPERTY(QString AV_VIO MEMBER AV_VIO)
    Q_PROPERTY(QString INT_FORM MEMBER INT_FORM)
    Q_PROPERTY(QString ARK_TVEN MEMBER ARK_TVEN)
    Q_PROPERTY(QString ARK_CVEN MEMBER ARK_CVEN)
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString PRO_GRAMMAMMA MEMBER PRO_GRAMMAMMA)
    Q_PROPERTY(QString TI_PO MEMBER TI_PO)
    Q_PROPERTY(QString MIO_FORM MEMBER MIO_FORM)

public:
    frmVenbanco();
    ~frmVenbanco() override;

    // --- public members ------------------------------------------------------------------
    QString AV_VIO, INT_FORM, ARK_TVEN = QStringLiteral("VLM_01T "), ARK_CVEN = QStringLiteral("VLM_01C "), DA_DOVE,
            PRO_GRAMMAMMA = QStringLiteral("VENDITE_V"), TI_PO = QStringLiteral("VF"), MIO_FORM;

    // --- state ---------------------------------------------------------------------------
    StatoVenbanco st;
    // Recordsets of the open operation (null when none is open).
    std::unique_ptr<db::Recordset> RStesta, RScorpo, RSiva, RScoge;
    // Rows were written since RStesta and RSiva were read: they are read again where their
    // totals are used (receipt, sale entry), not after every row.
    void rinnovaTestata();

    // --- controls --------------------------------------------------------------------------
    QTabWidget* ANAgrafica = nullptr;
    QWidget* AZIONI = nullptr;
    QPushButton* CMD(int tasto) const { return keyButton(tasto); } // 0 CMDESC, 1..11 CMDF1..CMDF11
    // tab 0
    QGroupBox *TEricerca = nullptr, *PULSANTI = nullptr, *ANAGRAFICI = nullptr, *FrameRIEPILOGO = nullptr,
              *dnfat = nullptr;
    std::array<QPushButton*, 4> TECMDSPORTA{};
    QLineEdit *TXTTESTricerca = nullptr, *txtschegio = nullptr, *TXTNUMOPE = nullptr, *TXTDATOPE = nullptr,
              *TXTOPECON = nullptr, *txtNfat = nullptr, *txtDfat = nullptr;
    QLineEdit *txtCODcli = nullptr, *Txtdescriz = nullptr, *txtvia = nullptr, *TXTCAP = nullptr, *txtcitta = nullptr,
              *TXTPROV = nullptr, *txtcodfisc = nullptr, *Txtpiva = nullptr, *TXTTELefono = nullptr, *TXTfax = nullptr,
              *Txtemail = nullptr;
    QLineEdit *txtartp = nullptr, *txtartv = nullptr, *txtuspre = nullptr, *txtusven = nullptr, *txtUScondep = nullptr,
              *txtusacq = nullptr, *txtvalp = nullptr, *txtvalv = nullptr, *txtusvalpre = nullptr,
              *txtusvalven = nullptr, *txtusvalcondep = nullptr, *txtusvalacq = nullptr, *TXTTOTDEB = nullptr,
              *TXTTOTCRE = nullptr;
    // tab 1
    QTableWidget* COrpo = nullptr;
    QGroupBox *ANAart = nullptr, *Frame1 = nullptr, *DATIarticolo = nullptr;
    QLineEdit *txtcodart = nullptr, *Txtcodcas = nullptr, *txtcodint = nullptr, *txtbar = nullptr, *Txtdes = nullptr,
              *TXTQUACOLLI = nullptr, *txtqua = nullptr, *txtpre = nullptr, *TXTSCO1 = nullptr, *TXTSCO2 = nullptr,
              *TXTSCO3 = nullptr, *TXTSCO4 = nullptr, *txttimov = nullptr, *TXTDATACONS = nullptr,
              *txtdatsca = nullptr, *txtgen1 = nullptr, *txtgen2 = nullptr, *txtgen3 = nullptr, *txtnomecli = nullptr;
    QComboBox* LIStino = nullptr;
    QCheckBox *txtdasta = nullptr, *CHKFUO = nullptr;
    QLabel *lblquantita = nullptr, *lblvariante = nullptr, *LBLcliente = nullptr;
    QLineEdit *TXTTOTOPE = nullptr, *Txttotpar = nullptr, *TXTTOTPARPRE = nullptr, *txttotrig = nullptr,
              *txtTOTqua = nullptr, *TXTDIF = nullptr;
    QLineEdit *txtgia = nullptr, *Txtum = nullptr, *TXTQTAXCOL = nullptr, *Txtiva = nullptr;
    // tab 2
    QGroupBox* PAGAMENTO = nullptr;
    QLineEdit *txtvepa = nullptr, *txtstorno = nullptr, *txtdaincass = nullptr, *txtpagato = nullptr,
              *txtresto = nullptr, *TXTGRUSCO = nullptr, *txtdatapaG = nullptr, *txtconfinc = nullptr,
              *txtopesos = nullptr, *txtincauto = nullptr, *txtaccorpa = nullptr, *TXTNUOCLI = nullptr;
    QLabel *LBLincassoto = nullptr, *txtrical = nullptr, *TXTfattura = nullptr, *Label6 = nullptr;
    // Why a sale closes without a receipt, beside the receipt's check box (empty with a register).
    QLabel* LBLregistratore = nullptr;
    QCheckBox *Bancomat = nullptr, *chkemetti = nullptr;
    // tab 3
    QTableWidget *MOVImenti = nullptr, *LISTAclienti = nullptr;
    QComboBox* CMBdeposito = nullptr;
    QLineEdit *TXTCASSA = nullptr, *TXTPESOART = nullptr, *TXTultPREACQ = nullptr;

    // A text box of the window by name (every QLineEdit above), nullptr when there is none.
    QLineEdit* testo(const QString& nome) const;
    // The open sale as the counter modules take it.
    posting::VenditaAperta venditaAperta() const;

    // --- window (frmVenbanco_finestra.cpp) ---------------------------------------------------
    // The colours of a window opening; `salvo` (the field being entered) keeps its own.
    void IMPOSTAcolori();
    void IMPOSTAtastiricerca();
    void ANAGRAFICA_Click(int tabPrecedente);
    void CAMBIAscheda(int tabPrecedente);
    void CARICAcombo(QString& tipo);
    // Selects a tab (the tab handler runs as for a click).
    void scheda(int indice);

    // --- keys (frmVenbanco_tasti.cpp) ----------------------------------------------------------
    // The key bars, as the states of the window's key table: each step's bar sets the keys it
    // names and leaves the others as they were. The captions of F10 and F3 that follow the field
    // or the article in the row (and the row bars of posting/tasti_riga_vendita) are set beside them.
    enum class Barra { Ricerca, Articolo, Operazione, Pagina2, Cliente, RigheRiaperte, Incasso, Riepilogo, Chiusa,
                       SchedaAperta, SchedaChiusa, EscAttivo, Numero };
    void barra(Barra b);
    void ESEGUEtastoESC();
    void ESEGUEtastoF1();
    void ESEGUEtastoF2();
    void ESEGUEtastoF3();
    void ESEGUEtastoF4();
    void ESEGUEtastoF5();
    void ESEGUEtastoF6();
    void ESEGUEtastoF7();
    void ESEGUEtastoF8();
    void ESEGUEtastoF9();
    void ESEGUEtastoF10();
    void ESEGUEtastoF11();
    void IMPOSTAtastiarticolo();
    void IMPOSTAtastioperazione();
    // F10 lit or off as a bar or an offer sets it, but grey (its caption kept) while its action
    // would do nothing: the compatible articles of an article in no group.
    void accendeF10(bool acceso);
    void accendeF9(bool acceso);
    void rinnovaF9();
    bool agisceF10() const;
    bool agisceF5() const;
    bool agisceIncasso() const;
    bool agisceF11() const;
    void terminaVendita();
    // F10 again after what its action reads changed (the code, the field offered for writing back).
    void rinnovaF10();
    void COrpo_ColumnClick(int colonna);
    void COrpo_ItemClick(int riga);
    void CMDF4_Click(); // the step F4's button takes after the key's action

    // --- operation (frmVenbanco_operazione.cpp) ----------------------------------------------
    void CARICAoperazione();
    void SBLOCCAoperazione();
    void CREAregistrazionecontabile();
    void VISUALIZZAtestata();
    // The summary boxes from the header's fields; after rows written or reversed (`righe`) the
    // partial reads as the rows' totals write it, "0,00" for nothing, else "0" for nothing.
    void mostraTestata(const db::Recordset& testata, bool righe = false);
    void PREPARAlistarighe();
    void CARICAlistarighe();
    void AGGIUNGErigalista(const QString& testo);
    void aggiungeRigaLista(const db::Recordset& riga); // one row of vlm_01c as a line of COrpo
    void ORDINAlistarighe();
    void CHIUDEoperazione(bool registra);
    void NUOVAoperazione();
    void AZZERAimporti();
    void CARICAcliente();
    // The difference still to collect and the open mark, from the header as a row's write left
    // it (`scritta`) or as the archive holds it; the summary boxes with them (`righe`: after rows
    // written or reversed).
    void AGGIORNAsaldo(const db::Recordset* scritta = nullptr, bool righe = false);
    void TECMDSPORTA_Click(int indice);
    void TXTTESTricerca_Invio();
    void txtschegio_DblClick();
    void TXTTOTOPE_Click();

    // --- row fields (frmVenbanco_campi.cpp) --------------------------------------------------
    void AZZERAinputriga();
    // The focus to the article code, entering it also where the focus already is.
    void alCodiceArticolo();
    void CALCOLAtotaleriga();
    void txtcodart_Invio();
    void LIStino_Click();
    void POSIZIONApannelloarticolo(bool visibile);
    int numeroListino() const; // the list in use: last character of LIStino, 1 when not 1..5

    // --- rows (frmVenbanco_righe.cpp) ----------------------------------------------------------
    void CARICAarticolo();
    void ESEGUEtastoF1articoli();
    void ESEGUEtastoF2articoli();
    void ESEGUEtastoF3articoli();
    void ESEGUEtastoF4articoli(const QString& tasto);
    void ESEGUEtastoF5articoli();
    void ESEGUEtastoF6articoli();
    void ESEGUEtastoF7articoli();
    void ESEGUEtastoF8articoli();
    void ESEGUEtastoF9articoli();
    void ESEGUEtastoF10articoli();
    void ESEGUEtastoF11articoli();
    void IMPOSTAtastiriga();
    void CONTROLLArighe();
    void VISUALIZZAgiacenzavariante();
    void VISUALIZZAdatiarticolo();
    // A field of the article-data panel by name, made on first use.
    QLineEdit* campoPannello(const QString& nome, const QString& etichetta);
    // Row number (tag) of the selected line of the rows list, 0 when none.
    int numeroRigaSelezionata() const;
    // The rows just written joined to the rows list; the selected line as the archive holds it now.
    void aggiungeRigheScritte(const posting::EsitoRiga& e);
    void rinnovaRigaSelezionata(int numrig);
    // The rows list line by line (frmVenbanco_lista.cpp): a line built from the current row of
    // `riga` and appended (TIPOarticolo kept unless `tipo` is empty); the add / remove / rewrite
    // of a line after a row was written, reversed or saved.
    void lineaRigaLista(const db::Recordset& riga, const QString& tipo);
    void AGGIORNArigalista(int riga, bool aggiunge, const QString& tqua, bool rimuove, const QString& tipo);

    // --- payment (frmVenbanco_pagamento.cpp) ---------------------------------------------------
    void REGISTRAcontabilita();
    void PREPARAincasso(bool forza);
    bool CALCOLAincassato(bool avvisa);
    void REGISTRAincasso();
    void EMETTEscontrino();
    void CHIUDEincasso();
    void mostraRigheDaIncassare();
    void regolaPagato();
    void ASSEGNAcliente(const QString& scopo);
    void ACCORPAvendita();
    void VISUALIZZAscontrino();
    void STAMPAricevutavendita(const QString& modo);
    void PREPARAlistamovimenti();
    // The accounting card; `registra` (F8) stores what the card repairs and the header's
    // difference, loading an operation writes nothing.
    void CARICAmovimenti(bool registra = true);
    void CALCOLAgrupposcontrino();
    void APREfilescontrino();
    void txtpagato_Invio();
    void txtpagato_Esc();
    void txtdaincass_DblClick();
    // The automatic collection (F5, the double clicks): what is still due, told when it takes the
    // place of an amount typed.
    void incassoAutomatico(bool eventi);
    // The amount paid as the cashier typed it (nothing where the window proposed it), and an
    // amount the window proposes there.
    std::optional<vb::Currency> pagatoDigitato() const;
    void proponePagato(vb::Currency c);
    void txtincauto_DblClick();
    void txtopesos_DblClick();
    void TXTfattura_Click();
    void txtaccorpa_DblClick();
    void txtrical_Click();
    void Label6_Click();
    void TXTGRUSCO_Invio();
    // Enter in the collection's date.
    void dataIncassoInvio();
    // The receipt summary (frmVISscontr) belongs to the sales window that showed it last, and
    // closes with it.
    static QPointer<frmVenbanco>& proprietarioRiepilogo();
    void chiudeRiepilogo();

    // --- customer data (frmVenbanco_cliente.cpp) -----------------------------------------------
    void SALVAclienteoccasionale();
    void TXTCAP_cerca();
    // The customer-data boxes as declared, each with the column the new header takes it in.
    const forms::LegameDocumento<DatiCliente>& legameCliente() const { return legameCliente_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool testataDaRileggere_ = false; // see rinnovaTestata
    bool pagatoDigitato_ = false;     // see pagatoDigitato
    void creaControlli();
    void collegaTasti();        // the key table
    void dichiaraCampi();       // the field table: what entering and leaving each field does
    void dichiaraRiga();        // the row binding: which field fills which member of the row
    // The row's figure boxes, each once: chain, rule, member of the row, move at the decimals.
    util::CaselleRiga<posting::RigaBanco> caselleRiga() const;
    void collegaCampi();        // focus, key and change reactions of the fields
    void collegaPagamento();
    void collegaCliente();
    void tasto(int n, const QString& caption, bool abilitato);
    void ricercaArticolo(int tasto); // the article search of F1..F10 on tab 1
    void colore(QWidget* w, qint32 coloreVb);
    // The article's code is still to be typed: the fields after it send the cursor there.
    bool codiceAtteso() const;
    // Nothing left to collect, nor to hand back, as the archive holds the sale: not what its
    // running boxes show, which a visit to the payment tab clears.
    bool parzialeNullo() const;
    // The sale has rows stored and something left to collect or to hand back: the collection
    // has something to show.
    bool daRiscuotere() const;
    // The open sale has rows stored; copies taken back from earlier sales.
    bool haRighe() const;
    bool haCopieStornate() const;
    // Enter in a field: the next field that can take the focus.
    void prossimoCampo(QWidget* da);
    // One of the row's figure boxes (parcels, quantity, price, discounts), which a click empties;
    // the code, the identifiers and the variants keep what they show.
    bool campoRiga(QWidget* w) const;
    QLineEdit* nuovoTesto(const QString& nome, QWidget* dove, int massimo = 0);
    void chiudeRecordset();
    // Keys of the payment amount: true when handled. The payment's own keys come before the figure
    // filter, the difference (Enter goes no further) after it.
    bool txtpagato_KeyDown(QKeyEvent* e);
    bool txtpagato_Differenza(QKeyEvent* e);
    void txtpagato_Change();
    // txtresto: what the sale still has to collect less the amount paid as its rule takes it, in
    // size (the change to hand back, or what is still missing).
    void mostraDifferenza();
    void offertaF10(const QString& campo, const QString& caption);
    // The sale's accounting entry ("FTV"): a new one, or the rewrite of the stored one.
    posting::Registrazione registrazioneVendita(bool nuova) const;
    void registraVendita(bool nuova);
    // A number found by the search box or the daily sheet is opened only when it is a counter sale.
    bool venditaAlBanco(const QString& numero);
    // False when the number finds no operation (one of another window is told as such).
    bool apreDaNumero(const QString& numero, bool corpo);
    // The same, with a failure told and the window left usable.
    bool apreDaNumeroSicuro(const QString& numero, bool corpo);
    void rilasciaBlocco();
    // Deleting the open operation with all its movements (F3 on tab 0). True when deleted.
    bool eliminaOperazione();
    // The receipt group's totals shown again ("operation-group").
    void mostraDatiScontrino(const QString& gruppo);
    // Call point: the fidelity points of the emitted receipt.
    void aggiungePuntiFidelity();
    // The customer picker (frmComodo) shown modally when the program has it; false otherwise.
    bool mostraSceltaCliente();
    QList<int> righeLista() const;     // row numbers of the rows list's lines, in its order
    DatiCliente datiCliente() const;   // the customer-data boxes
    // The occasional customer's boxes hold something the cashier typed (the company's town,
    // postcode and province, proposed when they open, are not).
    bool clienteOccasionaleDigitato() const;
    // The occasional customer typed, kept with the sale as F4 keeps it when the cashier leaves
    // its page; a save refused keeps the customer's page in front.
    void lasciaClienteOccasionale();
    void clienteDigitabile(); // the customer's boxes open to typing, or shown only
    static QString comeSiDaIlCliente(); // what a box shown only says of how a customer is given
    QPointer<QLineEdit> clienteDetto_;  // the customer box shown only that said it since entered
    CampiIncasso campiIncasso() const; // the payment boxes
    Emissione emissione() const;       // what the receipt emission needs of the window and context
    // Accounts, kinds and sides of the sale entry's first three lines: customer, sales, VAT.
    void lineeVendita(const QString& cliente);
    // The collection entry and the header's paid amount, in one transaction, for what was
    // received up to what the sale still has to collect; nullopt when nothing was posted.
    std::optional<posting::EsitoIncasso> registraIncasso(vb::Currency ricevuto);
    posting::RigaBanco rigaDaiCampi() const;
    // The row a key is about to write: nullopt when a bound box's rule refuses what it holds.
    std::optional<posting::RigaBanco> rigaDaScrivere() const;
    bool scriviRigaDaiCampi(const QString& tasto, const QString& tqua);
    void impostaTastiArticoloCaricato(bool avarianti);
    void captionF10variante();
    void txtqua_Change();
    bool quantitaEPrezzoNumerici() const;
    void txtpagato_GotFocus();

    std::unique_ptr<posting::BloccoOperazione> blocco_ = std::make_unique<posting::BloccoOperazione>();
    QMap<QString, QLineEdit*> testi_;
    std::unique_ptr<Ui::frmVenbanco> ui_;
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_;
    forms::SpentiNelCampo spentiNelCampo_{*this};
    forms::LegameRiga<posting::RigaBanco> legameRiga_;
    // The row's figure boxes: parcels, quantity, price and discounts, Enter from one to the next.
    std::unique_ptr<util::CatenaRiga> catena_;
    // The customer boxes of the header: what the occasional customer's save reads from each and
    // what a new sale shows in it.
    void dichiaraCliente();
    forms::LegameDocumento<DatiCliente> legameCliente_;
    Barra barra_ = Barra::Ricerca;
    bool f9Acceso_ = false;    // F9 as the row bar last set it, before its grey
    bool f10Acceso_ = false;   // F10 as the bar last set it, before its grey
    forms::PerStato f10Passi_; // F10 lit or off by each step of the key table
    // F10 on the article in the row offers its variants rather than the compatible articles.
    bool f10Varianti() const;
    int tabCorrente_ = 0;
    bool caricamentoArticolo_ = false;
    bool ricalcolo_ = false;
    bool cambioPagina_ = false;   // a tab switch is under way (see frmVenbanco_finestra.cpp)
    bool silenzioFocus_ = false;
    QWidget* focoPrimaCambio_ = nullptr;
    void iniziaCambioPagina();
    bool chiusuraInCorso_ = false;
};

} // namespace velmo::counter
