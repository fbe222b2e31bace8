#pragma once
// Message boxes, input boxes, file, colour and printer dialogs and modal windows.
// In the program they are Qt dialogs; tests install a scripted provider that answers
// from a queue and records every call (tests/support/scripted_dialogs.h).
#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace velmo {
class Form;
}

namespace velmo::dialogs {

// The language's MsgBox constants: buttons + icon + default button are added together.
enum MsgFlags : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct FileDialogRequest {
    QString title;        // DialogTitle
    QString filter;       // "Database (*.mdb)|*.mdb|Tutti i file (*.*)|*.*" in the language's form
    int filterIndex = 1;
    QString defaultExt;
    QString fileName;     // initial name (Windows form)
    QString initialDir;   // Windows form
};

struct PrinterInfo {
    QString deviceName;
    bool isDefault = false;
};

class Provider {
public:
    virtual ~Provider() = default;
    // Returns one of MsgResult. The title defaults to the program's title when empty.
    virtual int msgBox(const QString& text, int flags, const QString& title) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& def) = 0;
    // Full path in Windows form, or "" when cancelled.
    virtual QString fileOpen(const FileDialogRequest& req) = 0;
    virtual QString fileSave(const FileDialogRequest& req) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    // The chosen printer's device name, or "" when cancelled.
    virtual QString choosePrinter(const QString& current) = 0;
    virtual QList<PrinterInfo> printers() = 0;
    // Runs a modal window: the Qt provider enters its event loop; the scripted one calls
    // the test's handler for that window's name.
    virtual void runModal(Form& form) = 0;
};

Provider& provider();
// Installs a provider (takes ownership); returns the previous one.
std::unique_ptr<Provider> setProvider(std::unique_ptr<Provider> p);
// The program's title used when a message box has none ("Velmomax" or "Velmobase").
void setAppTitle(const QString& title);
QString appTitle();

// The Qt dialogs of the program: the provider in use until another is installed.
std::unique_ptr<Provider> makeQtProvider();
// The language's filter text ("Database (*.mdb)|*.mdb|Tutti i file (*.*)|*.*": pairs of a
// description and patterns separated by ";") as Qt name filters ("Database (*.mdb)", ...).
QStringList qtNameFilters(const QString& filter);

} // namespace velmo::dialogs

namespace velmo {
// Short forms used throughout the program.
inline int MsgBox(const QString& text, int flags = 0, const QString& title = QString()) {
    return dialogs::provider().msgBox(text, flags, title);
}
// The style of a message box is a sum of MsgFlags: an answer passed in its place (vbOK is 1, the
// style of OK and Annulla) would show buttons the call never asked for.
int MsgBox(const QString& text, dialogs::MsgResult flags, const QString& title = QString()) = delete;
inline std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(), const QString& def = QString()) {
    return dialogs::provider().inputBox(prompt, title, def);
}
} // namespace velmo
