/*
 * Plays the user for code that opens dialogs. Each dialog call other than a modal window or a
 * printer listing builds a DialogCall, lets take() match it against the front of one shared queue,
 * and is recorded with its answer; a call without a usable expectation fails the test but still
 * gets a cancelling answer, so the code under test runs on. Modal windows bypass the queue and go
 * to a handler looked up by window name. ScriptedDialogsScope swaps the provider in and out, and
 * must outlive the code that opens dialogs.
 */
#include "support/scripted_dialogs.h"
#include "support/testi_leggibili.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace velmo::testing {

using namespace velmo::dialogs;

const char* kindName(DialogKind k) {
    switch (k) {
    case DialogKind::MsgBox: return "message box";
    case DialogKind::InputBox: return "input box";
    case DialogKind::FileOpen: return "file-open dialog";
    case DialogKind::FileSave: return "file-save dialog";
    case DialogKind::Color: return "colour dialog";
    case DialogKind::Printer: return "printer dialog";
    case DialogKind::Modal: return "modal window";
    }
    return "dialog";
}

namespace {

// Waits for `w` to be the active window as QTest does, without deleting what waits for the
// caller's loop to delete it (QTest's waits would).
bool diventaAttiva(QWidget* w) {
    // Processing events can destroy the window, so it is watched through a QPointer and checked
    // again on every pass.
    QPointer<QWidget> g(w);
    auto attiva = [&g] { return g->isActiveWindow() || (g->windowHandle() && g->windowHandle()->isActive()); };
    QDeadlineTimer fine(5000);
    while (g && !attiva() && !fine.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return g && attiva();
}

bool isFile(DialogKind k) { return k == DialogKind::FileOpen || k == DialogKind::FileSave; }

// What the user would get by closing an unexpected message box: its escape answer.
int escapeAnswer(int flags) {
    // The low three bits hold the button set, the rest icon and default button: vbYesNo (4) with
    // an icon worth 32 is 36, and 36 & 7 is 4, so the answer is vbNo. The sets left to the default
    // all have a Cancel button.
    switch (flags & 7) {
    case vbOKOnly: return vbOK;
    case vbYesNo: return vbNo;
    case vbAbortRetryIgnore: return vbAbort;
    default: return vbCancel;
    }
}

QString shownTitle(const QString& title) { return title.isEmpty() ? appTitle() : title; }

// What a box shows reads as the program wrote it: no UTF-8 word read as Latin-1.
void leggibile(const DialogCall& c) {
    for (const QString& t : {c.text, c.title})
        if (const QStringList g = letturaLatin1(t); !g.isEmpty())
            ADD_FAILURE() << kindName(c.kind) << " \"" << t.toStdString() << "\" illeggibile: "
                          << g.join(QStringLiteral(", ")).toStdString();
}

} // namespace

ScriptedDialogs::ScriptedDialogs() = default;
ScriptedDialogs::~ScriptedDialogs() = default;

void ScriptedDialogs::expectMsgBox(int answer) { queue_.push_back({DialogKind::MsgBox, {}, answer, {}, {}}); }
void ScriptedDialogs::expectMsgBox(const QString& textPart, int answer) {
    queue_.push_back({DialogKind::MsgBox, textPart, answer, {}, {}});
}
void ScriptedDialogs::expectInput(const QString& answer) { queue_.push_back({DialogKind::InputBox, {}, 0, answer, {}}); }
void ScriptedDialogs::expectInputCancel() { queue_.push_back({DialogKind::InputBox, {}, 0, std::nullopt, {}}); }
// Queued as FileOpen even when a save dialog is expected; take() treats the two kinds as one.
void ScriptedDialogs::expectFile(const QString& winPath) {
    queue_.push_back({DialogKind::FileOpen, {}, 0, winPath.isEmpty() ? std::nullopt : std::optional(winPath), {}});
}
void ScriptedDialogs::expectColor(const QColor& c) { queue_.push_back({DialogKind::Color, {}, 0, {}, c}); }
void ScriptedDialogs::expectColorCancel() { queue_.push_back({DialogKind::Color, {}, 0, {}, std::nullopt}); }
void ScriptedDialogs::expectPrinter(const QString& deviceName) {
    queue_.push_back({DialogKind::Printer, {}, 0, deviceName.isEmpty() ? std::nullopt : std::optional(deviceName), {}});
}

void ScriptedDialogs::onModal(const QString& formName, std::function<void(Form&)> handler) {
    // Names are matched without regard to case, and registering a name again replaces its handler.
    modal_[formName.toLower()] = std::move(handler);
}

QStringList ScriptedDialogs::messages() const {
    QStringList out;
    for (const DialogCall& c : calls_)
        if (c.kind == DialogKind::MsgBox)
            out << c.text;
    return out;
}

QString ScriptedDialogs::lastMessage() const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->kind == DialogKind::MsgBox)
            return it->text;
    return {};
}

void ScriptedDialogs::expectAllAnswered() {
    for (const Expectation& e : queue_) {
        ADD_FAILURE() << "expected " << kindName(e.kind) << " was never shown"
                      << (e.textPart.isEmpty() ? std::string() : " (text with \"" + e.textPart.toStdString() + "\")");
    }
    // Emptied so that a second check stays silent: with DialogsTest both TearDown and the scope's
    // destructor call this.
    queue_.clear();
}

QString ScriptedDialogs::describe(const DialogCall& c) const {
    QString s = QString::fromLatin1(kindName(c.kind)) + QStringLiteral(" \"") + c.text + QLatin1Char('"');
    if (c.kind == DialogKind::MsgBox)
        s += QStringLiteral(" (flags %1, title \"%2\")").arg(c.flags).arg(c.title);
    else if (!c.title.isEmpty())
        s += QStringLiteral(" (title \"%1\")").arg(c.title);
    return s;
}

// An empty result means no expectation suited the call, and the caller then cancels. With an input
// box queued before a message box, an arriving message box fails the test, gets its escape answer,
// and leaves both expectations queued.
std::optional<ScriptedDialogs::Expectation> ScriptedDialogs::take(DialogKind kind, const DialogCall& call) {
    if (queue_.empty()) {
        ADD_FAILURE() << "unexpected " << describe(call).toStdString();
        return std::nullopt;
    }
    Expectation e = queue_.front();
    const bool sameKind = e.kind == kind || (isFile(e.kind) && isFile(kind));
    if (!sameKind) {
        ADD_FAILURE() << "expected a " << kindName(e.kind) << " but got " << describe(call).toStdString();
        return std::nullopt; // the expectation stays for the call it was meant for
    }
    queue_.pop_front();
    // A wrong text fails the test, yet the expectation is used up and its answer given, so the
    // later ones stay in step.
    if (!e.textPart.isEmpty() && !call.text.contains(e.textPart))
        ADD_FAILURE() << "expected a " << kindName(kind) << " with \"" << e.textPart.toStdString() << "\" but got "
                      << describe(call).toStdString();
    return e;
}

int ScriptedDialogs::msgBox(const QString& text, int flags, const QString& title) {
    DialogCall c;
    c.kind = DialogKind::MsgBox;
    c.text = text;
    c.flags = flags;
    c.title = shownTitle(title);
    leggibile(c);
    // Boxes are recorded after being answered, so an unexpected one also shows up in messages(),
    // with its escape answer as result.
    auto e = take(c.kind, c);
    c.result = e ? e->result : escapeAnswer(flags);
    calls_.push_back(c);
    return c.result;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& def) {
    DialogCall c;
    c.kind = DialogKind::InputBox;
    c.text = prompt;
    c.title = shownTitle(title);
    c.value = def;
    leggibile(c);
    auto e = take(c.kind, c);
    c.answer = e ? e->answer : std::nullopt;
    calls_.push_back(c);
    return c.answer;
}

QString ScriptedDialogs::fileOpen(const FileDialogRequest& req) {
    DialogCall c;
    c.kind = DialogKind::FileOpen;
    c.text = req.title;
    c.title = req.title;
    c.file = req;
    auto e = take(c.kind, c);
    c.answer = e ? e->answer : std::nullopt;
    calls_.push_back(c);
    // A cancelled dialog reaches the program as an empty string, while the recorded answer stays
    // nullopt.
    return c.answer.value_or(QString());
}

QString ScriptedDialogs::fileSave(const FileDialogRequest& req) {
    DialogCall c;
    c.kind = DialogKind::FileSave;
    c.text = req.title;
    c.title = req.title;
    c.file = req;
    auto e = take(c.kind, c);
    c.answer = e ? e->answer : std::nullopt;
    calls_.push_back(c);
    return c.answer.value_or(QString());
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& initial) {
    DialogCall c;
    c.kind = DialogKind::Color;
    c.color = initial;
    auto e = take(c.kind, c);
    std::optional<QColor> chosen = e ? e->color : std::nullopt;
    // The record keeps the colour as text, pure red as "#ff0000"; a cancelled choice leaves the
    // answer empty.
    if (chosen)
        c.answer = chosen->name();
    calls_.push_back(c);
    return chosen;
}

QString ScriptedDialogs::choosePrinter(const QString& current) {
    DialogCall c;
    c.kind = DialogKind::Printer;
    c.value = current;
    auto e = take(c.kind, c);
    c.answer = e ? e->answer : std::nullopt;
    calls_.push_back(c);
    return c.answer.value_or(QString());
}

void ScriptedDialogs::runModal(Form& form) {
    DialogCall c;
    c.kind = DialogKind::Modal;
    c.text = form.formName();
    c.title = form.windowTitle();
    // Recorded before the handler runs, so dialogs opened from inside the window follow it in
    // calls().
    calls_.push_back(c);

    // The handler may unload and destroy the form, so guard is tested before each later use of it.
    QPointer<Form> guard(&form);
    auto it = modal_.find(form.formName().toLower());
    if (it == modal_.end()) {
        ADD_FAILURE() << "unexpected modal window " << form.formName().toStdString();
        form.Hide();
        return;
    }
    auto handler = it->second; // the handler may register others
    // Taken before show(), which may change the active window.
    QPointer<QWidget> prima = QApplication::activeWindow();
    form.show();
    // On a real display the window is made the active one as the program's own run makes it, and a
    // person acts once it is, a little later; offscreen it is at once. A test's window never shown
    // (made active by hand) could not have the keyboard back from the display: it keeps it.
    const bool schermo =
        QGuiApplication::platformName() != QLatin1String("offscreen") && (!prima || prima->isVisible());
    if (schermo)
        form.activateWindow();
    form.Activate();
    if (schermo && guard && form.isVisible() && form.isWindow() && !diventaAttiva(&form))
        ADD_FAILURE() << "the modal window " << form.formName().toStdString() << " never became active";
    // Activate() or the event processing above may already have closed the window, and then the
    // handler is not run.
    if (guard && form.isVisible())
        handler(form);
    if (guard && form.isVisible()) {
        ADD_FAILURE() << "the test's handler left the modal window " << form.formName().toStdString() << " open";
        // Hidden so that a forgotten close does not leave the window over the rest of the test.
        form.Hide();
    }
    // The window it came from has the keyboard back, as the desktop gives it.
    if (schermo && prima && prima != guard.data() && prima->isVisible() && !prima->isActiveWindow()) {
        prima->activateWindow();
        diventaAttiva(prima);
    }
}

// --- scope and fixture ------------------------------------------------------------------------

ScriptedDialogsScope::ScriptedDialogsScope(bool checkAllAnswered) : check_(checkAllAnswered) {
    auto d = std::make_unique<ScriptedDialogs>();
    // The raw pointer stays valid only while the provider is installed, since setProvider takes
    // over ownership.
    dialogs_ = d.get();
    previous_ = dialogs::setProvider(std::move(d));
}

ScriptedDialogsScope::~ScriptedDialogsScope() {
    // The check comes first, because putting the previous provider back destroys dialogs_. Nested
    // scopes have to end in reverse order for the same reason.
    if (check_)
        dialogs_->expectAllAnswered();
    dialogs::setProvider(std::move(previous_)); // destroys ours
}

void DialogsTest::TearDown() {
    // Checked before the windows are destroyed. The dlg member outlives TearDown, so a box shown
    // while they go still meets the scripted provider, now with an empty queue, and fails as
    // unexpected.
    dlg->expectAllAnswered();
    forms::destroyInstances();
}

} // namespace velmo::testing
