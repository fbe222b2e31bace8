#pragma once
// The company window: the one editor of the company record (vlm_ditt, vlm_dittpara) of the
// open company ("TABELLA") and the creation of a new company (any other DA_DOVE).
#include "platform/db.h"
#include "platform/forms.h"

#include <QImage>
#include <QString>
#include <QHash>
#include <QVariantMap>

#include <array>
#include <map>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace Ui {
class frmNuovaazi;
}

namespace velmo::company {

struct Interruttore;

class frmNuovaazi : public Form {
    Q_OBJECT
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
public:
    explicit frmNuovaazi(QWidget* parent = nullptr);
    ~frmNuovaazi() override;

    // "TABELLA" (any case): the open company; anything else creates a company.
    QString DA_DOVE;
    // Enter moves on and F4 saves only while it is true.
    bool TASTOinvio = false;

    QTabWidget* ANAGRAFICA;
    QPushButton* cmdF4;
    QPushButton* cmdESC;

    // Frame and "Anagrafica".
    QLineEdit *txtcodazi, *txtanno, *txtannoprec, *txtpassazi, *Txttipo, *txtragsoc;
    QLineEdit *txtindi, *txtcap, *txtcitta, *txtprov, *txtpi, *txtcodfisc, *txttel, *txtfax, *txtemail, *txtindint;
    QLineEdit *txtlegale, *txtlegalenome, *txtcodfisclegale, *txtsesso, *txtdatanasc, *txtcomnas, *txtprovnas,
        *txtcomres, *txtcapres, *txtprovres, *txtindres;
    // "Messaggi".
    QLineEdit *txtmesve, *txtmesve1, *txtmesfat;
    QPlainTextEdit *TXTPRIVACY, *TXTNOTEFATT, *txtriparazione, *txtsag, *txtcomu;
    // "Logo e colori".
    std::array<QPushButton*, 13> COLOREvoci{};
    QLabel* logo;
    QPushButton *CMDSFOGLIA, *CMDSALVAIMG, *cmdrimuove;
    // "Altri dati (1)": registration and document defaults.
    QLineEdit *txtautfisc, *txtdataaut, *txtregistro, *txtcapitale, *txtcapitalever, *txtCCIA;
    QComboBox *cmbsoggetto, *regcassa, *cmbivasptrasp, *cmbivaESENTE, *cmbmaga, *CMBIVASTANDARD, *CMBASPETTO,
        *cmbpaga, *cmbtipoart, *CMBCAUSALE, *CMBivaconai;
    QLineEdit *txtnmatri, *txtum, *txtimpoabbu, *TXTconai, *txtartfuo;
    // The device of the register's serial port on this workstation (a file to try the counter).
    QLineEdit* txtportareg;
    QLabel* lblportareg;
    std::array<QLineEdit*, 5> TXTDESlis{};
    // "Altri dati (2)".
    QLineEdit *TXTUSACQ, *txtcondep, *TXTUSVEN, *TXTUSVAR, *txtcartcopie, *txtprecod;

    // An option button of the "Parametri" and "Altri dati (2)" tabs by name.
    QRadioButton* opzione(const QString& nome) const;

    // F4: checks every field, then writes the company record (and creates the company).
    void SALVAazienda();
    // Esc: closes the window without saving.
    void ESEGUEtastoESC();
    // Colour button `indice` (5: the standard colours).
    void SCEGLIEcolore(int indice);
    // Paints every box with the standard field colour.
    void COLORAcampi();
    void CERCAimmagine();
    void SALVAimmagine();
    void RIMUOVEimmagine();

    // Focus handlers of every field (the event filter calls them; tests may too).
    void GotFocus(QWidget* campo);
    void LostFocus(QWidget* campo);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool creazione() const;
    // A box of the form: focus colouring, Enter and the save's list of fields.
    void registra(QWidget* w);
    void nota(QPlainTextEdit* t, int massimo);
    void preparaTasti();
    QWidget* campoDi(QWidget* w) const;
    void coloraPulsanti();
    void colora(QWidget* w, qint32 colore);

    // Load and save of the field groups (frmNuovaazi_campi.cpp).
    using Riga = QHash<QString, QVariant>; // a record's fields by upper-cased name
    void caricaRecord();
    void mostraCampi(const Riga& ditta, const Riga& para, db::Database* archivioCodici);
    void caricaListe();
    void mostraCodice(QComboBox* c, const QString& tipo, db::Database* archivio);
    // Every check of the save; false after the message of the first that fails.
    bool controlla();
    // The values of every field as the save writes them.
    struct Valori {
        QVariantMap ditta;
        QVariantMap para;
    };
    Valori valori();
    void scrive(db::Database& archivio, const Valori& v);
    bool salvaTabella(const Valori& v);
    // The serial port the register type in the box uses: the user's port for type "5", COM1
    // for the others.
    int portaRegistratore() const;
    void mostraPortaRegistratore();
    bool salvaPortaRegistratore(int porta, const QString& dispositivo);
    int portaMostrata_ = 0;
    bool creaAzienda(const Valori& v);
    void rifiuta(const QString& messaggio, QWidget* focus, bool errore = true);

    std::unique_ptr<Ui::frmNuovaazi> ui;
    std::map<QString, QRadioButton*> opzioni_;
    std::map<QWidget*, QString> campi_;      // every field and its name
    std::unique_ptr<forms::Tasti> tasti_;
    std::unique_ptr<forms::Campi> campiTasti_; // the fields' Enter
    QImage logoMostrato_;
    bool creata_ = false;
};

} // namespace velmo::company
