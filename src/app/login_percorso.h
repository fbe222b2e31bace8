#pragma once
// Opening of a company-year archive as the program's open company archive.
#include <QString>

namespace velmo::app {

// The archive file of every company folder.
inline const QString NOME_ARCHIVIO_AZIENDA = QStringLiteral("VelmomaxARC.mdb");

// Makes the archive in `cartella` (the company folder, no trailing backslash) the open company
// archive DBazienda: opens it, makes sure it holds its company record, its parameters record
// and the main warehouse, makes the work sub-folders and loads the working parameters.
//
// A wrong archive password, an archive held by another workstation, a missing archive (unless
// the supervisor can recover it from the program's folder) and a damaged archive are reported
// and end the program. Any other failure is reported and returns false, with no archive open;
// true once the archive is open and loaded.
bool ASSEGNApercorso(const QString& cartella);

// The messages of the failures that end the program (the path in the message as given).
QString messaggioPasswordArchivio();
QString messaggioAziendaPrenotata();
QString messaggioArchivioInesistente(const QString& percorso);
QString messaggioArchivioDanneggiato();

} // namespace velmo::app
