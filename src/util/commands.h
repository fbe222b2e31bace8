#pragma once
// The registry of commands through which the main window reaches the windows and routines of
// the other areas. The main window never calls another area's window directly: each area fills
// the registry at start-up from an explicit registration function, and the reduced edition
// simply has fewer commands in it, so windows it lacks are never linked into it. A menu item
// or toolbar button whose command is not registered is shown disabled.
//
// Command names are the program's names: the window ("frmClienti") or the routine
// ("RICALCOLAcoge", "VERIFICHEvarie.ESEGUEverifica").
//
//   void registerCommands(app::CommandRegistry& r) {          // in the area
//       r.addForm(QStringLiteral("frmScuole"));                // single instance, no members
//       r.addWindow(QStringLiteral("frmClienti"), [](const app::Richiesta& q) { ... });
//       r.addDocument(QStringLiteral("frmVendite"), [] { return new frmVendite; });
//       r.addProcedure(QStringLiteral("RICALCOLApren"), [](const app::Richiesta&) { RICALCOLApren(); });
//   }
#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>

namespace velmo {
class Form;
}

namespace velmo::util {

// What a command is asked to do.
struct Richiesta {
    // Public members of the window, set in this order before it is shown ("DA_DOVE" ...).
    std::vector<std::pair<QString, QVariant>> membri;
    bool modale = false;     // the caller waits until the window is closed
    QIcon icona;             // the window's icon, set before it is shown when not null
    QVariantList argomenti;  // arguments of a routine
};

class CommandRegistry {
public:
    using Azione = std::function<void(const Richiesta&)>;
    using Fabbrica = std::function<Form*()>;

    // A window or routine. A later registration of the same name replaces the earlier one.
    void addWindow(const QString& nome, Azione apri);
    void addProcedure(const QString& nome, Azione esegui) { addWindow(nome, std::move(esegui)); }
    // A single-instance window known to forms::registerForm under the same name: shown through
    // forms::instance, with its members set by name (impostaMembro below).
    void addForm(const QString& nome);
    // A window opened as a new numbered instance for every document (the openers).
    void addDocument(const QString& nome, Fabbrica crea);

    bool contains(const QString& nome) const;
    bool containsDocument(const QString& nome) const;
    // Runs a command; false when it is not registered.
    bool run(const QString& nome, const Richiesta& richiesta = {}) const;
    // A new instance of a document window; nullptr when not registered.
    Form* createDocument(const QString& nome) const;

    void clear();

private:
    QHash<QString, Azione> azioni_;
    QHash<QString, Fabbrica> documenti_;
};

// The program's registry.
CommandRegistry& commands();

// Sets a public member of a window by name: a Qt property of the window (declared with
// Q_PROPERTY(QString DA_DOVE MEMBER DA_DOVE), so that the member itself changes), or, for a
// Boolean value, the check state of a check box of the window with that object name. Any
// other name is set as a dynamic property that the window can read with property().
void impostaMembro(Form& finestra, const QString& nome, const QVariant& valore);

// Shows a window as a command asks: its icon, modal or not, and a window already open comes to
// the front.
void mostraFinestra(Form& finestra, const Richiesta& richiesta);

} // namespace velmo::util
