#pragma once
// The one rule of the boxes a person types figures and dates into.
//
// A box declares its rule once (`dichiara`, or the field table forms::Campi where the window
// has one): the kind, decimals, range and sign of platform/lettura_cifre.h. The rule is applied
//  - when the box is left (the focus moving to another field, a list or a button; not to a
//    message box over the window), and
//  - before any function key or Enter acts, to every box of the window typed into since it was
//    last read, so that no key writes from a box the rule refuses.
// A figure or date typed since the box was last read is taken and shown as the rule shows it,
// or refused: a message names the box and the value, the box gets back the value it held
// before, the focus goes back to it, and the key that was pressed goes no further. A date far
// from the working year is asked about first. Values the window's code puts into a box are the
// window's own and are not read again; a value it makes of what the person typed elsewhere is
// read by the box's rule (`daDigitato`). A masked date box refuses the letters its mask drops:
// what was typed is named in the message when the box is read.
//
// A click into a box that shows the window's value (its 0, a proposal, whatever the window's code
// put there) takes the whole value once the click has placed the caret, wherever the click falls:
// the figure typed next replaces it and never joins it. In what the person typed the caret stays
// where the click put it, to correct a digit there as on any desktop; a drag keeps what it
// went over selected, and a selection the window makes as the box is entered stays the window's.
//
// A scanner types the digits of a code in one run and ends it with Enter (or Tab). In a figure
// box a run of eight digits or more with no separator is such a code, never a figure: at its
// eighth digit the box gets back the value it held before the run and takes no more digits of
// it; the key that ends the run (Enter, Tab, a function key, any other) goes no further and the
// user reads why. Keys the box itself would drop because its length is full count too, so a box
// that keeps ten characters never keeps the first ten digits of a code. A paste (Ctrl+V, the
// middle button, a drop) is typing too: a code pasted whole is such a run (the box keeps its
// value, what comes next goes no further and says why), anything else goes in as typed and is
// read by the rule.
//
// The key routing of the windows (Form::routeKey) and their focus events ask this rule first,
// before the window and the box see them: a window declares its boxes and needs nothing else.
#include "platform/lettura_cifre.h"

#include <QString>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace velmo::caselle {

// Declares the rule of a box (again: the new rule replaces the old).
void dichiara(QLineEdit* casella, const Regola& r);
// A box of no rule whose value is the window's proposal until the person types into it (a
// postcode's town): a click into it while it shows the window's value takes the whole value, as
// in a box of a rule.
void proposta(QLineEdit* casella);
// The rule of a box; nullptr for a box without one.
const Regola* regola(const QWidget* w);
// True for a box of figures (a rule of a kind other than a date).
bool segnata(const QWidget* w);
// True when a box of a rule holds what the person typed or pasted into it (or typed elsewhere
// for it, daDigitato), false when it holds a value the window put there (also when it put the
// text the box already held).
bool digitata(const QLineEdit* casella);
// The box as the rule's messages name it: its rule's name, its label, its name.
QString nome(const QLineEdit* casella);
// Any box as a person reads it: its label (the one whose buddy it is), else its accessible
// name, else its name.
QString etichetta(const QWidget* casella);

// A key the window types into a box by its own typing rules (the text it makes of it): the
// person's typing, read by the rule and told (textEdited) as if the box had taken the key.
void battuta(QLineEdit* casella, const QString& testo, int cursore);

// A value the window makes of what the person typed elsewhere (the quantity before a scanned
// code, "3*8001234567890") put into a box of a rule: read by it as if typed there. True when
// taken (shown as the rule shows it) or empty; false after a message naming the box and the
// value, the box keeping what it held.
bool daDigitato(QLineEdit* casella, const QString& testo);

// A box a save cannot do without (the date of a document being numbered, of points taken): true
// when it holds something; empty, the user is asked for it (the box named), the focus goes to it
// and the save is the caller's to stop. Never a default in its place.
bool necessaria(QLineEdit* casella);
// What the user reads then.
QString messaggioMancante(const QString& box, bool data);

// The value of a figure box as its rule reads it: nothing when empty or refused.
std::optional<vb::Currency> valore(const QLineEdit* casella);
// The figure a box stands for in what the window works out of it while it is typed or left (a
// row's total, a difference, a summary): what its text reads as by its rule while the rule takes
// it, and while it would refuse it (a minus where none is taken, a decimal too many, a lone
// comma) the value the box held when its rule last read it, the one a refusal puts back; nothing
// when that is empty (or when neither reads). A box without a rule: its text read as the window
// reads a figure.
std::optional<vb::Currency> presa(const QLineEdit* casella);
// The same as the text the rule shows it in ("" when empty), for the routines that read texts;
// the box's text as it stands where neither it nor the value before reads (a lone comma the window
// put there).
QString testoPreso(const QLineEdit* casella);
// True while the rule itself writes into a box (what was typed shown as the rule takes it, or the
// value before put back after a refusal): a change a window follows as the person's, wherever the
// keyboard is by then.
bool scriveLaRegola();
// The date of a date box as its rule reads it: invalid when empty or refused.
QDate data(const QLineEdit* casella);
// Puts a figure or a date into a box as its rule shows it (the window's own value).
void mostra(QLineEdit* casella, vb::Currency v);
void mostra(QLineEdit* casella, const QDate& d);

// The rule applied to what the box holds now, as when it is left. True when the box holds
// a value its rule takes (nothing typed since it was last read, or the typing taken); false
// after a refusal (message, previous value back, focus on the box).
bool applica(QLineEdit* casella);
// What a box holds read by its rule before it is written, whoever put it there: true when the
// rule takes it (or the box is empty); false after a message naming the box and the value (what
// was typed goes back to the previous value, as when the box is left).
bool controlla(QLineEdit* casella);
// The rule applied to every box with a rule inside `finestra` typed into since it was last read,
// the focused one first: false at the first refusal.
bool applicaTutte(QWidget* finestra);

// A key pressed in `target` inside window `finestra` (the key routing): true when it goes no
// further (it ended a scanned code in a figure box, or a box of the window refused what it
// holds). A function key whose button is grey is left alone.
bool tasto(QWidget* target, const QKeyEvent* e, QWidget* finestra);
// A box losing the focus (the focus routing): true when the rule refused what it holds and
// the event goes no further (the window's own leave reaction does not run).
bool lasciata(QWidget* w, const QFocusEvent* e);

// A button pressed with the mouse (the key routing): true when it goes no further, as a scanned
// code's run was pending in a box of its window (a button that takes no focus leaves no box).
bool premuto(QWidget* bottone);

// A click into a box (the key routing): it ends the run of digits typed there, for a scanner
// never clicks, so the digits after it are a figure of their own. True when the run was a code's,
// told then as a key ending it tells it, and the click goes no further.
bool cliccata(QWidget* casella);

// While one lives, what the window does to the box a typing key was pressed in (a character,
// Delete, Backspace) is the person's typing: a window that empties the box before the key's
// character leaves the value a refusal puts back as it was (the key routing makes one).
class Battitura {
public:
    Battitura(QWidget* target, const QKeyEvent* e);
    ~Battitura();
    Battitura(const Battitura&) = delete;
    Battitura& operator=(const Battitura&) = delete;

private:
    bool attiva_ = false;
};

// While one lives the rule reads no box left (Esc: the window drops what was typed).
class Sospensione {
public:
    Sospensione();
    ~Sospensione();
    Sospensione(const Sospensione&) = delete;
    Sospensione& operator=(const Sospensione&) = delete;
};

// What the user reads when a code is refused.
QString messaggioCodice();

} // namespace velmo::caselle
