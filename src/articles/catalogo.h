#pragma once
// The catalogue files: our own SQLite files under the names the shop knows ("CATALOGO.MDB",
// "CATALOGO_VARIA.MDB", the supplement "aggcat.MDB"...). A Jet file received where a catalogue
// is expected is read read-only and copied into our format under its own name (the Jet file
// stays beside it as "<name>.jet"); any other file is refused with a message naming it.
#include "platform/db.h"
#include "platform/files.h"
#include "schema/registry.h"

#include <QString>

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace velmo::articles {

// The folder of the catalogue files: the installation's data folder, else the working one.
QString cartellaCataloghi();
// A catalogue file of that folder.
QString fileCatalogo(const QString& nome);

// Opens a catalogue file shared and read-write. `tipo` names the tables a copied Jet file gets
// besides its own (none for a plain listing file); `password` is that of the file (the
// catalogues' setting unless the file has none). A missing file is JetError 3024; a file that is
// neither ours nor a readable Jet file, or ours without the tables of `tipo`, is refused by name
// ("Attenzione: il file ... non è un catalogo valido.", which the caller tells) as JetError 3343.
db::DatabasePtr apriCatalogo(const QString& percorso, std::optional<schema::DbKind> tipo = schema::DbKind::Catalogue,
                             const QString& password = QString());
// The catalogues' password (a setting).
QString passwordCatalogo();

// The title as the catalogue stores it (upper-cased and scrambled with the catalogue's title
// key), and back.
QString titoloMemorizzato(const QString& titolo);
QString titoloLeggibile(const QString& memorizzato);

// The tables of a file received from outside, as its reader gives them (a Jet file's reader).
struct SorgenteTabelle {
    QStringList tabelle;
    std::function<void(const QString& tabella,
                       const std::function<void(const QStringList& colonne, const QVariantList& valori)>& riga)>
        leggi;
};
// Copies every table of the source into a new file of ours at `destinazione` (Windows path): the
// tables of `tipo` keep the registry's fields (a column they lack is added as text), the others
// take the source's columns as text. One transaction: the file is whole or it is not there.
void copiaTabelle(const SorgenteTabelle& sorgente, const QString& destinazione, std::optional<schema::DbKind> tipo,
                  const QString& password);

// Swaps the complete copy of a received file in under the received name, the received file kept
// as `conservato`. When the copy cannot take the name the received file is put back under its
// own and the copy removed: false then.
bool scambiaCopia(const QString& percorso, const QString& copia, const QString& conservato,
                  const std::function<bool(const QString&, const QString&)>& rinomina = files::renameFile);

// A catalogue window holds the catalogue: runs that rewrite it must wait until it is closed.
bool catalogoInUso();

} // namespace velmo::articles
