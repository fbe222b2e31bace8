#pragma once
// The main menu as the user sees it: a fixed tree of items, each with its object name and
// caption (the ampersand marks the access key) and the action it runs. The full program and
// the reduced edition each have their own tree, built from the same command registry: an item
// whose command is not registered, or that the signed-in user may not run, is disabled.
#include "util/diritti.h"
#include "util/edition.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QMenuBar;
class QAction;

namespace velmo::util {
class CommandRegistry;
}

namespace velmo::app {

class frmMain;

struct VoceMenu {
    QString nome;                 // object name ("cli")
    QString caption;              // as shown ("&Clienti")
    QStringList richiede;         // commands of the registry it needs (empty: none)
    QStringList documenti;        // document windows it needs
    std::function<void(frmMain&)> azione; // empty: the item does nothing
    util::Diritto diritto = util::Diritto::Tutti;
    bool sottomenu = false;       // the item opens a sub-menu (possibly empty)
    std::vector<VoceMenu> voci;   // the sub-menu's items
};

// The menu tree of an edition.
std::vector<VoceMenu> menuPrincipale(const util::Edition& edizione);

// Whether an item can run: its commands are registered and the user holds its right.
bool voceDisponibile(const VoceMenu& v, const util::CommandRegistry& registro);

// The access code of the protected catalogue utility ("Crea catalogo varia"): the setting
// "utilita/codice_catalogo_varia" of the settings file beside the executable, or the
// environment variable VELMO_CODICE_CATALOGO_VARIA; empty (the utility never runs) otherwise.
QString codiceCatalogoVaria();

} // namespace velmo::app
