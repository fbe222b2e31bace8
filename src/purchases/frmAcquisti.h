#pragma once
// frmAcquisti: the purchase window. One class for stock loads from a supplier (PRO_GRAMMAMMA
// "ACQUISTI", kind "AM") and returns to a supplier or supplier credit notes ("FO_NOTE", kind
// "BF"). The entry dialogs (frmAcqMaster, frmResoMaster) open a new numbered instance each and
// set its public members; the menu never opens it directly.
//
// Four pages (ANAgrafica): 0 "&Testata" supplier document, search and supplier, 1 "&Corpo"
// rows, 2 "&Piede" document data and accounting movements, 3 "&Altri dati" coded data,
// payment entry and acquisitions. Esc and F1..F11 do everything; what they do depends on the
// page, on whether an operation is open, on the row state and on the phase word.
//
// The layout is the designed form frmAcquisti.ui; the procedures are split by concern:
//   frmAcquisti_finestra.cpp  load, colours, coded-list combos, activation, unload
//   frmAcquisti_tasti.cpp     key routing, the search key bar, the key table of Esc and F1..F11
//   frmAcquisti_schede.cpp    page changes and the shell's combos, boxes, lists and buttons
//   frmAcquisti_documento.cpp closing the open operation, its lock, the key bars of the states
//   frmAcquisti_campi.cpp     the fields of the header, footer, other-data and payment pages
//   frmAcquisti_campiriga.cpp the fields of the entry row: article search, row figures, sale prices
//   frmAcquisti_movimenti.cpp the accounting movements list, the difference and the payments
//   frmAcquisti_operazione.cpp opening, header, supplier, difference, posting, a new operation
//   frmAcquisti_righe.cpp     rows list, article loaded, rows written, chosen, reversed, changed
//   frmAcquisti_riepilogo.cpp F6 (the entry posted anew) and the supplier's numbers
//   frmAcquisti_testata.cpp  the header page's search, header edit and change of supplier
//   frmAcquisti_arrivi.cpp    loaded goods assigned to bookings, their print and e-mails
//   frmAcquisti_ricevuta.cpp  the load receipt and the choice of its printer and layout
//   frmAcquisti_dafile.cpp    the rows of another shop's delivery note read from its exchange file
//   frmAcquisti_acquisizioni.cpp supplier delivery notes and consignment stock taken into the load
//   frmAcquisti_attese.cpp    the procedures of later groups the shell calls, until they exist
#include "platform/db.h"
#include "platform/forms.h"
#include "platform/legame_campi.h"
#include "posting/blocchi.h"
#include "purchases/frmAcquisti_operazione.h"
#include "purchases/frmAcquisti_stato.h"
#include "purchases/operazione_acquisto.h"
#include "purchases/numeri_acquisto.h"
#include "purchases/riepilogo_acquisto.h"
#include "ui_frmAcquisti.h"
#include "util/catena_riga.h"

#include <QDate>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <set>

class QComboBox;

namespace velmo::purchases {

class frmAcquisti : public Form, public Ui::frmAcquisti {
    Q_OBJECT
    Q_PROPERTY(QString ARK_TVEN MEMBER ARK_TVEN)
    Q_PROPERTY(QString ARK_CVEN MEMBER ARK_CVEN)
    Q_PROPERTY(QString ARK_IVEN MEMBER ARK_IVEN)
    Q_PROPERTY(QString PRO_GRAMMAMMA MEMBER PRO_GRAMMAMMA)
    Q_PROPERTY(QString TI_PO MEMBER TI_PO)
    Q_PROPERTY(QString INTESTA_form MEMBER INTESTA_form)
    Q_PROPERTY(QString RIPRESA_OPERAZIONE MEMBER RIPRESA_OPERAZIONE)
    Q_PROPERTY(QString AV_VIO MEMBER AV_VIO)
    Q_PROPERTY(QString INT_FORM MEMBER INT_FORM)
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString MIO_FORM MEMBER MIO_FORM)

public:
    frmAcquisti();
    ~frmAcquisti() override;

    // --- public members ---------------------------------------------------------------------
    QString ARK_TVEN, ARK_CVEN, ARK_IVEN, PRO_GRAMMAMMA, TI_PO, INTESTA_form, RIPRESA_OPERAZIONE;
    QString AV_VIO, INT_FORM, DA_DOVE, MIO_FORM; // kept for the callers, not read
    bool RECORDcontabile = false;
    QDate DATAoper;
    QString VNUMdoc;
    QDate VDATAcar;

    StatoAcquisti st;
    OperazioneAperta op; // frmAcquisti_operazione.cpp, frmAcquisti_righe.cpp
    // Recordsets of the open operation (null when none is open).
    std::unique_ptr<db::Recordset> RStesta, RScorpo, RSiva, RScoge, RScogeMOVI;
    posting::BloccoOperazione blocco;

    QPushButton* CMD(int tasto) const { return keyButton(tasto); } // 0 CMDESC, 1..11 CMDF1..CMDF11
    // The header table, trimmed and upper-cased ("VLM_01T", "VLM_01TB").
    QString tabellaTestata() const { return ARK_TVEN.trimmed().toUpper(); }
    bool resoFornitore() const { return PRO_GRAMMAMMA == QLatin1String("FO_NOTE"); }
    // The save gives the operation a delivery note's number, and with it its transport and order.
    bool conNumeroDdt() const;

    void CARICA_conti();
    void CARICA_LISTApaga();

    // --- window (frmAcquisti_finestra.cpp) ----------------------------------------------------
    void IMPOSTAcoloricontrolli();
    void CARICApredefiniti();
    void CARICAtabella(QString& tipo);
    // Brings a page to the front; the page-change handler runs as for a click.
    void scheda(int indice);

    // --- keys (frmAcquisti_tasti.cpp) --------------------------------------------------------
    void IMPOSTAtastiricerca();
    // Esc (0) or F1..F11 as the key table says: acts only while its button is enabled and
    // shown, one action at a time.
    void ESEGUEtasto(int tasto);
    // One key's caption and state; "" keeps the caption.
    void tasto(int indice, bool attivo, const QString& didascalia = QString());
    // A function key on the rows page: the row's own action while a row is open, else the search.
    void tastoRighe(int n);
    // The key table, and what Esc and some keys do on one page.
    void preparaTasti();
    std::unique_ptr<forms::Tasti> tasti_;
    // The acquisition phase's keys, laid over the table while the phase lasts (Campi::faseConTasti).
    std::unique_ptr<forms::Tasti> tastiAcquisizioni_;
    bool faseAcquisizioni() const;
    // The key bars of the table, in its order (frmAcquisti_tasti.cpp).
    enum Barra { kBarraRicerca, kBarraOperazione, kBarraArticolo, kBarraModifica, kBarraAltriDati, kBarraEmissione, kBarraSpenta };
    int barra_ = kBarraRicerca;
    void barra(int n);
    // A key is lit where its bar wants it and its action on the page shown acts, from the box
    // that has the focus, over the load as it stands: the one rule of the bar, applied again
    // wherever the page, the focus or the state changes.
    bool agisce(int tasto) const;
    void accordaTasti();
    std::array<bool, 12> voluti_{};
    bool impostando_ = false;
    // The function keys a box acts on itself and those it lets through to the bar (the others
    // do nothing there).
    struct TastiCampo {
        std::set<int> propri, passati;
    };
    std::map<const QWidget*, TastiCampo> tastiDelCampo_;
    const TastiCampo* tastiDelFuoco() const;
    bool illuminato(int tasto) const;
    void tastiDeiCampi();
    void escTestata();
    void escCorpo();
    void escPiede();
    void escAltriDati();
    void f1Piede();
    void inseriscePagamento();
    void f4Testata();
    void f4Corpo();
    void f4Piede();
    void f4AltriDati();
    void f5Corpo();
    void f5Piede();
    void f11Testata();
    // Closes the operation, frees it and waits for the next search.
    void chiudeOperazione();
    // "Si vuole veramente uscire senza salvare ?" answered No: the focus goes to Save.
    bool restaPerSalvare();
    // The receipt of the load previewed ("V") or printed ("S"), the window on `pagina` after it.
    void stampaRicevuta(const QString& modo, int pagina);

    // --- pages and shell controls (frmAcquisti_schede.cpp) --------------------------------------
    void ANAgrafica_Click(int paginaLasciata);
    void sceltaCodificata(QComboBox* combo, const QString& tipo, const QString& campo);
    void chkchiudi_Click();
    void chkdefiscalizza_Click();
    void chkscorpora_Click();
    void CMBdeposito_LostFocus();
    void CMDASSDDT_Click();
    void COnti_Invio();
    void COrpo_ColumnClick(int colonna);
    void COrpo_ItemClick(int riga);
    void acqfine_Click();

    // --- header, footer, other-data, payment and search fields (frmAcquisti_campi.cpp) ------------
    void TECMDSPORTA_Click(int indice);
    void txtCODcli_Invio();
    void txtCODcli_F2();
    void pulsanteNumeroDdt(); // "Assegna numero ddt" on entering a delivery-note field
    void TXTTESTricerca_Invio();
    void txtPddtsez_GotFocus();
    void txtPsco_Change();
    void txtAdiff_DblClick();
    void TXTpIMP_Change();
    void LISTApaga_Change();

    // --- entry-row fields (frmAcquisti_campiriga.cpp) ---------------------------------------------
    void txtcodart_Invio();
    void identificativo_GotFocus(QLineEdit* campo); // barcode, house code, other code, description
    void armaF10(const QString& campo, const QString& didascalia, bool senzaRiga = false);
    void txtgen1_Change();
    void txtgen1_Invio();
    void txtgen2_Change();
    void txtqua_Change();
    void txtpre_Change();
    bool TXTQUACOLLI_LostFocus();
    bool colliAccettati() const; // the number of parcels typed, as leaving the box takes it
    void txtqua_LostFocus();
    void txtpre_LostFocus();
    // The caption of F10 for the loaded article's variant kind ("F1&0" for none).
    QString didascaliaVariante() const;

    // --- open operation (frmAcquisti_documento.cpp) --------------------------------------------
    void CHIUDEoperazione(bool registra);
    void SBLOCCAoperazione();
    void IMPOSTAtastioperazione();
    void IMPOSTAtastiarticolo();
    void IMPOSTAtastimodifica();
    void IMPOSTAtastialtridati();
    void IMPOSTAtastiacquisizioni();
    void IMPOSTAtastiemissione();
    void RICHIEDEdocumento();
    void AZZERAinputriga();
    void CAMBIAscheda(int paginaLasciata);
    void ABILITAsalva();
    void PREPARApagamento();
    // The caption of the rows page.
    QString titoloOperazione() const;

    // --- open operation and its rows (frmAcquisti_operazione.cpp, frmAcquisti_righe.cpp) -----
    DocumentoAcquisto documentoAperto() const;
    void LEGGEfornitore();
    void NUOVAoperazione();
    void AGGIUNGErigalista(int numrig, bool leggeTipo);
    void ORDINAlistarighe();
    void IMPOSTAtastimovimento();
    void F10articolo();
    RigaAcquisto rigaDalPannello() const;
    void dichiaraRiga(); // the row binding: which field fills which member of the row
    // The row's figure boxes, each once: chain, rule, member of the row, move at the decimals.
    util::CaselleRiga<RigaAcquisto> caselleRiga() const;
    forms::LegameRiga<RigaAcquisto> legameRiga_;
    // The row's figure boxes: parcels, quantity, price and discounts, Enter from one to the next.
    std::unique_ptr<util::CatenaRiga> catena_;
    // The header and foot boxes: what the summary save reads from each and the column it is
    // stored in, its rule, what a new operation and the stored one show in it.
    void dichiaraDocumento();
    forms::LegameDocumento<RiepilogoAcquisto> legameDocumento_;
    void mostraTotali();
    // The running figures of the rows page taken from the header as stored, and shown.
    void totaliDallaTestata();
    void STORNArigacarico(bool elimina);
    void SALVAmodificariga();
    // Repairs row numbers the open operation holds twice and keeps the row counter in step.
    void CONTROLLArighe();

    // --- header page commands (frmAcquisti_testata.cpp) ------------------------------------------
    void CERCAoperazione(const QString& tasto); // "F1" by supplier name, "F5" by document number
    void MODIFICAtestata();
    void CAMBIAfornitore(); // to st.FORNITOREscelto

    // --- later groups, not built yet (frmAcquisti_attese.cpp) ---------------------------------
    void CARICAoperazione();
    // Loads the operation of the search box with its header and rows lists; false when it was
    // not opened (in use elsewhere and not taken).
    bool APREoperazione();
    void SALVAtestata();
    void PREPARAlistarighe();
    void CARICAlistarighe();
    void VISUALIZZAtestata();
    void CARICAarticolo();
    void INIZIAoperazione();
    void CONTROLLAdocumentofornitore();
    QString SCRIVEriga(const QString& tasto, const QString& movimento, double importo);
    void AGGIORNAsaldo();
    void SCEGLIEfornitore();
    void APREnote();
    void SALVAnota();
    void RICALCOLAoperazione(bool salva);
    void CARICAmovimenti();
    void REGISTRApagamento();
    void RIREGISTRAoperazione();
    void STAMPAricevutacarico(const QString& modo);
    void ASSEGNAprenotazioni();
    void STAMPAprenotazionicarico();
    void INVIAemaildisponibilita();
    void CREAfilereso();
    void ABILITAnumeronotacredito();
    void SALVAdocumento(bool& sconto);
    void SCEGLIEstampante();
    void ACQUISISCEdafile();
    void ACQUISISCEordini();
    void IMPOSTAtastiriga();
    void IMPOSTAtastirigascelta();   // a row picked in the list
    void IMPOSTAtastimodificariga(); // that row opened for its change
    void ESEGUEtastoFarticoli(int tasto); // F1..F11 of the row state
    bool ELIMINAoperazione();
    void RICERCAarticolo(const QString& chiave); // the searches of the rows page
    void STAMPAddt(const QString& modo);
    void STAMPAetichetta();
    // A print of the return through the print entry (frmAcquisti_stampe.cpp).
    void stampaReso(const QString& modo, const QString& codice, float copie, const QString& privacy, bool nuova);
    // Posts the purchase entry again from the arrays as they stand ("FTA").
    void REGISTRAcontabile();
    // Called by the fields.
    void CALCOLAtotaleriga();
    void VISUALIZZAgiacenzavariante();
    void POSIZIONApannelloarticolo(bool visibile);
    void CALCOLAprezzivendita();
    QString LEGGEtipopagamento(); // the kind of the payment list's term
    void CAMBIApagamento();
    void CONFERMAnumerofattura();
    void CONFERMAnumeroddt();
    bool CREAarticolo();
    void azioneNonDisponibile(const QString& funzione);

    // --- acquisitions into the open load (frmAcquisti_acquisizioni.cpp) ---------------------
    void APREacquisizioni();
    void ACQUISISCEddt();
    void ACQUISISCEcontodeposito();
    void MOSTRAacquisizione(const QString& cosa, const QString& archivio, db::Recordset& candidati, qint64 operazione);
    void CHIUDEacquisizione();

    // --- accounting of the open operation (frmAcquisti_movimenti.cpp) -------------------------
    TabelleAcquisto tabelle() const;
    qint64 numeroOperazione() const; // the load open, else TXTTESTricerca
    void PREPARAlistamovimenti();

    // --- summary save and re-posting (frmAcquisti_riepilogo.cpp) -----------------------------
    NumeriRiepilogo numeriRiepilogo() const;
    void mostraNumeri(const NumeriRiepilogo& n);
    void rileggeOperazione();
    void confermaNumero(bool ddt);
    // The supplier's number given on the foot takes its date: true when there is none to give or
    // its date is there; an emptied date is asked for (a return's own delivery note takes the
    // return's date).
    bool dataDelNumero(bool ddt);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void collegaControlli();
    void collegaCampi();
    void collegaCampiDocumento();
    void collegaCampiRiga();
    // What entering and leaving each field does, in the field table.
    void dichiaraCampiDocumento();
    void dichiaraCampiRiga();
    void filtroClic(QObject* o, QEvent* e); // the fields' clicks
    void filtroClicRiga(QObject* o, QEvent* e);
    // F1..F11 pressed in a field run the window's key.
    forms::TastoCampo tastiDellaBarra();
    std::unique_ptr<forms::Campi> campi_;
    // A field whose reaction in course sent the focus back to it or on: this focus event of it
    // sets no colour nor selection.
    QObject* senzaConvenzione_ = nullptr;
    bool listaPagamentiRiscritta_ = false;   // the payment list is being set back to the document's term
    int paginaCorrente_ = 0;
    bool cambioPagina_ = false;
};

} // namespace velmo::purchases
