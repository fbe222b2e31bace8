#pragma once
// The login window: who signs in, which company-year archive to open, the working date, the
// printers and the workstation's own data folder. "Entra" signs in and hands over to the main
// window (the sign-in's steps are in login_credenziali.cpp and login_completamento.cpp).
#include "platform/forms.h"

#include <QDate>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmo::app {

class frmLogin : public Form {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // Controls.
    QComboBox* CMBUTENTI;
    QLineEdit* txtpass;
    QLineEdit* TXTDATA;
    QComboBox* cmbditte;
    QLineEdit* txtpassazienda;
    QLineEdit* txtultazienda;
    QLineEdit* txtultdata;
    QLineEdit* txtultora;
    QComboBox* CMBSTAMPANTE;
    QComboBox* CMBSTAMPANTEpdf;
    QComboBox* cmbpercorso;
    QPushButton* cmdsfoglia;
    QPushButton* cmdazzera;
    QPushButton* cmdentra;
    QLabel* lblentra; // while "Entra" is grey, what it waits for
    QPushButton* CMDNUOVA;
    QPushButton* cmdchiudi;
    QLabel* logo;

    // Rebuilds the company list and selects the company of txtultazienda.
    void CARICAaziende();
    // Makes the saved printer of the user on the current row of RSutenti the program's
    // printer and shows the user's printers.
    void IMPOSTAstampanteutente();
    // The workstation's own data folder, picked through its system database.
    void SCEGLIEcartellasistema();
    // The user list of an edition with short items, preselecting the user `ultimo` and
    // applying that user's printer when its row is reached.
    void caricaUtentiBreve(const QString& ultimo);
    // Picks the company's year `anno` in the company box, as a click on its entry does; false
    // when the list has no such year.
    bool proponiAzienda(const QString& codice, int anno);
    // Shown again over a program at work (a company year open in the main window): "Chiudi"
    // then closes the sign-in alone.
    bool ripresa() const { return ripresa_.attiva; }

    // Handlers.
    void CMBUTENTI_Click();
    void cmbditte_Click();
    void CMBSTAMPANTE_Click();
    void txtultazienda_Click();
    void TXTDATA_GotFocus();
    void cmdsfoglia_Click();
    void cmdazzera_Click();
    void cmdchiudi_Click();
    void cmdentra_Click();
    void CMDNUOVA_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fields' focus colours (every field but the working date on entering).
    std::unique_ptr<forms::Campi> campi_;
    // What the sign-in carries from its first half to its end.
    struct Accesso {
        QString codiceUtente;       // as worked out from CMBUTENTI
        bool registraUltimo = false; // the user's last sign-in is recorded at the end
        QString ultimaAzienda;      // the company as shown in cmbditte
        QString ultimoLog;          // the working date as typed
        // Passwords an older version stored in the reversible form: stored again as hashes
        // once the sign-in has succeeded (empty: nothing to store).
        QString rehashUtente;
        QString rehashAzienda;
    };

    void azzeraControlli();
    // The word beside "Entra": hidden while it is lit, else what the sign-in waits for.
    void spiegaEntra();
    // Sign-in, first half: credentials, company and year, archive opening and alignment.
    // False when the sign-in stops (the window stays open).
    bool accessoCredenziali(Accesso& a);
    // Sign-in, second half: from the company record to the main window.
    bool accessoCompletamento(const Accesso& a);
    // A refusal: the message with caption "Errore" and the stop icon, then the focus.
    void rifiuta(const QString& messaggio, QWidget* focus);
    // Puts RSaziende on the company that cmbditte shows; false when it shows none of the list.
    bool posizionaAzienda();
    // Stops a sign-in after the archive was opened: it is closed again.
    void chiudeArchivio();

    // What the program works with when the sign-in is shown over it, given back by "Chiudi" and
    // by a No to the year question: choosing a user or a printer here sets them at once, and a
    // sign-in stopped on its way sets the working date, company and year it was given.
    struct Ripresa {
        bool attiva = false;
        QString utente, azienda, anno, stampante, nome;
        bool modifiche = false;
        QDate data;
    } ripresa_;
    void ripristinaRipresa();

    bool primoClickStampante_ = false;
    // "Azzera" was pressed: the workstation's data-folder file goes at the next sign-in.
    bool dimenticaCartella_ = false;
};

} // namespace velmo::app
