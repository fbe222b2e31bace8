#pragma once
// Application set-up shared by the programs and the tests: every text the user sees is
// Italian, Qt's own included.
#include "platform/riserva_memoria.h"

#include <QApplication>

#include <functional>

namespace velmo::qtapp {

// Loads Qt's Italian translations (qtbase_it: "Sì", "No", "Annulla" on standard buttons) into
// the application, with the few texts of the toolkit's dialogs that catalogue lacks ("Cartella"),
// and makes the Italian locale the default for numbers and dates.
// Returns false when the translations could not be loaded (the program still runs).
bool setupItalian(QCoreApplication& app);

// Brings every window that is shown (a window of its own or a dialog, not a menu or tooltip)
// to the front and gives it the focus, once it is on the screen: on an X server without a window
// manager nobody else does, and a window opened behind the main window looks like a dead command.
// Returns the filter that does it (deleting it stops it).
QObject* finestreInPrimoPiano(QApplication& app);

// The program's application object. An error that escapes a window's handler is shown to the
// user and the program goes on with the window usable: the handler's transactions were rolled
// back on the way out, and ending the program there would lose the rest of the work.
class Applicazione : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* destinatario, QEvent* evento) override;
};

// Runs one event's handling; an error it throws is shown ("Errore <n>: <text>" for a database
// error) and the event counts as not handled. A program end passes through.
bool eseguiProtetto(const std::function<bool()>& gestione);

// The wait cursor while a long step runs, given back on every way out (an error included) or
// earlier by fine().
class Clessidra {
public:
    Clessidra() {
        // The session's first wait takes the memory the sign-in made ready.
        riserva::cedi();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Clessidra() { fine(); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
    void fine() {
        if (attiva_)
            QApplication::restoreOverrideCursor();
        attiva_ = false;
    }

private:
    bool attiva_ = true;
};

} // namespace velmo::qtapp
