#pragma once
// The gallery: every window of the program opened on a small sample company, in its main states.
// `scripts/gallery` writes one picture per entry under build/gallery/; the label test
// (test_gallery) checks every entry and every window registered with forms::registerForm.
//
// To add a window: in a file tests/gallery/voci_<area>.cpp (picked up by CMake), add entries
//
//   static galleria::Voci voci({
//       {"frmClienti", "vuota", [](galleria::Campione&) -> QWidget* {
//            auto* f = velmo::forms::instance("frmClienti"); f->Show(); return f; }},
//       {"frmClienti", "scheda", [](galleria::Campione& c) -> QWidget* { ...; return f; }},
//   });
//
// The function opens the window and brings it to the state; it returns the window to draw.
// After each entry the single instances are deleted, so every entry starts from a fresh window.
// A registered window without entries of its own gets one, "vuota": shown as Show() opens it.
// A window that does not pass the label check yet goes in `nonControllate` (galleria.cpp) until
// it is converted.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

namespace galleria {

// The sample company, signed in as the supervisor: installation in C:\DIZOROZE, company "001"
// year 2024 with a few customers, suppliers and articles, the main window open.
class Campione {
public:
    // Builds it once for the process (the drives root must be set).
    static Campione& prepara();
    QString archivio;     // Windows path of the company archive
    QWidget* principale = nullptr;
};

struct Voce {
    QString finestra;   // the window's name (as registered)
    QString stato;      // "vuota", "scheda", "riga"... : one word, part of the picture's file name
    std::function<QWidget*(Campione&)> apre;
};

// Adds entries to the gallery (a static object per file of entries).
class Voci {
public:
    Voci(std::initializer_list<Voce> voci);
};

// The entries, and one "vuota" for every registered window that has none.
const std::vector<Voce>& voci();

// Registered windows whose labels are not checked yet (their entries are missing or they still
// fail): emptied as the windows are converted.
const QStringList& nonControllate();

// What a person would miss in a window: an input without a label, a control outside the
// window, a caption or key caption wider than its control draws it (a label, a button, a check
// box, a group's title), a title ending on a caption without its value, a default size beyond
// 1366x768, a minimum size beyond the room the window has (the main window's document area
// under menu and toolbar, or the screen for a window of its own).
// Empty when the window is fine.
QStringList difetti(QWidget& finestra);

// Opens an entry, runs `con` on the window it returns, and closes everything it opened.
// Returns an error text when the entry could not be opened.
QString conVoce(const Voce& v, const std::function<void(QWidget&)>& con);

// The sales windows' VAT codes and interface accounts, which the sample company leaves unset: in
// its archive as well as in memory (saving the interface window or the print parameters loads the
// company's parameters again from the archive), with a sub-account behind each so that a row's
// entry is posted.
void interfacciaVendite();
// The same, with the purchase accounts too: a load opens only with them.
void interfacciaAcquisti();
// A sub-account of the sample company for an interface account, when it has none of that code.
void sottocontoInterfaccia(const QString& codice);

// What a run of the gallery writes in files goes with it: the sample's drives and every temporary
// file of the process (the screen's configuration, the archives the entries make), in one folder
// that `rimuove` takes away, as the mains end with std::_Exit, which runs no destructor. Made
// before the screen's configuration is written.
class Lavoro {
public:
    Lavoro();
    bool valido() const { return cartella_.isValid(); }
    void rimuove() { cartella_.remove(); }

private:
    QTemporaryDir cartella_;
};

// After QApplication: Italian set-up, a provider of dialogs that answers every question with its
// default (and logs it), the commands and windows of the full program registered.
void preparaProgramma();

} // namespace galleria
