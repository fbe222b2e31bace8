#pragma once
// Window base with the original lifecycle, function-key bar and key dispatch.
//
// Lifecycle: Load runs Form_Load once per loading; Show loads if needed and shows, modeless or
// modal (modal runs go through dialogs::provider().runModal, so a test answers them); Activate
// runs Form_Activate when the window becomes the active one of the program (on Show, when a modal
// window opened from it ends, when the user switches back to it from another window of ours; not
// after a message box); Unload asks Form_QueryUnload (which may cancel), runs Form_Unload and
// hides the window.
//
// A window keeps its object and its members across Unload and the next Load (one object serves
// every caller of a single-instance window); its controls keep their contents too, so Form_Load
// sets every control whose opening state matters. Document windows created for one use set
// setDeleteOnUnload(true).
//
// Focus: a field's own focus handlers (the original's GotFocus and LostFocus) run when the focus
// moves from field to field, not when the window loses it to a message box, a dialog, another
// program or an open list and gets it back (forms::traFinestre tells those events). A field
// given the focus while its window was away (a window's code sets it right after a message box
// closes) is entered when the window is active again: it gets an ordinary focus-in then, and the
// field that had the focus before an ordinary focus-out. So is a field given the focus back while
// the window was away after the field entered last was left for real (the window disabled for a
// search that ends in a message box). After a modal box, dialog, card or
// preview closes, a window whose focus is not on one of its fields (on a function key, nowhere)
// gets it back on the field it last entered, or on its first field; so does a window its code
// disabled for a while (a print, a search) when it is enabled again with the focus nowhere.
//
// Keys: every key pressed anywhere in the window reaches Form_KeyDown first, whichever control
// has the focus; then the control's own handler (onKeyDown); then the default dispatch: Esc and
// F1..F11 click their button (CMDESC, CMDF1..CMDF11) only while it is enabled and shown, and
// Enter moves to the next field in tab order (on a push button it clicks it; multi-line text
// keeps it). The bar's buttons take the focus only when clicked, so Enter and Tab pass them by.
#include "platform/lettura_cifre.h"

#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QTableWidget;

namespace velmo {

namespace forms {
class Tasti;
}

enum class UnloadMode { FormControlMenu = 0, FormCode = 1, AppWindows = 2, TaskManager = 3, MdiForm = 4, FormOwner = 5 };

// The function-key bar: CMDF1..CMDF11 and CMDESC, captions showing the key.
class FunctionKeyBar : public QWidget {
    Q_OBJECT
public:
    explicit FunctionKeyBar(QWidget* parent = nullptr);
    // 0 = Esc, 1..11 = F1..F11
    QPushButton* button(int key) const { return buttons_[key]; }
    // Sets the caption shown after the key name ("F2 Nuovo"; "&" marks an access key);
    // an empty caption hides the button.
    void setCaption(int key, const QString& caption);
    // "Esc", "F1" ... "F11".
    static QString keyName(int key);
    // Puts the keys on `rows` rows (F1 first, Esc last), for windows whose captions are too
    // long for one row on the screen.
    void setRows(int rows);

    // The room the captions ask for (as the keys' widths do not: they share the bar's).
    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;

private:
    // Every key the same width whatever it reads, its caption whole: a caption longer than its
    // key is drawn in a smaller type.
    void adatta();
    std::array<QPushButton*, 12> buttons_{};
    bool adattando_ = false;
};

// Base of every window. Subclasses override the lifecycle hooks.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    const QString& formName() const { return name_; }

    // Lifecycle.
    void Load();                      // runs Form_Load unless already loaded
    void Show(bool modal = false);    // Load if needed, then show (modal: through dialogs provider)
    void Hide();                      // hides without unloading; ends a modal run
    // Asks Form_QueryUnload; if not cancelled runs Form_Unload and hides. Returns false when cancelled.
    bool Unload(UnloadMode mode = UnloadMode::FormCode);
    bool isLoaded() const { return loaded_; }
    bool isModal() const { return modal_; }
    // Ends a modal run (the window hides; the caller reads its public members afterwards).
    void endModal() { Hide(); }
    // Makes this the program's active window: runs Form_Activate unless it already is.
    // Show calls it; the main window calls it when an MDI child becomes active.
    void Activate();
    // Window deleted (later) when it unloads: numbered document instances.
    void setDeleteOnUnload(bool on) { deleteOnUnload_ = on; }
    // A window that opens beside the one at work (the receipt summary beside the counter):
    // shown, it neither takes the keyboard nor becomes the active window, and it does not come
    // over the window at work again when it is shown again; a click into it makes it active.
    void setAccanto(bool on) { accanto_ = on; }
    bool accanto() const { return accanto_; }

    // Function keys: the bar is created on demand; a key dispatches only to an enabled button.
    FunctionKeyBar* keyBar();
    // The button of a key (0 = Esc, 1..11 = F1..F11): the bar's, or a descendant button
    // named CMDESC / CMDFn. nullptr when the window has none.
    QPushButton* keyButton(int key) const;
    // Clicks the key's button when it is enabled and shown; returns true when clicked.
    bool pressKey(int key);

    // A control's own key handler, run after Form_KeyDown and before the default dispatch,
    // for keys pressed in the control or in its inner parts. Return true when handled.
    void onKeyDown(QWidget* control, std::function<bool(QKeyEvent*)> handler);
    // The control's own key handler set before (empty when none).
    std::function<bool(QKeyEvent*)> keyHandler(QWidget* control) const {
        auto it = keyHandlers_.find(control);
        return it == keyHandlers_.end() ? std::function<bool(QKeyEvent*)>() : it->second;
    }
    // Turns the default dispatch (Esc/F-keys/Enter) off for windows that do all of it themselves.
    void setKeyDispatch(bool on) { keyDispatch_ = on; }
    // The window's keys are its key table's: Esc and F1..F11 (no Ctrl, Alt or Meta) pressed
    // anywhere in it go to the table after Form_KeyDown and the control's own handler, and no
    // further; a key the table does not declare does nothing. Enter keeps the default dispatch.
    // A key pressed where `ammesso` (its number, the control) says false does nothing there: the
    // window's keys switched off by the field entered last, say. Another key the table declares
    // (Tasto::tasto) acts the same way, and goes on to the control where it does not act.
    void setTastiera(forms::Tasti* tasti, std::function<bool(int tasto, QWidget* target)> ammesso = {}) {
        tastiera_ = tasti;
        ammesso_ = std::move(ammesso);
    }
    // What Enter (whatever the modifiers) pressed anywhere in the window does, after Form_KeyDown
    // and the control's own handler and in place of the default step: true when it is dealt with.
    void setInvio(std::function<bool(QWidget* target)> invio) { invio_ = std::move(invio); }
    // Keys taken after Form_KeyDown and ahead of the control's own handler (the field table's,
    // forms::Campi::primaLaFinestra): true when dealt with.
    void setPrimaDelCampo(std::function<bool(QWidget* target, QKeyEvent* e)> prima) { primaDelCampo_ = std::move(prima); }

    // Called by the key routing (every key press inside the window, once). Returns true when handled.
    bool routeKey(QWidget* target, QKeyEvent* e);

signals:
    // The window was hidden by the program (Hide, endModal, Unload): ends a modal run.
    void hidden();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Return true to cancel the unload.
    virtual bool Form_QueryUnload(UnloadMode mode) { return false; }
    virtual void Form_Unload() {}
    // Sees every key first (the original's key preview). Return true when the key is dealt with:
    // the control and the default dispatch then do not see it.
    virtual bool Form_KeyDown(QKeyEvent* e, QWidget* target) { return false; }

    // The default dispatch, for subclasses that turned it off and want it for some keys.
    bool dispatchKey(QKeyEvent* e, QWidget* target);
    // Moves the focus to the next field after `from` in tab order, within this window.
    void focusNextField(QWidget* from);

    void closeEvent(QCloseEvent* e) override;
    // Puts the window wholly inside the area it opens in (see forms::place).
    void placeBeforeShowing();
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;

private:
    QString name_;
    bool loaded_ = false;
    bool modal_ = false;
    bool unloading_ = false;
    bool deleteOnUnload_ = false;
    bool accanto_ = false;
    bool keyDispatch_ = true;
    forms::Tasti* tastiera_ = nullptr;
    std::function<bool(int, QWidget*)> ammesso_;
    std::function<bool(QWidget*)> invio_;
    std::function<bool(QWidget*, QKeyEvent*)> primaDelCampo_;
    FunctionKeyBar* bar_ = nullptr;
    std::map<QWidget*, std::function<bool(QKeyEvent*)>> keyHandlers_;
};

// Single default instances of windows by name (the language's implicit form instances).
namespace forms {
// A focus event of a window being left or coming back to the same field, or of a list or menu
// opening and closing over it (the main menu's bar taking the keyboard too): not a field entered
// or left (see "Focus" above).
bool traFinestre(const QFocusEvent* e);
// A function key pressed whose button is grey in the window of `dove`: it does nothing there,
// neither the window's action nor anything a box or the figures' reading does first with a key.
bool spento(const QWidget* dove, const QKeyEvent* e);
// A panel of a page, once hidden, keeps no claim of its boxes on the keyboard: the page shown
// again would give it back to a box out of sight (a notes panel closed while its page was away).
void pannelloCheSiNasconde(QWidget* pannello);

using Factory = std::function<Form*()>;
void registerForm(const QString& name, Factory f);
// The names of every registered window, as registered.
QStringList registeredNames();
// The single instance (created on first use); nullptr when no window of that name is registered.
Form* instance(const QString& name);
template <class T> T* instance(const QString& name) { return dynamic_cast<T*>(instance(name)); }
// The instance if it exists, without creating it.
Form* existing(const QString& name);
void forget(Form* f);          // called when a window is destroyed
QList<Form*> openForms();      // every loaded window
Form* activeForm();            // the window that ran Form_Activate last and is still loaded
// Deletes every single instance (factories stay registered): tests start from fresh windows.
void destroyInstances();
// Where modeless windows appear: by default as top-level windows; the main window installs a
// host that puts them into its MDI area. An empty function restores the default.
void setModelessHost(std::function<void(Form&)> host);

// Controls that come and go with a window's state and keep their room while hidden, so that
// nothing beside or below them moves (a panel of the article's figures, a line of the lot).
void tienePosto(std::initializer_list<QWidget*> controlli);

// Placement. A window appears wholly inside the area it opens in: centred when nothing placed it
// before (no saved position), otherwise where it was put, moved back inside (and shrunk when it is
// larger than the area). Form::Show applies it to top-level windows and to the frames of the main
// window's documents; the main window's host applies it to a new frame.
// The rectangle moved (and, when larger, shrunk) to lie wholly inside `area`.
QRect inside(const QRect& r, const QRect& area);
// A rectangle of `size` centred in `area` (shrunk when larger).
QRect centred(const QSize& size, const QRect& area);
// The area a top-level window opens in: the visible part of the program's main window on its
// screen, or the screen's available area when there is no main window shown.
QRect openingArea();
// The same for a window of this size (frame included): the screen's available area when the
// window does not fit the main window's.
QRect openingArea(const QSize& size);
// Places a window (or a document frame, inside its parent) as above; `placed` tells whether its
// position was set before (a saved position, or an earlier showing).
void place(QWidget& window, const QRect& area, bool placed);

// Count of the open windows of one group of numbered document windows ("vendite", "saggi",
// "acquisti"). The number in a window's caption is the count when it opened, not an identity.
class DocumentCounter {
public:
    explicit DocumentCounter(int limit = 4) : limit_(limit) {}
    // Counts one more window and returns the new count (the caption's number), or 0 when the
    // limit is reached; a refusal leaves the count as it was.
    int acquire();
    // A window of the group unloaded.
    void release();
    int openCount() const { return count_; }
    int limit() const { return limit_; }

private:
    int limit_;
    int count_ = 0;
};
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
    // The declaration adds keys only: a field declared only so takes neither the table's colours
    // nor its common reaction, and is no field of the table for the window's keys (dichiarato,
    // primaLaFinestra); declared otherwise as well, it is one as that says.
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
    // Every declared or followed field takes the input colour when it is entered and the
    // fields' colour when it is left (ctx().COLOREinput, COLOREvoci, as the palette's base),
    // before its own reaction; `escluso` names fields that keep their colour.
    void coloraInFuoco(std::function<bool(const QWidget*)> escluso = {});
    // The same where a field's state decides, at each entering (`entra`) and leaving, whether
    // its colour changes then (a field that passes the focus on at once, a window closing).
    void coloraInFuocoSe(std::function<bool(const QWidget*, bool entra)> applica);
    // The fields' colour on every declared or followed field (a window opening).
    void coloraTutti() const;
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
    std::optional<std::function<bool(const QWidget*, bool)>> colori_; // whether the colour changes now
    bool colora(const QWidget* w, bool entra) const { return colori_ && (!*colori_ || (*colori_)(w, entra)); }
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
