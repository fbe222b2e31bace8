#pragma once
// Compaction of the open company archive in place, without ever risking the only copy: the
// compacted copy is written to a private file beside the archive while the archive is held
// exclusively, checked, and put in the archive's place only then; the original is kept until
// the new file is in place and opens with the archive password, and comes back on any
// failure. The archive keeps its password (an archive that had none gets the archive
// password). Refused while other windows of the program are open, since they use the archive.
// Whatever happens, the archive is opened again at the end.
#include <QString>

#include <functional>

namespace velmo::app {

// `nomeFileLavoro` is the work-file name of the callers ("\TEMP.MDB"); the program's folder is
// put in front of it in the caller's variable, as the callers expect. The success message is
// shown for "\TEMP.MDB". True when the archive was compacted.
bool COMPATTAdatabase(QString& nomeFileLavoro);

// How the archive is opened again afterwards, given its folder: ASSEGNApercorso by default
// (tests install their own; an empty function restores the default).
void setRiaperturaArchivio(std::function<bool(const QString& cartella)> riapri);

} // namespace velmo::app
