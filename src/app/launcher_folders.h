#pragma once
// Where the installation and the data live, derived at every start from the executable's
// folder (Windows paths throughout).
#include <QString>

#include <functional>
#include <optional>

namespace velmo::app {

using FileTest = std::function<bool(const QString& winPath)>;

struct FolderPlan {
    QString PERCORSOdati;
    QString PERCORSOprogramma;
    QString PERCORSOdbcomune;   // full path of the common database
    QString existencePath;      // where a system database is expected (unused on a network start)
    bool networkStart = false;  // the executable's folder begins with "\\"
};

struct FolderNames {
    QString NOMEdbsistema;
    QString NOMEdbcomune;
    QString PRODOTTOprogramma;
    bool rurivuduv = true;  // C:\RURIVUDUV is a known installation folder
};

// The folders of a start from `exeFolder`, with the workstation's override `percorsoUtente`
// (empty: none). `fileExists` tells whether a plain file exists (files::fileExists).
FolderPlan deriveFolders(const QString& exeFolder, const QString& percorsoUtente, const FolderNames& names,
                         const FileTest& fileExists);

// No installation found: no system database at the existence path, not a network start and
// no override. The set-up question is asked then.
bool installationMissing(const FolderPlan& plan, const QString& percorsoUtente, const FileTest& fileExists);

// The system database picked in the file dialog when the user declines the set-up.
struct ChosenSystemDb {
    enum class Outcome { Empty, NotInSys, Missing, Accepted };
    Outcome outcome = Outcome::Empty;
    QString path;        // as chosen, upper case
    QString dataFolder;  // Accepted: the part before the first "\SYS\"
};
ChosenSystemDb evaluateChosenSystemDb(const QString& chosen, const FileTest& fileExists);

// The data-folder marker file in the root of drive C.
QString markerFile(bool networkStart);

// The data folder named by the marker an earlier start wrote (`markerLine`, its first line),
// when a system database lies in its Sys folder: a program started again from a folder that is
// no installation finds the installation its set-up made there.
std::optional<QString> markedInstallation(const std::optional<QString>& markerLine, const QString& sysDb,
                                          const FileTest& fileExists);

} // namespace velmo::app
