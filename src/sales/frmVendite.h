#pragma once
// frmVendite: the sales-document window. One class for four document programs, told apart by
// PRO_GRAMMAMMA: "VENDITE_F" invoicing (and, on the voucher tables, voucher maintenance),
// "VENDITE_B" delivery notes, "CL_NOTE" customer returns and their credit notes, "PREVENTIVI"
// quotes. Every use of a menu command opens a new numbered instance (app/openers.h), which sets
// the public members below by name.
//
// Four pages (ANAgrafica): 0 "&Testata" header and search, 1 "&Corpo" rows, 2 "&Piede" foot,
// numbers and printing, 3 "&Altri dati" payments, transport data, fiscal forms, acquisitions.
// Esc and F1..F11 do everything; what they do depends on the page, on whether a document is
// shown and on the state word (StatoVendite).
//
// The layout is the designed form frmVendite.ui; the procedures are split by concern:
//   frmVendite_finestra.cpp   load, colours, combos of coded lists, activation, unload
//   frmVendite_tasti.cpp      key routing, the search key bar, Esc and the F1..F11 actions
//   frmVendite_schede.cpp     page changes, coded header choices, check boxes, list clicks
//   frmVendite_campi.cpp      entry-field conventions, the entry row and the customer code
//   frmVendite_navigazione.cpp first, previous, next, last document
//   frmVendite_documento.cpp  closing the shown document, its lock, the shell's key bars
//   frmVendite_campiriga.cpp  the row fields: variants, quantity, parcels, price, discounts
//   frmVendite_campipiede.cpp the foot's number, section, date and discount fields, the payment
//                             amount, the fiscal-form numbers
//   frmVendite_campialtri.cpp coded header choices, payment list and entry, summary fields,
//                             difference, to-invoice mark, fiscal-article panel, print model
//   frmVendite_campitestata.cpp the search field and the header-side fields
//   frmVendite_fidelity.cpp   the two fidelity-card fields
//   frmVendite_scambio.cpp    the delivery note written to the exchange file of another shop
//   frmVendite_buono.cpp      an unnumbered invoice turned into a delivery voucher
//   frmVendite_attese.cpp     the procedures of later groups the shell calls, until they exist
#include "platform/forms.h"
#include "platform/spenti_nel_campo.h"
#include "platform/legame_campi.h"
#include "posting/blocchi.h"
#include "sales/articolo_vendita.h"
#include "sales/documento_vendita.h"
#include "sales/frmVendite_stato.h"
#include "sales/righe_vendita.h"
#include "sales/salva_vendita.h"
#include "ui_frmVendite.h"
#include "util/catena_riga.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QComboBox;

namespace velmo::sales {

struct NumeroDocumento;

class frmVendite : public Form, public Ui::frmVendite {
    Q_OBJECT
    Q_PROPERTY(QString AV_VIO MEMBER AV_VIO)
    Q_PROPERTY(QString INT_FORM MEMBER INT_FORM)
    Q_PROPERTY(QString ARK_TVEN MEMBER ARK_TVEN)
    Q_PROPERTY(QString ARK_CVEN MEMBER ARK_CVEN)
    Q_PROPERTY(QString INTESTA_form MEMBER INTESTA_form)
    Q_PROPERTY(QString ARK_IVEN MEMBER ARK_IVEN)
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString PRO_GRAMMAMMA MEMBER PRO_GRAMMAMMA)
    Q_PROPERTY(QString TI_PO MEMBER TI_PO)
    Q_PROPERTY(QString MIO_FORM MEMBER MIO_FORM)

public:
    frmVendite();
    ~frmVendite() override;

    // --- public members ------------------------------------------------------------------
    QString AV_VIO, INT_FORM, ARK_TVEN, ARK_CVEN, INTESTA_form, ARK_IVEN, DA_DOVE, PRO_GRAMMAMMA, TI_PO, MIO_FORM;

    StatoVendite st;
    // Recordsets of the shown document (null when none is shown).
    std::unique_ptr<db::Recordset> RStesta, RScorpo, RSiva, RScoge, RScogeMOVI;

    QPushButton* CMD(int tasto) const { return keyButton(tasto); } // 0 CMDESC, 1..11 CMDF1..CMDF11

    // Voucher maintenance: invoicing on the delivery-voucher tables.
    bool manutenzioneBuoni() const;
    // The price list in use, by its position in LIStino (1..5).
    int numeroListino() const;

    // --- public methods ------------------------------------------------------------------
    void CARICA_conti();
    void CARICA_LISTApaga();

    // --- window (frmVendite_finestra.cpp) -----------------------------------------------------
    void IMPOSTAcolori();
    void CARICApredefiniti();
    void CARICAtabella(QString& tipo);
    // Brings a page to the front; the page-change handler runs as for a click.
    void scheda(int indice);

    // --- keys (frmVendite_tasti.cpp) ------------------------------------------------------------
    void IMPOSTAtastiricerca();
    // The search keys after a shown document was closed for one that did not open: F1 as the close
    // captions it ("F&1 Ricerca").
    void tastiDopoChiusura();
    // Enter and F1..F11 act ahead of the focused field's own keys (the field entered last, or
    // the step shown, gave them to the window).
    bool tastiAllaFinestra() const { return campi_->tastiAllaFinestra(); }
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
    void CAMBIAdatalavoro();

    // --- pages and selections (frmVendite_schede.cpp) -----------------------------------------
    void ANAgrafica_Click(int paginaLasciata);
    void sceltaCodificata(QComboBox* combo, const QString& tipo, const QString& campo);
    void DESTInatario_Click();
    void CMBnote_Click();
    void chkchiudi_Click();
    void CHKFUO_Click();
    void chkIVADIFFERITA_Click();
    void chkvisese_Click();
    void acqfine_Click();
    void COrpo_ColumnClick(int colonna);
    void COrpo_ItemClick(int riga);

    // --- entry fields (frmVendite_campi.cpp) -----------------------------------------------------
    void txtcodart_Invio();
    void LIStino_Click();
    void txtCODcli_Invio();
    void txtCODcli_F2();

    // --- navigation (frmVendite_navigazione.cpp) -------------------------------------------------
    void TECMDSPORTA_Click(int indice);
    void MOVImenti_ItemClick(int riga);

    // --- shown document (frmVendite_documento.cpp) --------------------------------------------
    void CHIUDEoperazione(bool registra);
    void SBLOCCAoperazione();
    // Marks the header RStesta stands on as in use by this user (asking when another holds it);
    // the mark is remembered and released on every way out. False when the user declined.
    bool BLOCCAoperazione();
    void IMPOSTAtastioperazione();
    void IMPOSTAtastiarticolo();
    void IMPOSTAtastiemissione();
    void AZZERAinputriga();
    void CAMBIAscheda(int paginaLasciata);
    // Posts the shown document's accounting entry again ("FTV") under the number the stored header
    // holds. False when the posting was refused (already reported).
    bool RIREGISTRAcontabile();
    bool REGISTRAvariazioni();

    // --- opening and showing a document (frmVendite_apertura.cpp, frmVendite_testata.cpp,
    //     frmVendite_lista.cpp, frmVendite_anagrafica.cpp) -------------------------------------------
    void AZZERAimporti();
    void AZZERAimportiold();
    void CREAregistrazioneFTV();
    void AGGIUNGErigalista(const QString& tipo);
    void ORDINAlistarighe();
    void CARICAcliente();
    // A customer refused by its checks: the document leaves the window, its mark released.
    void RIFIUTAcliente();
    void CARICAclienti();
    // " - Oper. <n> del <date> -Cl: <code>   <name>    -Saldo <balance> -<title>"
    QString titoloDocumento() const;
    // The header's summary ("Righe", "Quantità", "Totale", "Pagato") as the archive holds the document.
    void mostraRiepilogo();
    void PREPARAlistamovimenti(); // accounting movements list (frmVendite_finalizzazione.cpp)
    void CARICAmovimenti();
    QString numeroPartita() const;

    // --- row entry (frmVendite_righe.cpp) -------------------------------------------------------
    void IMPOSTAtastimovimento();
    // F10 of the row acts: the help of an article with variants or lots, or the list of the
    // compatibility group the article belongs to.
    bool agisceF10() const;
    // A new row being typed, where the row's keys act (not a listed row, a note or a header edit).
    bool rigaLibera() const;
    void mostraPannello(const PannelloArticolo& p);
    void STORNArigaselezionata();
    int rigaSelezionataNumero() const;
    Documento documento() const;
    TotaliVendita totaliFinestra() const;
    void mostraTotali(const TotaliVendita& t);
    // The row writer and the save of a changed row (frmVendite_finalizzazione.cpp); F1 on a
    // selected row: only "F&4 Salva Modifica" stays, the row's fields open for the change.
    QString SCRIVEriga(const QString& tasto, const QString& tqua, vb::Currency quantita);
    void SALVAmodificariga(QString& tasto);
    // The row the entry fields hold, by the row binding; nullopt when a bound box's rule refuses
    // what it holds (the row is not to be written).
    std::optional<RigaVendita> rigaDaScrivere() const;
    void MODIFICAriga();
    void CALCOLAprezzo();

    // --- later groups, not built yet (frmVendite_attese.cpp) ------------------------------------
    void CERCAoperazione(const QString& tasto);
    void CARICAoperazione();
    void SALVAtestata();
    void PREPARAlistarighe();
    void CARICAlistarighe();
    void NUOVAoperazione();
    void MODIFICAtestata();
    void PREPARApagamento();
    void APREnote();
    void APREacquisizioni();
    void APREarticolofiscale();
    void CARICAarticolo();
    void RICALCOLAoperazione(bool salva);
    // A quote's amounts to show, from its stored VAT summary (prices without VAT).
    void IMPORTIpreventivo();
    void VISUALIZZAtestata();
    void AGGIORNAsaldo();
    void IMPOSTAtastiriga();
    void VISUALIZZAdatiarticolo();
    // The article-and-customer panel, every field from `c`.
    void mostraPannelloCliente(const PannelloCliente& c);
    // F1..F11 (1..11) on the acquisitions' Esc button.
    void tastoAcquisizioni(int tasto);
    void ACQUISISCEddt();
    void ACQUISISCEbuoni();
    void ACQUISISCEpreventivi();
    void ESEGUEtastoFarticoli(int tasto); // the row-state meaning of F1..F11 on page 1
    bool CREAarticolo();
    void ELIMINAdocumento(); // F3 on the header: the shown document with everything it wrote
    void ELIMINAincasso(qint64 operazioneContabile);
    void SCEGLIEcliente();
    void CAMBIAcliente();
    void azioneNonDisponibile(const QString& funzione);
    // Called by the field events; built by the later groups.
    void ABILITAsalva();
    bool numerazioneInCorso() const;
    bool dataDelNumero(QLineEdit* numero, QLineEdit* data);
    // True when the document was written (false: refused, and told).
    bool SALVAdocumento(bool ricalcola);
    // A levy typed (`digitato`) that the save dropped (`salvato`), the document carrying none: told.
    void conaiNonTenuto(const QString& digitato, const QString& salvato);
    // The header and foot boxes as declared, each with the column the save writes it to.
    const forms::LegameDocumento<DatiPiede>& legameDocumento() const { return legameDocumento_; }
    forms::LegameDocumento<DatiPiede>& legameDocumento() { return legameDocumento_; }
    void CONFERMAnumerofattura();
    void CONFERMAnumeroddt();
    // F4 in a summary field of the foot: the number of the document the window makes confirmed
    // and the document saved (a delivery note's in a delivery note, as its F4 button does).
    void confermaNumero();
    void REGISTRApagamento();
    // The payment entry left, recorded or not: its boxes give the page back to the other data.
    void lasciaPagamento();
    QString LEGGEtipopagamento();
    void CAMBIApagamento();
    void CALCOLAtotaleriga();
    void VISUALIZZAgiacenzavariante();
    void POSIZIONApannelloarticolo(bool visibile);
    void APPLICAprezzocliente();

    // --- field events (frmVendite_campi*.cpp, frmVendite_fidelity.cpp) ------------------------
    void TXTTESTricerca_Invio();
    // Shows the document of the search field's number, found by a search: false when it was
    // declined or is held elsewhere (nothing of it stays on screen, the search field has the
    // cursor).
    bool MOSTRAoperazione(const QString& numero);
    void txtPfatsez_Click();
    void txtAdiff_DblClick();
    void txtdafatturare_Click();
    void MODULOricevuta_Click();
    void txtfidelity_LostFocus(QLineEdit* campo);
    // The points of the document's rows not counted yet, to card `carta`. False when the
    // archive refused (reported).
    bool PUNTIfidelity(const QString& carta);

    // --- finalisation (frmVendite_datidocumento.cpp, _notacredito, _cliente, _sconto,
    //     _acquisizioni, _ricerca, _ricalcolo, _ricevute) -----------------------------------------
    void SALVAdatidocumento();
    // A coded list's code longer than its header column, for every save writing the lists and the
    // number given before one: refused naming its box, the keyboard in it on its page. True when
    // refused (nothing to write).
    bool codiceOltreLaColonna();
    void IMPOSTAtastimodificatestata();
    bool ASSEGNAnumeronotacredito(const QString& tipo);
    void APPLICAscontodocumento();
    void IMPOSTAtastiacquisizioni();
    // The acquisitions' bar again while they are open; a change left unsaved keeps F4.
    void tastiAcquisizioniAperte();
    void CONCLUDEacquisizione();
    // The acquisition dialog on the customer's `candidati` (and `altri`), then the document
    // brought up to date.
    void acquisisce(const QString& cosa, db::Recordset* candidati, db::Recordset* altri = nullptr,
                    const QString& archivio = {});
    void RICALCOLAiva();
    void VERIFICAcontabilita();
    QString PREPARAriepilogo();
    // The program code the operations lookup receives: "VENDITE_M" in voucher maintenance.
    QString programmaRicerca() const;
    void STAMPAricevutavendita(QString modo);
    void STAMPAricevutaddt(const QString& modo);
    void STAMPArichiestaprestampato(const QString& modo);
    // The document itself, previewed ("V") or printed ("S"): the layout, the third and fourth
    // recordsets follow the print code (a delivery note and a quote take the company record).
    void STAMPAdocumento(const QString& modo, const QString& codice, float copie, const QString& orientamento,
                         bool disabilita);
    bool documentoNumerato() const;
    void STAMPAetichetta();
    void SCELTAstampante();
    void INSERISCEnotacorpo();

    // --- new document, saving, numbers, payments (frmVendite_finalizzazione.cpp) --------------
    bool ASSEGNAnumerofattura(const QString& tipo);
    bool ASSEGNAnumeroddt(const QString& tipo);
    // The number given (`dato`) or refused: the date it took is shown, a refused number has the
    // cursor back.
    bool numeroDato(bool dato, const NumeroDocumento& n, QLineEdit* numero, QLineEdit* data);

    // --- key bars of the foot and other-data pages, fiscal forms (frmVendite_emissione.cpp,
    //     frmVendite_fiscale.cpp) ---------------------------------------------------------------
    void IMPOSTAtastimodulofiscale();
    void IMPOSTAtastialtridati();
    void IMPOSTAtastiarticolofiscale();
    void SALVAarticolofiscale();

    // --- the delivery note written for the shop receiving the goods (frmVendite_scambio.cpp) ----
    void ESPORTAddt();

    // --- an unnumbered invoice turned into a delivery voucher (frmVendite_buono.cpp) ----------
    void TRASFORMAinbuono();
    void F2trasformazione(); // F2 on the foot: asks, moves, back to the search

    // --- note rows, new article from the rows page (frmVendite_note.cpp) ----------------------
    void SALVAnota();
    // Keeps the rows list in step with one row: adds the rows recordset's current row (`aggiunge`),
    // removes line `numero` (`rimuove`), or rewrites the selected line as row `numero` from the
    // row fields and the rows recordset's current row (`tqua` not empty).
    void VISUALIZZAriga(int numero, bool aggiunge, const QString& tqua, bool rimuove, const QString& testo);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void collega();
    void collegaTasti();
    // The key bars of the steps that are data, as the states of the key table; a step sets the
    // keys it names and leaves the others as they were.
    enum class Barra { Nessuna, Articolo, ArticoloDdt, ArticoloPreventivo, AltriDati, ArticoloFiscale, ModuloFiscale,
                       Numero };
    void barra(Barra b);
    Barra barra_ = Barra::Nessuna;
    void collegaCampi();
    void collegaCampiRiga();
    void collegaCampiPiede();
    void collegaCampiAltri();
    void collegaCampiTestata();
    void collegaFidelity();
    // A box's own keys in place of the common convention (Enter to the next field, F1..F11 to
    // the key table), declared in the field table; what the boxes' own keys share below.
    void tastiDelCampo(QWidget* campo, std::vector<forms::TastoCampo> tasti);
    // Keys a box leaves without action are grey with their captions while it has the cursor:
    // `spegneNelCampo` as it is entered, `riaccendeDalCampo` as it is left (the keys it greyed,
    // unless a step meanwhile gave them another caption).
    void spegneNelCampo(std::initializer_list<int> tasti);
    void riaccendeDalCampo();
    std::set<const QWidget*> tastiPropri_;
    forms::TastoCampo invioAvanti(QWidget* campo);
    // F1..F11 run the key table's key (not `tranne`, left to the keys declared after).
    forms::TastoCampo fAllaBarra(int tranne = -1);
    // F4 runs `azione` while its button is enabled, and goes no further.
    forms::TastoCampo f4Se(std::function<void()> azione);
    // F4 of a foot box that saves: while the bar offers the save, `salva`; while it offers the
    // label or a number being given, the bar's key, as its button does. Goes no further.
    forms::TastoCampo f4Piede(std::function<void()> salva);
    // Any key but Tab marks the document changed, and goes on.
    forms::TastoCampo segnaVariato();
    // Not a key that changes the document: Tab, an access key (Alt and a letter types nothing),
    // a function key shown grey (it does nothing at all).
    bool tastoSenzaModifica(const QKeyEvent* e) const;
    // The keys of an amount that marks the document changed and saves it with F4 (the expenses,
    // the footer discount).
    std::vector<forms::TastoCampo> tastiSpesa(QLineEdit* c, bool ricalcola);
    // Shows the section and next number of the invoice or credit note, the section first
    // stepped on by one when `avanza`.
    void proponeNumeroFattura(bool avanza);
    // A field of the shown header as text; "" without a document or when its table lacks it.
    QString valoreTestata(const QString& campo) const;
    void campo_GotFocus(QLineEdit* campo);
    // What leaving the parcels and entering the invoice section find (the colour follows them).
    bool colliAccettati() const;
    bool sezioneFatturaSalvata() const;
    void offertaAggiorna(const QString& campo);
    void tasto(int n, const QString& caption, bool abilitato);
    forms::SpentiNelCampo spentiNelCampo_{*this};
    // What F4 does on the foot, as its bar was last set: print the label, give the number being
    // typed, or save.
    enum class PiedeF4 { Salva, Etichetta, Numera };
    PiedeF4 piedeF4_ = PiedeF4::Salva;
    void tastoF4(const QString& caption, PiedeF4 modo);
    void colore(QWidget* w, qint32 coloreVb);
    void ricercaArticolo(int tasto);
    void chiudeRecordset();
    // The document's number and date as its header holds them (the foot's key bar reads them).
    bool numeroInArchivio() const;
    // Shows the delivery note's next section and number, and the working date when no date is
    // shown.
    void proponeNumeroDdt();
    // The number a delivery note left without one is given as its window goes: the next of the
    // section shown, or of the first section.
    void proponeNumeroDdtPerChiudere();
    // A delivery note whose goods have left is not left without its number and date unless the
    // person says so: asked, Yes numbers it as the foot proposes; false keeps it on its foot.
    bool lasciaDocumento();
    // The foot page's Esc for invoicing: the document's number and rows decide.
    void escPiedeFatturazione();
    void escChiusura(bool tastiRicerca);

    std::unique_ptr<posting::BloccoOperazione> blocco_ = std::make_unique<posting::BloccoOperazione>();
    int paginaCorrente_ = 0;
    bool piedeRimesso_ = false; // the foot put back by the refusal to leave it unsaved
    // The header's coded lists and the column each one's code is stored in.
    std::array<std::pair<QComboBox*, const char*>, 10> listeCodificate() const;
    // The rows page's key bar as it was left with a row in hand: the row's keys again when the
    // page comes back with that row, whatever bar the other pages showed meanwhile.
    struct BarraRiga {
        std::array<QString, 12> testo;
        std::array<bool, 12> acceso{}, visibile{};
        Barra barra = Barra::Nessuna;
        PiedeF4 f4 = PiedeF4::Salva;
    };
    std::optional<BarraRiga> barraRiga_;
    void cambioPagina(int prima, int ora);
    // Fields with focus and mouse events of their own (in place of the common convention).
    std::map<QObject*, std::function<void()>> alClic_, alDoppioClic_;
    std::unique_ptr<forms::Campi> campi_;  // what entering and leaving each field does
    void dichiaraRiga();                   // the row binding: which field fills which member of the row
    // The row's figure boxes, each once: chain, rule, member of the row, move at the decimals.
    util::CaselleRiga<RigaVendita> caselleRiga() const;
    forms::LegameRiga<RigaVendita> legameRiga_;
    // The row's figure boxes: quantity, parcels, price and discounts, Enter from one to the next.
    std::unique_ptr<util::CatenaRiga> catena_;
    // The header and foot boxes: what the save reads from each and the column it is stored in,
    // its rule, what a new document and the stored one show in it.
    void dichiaraDocumento();
    forms::LegameDocumento<DatiPiede> legameDocumento_;
    std::unique_ptr<forms::Tasti> tasti_;  // Esc and F1..F11 (frmVendite_tasti.cpp)
};

} // namespace velmo::sales
