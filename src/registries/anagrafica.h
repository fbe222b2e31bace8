#pragma once
// The customer and supplier records as the two registry windows handle them: what tells the
// two registries apart (as data), the boxes and the fields behind them, and the record logic
// that needs no window: showing a record, saving what was typed, creating a record, notes,
// delete checks, installer entry, hand-off files and the last-code memory.
//
// The windows keep their boxes' texts in a Scheda keyed by the boxes' names, so that every
// rule of showing and saving lives here and is tested without a window.
#include "platform/db.h"
#include "platform/lettura_cifre.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::registries {

enum class Parte { Clienti, Fornitori };

// What differs between the customer and the supplier registry.
struct TipoAnagrafica {
    Parte parte;
    QString tabella;           // "vlm_cl" / "vlm_fo"
    QString lettera;           // party kind of documents and accounting lines: "C" / "F"
    QString nomeFinestra;      // "frmClienti" / "frmFornitori"
    QString idPosizione;       // window identifier of the saved position
    QString titolo;            // design caption
    QString titoloScheda;      // caption prefix while a party is shown
    QString titoloVuoto;       // caption of the empty window
    QString tipoRicerca;       // lookup kind of the pick list
    QString contestoRicerca;   // pick list identifier
    QStringList modiConsegna;  // DA_DOVE values of the hand-off mode
    QString fileConsegna;      // hand-off file after the user code
    QString idUltimoLegge;     // last-code memory: identifier of the reading keys
    QString idUltimoScrive;    // and of the save
    QString tipoProposta;      // kind of the proposed code of a new party
    QString tipoNumerico;      // kind of the automatic numeric code
    QString tipoMnemonico;     // kind of the code built from the name
    QString generico;          // the generic party's code
    QString chiamantePrivacy;  // caller code of the privacy notice print
    QString codiceEtichetta;   // print code of the address label
    QString schedaMagazzino;   // card of the stock movements
    // Messages.
    QString msgCodiceLungo;
    QString msgNonCodificato;
    QString msgConfermaNuovoCodice;  // followed by the code and ")."
    QString msgConfermaNuovo;
    QString msgDuplicatoConferma;    // duplicate code after the confirmation
    QString msgDuplicatoPiva;        // duplicate code after a typed VAT number
    QString msgTitoloNote;           // followed by the code
    QString msgRifiutoMagazzino;
    QString msgRifiutoContabile;
    QString msgRifiutoArticoli;      // empty: no such check
    QString msgConfermaElimina;      // followed by the code
    QString msgEliminataAltrove;     // the record has gone: %1 the code
    QString nomeSoggetto;            // "cliente" / "fornitore"

    bool clienti() const { return parte == Parte::Clienti; }
    // Whether a DA_DOVE value asks for the hand-off mode (any case).
    bool consegna(const QString& daDove) const;
};

const TipoAnagrafica& tipoClienti();
const TipoAnagrafica& tipoFornitori();

// --- boxes and fields ---------------------------------------------------------------------

// How a box shows its field.
enum class Mostra {
    Testo,        // the field as text (numbers plain, decimal comma); Null empty
    Listino,      // as Testo, Null "1"
    Zero,         // as Testo, Null "0"
    Iso,          // as Testo, Null "IT"
    Cap,          // as Testo, three or four digits get their leading zeros back
    Saldo,        // "0.00", Null 0
    Importo,      // money with two decimals ("300,00"), Null empty
    DataBreve,    // "dd/mm/yy", Null the empty mask "  /  /  "
    DataSistema,  // the workstation's short date, Null empty
    Combo,        // "DESCRIZIONE --(COD)" of the coded list, empty when the code names no row
    Spunta,       // check box ticked when the field is Yes (or 1)
    Nascosto,     // never shown (the web password)
};

// How the save writes a box into its field.
enum class Salva {
    Testo,          // as typed
    Maiuscolo,      // upper-cased
    CapNumero,      // the number the text begins with, 0 when it begins with no digit
    CapSeNumero,    // the number when the text is a number, otherwise unchanged
    NumeroOVuoto,   // blank: unchanged; a number: its value; any other text: 0
    NumeroOZero,    // a number: its value; anything else: 0
    Numero,         // the value of a text already made numeric
    Data,           // a valid date: the date; otherwise unchanged
    Listino,        // the corrected price list
    Combo,          // the code inside the combo entry; empty without one
    SiNo,           // Yes unless unticked
    Spunta01,       // 0 unticked, 1 ticked
    Segreto,        // salted hash; blank: unchanged
    Mai,            // shown only (balance, date of the last movement)
};

struct Campo {
    QString campo;
    QString box;
    Mostra mostra = Mostra::Testo;
    Salva salva = Salva::Testo;
    QString tip;   // list kind of a combo
    std::optional<caselle::Regola> regola = {}; // a figure or date typed: how it is read
};

// The fields of a registry that its window shows, in the edition running.
const std::vector<Campo>& campi(const TipoAnagrafica& t);

// The texts of a window's boxes by box name, and the state of its check boxes
// (0 unticked, 1 ticked, 2 greyed).
struct Scheda {
    QHash<QString, QString> testi;
    QHash<QString, int> spunte;
    QString testo(const QString& box) const { return testi.value(box); }
    int spunta(const QString& box) const { return spunte.value(box); }
};

// The boxes of a party as the window shows them after a load (rules of Mostra); the code box
// is not among them. `rs` stands on the party's row.
Scheda schedaDaRecord(const TipoAnagrafica& t, const db::Recordset& rs);
// "00185" for "185", "01234" for "1234"; "" for 0 (no postcode); other lengths as they are.
QString capConZeri(const QString& cap);
// The price list as the save corrects it: not a number "1"; above 6 and not 9: "1".
QString listinoCorretto(const QString& testo);

// --- record logic --------------------------------------------------------------------------

bool esisteAnagrafica(const TipoAnagrafica& t, const QString& codice);

// Outcome of a save.
struct Salvataggio {
    enum Esito { Salvato, Rifiutato, Eliminata } esito = Rifiutato;
    QString box;        // refusal: the box that takes the focus
    int pagina = -1;    // refusal: the page the window turns to (-1: stays)
};

// The save of the party whose code stands in the code box "txtCodice" of `s`: the checks that
// may refuse it (with their questions and messages), the definitive automatic code of a party
// with a provisional code, the written fields and the document headers, all in one
// transaction; then the last-code memory. On success `s` holds what the boxes show afterwards
// (new code, corrected price list, order number, tax code) and `codiceProvvisorio` is false.
// The balances are never written: they belong to the postings and the recalculation.
// A record deleted meanwhile elsewhere is reported and nothing is written.
// `pivaMax` is the VAT box's limit: the Italian check runs only while it is 11.
// Database errors reach the caller with nothing written.
Salvataggio salvaAnagrafica(const TipoAnagrafica& t, Scheda& s, bool nuovoInserito, bool& codiceProvvisorio,
                            int pivaMax);

// Customers: the installer entry (vlm_alt "CO") of a saved customer whose 16-character tax code
// no installer has yet, when "chkduplica" is ticked. True when an entry was added.
bool inserisceInstallatore(const Scheda& s);

// The new-party command of an empty window: asks for the VAT number or tax code, proposes a
// code, confirms and adds the record with its code (and the typed number).
struct Inserimento {
    bool carica = false;           // load the party in `codice`; otherwise the code box takes the focus
    QString codice;                // the code box afterwards
    bool nuovoInserito = false;
    bool codiceProvvisorio = false;
    QString pivaDigitata;
};
Inserimento nuovaAnagrafica(const TipoAnagrafica& t, const QString& codiceBox, bool modoConsegna);

// The delete checks in their order: the refusal message, or empty when the party may go.
QString rifiutoEliminazione(const TipoAnagrafica& t, const QString& codice);
// Deletes the record after running the checks again inside the same transaction, so that a
// movement written meanwhile by another workstation still keeps the party.
struct Eliminazione {
    enum Esito { Eliminata, Rifiutata, Assente } esito = Assente;
    QString messaggio;   // Rifiutata: the refusal
};
Eliminazione eliminaAnagrafica(const TipoAnagrafica& t, const QString& codice);

// Writes the notes memo alone; false when the record is no longer there.
bool salvaNote(const TipoAnagrafica& t, const QString& codice, const QString& testo);

// The hand-off file of the user (program folder, user code and "INSCLIENTE" / "INSFORNIT").
QString percorsoConsegna(const TipoAnagrafica& t);
// Writes the code as its only line; false when it cannot be written.
bool scriveConsegna(const TipoAnagrafica& t, const QString& codice);

// The last inserted or modified code of the user in the registry.
void registraUltimo(const TipoAnagrafica& t, bool inserito, const QString& codice);
QString leggiUltimo(const TipoAnagrafica& t, bool inserito, const QString& codiceBox);

} // namespace velmo::registries
