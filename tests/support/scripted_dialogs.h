#pragma once
// Scripted stand-in for the program's dialogs: answers message boxes, input boxes, file,
// colour and printer dialogs from a queue of expectations, runs a test handler for each modal
// window, records every call, and fails the test on a call nobody expected.
//
//   ScriptedDialogsScope dlg;                       // installed for this test
//   dlg->expectMsgBox("Confermi", vbYes);           // next message box must contain "Confermi"
//   dlg->onModal<frmHelpanag>("frmHelpanag", [](frmHelpanag& f) { ...; f.Unload(); });
//   runTheCode();
//   EXPECT_EQ(dlg->lastMessage(), "Attenzione: ...");
//
// Expectations are answered strictly in order, whatever their kind; a call of another kind
// than the next expectation, or a message whose text lacks the expected part, fails the test.
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <QColor>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

// Readable QString (and QStringList) values in failure messages.
#ifndef VELMO_QSTRING_PRINTTO
#define VELMO_QSTRING_PRINTTO
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
#endif

namespace velmo::testing {

enum class DialogKind { MsgBox, InputBox, FileOpen, FileSave, Color, Printer, Modal };
const char* kindName(DialogKind k);

// One recorded call and the answer given.
struct DialogCall {
    DialogKind kind = DialogKind::MsgBox;
    QString text;      // message, prompt, file dialog title or modal window name
    int flags = 0;     // message box buttons + icon + default button
    QString title;     // the title shown (the program's title when the caller gave none)
    QString value;     // input default, current printer
    dialogs::FileDialogRequest file;
    QColor color;      // initial colour
    int result = 0;            // message box answer
    std::optional<QString> answer; // input text, file path, printer (nullopt: cancelled)
};

class ScriptedDialogs : public dialogs::Provider {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // --- expectations, answered in order -------------------------------------------------
    void expectMsgBox(int answer);
    // The message must contain `textPart`.
    void expectMsgBox(const QString& textPart, int answer);
    void expectInput(const QString& answer);
    void expectInputCancel();
    // Answers the next file-open or file-save dialog with this Windows path ("" = cancelled).
    void expectFile(const QString& winPath);
    void expectColor(const QColor& c);
    void expectColorCancel();
    // Answers the next printer choice with this device name ("" = cancelled).
    void expectPrinter(const QString& deviceName);

    // --- modal windows -------------------------------------------------------------------
    // Handler run for every modal showing of the window of that name, in place of the event
    // loop: it must close the window (Unload, Hide, a key press...). The window is loaded,
    // shown and activated before the handler runs.
    void onModal(const QString& formName, std::function<void(Form&)> handler);
    template <class T>
    void onModal(const QString& formName, std::function<void(T&)> handler) {
        onModal(formName, [formName, handler](Form& f) {
            T* t = dynamic_cast<T*>(&f);
            if (!t) {
                ADD_FAILURE() << "modal window " << formName.toStdString() << " is not of the expected class";
                return;
            }
            handler(*t);
        });
    }

    // The installed printers printers() reports.
    void setPrinters(QList<dialogs::PrinterInfo> printers) { printers_ = std::move(printers); }

    // --- what happened -------------------------------------------------------------------
    const std::vector<DialogCall>& calls() const { return calls_; }
    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    QString lastMessage() const;
    const DialogCall* lastCall() const { return calls_.empty() ? nullptr : &calls_.back(); }
    void clearCalls() { calls_.clear(); }
    // Expectations not used yet.
    size_t pending() const { return queue_.size(); }
    // Fails the test for every expectation not used yet (and drops them).
    void expectAllAnswered();

    // --- Provider ------------------------------------------------------------------------
    int msgBox(const QString& text, int flags, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& def) override;
    QString fileOpen(const dialogs::FileDialogRequest& req) override;
    QString fileSave(const dialogs::FileDialogRequest& req) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    QString choosePrinter(const QString& current) override;
    QList<dialogs::PrinterInfo> printers() override { return printers_; }
    void runModal(Form& form) override;

private:
    struct Expectation {
        DialogKind kind;
        QString textPart;
        int result = 0;
        std::optional<QString> answer;
        std::optional<QColor> color;
    };
    // Takes the next expectation if it suits a call of this kind; fails the test otherwise.
    std::optional<Expectation> take(DialogKind kind, const DialogCall& call);
    QString describe(const DialogCall& call) const;

    std::deque<Expectation> queue_;
    std::vector<DialogCall> calls_;
    std::map<QString, std::function<void(Form&)>> modal_;
    QList<dialogs::PrinterInfo> printers_;
};

// Installs a fresh ScriptedDialogs for its lifetime and puts the previous provider back;
// on leaving it fails the test for expectations left unused (unless told not to).
class ScriptedDialogsScope {
public:
    explicit ScriptedDialogsScope(bool checkAllAnswered = true);
    ~ScriptedDialogsScope();
    ScriptedDialogsScope(const ScriptedDialogsScope&) = delete;
    ScriptedDialogsScope& operator=(const ScriptedDialogsScope&) = delete;

    ScriptedDialogs& operator*() { return *dialogs_; }
    ScriptedDialogs* operator->() { return dialogs_; }
    ScriptedDialogs& get() { return *dialogs_; }

private:
    ScriptedDialogs* dialogs_;
    std::unique_ptr<dialogs::Provider> previous_;
    bool check_;
};

// Fixture for tests that show messages or windows: scripted dialogs installed as `dlg`, and
// the single window instances deleted afterwards so the next test starts from fresh windows.
class DialogsTest : public ::testing::Test {
protected:
    void TearDown() override;
    ScriptedDialogsScope dlg;
};

} // namespace velmo::testing
