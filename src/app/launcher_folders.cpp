/*
 * Works out from path strings where the data, the program and the common database lie, and judges
 * whether an installation is there. The disk is reached only through the file test passed in, and
 * nothing is written to the context, so the results depend on the arguments alone. deriveFolders
 * makes the plan whose existencePath installationMissing then tests; evaluateChosenSystemDb and
 * markedInstallation look for a data folder by other means, a picked file and a marker line.
 */
#include "app/launcher_folders.h"

#include "util/rete.h"

namespace velmo::app {

using namespace util;

namespace {
const QString BS = QStringLiteral("\\");
}

FolderPlan deriveFolders(const QString& exeFolder, const QString& percorsoUtente, const FolderNames& n,
                         const FileTest& fileExists) {
    FolderPlan p;
    const QString sysDb = n.NOMEdbsistema;
    const QString comDb = n.NOMEdbcomune;
    // A UNC folder begins with two backslashes. This branch leaves existencePath empty, which is
    // why installationMissing must look at networkStart before testing that path.
    if (exeFolder.startsWith(QLatin1String("\\\\"))) {
        p.networkStart = true;
        p.PERCORSOdati = RETEpercorso(exeFolder) + BS + RETEcartella(exeFolder);
        p.PERCORSOdbcomune = p.PERCORSOdati + QStringLiteral("\\SYS\\") + comDb;
    } else {
        // Windows paths ignore case, so the comparison is made in upper case: "c:\Dizoroze"
        // matches too.
        const QString upper = exeFolder.toUpper();
        const QString programmi = QStringLiteral("C:\\PROGRAMMI\\") + n.PRODOTTOprogramma.toUpper();
        if (upper == QLatin1String("C:\\DIZOROZE")) {
            // There is no drive letter here, so the test applies to the current drive, while the
            // data paths below name drive C.
            p.existencePath = QStringLiteral("\\dizoroze\\Sys\\") + sysDb;
            p.PERCORSOdbcomune = QStringLiteral("c:\\DIZORoze\\SYS\\") + comDb;
            p.PERCORSOdati = QStringLiteral("c:\\DIZOroze");
            p.PERCORSOprogramma = QStringLiteral("c:\\DIZORoze");
        } else if (n.rurivuduv && upper == QLatin1String("C:\\RURIVUDUV")) {
            p.existencePath = QStringLiteral("\\RURIVUDUV\\Sys\\") + sysDb;
            p.PERCORSOdbcomune = QStringLiteral("c:\\RURIVUDUV\\SYS\\") + comDb;
            p.PERCORSOdati = QStringLiteral("c:\\RURIVUduv");
            p.PERCORSOprogramma = QStringLiteral("c:\\RURIVUduv");
        } else if (upper == QLatin1String("C:\\VELMONEW")) {
            p.existencePath = QStringLiteral("\\velmoNEW\\Sys\\") + sysDb;
            p.PERCORSOdbcomune = QStringLiteral("c:\\VELMONEW\\SYS\\") + comDb;
            p.PERCORSOdati = QStringLiteral("c:\\VELMONEW");
            // This must come before the plain programmi test, which would otherwise also catch a
            // product folder that holds its own system database.
            p.PERCORSOprogramma = QStringLiteral("c:\\VELMONEW");
        } else if (upper == programmi && fileExists(exeFolder + QStringLiteral("\\Sys\\") + sysDb)) {
            p.existencePath = exeFolder + QStringLiteral("\\Sys\\") + sysDb;
            p.PERCORSOdbcomune = exeFolder + QStringLiteral("\\SYS\\") + comDb;
            p.PERCORSOdati = exeFolder;
        } else if (upper == programmi) {
            p.existencePath = QStringLiteral("\\dorvik\\Sys\\") + sysDb;
            p.PERCORSOdbcomune = QStringLiteral("c:\\DIZOROZE\\SYS\\") + comDb;
            p.PERCORSOdati = QStringLiteral("c:\\DIZOROZE");
        } else {
            p.existencePath = exeFolder + QStringLiteral("\\Sys\\") + sysDb;
            p.PERCORSOdbcomune = exeFolder + QStringLiteral("\\SYS\\") + comDb;
            p.PERCORSOdati = exeFolder;
        }
    }
    // Applied last so that the override wins over every branch, network start included.
    // existencePath keeps its derived value, but installationMissing does not test it when an
    // override is set.
    if (!percorsoUtente.isEmpty()) {
        p.PERCORSOdbcomune = percorsoUtente + QStringLiteral("\\SYS\\") + comDb;
        p.PERCORSOdati = percorsoUtente;
    }
    return p;
}

bool installationMissing(const FolderPlan& plan, const QString& percorsoUtente, const FileTest& fileExists) {
    if (plan.networkStart || !percorsoUtente.isEmpty())
        return false;
    return !fileExists(plan.existencePath);
}

ChosenSystemDb evaluateChosenSystemDb(const QString& chosen, const FileTest& fileExists) {
    ChosenSystemDb c;
    c.path = chosen.toUpper();
    if (c.path.isEmpty()) {
        c.outcome = ChosenSystemDb::Outcome::Empty;
        return c;
    }
    // For "c:\shop\sys\a.mdb" the upper-case path has "\SYS\" at index 7, so left(7) below gives
    // "C:\SHOP". The position is tested before the file's existence: a path outside a Sys folder
    // is NotInSys even if no such file exists.
    const int sys = c.path.indexOf(QLatin1String("\\SYS\\"));
    if (sys < 0) {
        c.outcome = ChosenSystemDb::Outcome::NotInSys;
        return c;
    }
    if (!fileExists(c.path)) {
        c.outcome = ChosenSystemDb::Outcome::Missing;
        return c;
    }
    c.outcome = ChosenSystemDb::Outcome::Accepted;
    c.dataFolder = c.path.left(sys);
    return c;
}

// Network and local starts have separate markers, so neither overwrites the folder noted by the
// other.
QString markerFile(bool networkStart) {
    return networkStart ? QStringLiteral("c:\\CART_VELMO.NET") : QStringLiteral("c:\\CART_VELMO");
}

std::optional<QString> markedInstallation(const std::optional<QString>& markerLine, const QString& sysDb,
                                          const FileTest& fileExists) {
    // A missing marker and a blank first line are treated alike: both give an empty folder and no
    // result.
    const QString folder = markerLine.value_or(QString()).trimmed();
    if (folder.isEmpty() || !fileExists(folder + QStringLiteral("\\Sys\\") + sysDb))
        return std::nullopt;
    return folder;
}

} // namespace velmo::app
