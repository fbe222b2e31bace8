#pragma once
// The code-table editor: one window per kind of the coded lists (vlm_alt), each a member with
// its own caption, kind, saved-position key, pick-list kind, delete key and extra columns.
// Code and description are the same in every member; the extra fields are built from the
// member's table of columns into the group "Altri dati ".
#include "platform/forms.h"
#include "platform/lettura_cifre.h"

#include <QHash>
#include <QVariant>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::registries {

// How an extra field reads and writes its column(s).
enum class TipoCampo {
    Testo,        // text column, written as typed
    Numero,       // numeric column N1..N5, shown with the decimal comma
    NumeroTesto,  // a number kept in a text column ("12,5")
    Indirizzo,    // the address, written into two text columns (c1 and c4)
    Cap,          // postcode: text; a key pressed in it fills an empty town
    Citta,        // the town the postcode fills
    Zona,         // combo of the geographic zones, the zone code in a text column
    Riga,         // a note line of up to 90 characters over three text columns of 30
};

// One extra field of a member.
struct CampoTabella {
    const char* nome;               // objectName of the control
    const char* etichetta;          // visible label
    const char* colonna;            // column of vlm_alt
    int lunghezza = 30;             // characters the box accepts
    TipoCampo tipo = TipoCampo::Testo;
    // Numbers: a value that does not read as a number is refused with `messaggio`; without a
    // message the stored value stays as it was.
    const char* messaggio = nullptr;
    bool aliquota = false;          // a rate: below 0 or from 100 up is refused (with `messaggio`)
    const char* colonna2 = nullptr; // second column (address copy, note line)
    const char* colonna3 = nullptr; // third column (note line)
    const char* suggerimento = nullptr;
    bool attivaTasti = true;        // getting the focus lets Enter and F1..F11 act
    bool soloCompleta = false;      // the reduced edition has no such field
    bool tastiNumerici = false;     // keys checked as a number box's; getting the focus stops
                                    // Enter and F1..F11 at window level (Enter moves on itself)
    const char* formato = nullptr;  // numbers: shown in this format while the box has no focus
    std::optional<caselle::Regola> regola = {}; // numbers: the figure rule the box is read by
};

// A member of the editor.
struct MembroTabella {
    const char* finestra;      // window name ("frmCatme")
    const char* caption;
    const char* tip;           // the kind it edits when the caller sets none
    const char* chiavePosizione;
    const char* tipoRicerca;   // lookup kind of the pick list
    bool elimina = false;      // F3 deletes (the reduced edition never deletes)
    const char* etichettaDescrizione = "&Descrizione";
    std::vector<CampoTabella> campi;
    bool gruppoFidelity = false; // F7 creates and opens the generic fidelity-points group
};

// Every member, in the order of the menu.
const std::vector<MembroTabella>& membriTabella();
const MembroTabella* membroTabella(const QString& finestra);

class frmTabella : public Form {
    Q_OBJECT
    Q_PROPERTY(QString COSA_RICHIAMO MEMBER COSA_RICHIAMO)
    Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE)
    Q_PROPERTY(QString CODICERICHIAMO MEMBER CODICERICHIAMO)
public:
    explicit frmTabella(const MembroTabella& membro, QWidget* parent = nullptr);
    ~frmTabella() override;

    const MembroTabella& membro() const { return M; }

    QString COSA_RICHIAMO;
    QString DA_DOVE;
    QString CODICERICHIAMO;

    bool STATOmodifica = false;
    bool NUOVOrecord = false;
    bool DESCRIZIONEattiva = false;

    QLineEdit* txtCodice = nullptr;
    QLineEdit* Txtdescriz = nullptr;
    QGroupBox* ALTRIDATI = nullptr;
    QPushButton* CMD(int k) const { return keyButton(k); }
    // The extra field of a column's control name (nullptr when the member has none).
    QWidget* campo(const QString& nome) const { return campi_.value(nome.toUpper()); }

    void ESEGUEtastoESC();
    void ESEGUEtastoF1();
    void ESEGUEtastoF7();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    QString tip() const;
    bool esiste(const QString& codice) const;
    void CARICAcodice();
    bool SALVAcodice();
    void AZZERAmaschera();
    void NUOVOcodice();
    void ELIMINAcodice();
    void richiama(const char* tipo);
    void mostraCampi(const QHash<QString, QVariant>& riga);
    void svuotaCampi();
    void caricaZone(QComboBox* c);
    void txtCodice_KeyDown();
    void cap_KeyDown(QLineEdit* cap);
    bool zona_KeyDown(QComboBox* c);
    // The field (code, description, extra field) a control is part of; nullptr outside them.
    QWidget* campoDi(QWidget* target) const;
    // Runs a key action; a database error is told to the user and the window stays usable.
    void azione(const std::function<void()>& f);

    const MembroTabella& M;
    QHash<QString, QWidget*> campi_;            // extra controls by upper-case object name
    std::vector<QWidget*> ordine_;              // code, description, extra fields in tab order
    std::unique_ptr<forms::Tasti> tasti_;       // states: 0 a code to choose, 1 an entry shown
    std::unique_ptr<forms::Campi> reazioni_;    // entering and leaving the fields
};

// Registers every member window, the VAT-rates window and the publisher, school and teacher
// registries with the command registry.
void registraTabelle(util::CommandRegistry& r);

} // namespace velmo::registries
