#pragma once
// Opening of the common and system databases at start-up, the installation record, the
// user and company lists, and the starting colours.
#include "platform/db.h"

#include <QString>

#include <functional>

namespace velmo::app {

// The starting colours of the working context.
void impostaColoriIniziali();

// Opens a database the start-up cannot do without. A file that is missing, not a database,
// held exclusively elsewhere or protected with another password gets its message naming
// the file, and the program ends.
db::DatabasePtr apriDatabaseAvvio(const QString& winPath, const QString& password);

// Opens DBcomune and DBsistema at the folders of the working context, completes the
// installation record and opens RSutenti and RSaziende.
void apriDatabaseSistema();

// The import of an older installation's system tables, run when the installation record of
// the system database has no row (it ends the program). Until one is installed such a
// database is reported and the program ends.
void setImportazioneSistema(std::function<void()> import);

// The queries of the lists kept open from start-up to exit.
inline const QString SQL_UTENTI = QStringLiteral(" SELECT * FROM sys_UTE ORDER BY DESCRIZIONE ");
// The main program's company list (the edition's own is Edition::sqlAziende).
inline const QString SQL_AZIENDE =
    QStringLiteral(" SELECT * FROM sys_AZI ORDER BY (CODICE || CAST(ANNO AS TEXT) || RAGSOC) COLLATE JETNOCASE ASC ");
inline const QString SQL_DATI_INST = QStringLiteral(" SELECT * FROM sys_dati_inst");

} // namespace velmo::app
