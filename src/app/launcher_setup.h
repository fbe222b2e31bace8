#pragma once
// First-run set-up of an installation from the files shipped beside the executable, and the
// EXPdati marker of the data folder.
#include <QString>

namespace velmo::util {
struct Edition;
}

namespace velmo::app {

// The installation folder the set-up creates on the current drive, and the data folder the
// start then works in.
inline const QString SETUP_FOLDER = QStringLiteral("\\DIZOROZE");
inline const QString SETUP_DATA_FOLDER = QStringLiteral("\\dizoroze");

// Creates \DIZOROZE with SYS and DATI, copies the databases, templates and executable from
// `exeFolder`, and points PERCORSOdati and PERCORSOdbcomune at it. A missing source file
// shows "file di sistema non trovato" and ends the program (when no override is set); other
// failures skip the step. A system or common database already in the SYS folder is kept:
// it holds the installation's users and companies.
void CREAinstallazione(const QString& exeFolder, const util::Edition& edition);

// Writes `dataFolder`\EXPdati\com ("ccc") when it is missing; failures are skipped.
void CONTROLLAexpdati(const QString& dataFolder);

} // namespace velmo::app
