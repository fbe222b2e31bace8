#pragma once
// Dialog providers for tests that run whole paths without a person: child processes of the
// workstation tests, long random runs, watchers wrapped around the scripted dialogs.
#include "platform/dialogs.h"

#include <QString>

#include <functional>

namespace velmo::testing {

// Asks nobody: a message box is answered by `risponde` (OK when none is given), an input box
// with its default, every file, colour and printer dialog is cancelled, a modal window is not
// shown.
class RisposteFisse : public dialogs::Provider {
public:
    explicit RisposteFisse(std::function<int(const QString& testo, int flags)> risponde = {});
    int msgBox(const QString& text, int flags, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& def) override;
    QString fileOpen(const dialogs::FileDialogRequest&) override { return {}; }
    QString fileSave(const dialogs::FileDialogRequest&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    QString choosePrinter(const QString&) override { return {}; }
    QList<dialogs::PrinterInfo> printers() override { return {}; }
    void runModal(Form&) override {}

private:
    std::function<int(const QString&, int)> risponde_;
};

// A child process's answers: every message box's text on the standard output as "MSG=<text>",
// answered OK (an input box cancelled), for the test that started the process to read.
class MessaggiSuUscita : public RisposteFisse {
public:
    MessaggiSuUscita();
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// Hands every dialog to another provider; a test overrides the call it watches.
class InoltraDialoghi : public dialogs::Provider {
public:
    explicit InoltraDialoghi(dialogs::Provider& altro) : altro_(altro) {}
    int msgBox(const QString& t, int f, const QString& ti) override { return altro_.msgBox(t, f, ti); }
    std::optional<QString> inputBox(const QString& p, const QString& t, const QString& d) override {
        return altro_.inputBox(p, t, d);
    }
    QString fileOpen(const dialogs::FileDialogRequest& r) override { return altro_.fileOpen(r); }
    QString fileSave(const dialogs::FileDialogRequest& r) override { return altro_.fileSave(r); }
    std::optional<QColor> chooseColor(const QColor& c) override { return altro_.chooseColor(c); }
    QString choosePrinter(const QString& c) override { return altro_.choosePrinter(c); }
    QList<dialogs::PrinterInfo> printers() override { return altro_.printers(); }
    void runModal(Form& f) override { altro_.runModal(f); }

protected:
    dialogs::Provider& altro_;
};

// The id of a process that ran and has ended, for the locks a crashed workstation leaves.
qint64 processoFinito();

} // namespace velmo::testing
