#pragma once
// The walk test's engine: seeded steps a person takes in a window, each judged by the checks
// after it, a failing walk cut down to its shortest steps. The steps and the checks are tables
// (passeggiata.cpp); the windows walked, the findings known to fail and the walks kept are the
// tests' (passeggiate_finestre.cpp, test_passeggiate.cpp).
#include "guardiano.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velmo {
class Form;
}

namespace conformita::passeggiate {

// A step as drawn: its kind and three numbers that pick the key, the box, the tab, the row, the
// text and the answers among what the window shows when it runs, so that a shorter walk replays
// each step on what is there then. The kinds, their names and how often each comes are the
// table `kTipi` of passeggiata.cpp, in this order.
enum Tipo {
    Tasto,       // F1..F11
    Esc,
    Invio,
    Tab,
    ShiftTab,
    Cifre,       // one to four digits, a comma among them at times
    Lettere,
    Scansione,   // an article's code as a scanner sends it, Enter at its end
    Incolla,     // a text pasted with Ctrl+V or Shift+Insert
    ClicScheda,  // a tab of the window's pages
    ClicCasella, // a box, at its start, middle or end
    ClicRiga,    // a row of a list, once or twice
    ClicTasto,   // a lit key's button
    Sopra,       // a registry window opened over the document, then closed
    Cifra,       // a figure box clicked into, then digits typed
    Avanti,      // keys typed ahead through the X server while the window works
    Modifica,    // Backspace, Delete, an arrow, Home, End, Space
    Alt,         // the Alt+letter a caption shows
    Spunta,      // a check box or a radio button clicked
    Tendina,     // a list dropped down and an entry picked in it
    Mezzo,       // a text pasted with the middle button
    Cambia,      // the document's article, customer or supplier card changed and saved meanwhile
    Richiama,    // a document called up by its number, at times held by another workstation
    Riaccesso,   // the program killed and signed into again
    Giunto,      // a document called up where documents join (a row taken back, one invoiced or taken
                 // into another, one made from others), a row of it selected and a row key pressed
    Oltre,       // a collection above what is owed: the counter's amount, an open item's
    NumeroTipi
};

struct Passo {
    int tipo = 0;
    std::array<quint32, 3> x{};
};

// "Tasto(8,0,1) Invio(3,4,5)", as a walk is printed and replayed.
QString descrivi(const std::vector<Passo>& v);
// `quanti` steps drawn from `seme`.
std::vector<Passo> genera(quint32 seme, int quanti);
// A walk as printed: its steps, nothing when a step is not read.
std::optional<std::vector<Passo>> leggi(const QString& testo);

// What is judged. The names are the table `kControlli` of passeggiata.cpp, in this order.
enum Controllo {
    Apertura,
    Archivio,
    DdtSenzaNumero,
    TastoMuto,
    CasellaCifre,
    TastoSpento, // a key shown grey does something
    Fuoco,       // the keyboard is not in the window the person works in
    TotaleMostrato, // a document's total shown is not the one its header holds
    RigaScritta,    // a row written is not what its boxes showed before the key that wrote it
    Rimasta,
    Eccezione,
    Routine, // a document written is not what its kind's whole routine makes of its rows
    Libro,   // the counter's money is not what the walk's ledger of it holds (passeggiate_libro.h)
    NumeroControlli
};
const char* nomeControllo(Controllo c);

// A check known to fail in a window: its findings are printed ("noto") and the walk goes on. It
// names the window, the check and, where the fault is one key or box, a piece of what the check
// reports, and the state of the window in which it holds.
struct Nota {
    const char* finestra;
    Controllo controllo;
    const char* che; // "" for any finding of the check
    const char* voce;
    // The state of the window in front, as the step left it, and what the check reports; null:
    // in any state.
    bool (*quando)(velmo::Form& davanti, const QString& trovato) = nullptr;
};
// The findings known, beside the tests.
extern const std::span<const Nota> note;

// A key whose action takes the figure typed into a box as its input, as its window's rules have
// it: once the key has acted the box shows the window's figure again, the typed one used.
struct CifraPresa {
    const char* finestra;
    const char* tasto;   // the key as its button reads, or its start ("F2 \"F2 Modifica giacenza"), or
                         // "clic " and the box whose click takes it, or "scelta " and the list whose choice
                         // takes it
    const char* casella;
};
extern const std::span<const CifraPresa> cifrePrese;

struct Finestra {
    const char* nome;
    // Opened on a new document (or the card on a record), the keyboard in it; nullptr: not opened.
    std::function<velmo::Form*(Guardiano&)> apre;
    // A modal window over another one: the walk runs while it is open (`dentro` opens the window
    // under it and calls the walk with the modal one); it is not opened again once closed.
    std::function<void(Guardiano&, const std::function<void(velmo::Form*)>&)> dentro = {};
    // It moves supplier-order lines by hand, as its rules have it (a reorder, a quantity typed).
    bool ordiniAMano = false;
};
// The windows walked.
std::vector<Finestra> finestre();
// Those VELMO_PASSEGGIATE_FINESTRE names (all without it).
std::vector<Finestra> scelte();
// The window of that name, or null.
const Finestra* finestra(const QString& nome);

struct Violazione {
    Controllo controllo;
    QString testo;
};

struct Esito {
    int caduta = -1; // the step after which a check failed; the walk's length: at the windows' closing
    Violazione violazione{Apertura, {}};
    QStringList note;     // findings of the checks known to fail
    QStringList messaggi; // the last step's messages
};

// One walk of the window.
Esito cammina(const Finestra& w, const std::vector<Passo>& passi);
// One walk of a window from a seed; on failure its seed, the check, and the shortest walk, as a
// test failure.
bool corsa(const Finestra& w, quint32 seme, int quanti, int* fatti = nullptr);

// The run's copies of the walks' starts removed (those of the findings stay).
void sgombra();

// The sample company as the documents need it (the interface's accounts, a VAT code on every
// article), prints counted, not sent to a printer; once.
void prepara();
// The archives, drives and date put back as prepara() left them: walks kept run on the sample
// company, whatever the seeded walks before them in the process wrote (a year closed, a stock
// under its minimum).
bool rimettePreparato();

// The steps the windows open with, shared with the windows' table: the program settled after a
// step, the sample's party or article codes as they were at the start.
void fermo(Guardiano& g);
QWidget* modale(const QWidget* tranne);
// A double click as the window system brings a person's: a click, the double click, the button let go.
void doppioClic(QWidget* w, const QPoint& dove);
// The card of a registry window ("frmClienti", "frmArticoli"...) opened from the menu on the
// code typed into its code box, the program settled; null when it does not open.
velmo::Form* scheda(Guardiano& g, const char* finestra, const char* codice);
// The company archive copied whole into the host file `file`.
bool copiaInFile(const QString& file);

} // namespace conformita::passeggiate
