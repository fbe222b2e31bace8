#pragma once
// frmArticoli, "Articoli": the article editor. One window finds, creates, changes, copies and
// deletes articles; the menu opens it modeless, the sales, purchase and adoption-list windows
// open it modally (DA_DOVE) to create an article and read it back from the last-inserted
// memory "ARTICO". Two states: search (code field enabled, search key bar) and edit (an
// article on the card, edit key bar). The record logic lives in articolo_record.h.
#include "platform/forms.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <memory>

namespace Ui {
class frmArticoli;
}

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QPushButton;

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::articles {

// The editor's command "frmArticoli" (menu "Articoli"), for the program's registry of commands.
void registraArticoli(util::CommandRegistry& r);

// Its public members are Qt properties, so that callers can set them by name.
class frmArticoli : public Form {
    Q_OBJECT
    Q_PROPERTY(QString DA_DOVE READ daDove WRITE setDA_DOVE)
    Q_PROPERTY(QString DA_elenco MEMBER DA_elenco)
    Q_PROPERTY(QString BARCODEmaga READ barcodeMaga WRITE setBARCODEmaga)
    Q_PROPERTY(QString CODICECASAmaga READ codiceCasaMaga WRITE setCODICECASAmaga)
    Q_PROPERTY(QString CODICEart READ codiceArt WRITE setCODICEart)
    Q_PROPERTY(QString FORNI_TORE READ fornitore WRITE setFORNI_TORE)
public:
    frmArticoli();
    ~frmArticoli() override;
    static frmArticoli* istanza(); // the window's single instance

    // --- members callers set before showing -------------------------------------------------
    void setDA_DOVE(const QString& v) { DAdove = v; }
    QString daDove() const { return DAdove; }
    QString barcodeMaga() const;
    QString codiceCasaMaga() const;
    QString codiceArt() const;
    QString fornitore() const;
    QString DA_elenco;
    void setBARCODEmaga(const QString& v);
    void setCODICECASAmaga(const QString& v);
    void setCODICEart(const QString& v);
    void setFORNI_TORE(const QString& v);

    // --- controls ---------------------------------------------------------------------------
    QTabWidget* ANAGRAFICA = nullptr;
    QLineEdit *TXTCODICE = nullptr, *Txtbc = nullptr, *Txtdes = nullptr, *Txtiva = nullptr, *txtgia = nullptr,
              *txtscorta = nullptr, *Txtnumper1 = nullptr, *Txtnumper2 = nullptr, *txtcodint = nullptr,
              *Txtcod = nullptr, *txtreparto = nullptr, *TXTUMOD = nullptr, *txtnote = nullptr;
    QComboBox *TIPOART = nullptr, *Produttore = nullptr, *Fornitore = nullptr, *FISCALE = nullptr, *Gruppo = nullptr,
              *deposito = nullptr, *FORNordine = nullptr;
    QGroupBox *VARIanti = nullptr, *note = nullptr, *frmcodici = nullptr;
    QWidget* AZIONI = nullptr;
    // The supplier-order section (page "dettaglio &Ordini").
    QTableWidget* LISTAordini = nullptr;
    QPushButton *CMDins = nullptr, *cmdconferma = nullptr, *cmdelimina = nullptr, *CMDELIM = nullptr,
                *CMDfineordini = nullptr;
    QLabel* lblcodicecasa = nullptr;
    // The variant panel's pick-list box "?" and the buttons of page "altri &Dati".
    QLineEdit* TXTlista = nullptr;
    QPushButton *CMDBARCODE = nullptr, *cmdcomposizione = nullptr, *CMDCOMPATIBILITA = nullptr,
                *CMDLISTINI = nullptr, *CMDSCHEDA = nullptr;
    QPushButton* CMD(int tasto) const { return keyButton(tasto); }
    // Every text box, combo and check box of the card by name.
    QLineEdit* testo(const QString& nome) const;
    QComboBox* combo(const QString& nome) const;
    QCheckBox* spunta(const QString& nome) const;
    // The text of a box or combo by name ("" when there is none).
    QString valore(const QString& nome) const;
    void imposta(const QString& nome, const QString& testo);

    // --- form-level state -------------------------------------------------------------------
    bool ARTICOLOvisualizzato = false;
    bool ARTICOLOnuovo = false;
    bool CODICEautomatico = false;
    QString MODOingresso;
    QString DAdove;
    bool TASTIfinestra = false;
    bool RICERCAripetuta = false;
    bool RICERCAdamemorizzare = false;
    bool NOTEavvisate = false;
    QString ARTICOLOstd, UNITAstd, IVAstd, IVAese;
    QString DEPOSITOcorrente;
    QString TIPOarticolocorrente;
    bool GIACENZAmodificata = false;
    QString TABELLAgiacenze;

    // --- procedures -------------------------------------------------------------------------
    void AZZERAscheda();
    void IMPOSTAtastiarticolo();
    void IMPOSTAtastiricerca();
    void VISUALIZZAarticolo();
    void VISUALIZZAgiacenze();
    void SALVAarticolo();
    void NUOVOarticolo();
    void DUPLICAarticolo();
    void ELIMINAarticolo();
    void RICALCOLAgiacenzaarticolo();
    void MODIFICAgiacenzaarticolo();
    QString RICERCAarticolo(const QString& tasto);
    QString VEDEgiacenzavariante(bool variante) const;
    void TXTCODICE_Invio();
    void ANAGRAFICA_Click();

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
    void ESEGUEtasto(int tasto);

    // Supplier orders of the article.
    void CARICAordini();
    void IMPOSTAlistaordini();
    void LISTAordini_Click(int riga);
    void APREinserimentoordine();
    void CONFERMAordine();
    void ELIMINArigaordine();
    void ELIMINAordiniarticolo();
    void CHIUDEgestioneordini();
    bool FORNordine_Invio();

    // Producer and usual supplier.
    void ASSEGNAfornitoreabituale();
    void ASSEGNAivaproduttore();
    void ASSEGNAtipovarianti();
    void Produttore_LostFocus();
    // Enter in a registry or coded-list combo: the checked entry, and whether the focus moved on.
    bool comboInvio(QComboBox* c);
    // "AGGIORNA LISTA" chosen in a combo: the list filled again.
    void comboAggiorna(QComboBox* c);

    // Store and variant panel.
    bool deposito_Invio();
    void cambiaDeposito(const QString& codice);
    void TXTlista_Click();
    void Txtnumper1_Change();

    // Barcode field, notes and linked windows.
    void Txtbc_Change();
    void Txtbc_LostFocus();
    void CMDBARCODE_Click();
    void APREnote();
    void CMDCOMPATIBILITA_Click();
    void cmdcomposizione_Click();
    void CMDLISTINI_Click();
    void CMDSCHEDA_Click();
    void IMPOSTAcolori();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void creaControlli();
    void tasto(int n, const QString& caption, bool abilitato);
    bool attivo(int n) const;
    void spegneDove(int k, bool nulla);
    void tastiDellaPagina(int tab);
    void tastiDellaLista(QWidget* ora);
    bool controllaPrimaDelSalvataggio(); // the checks before saving; false when the save stops
    void scrive();                       // the writing half of the save
    void lasciaNuovo();                  // removes an unsaved new article
    void svuotaScheda();                 // every box of the card and its flags emptied, nothing else
    QString chiaveVariante() const;
    void mostraContatori();
    void collegaCampi();          // focus, colour and key rules of the fields
    void campoFocus(QWidget* prima, QWidget* ora);
    bool campoTasto(QWidget* campo, QKeyEvent* e);
    void mostraBottoniAltriDati(bool visibili);
    void importaCatalogo(bool varia);
    void formattaMascherati(QWidget* solo = nullptr);

    QMap<QString, QLineEdit*> testi_;
    QMap<QString, QComboBox*> combo_;
    QMap<QString, QCheckBox*> spunte_;
    QObject* fuoco_ = nullptr; // the fields' focus filter: it goes before the fields do
    bool inCambioTab_ = false;
    QSet<int> spentiQui_; // keys greyed where they have no action (spegneDove)
    bool barcodeOfferto_ = false; // "Crea barcode" held back while the stock page shows the recount
    qint64 rigaOrdine_ = -1;  // the order line picked in the grid (its row id), -1 for none
    QString varianteRiga_;    // the variant column of that line as the grid showed it
    std::unique_ptr<Ui::frmArticoli> ui_;
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_; // the fields' own keys
};

} // namespace velmo::articles
