#pragma once
// The field table (forms::Campi): a window's fields as data, what entering and leaving each runs
// and the keys of its own (forms::TastoCampo) and, where the window's keys come first, which of
// them the field leaves to the window; and the list the user picks whole rows
// from (forms::listaRighe). It owns the fields' reactions; whether a focus event is a field
// entered at all is the Form's focus rule (forms::traFinestre, forms.h), the window's
// keys are its key table's (tabella_tasti.h), and a figure box's rule is casella_numerica.h's.
#include "platform/lettura_cifre.h"
#include "platform/tabella_tasti.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QEvent;
class QKeyEvent;
class QTableWidget;
class QWidget;

namespace velmo {

class Form;

namespace forms {

// A key of a field's own (Campo::alTasto): what the key pressed in the field does there, and
// whether it then goes on to the window's keys (the field's next key, the window's key table,
// Enter's step to the next field, a box typing it).
struct TastoCampo {
    // The keys it answers, whatever the modifiers: Esc (0) or F1..F11 (1..11), another key by its
    // Qt code (Qt::Key_Space), or one of these kinds.
    enum Genere : int {
        Invio = -1,     // Return or Enter
        Funzione = -2,  // any of F1..F11
        Carattere = -3, // a key that types a printable character, without Ctrl or Alt
        Ogni = -4,      // any key
    };
    int tasto;
    // True when the key is dealt with and goes no further.
    std::function<bool(QKeyEvent*)> reazione;

    bool risponde(const QKeyEvent* e) const;

    // The key acts and goes no further.
    static TastoCampo ferma(int tasto, std::function<void()> azione);
    // The key acts, then goes on to the window's.
    static TastoCampo poi(int tasto, std::function<void()> azione);
    // The key acts, and goes no further where the action says true.
    static TastoCampo se(int tasto, std::function<bool()> azione);
    // A function key with its number (1..11): no further where the action says true.
    static TastoCampo funzione(std::function<bool(int tasto)> azione);
    // The reaction reads the key pressed (its character, its modifiers).
    static TastoCampo evento(int tasto, std::function<bool(QKeyEvent*)> reazione) { return {tasto, std::move(reazione)}; }
    // The key does nothing in the field.
    static TastoCampo nulla(int tasto);
};

// A window's fields as data: what runs when each is entered and when it is left. One filter
// runs them all by the Form's focus rule (traFinestre): a message box, a dialog, another program
// or an open list taking the focus for a while neither leaves nor enters a field, and a field
// given the focus while a message box was open is entered when the window comes back. A field's
// entry runs only while it still holds the focus (the field left may have taken it back).
// A figure or date box also carries its rule (platform/casella_numerica.h), applied before its
// own leave reaction: a value the rule refuses leaves the box as it was, and `lascia` does not run.
//
// A field also holds its own keys: `tasti` says which of Esc (0) and F1..F11 act while it has the
// focus (the others do nothing there), `invio` is what Enter does in it (empty: Enter goes on as
// the window's dispatch says, to the next field), and `alTasto` what any other key of its own does
// and whether the key then goes on (TastoCampo). They are the field's own key handler
// (Form::onKeyDown), run after the window's Form_KeyDown and before its default dispatch, in
// this order: Enter's `invio`, the function key's `reazioneTasto`, the gate, the keys of
// `alTasto` as declared; a handler the control had before runs after them, for the keys they leave.
struct Campo {
    QWidget* campo;
    std::function<void()> entra;   // empty: nothing of its own
    std::function<void()> lascia;
    std::optional<caselle::Regola> regola = {};
    std::function<bool(int tasto)> tasti = {}; // empty: every key acts
    std::function<void()> invio = {};
    // What a function key (F1..F11, whatever the modifiers) pressed in the field does ahead of its
    // gate and the window's key: true when dealt with (F5 checking what was typed in the field
    // before it acts, say).
    std::function<bool(int tasto)> reazioneTasto = {};
    // Where the window's keys come first (Campi::primaLaFinestra): entering the field gives Enter
    // and F1..F11 to the window (true) or leaves them to the field (false); std::nullopt: as the
    // field entered before left them.
    std::optional<bool> allaFinestra = {};
    // What Esc does in the field after the window's Esc (Campi::primaLaFinestra).
    std::function<void()> esc = {};
    // The field takes every key itself, Esc included: the window's keys do not come first there.
    bool tastiPropri = false;
    // The field's own keys, asked in this order after its gate (declared again: added after).
    std::vector<TastoCampo> alTasto = {};
    // The declaration adds keys only: a field declared only so takes no common reaction, and is no
    // field of the table for the window's keys (dichiarato, primaLaFinestra); declared otherwise as
    // well, it is one as that says.
    bool soloTasti = false;
};

// The window holds its table as a member: it goes before the window's controls, so that their
// destruction runs no reaction.
class Campi : public QObject {
public:
    explicit Campi(Form& finestra, std::vector<Campo> campi = {});
    // Declares a field, or adds the reactions given to one declared before (an empty reaction
    // keeps the earlier one); a rule given is the box's from now on.
    void dichiara(const Campo& c);
    // Controls followed without reactions of their own: they run the common one.
    void segui(QWidget* w);
    // What every followed control runs on entering (true) and leaving where it has no reaction
    // of its own for that event.
    void comune(std::function<void(QWidget*, bool)> reazione) { comune_ = std::move(reazione); }
    // While it says true no reaction runs (the window moving the focus on its own).
    void sospendi(std::function<bool()> muto) { muto_ = std::move(muto); }
    // The field that has the focus when the window is shown is entered, though the focus comes
    // with the window: each showing enters its first field once.
    void entraAllApertura();
    bool dichiarato(const QWidget* w) const;
    // The window's keys come first, ahead of each field's own handler and whatever the
    // modifiers (but in a field with `tastiPropri`): Esc and F1..F11 a field gates
    // (Campo::tasti) do nothing there; Esc pressed anywhere else runs the table's Esc, then the
    // field's `esc` (the table's Esc as pressed: a key `sempre` acts whatever its button shows);
    // while the field entered last gave them to the window (Campo::allaFinestra,
    // or a step's tastiAllaFinestra), Enter runs `invio` (the field it was pressed in; false: not
    // dealt with) and F1..F11 the table's key as pressed. Call it before declaring the fields.
    void primaLaFinestra(Tasti& tasti, std::function<bool(QWidget*)> invio);
    // The same for a window whose keys are one routine (0 Esc, 1..11 F1..F11, and whether the key
    // is held down): each key pressed runs it as it is, whatever its button shows.
    void primaLaFinestra(std::function<void(int tasto, bool ripetuto)> tasto, std::function<bool(QWidget*)> invio);
    // A phase of the window with keys of its own, laid over the table: while `fase` gives a
    // table, F1..F11 (no Ctrl, Alt or Meta) pressed anywhere in the window go to it as pressed,
    // ahead of every field's gate and handler and whatever the bar shows; a key it does not
    // declare does nothing. Esc and Enter go on as above. Needs primaLaFinestra.
    void faseConTasti(std::function<Tasti*()> fase) { fase_ = std::move(fase); }
    // A step of the window gives Enter and F1..F11 to it (true) or to the fields.
    void tastiAllaFinestra(bool si) { allaFinestra_ = si; }
    bool tastiAllaFinestra() const { return allaFinestra_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Form& finestra_;
    std::map<const QObject*, Campo> campi_;
    std::function<void(QWidget*, bool)> comune_;
    std::function<bool()> muto_;
    std::function<Tasti*()> fase_;
    bool apertura_ = false;
    bool entrato_ = false; // a field entered since the window was last shown
    std::function<void(int, bool)> primi_; // the window's keys, where they come first
    std::function<bool(QWidget*)> invioFinestra_;
    bool allaFinestra_ = false;
    bool primaDelCampo(QWidget* target, QKeyEvent* e);
    // The field's own keys (Form::onKeyDown): true when dealt with.
    bool tastoDelCampo(QWidget* w, QKeyEvent* e);
    struct DelCampo {
        Campi* campi;
        QWidget* campo;
        bool operator()(QKeyEvent* e) const { return campi->tastoDelCampo(campo, e); }
    };
    struct Strato { // one declaration's Enter, function-key reaction and gate
        std::function<void()> invio;
        std::function<bool(int)> reazione, tasti;
    };
    std::map<const QObject*, std::vector<Strato>> strati_; // the latest first
    std::map<const QObject*, std::function<bool(QKeyEvent*)>> prima_; // handlers the controls had before
};

// A list the user picks whole rows from, one at a time, and never edits; no row numbers.
QTableWidget* listaRighe(QWidget* padre, const QString& nome);

} // namespace forms

} // namespace velmo
