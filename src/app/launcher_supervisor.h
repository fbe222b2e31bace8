#pragma once
// The built-in supervisor user, created when the users' table is empty at start-up.
#include <QString>

namespace velmo::app {

inline const QString SUPERVISORE = QStringLiteral("DIZOVU");
// The file in the root of the current drive that names the supervisor.
inline const QString FILE_UTENTE_SUPERVISORE = QStringLiteral("\\UTENTEVELMO.TXT");

// Adds the supervisor to sys_ute through RSutenti (every right, the initial password of the
// installation settings as a salted hash) and writes \UTENTEVELMO.TXT. A row that cannot be
// added is reported and ends the start.
void CREAUTENTE();

} // namespace velmo::app
