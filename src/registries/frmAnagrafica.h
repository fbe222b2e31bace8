#pragma once
// The customer registry frmClienti and the supplier registry frmFornitori: one window class,
// the differences between the two given by their TipoAnagrafica and by the boxes each has
// (a box the window lacks is a null member).
//
// The window opens empty (search state); a load shows one party (edit state), with the notes
// mode inside it. Callers set DA_DOVE before showing it: "" plain registry, "EL-MA" removal of
// a party's opening accounting movement, "NUOVOCLIENTE" / "NUOVOFORNIT" / "NUOVOFORNITORE"
// hand-off mode (the code of the party created or chosen goes back through the user's file
// INSCLIENTE / INSFORNIT and the window closes).
#include "platform/db.h"
#include "platform/forms.h"
#include "registries/anagrafica.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class frmAnagrafica;
}

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace velmo::registries {

class frmAnagrafica : public Form {
    Q_OBJECT
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
public:
    frmAnagrafica(const TipoAnagrafica& tipo, QWidget* parent = nullptr);
    ~frmAnagrafica() override;

    const TipoAnagrafica& T;

    // --- set by the caller before showing the window (emptied when it closes) -------------
    QString DA_DOVE;

    // --- window state ------------------------------------------------------------------------
    bool TASTIattivi = false;       // a data box has the focus: Enter moves on
    QString CAMPOcorrente;          // "TXTCODICE", "NOTE", "STAMPA" or empty
    bool RECORDcaricato = false;    // a party is shown
    bool NUOVOinserito = false;     // the shown party was created by F5 in this window
    bool CODICEprovvisorio = false; // its code is replaced by the automatic one at the save
    QString PIVAdigitata;
    db::Recordset RSanagrafica;

    // --- controls ----------------------------------------------------------------------------
    QTabWidget* SCHEDE = nullptr;   // "CLIenti" (customers) / "FORNITORI" (suppliers)
    QGroupBox *ANAGRAFICI = nullptr, *Frame5 = nullptr, *Frame4 = nullptr, *Frame3 = nullptr, *Frame6 = nullptr,
              *Frame1 = nullptr, *Frame2 = nullptr, *BANCHE = nullptr, *note = nullptr, *Frame8 = nullptr;
    // Page 0.
    QLineEdit *txtCodice = nullptr, *Txtdescriz = nullptr, *txtragagg = nullptr, *Txttipo = nullptr, *TXTVIA = nullptr,
              *TXTCAP = nullptr, *Txtcitta = nullptr, *Txtprov = nullptr, *Txtpiva = nullptr, *txtcodfisc = nullptr,
              *txtiso = nullptr, *Txtemail = nullptr, *txtinternet = nullptr, *txtnomeutente = nullptr,
              *txtpassword = nullptr, *TXTTELefono = nullptr, *TXTTEL2 = nullptr, *TXTTEL3 = nullptr, *TXTfax = nullptr,
              *TXTRESP = nullptr, *TXTTELRESP = nullptr, *TXTCELRESP = nullptr, *Txtnote = nullptr;
    QCheckBox* chkduplica = nullptr;
    // Page 1.
    QLineEdit *txtstatus = nullptr, *Txtsconto = nullptr, *Txttrasp = nullptr, *Txtlist = nullptr, *txtmag = nullptr,
              *txtsco = nullptr;
    QCheckBox *chkprezzi = nullptr, *chkdefiscalizza = nullptr;
    QComboBox *ESENZIONE = nullptr, *AGENTE = nullptr, *BANCA = nullptr, *DESTINAZIONE = nullptr, *ZONA = nullptr,
              *PAGAMENTO = nullptr, *vettore = nullptr;
    // Page 2.
    QPushButton *cmdschecon = nullptr, *CMDLISTINI = nullptr, *CMDSCHEDA = nullptr;
    QLineEdit *txtfido = nullptr, *txtsaldo = nullptr, *txtswift = nullptr, *TXTCC = nullptr, *TXTCIN = nullptr,
              *TXTABI = nullptr, *TXTCAB = nullptr, *txtiban = nullptr, *txtprogord = nullptr, *TXTDATAinizio = nullptr,
              *txtultrapp = nullptr, *txttipesp = nullptr, *TXTNOSCOD = nullptr;
    QLabel *lblsaldo = nullptr, *lblprogord = nullptr;
    QCheckBox* CODICEdelfo = nullptr;
    QPlainTextEdit* txtnotemeMO = nullptr;
    // Page 3 (customers).
    QLineEdit *Txtdocesi = nullptr, *Txtnumdoc = nullptr, *Txtrilda = nullptr, *TXTdatril = nullptr,
              *txtcogric = nullptr, *txtnomric = nullptr, *txtcfric = nullptr, *txtdatlug = nullptr, *Txtubi1 = nullptr,
              *txtubi2 = nullptr, *txtubi3 = nullptr, *txttiposogg = nullptr;
    QCheckBox* chkdatiana = nullptr;

    // The key bar's button of a key (0 Esc, 1..11 F1..F11).
    QPushButton* CMD(int tasto) const { return keyButton(tasto); }

    // --- commands ------------------------------------------------------------------------------
    void ESEGUEtastoESC();
    void ESEGUEtastoF1();
    void ESEGUEtastoF2();
    void ESEGUEtastoF3();
    void ESEGUEtastoF4();
    void ESEGUEtastoF5();
    void ESEGUEtastoF6();
    void ESEGUEtastoF7();
    void ESEGUEtastoF10();
    void ESEGUEtastoF11();

    // --- procedures ----------------------------------------------------------------------------
    QString CERCAanagrafica(const QString& tasto);
    void IMPOSTAtastiricerca();
    void IMPOSTAtastimodifica();
    void COLORAcampi();
    void MOSTRAinformativa();
    void STAMPAprivacy(QString modo);
    void VISUALIZZAproduttori();
    void CARICAanagrafica();
    void AZZERAmaschera();
    bool SALVAanagrafica(); // false when refused (or the party deleted elsewhere): nothing written

    // --- event handlers ----------------------------------------------------------------------
    void SCHEDE_Click(int pagina);
    void CMDSCHEDA_Click();
    void cmdschecon_Click();
    void CMDLISTINI_Click();
    void chkdatiana_Click();
    void casella_GotFocus(QWidget* casella);
    void casella_LostFocus(QWidget* casella);

    // --- the boxes as texts ----------------------------------------------------------------------
    Scheda scheda() const;
    // Shows the texts and ticks of `s` in the boxes named there.
    void mostraScheda(const Scheda& s);
    // The text of a box by name ("" for a box the window lacks).
    QString testo(const QString& box) const;
    void impostaTesto(const QString& box, const QString& testo);
    QWidget* controllo(const QString& nome) const;
    // The VAT box's limit: 11 for an Italian party, 15 for a foreign one.
    int pivaMax() const;
    // The page shown.
    int pagina() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class Tasti { Attiva, Lascia, Disattiva };
    struct Ingresso {
        Tasti tasti = Tasti::Lascia;
        bool colori = true;
    };

    void costruisce();
    // Every key of the bar through one key table, acting where its button is lit; Enter hangs on
    // TASTIattivi.
    void collegaTasti();
    void togli(QWidget* box);
    void preparaCaselle();
    void statoIniziale();
    void caricaCombo();
    void colora(QWidget* w, qint32 colore);
    void mostraPagina(int pagina);
    void fuoco(QWidget* w);
    bool abilitato(int tasto) const;
    void imposta(int tasto, bool abilitato, const QString& didascalia = QString());
    // Runs a step of the window; a database error is shown, never passed to the event loop.
    void esegui(const std::function<void()>& passo);

    // Commands shared by several keys.
    // The party found by the key's search is loaded; in the hand-off mode it goes back to the
    // caller instead, unless `consegnaTrovata` is false (F10 loads it all the same).
    void ricercaDaTasto(const QString& tasto, bool consegnaTrovata = true);
    void richiamaUltimo(bool inserito);
    void inserisceNuovo();
    void entraNote();
    bool salvaSoloNote();
    void fineNote();
    void elimina();
    void ricalcola();
    void etichetta();
    bool apreRecord();

    // Field entry.
    bool txtCodice_KeyDown(QKeyEvent* e);
    bool TXTCAP_KeyDown(QKeyEvent* e);
    bool combo_KeyDown(QComboBox* combo, QKeyEvent* e);
    void completaCap();
    void txtiso_LostFocus();
    void txtcodfisc_LostFocus();

    QHash<QWidget*, Ingresso> ingressi_;
    QHash<QComboBox*, std::pair<QString, QString>> tipiCombo_; // field kind and list kind
    bool cambioInterno_ = false;  // page turned by the window's own steps
    QPointer<QWidget> attuale_;   // the box entered last and not left yet
    bool ricercaInCorso_ = false; // a lookup list is open over the window
    std::unique_ptr<Ui::frmAnagrafica> ui_;
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campi_; // the field table: the boxes' own keys
};

class frmClienti : public frmAnagrafica {
    Q_OBJECT
public:
    explicit frmClienti(QWidget* parent = nullptr);
};

class frmFornitori : public frmAnagrafica {
    Q_OBJECT
public:
    explicit frmFornitori(QWidget* parent = nullptr);
};

// The single instances, as the main window and the party pickers reach them.
frmClienti& clienti();
frmFornitori& fornitori();

} // namespace velmo::registries
