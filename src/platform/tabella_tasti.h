#pragma once
// The key table (forms::Tasti): a window's keys as data, each key's action, enabled state and
// caption per state, run from its button and from the keyboard through one gate. It owns what a
// key does; the buttons are the key bar's (barra_tasti.h), a key pressed reaches the table
// through the window's routing (Form::setTastiera, forms.h), and a field's own keys are the
// field table's (tabella_campi.h).
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QKeyEvent;
class QPushButton;

namespace velmo {

class Form;

namespace forms {

// A window's keys as data. The window is in one of a few states (a number its `stato` returns:
// searching, an entry shown...); each key says, per state, whether its button is enabled and
// what it reads, and which action it runs. One table runs them all, from the button and from
// the keyboard: a key acts only while its button is enabled and shown, and one action at a time
// (a key pressed again while an action is still running, e.g. behind its message box, does
// nothing). The focus rule is the Form's: a field given the focus while a message box is open
// counts as entered when the window comes back.
//
// A state may be a step that sets only some keys (the bar of a payment over the bar of the rows):
// a key it leaves alone says std::nullopt for its enabled state, QString() for its caption.
// Per state: the button enabled, disabled, or (std::nullopt, or missing) left as it is.
class PerStato {
public:
    PerStato() = default;
    PerStato(std::initializer_list<bool> v) : v_(v.begin(), v.end()) {}
    PerStato(std::initializer_list<std::optional<bool>> v) : v_(v) {}
    PerStato(const std::vector<bool>& v) : v_(v.begin(), v.end()) {}
    explicit PerStato(std::vector<std::optional<bool>> v) : v_(std::move(v)) {}
    size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    std::optional<bool> operator[](size_t i) const { return i < v_.size() ? v_[i] : std::nullopt; }

private:
    std::vector<std::optional<bool>> v_;
};

struct Tasto {
    // 0 = Esc, 1..11 = F1..F11; or another key by its Qt code (Qt::Key_Plus), a key with no
    // button: declared `sempre` it acts when pressed without Ctrl, Alt or Meta where the window's
    // gate lets it (Form::setTastiera), and where it does not the control has it (a box types it).
    int tasto;
    std::function<void()> azione;
    PerStato attivo;                  // per state; empty: the button is left as it is
    std::vector<QString> didascalia;  // the button's text per state; "" or missing: left as it is,
                                      // Tasto::vuota(): emptied
    // A rule beside the state (edition, kind of window): while false the key is disabled and
    // reads as in the first state.
    std::function<bool()> condizione;
    // From the keyboard the key acts whatever its button shows (or without a button): the
    // window's code decides in the action. Its button, clicked, acts as any other.
    bool sempre = false;
    // A key held down acts once, not again at each repeat.
    bool unaVolta = false;
    // What the key pressed runs, where it differs from its button clicked (which runs `azione`):
    // whatever the button shows, as `sempre`.
    std::function<void()> premuto = {};
    // What the action needs to act, where the state alone does not tell (a record to bring back):
    // while false the key is disabled, its caption as the state sets it.
    std::function<bool()> agisce = {};
    // The caption of a state that empties the button's text.
    static QString vuota() { return QStringLiteral("\u0001"); }

    // A key written state by state, for tables whose states are the steps of a window: each
    // step the key changes in, with its enabled state and caption (QString(): left as it is);
    // the other steps leave the key alone. `stati` is the number of states.
    struct InStato {
        int stato;
        std::optional<bool> attivo;
        QString didascalia = {};
    };
    static Tasto perStati(int tasto, std::function<void()> azione, int stati, const std::vector<InStato>& passi);
    // A key that acts on its button's own setting: the window's code enables, hides and
    // captions the button, and the key acts while the button is enabled and shown.
    static Tasto proprio(int tasto, std::function<void()> azione) { return Tasto{tasto, std::move(azione)}; }
    static Tasto sempreAttivo(int tasto, std::function<void()> azione) {
        Tasto t{tasto, std::move(azione)};
        t.sempre = true;
        return t;
    }
    // A key whose press runs `tastiera` whatever its button shows, its button clicked `bottone`.
    static Tasto tastieraPropria(int tasto, std::function<void()> bottone, std::function<void()> tastiera) {
        Tasto t{tasto, std::move(bottone)};
        t.sempre = true;
        t.premuto = std::move(tastiera);
        return t;
    }
    // A key that acts only pressed, whatever its button shows: its button clicked is the
    // window's own (a phase's table, Campi::faseConTasti, or a bar the window connects itself).
    static Tasto soloPremuto(int tasto, std::function<void()> azione) { return tastieraPropria(tasto, {}, std::move(azione)); }
};

// A key button keeps room for each of `didascalie` from the start, whichever it shows, so that
// no key of its bar moves or resizes when captions change with the window's state.
void riservaDidascalie(QPushButton* b, const std::vector<QString>& didascalie);

// A window with the Form's default dispatch needs no key code of its own: Esc and F1..F11 click
// their enabled, shown button, and the table runs the button's action.
class Tasti {
public:
    // `avvolgi` runs every action (to tell a database error, say); empty: the action runs as is.
    // `stato` empty: the window has one state.
    Tasti(Form& finestra, std::function<int()> stato, std::vector<Tasto> tasti,
          std::function<void(const std::function<void()>&)> avvolgi = {});
    // Sets every declared key's button as the present state says.
    void aggiorna();
    // Runs the key's action when the key is declared and its button enabled and shown.
    // True when the key is declared (acted on or not).
    bool esegui(int tasto);
    // The same for a key pressed (Form::setTastiera): a key `sempre` acts without its button.
    bool daTastiera(int tasto, bool ripetuto = false);
    // Esc or F1..F11 of a key press (whatever the modifiers), -1 for any other key.
    static int daEvento(const QKeyEvent* e);
    bool dichiarato(int tasto) const;

private:
    Form& finestra_;
    std::function<int()> stato_;
    std::vector<Tasto> tasti_;
    std::function<void(const std::function<void()>&)> avvolgi_;
    bool inCorso_ = false;
    void esegue(const std::function<void()>& azione);
};

} // namespace forms

} // namespace velmo
