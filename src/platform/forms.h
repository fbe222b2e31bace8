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
//
// This header is what a window class includes: the Form base and the windows' registry here, and
// with them the mechanisms a window uses, each in its own file: the function-key bar
// (barra_tasti.h), where a window opens on the screen (posizione_finestre.h), the key table
// (tabella_tasti.h) and the field table with the rows' list (tabella_campi.h). The key router,
// the one application filter that brings every key and focus event to its window, is
// instradamento.cpp's, which no window includes.
#include "platform/barra_tasti.h"
#include "platform/colori_caselle.h"
#include "platform/posizione_finestre.h"
#include "platform/tabella_campi.h"
#include "platform/tabella_tasti.h"

#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <map>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;

namespace velmo {

enum class UnloadMode { FormControlMenu = 0, FormCode = 1, AppWindows = 2, TaskManager = 3, MdiForm = 4, FormOwner = 5 };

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

// A box that shows the start of its text, however long: a text box shows the text around its
// caret, which filling it puts at the end; whenever the caret moves while the box has no focus,
// and when the box loses the focus, it goes back to the start. Every window gives it to the box of
// each editable list it holds (a code list's "DESCRIZIONE --(CODE)" reads from its first letter).
void mostraDallInizio(QLineEdit* box);

// Controls that come and go with a window's state and keep their room while hidden, so that
// nothing beside or below them moves (a panel of the article's figures, a line of the lot).
void tienePosto(std::initializer_list<QWidget*> controlli);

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

} // namespace forms

} // namespace velmo
