/*
 * Builds a new installation by copying the shipped files into a folder tree, and marks a data
 * folder with a small file. CREAinstallazione does all its copying through copyStep, which decides
 * whether a missing source ends the program and whether an existing destination is kept. The order
 * of the copies matters, because some files written by one step are the source of a later one.
 */
#include "app/launcher_setup.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "util/edition.h"

namespace velmo::app {

using namespace util;

namespace {

const QString CRLF = QStringLiteral("\r\n");

[[noreturn]] void systemFileMissing(const QString& exeFolder) {
    MsgBox(QStringLiteral("Attenzione : file di sistema non trovato.") + CRLF + QStringLiteral("(verificare che nella cartella ") +
           exeFolder + QStringLiteral(" siano presenti i file : ") + CRLF +
           QStringLiteral("?_ARK, ?_COM, ?_sys, ?_ARK.MDX, ?_sys.MDX)"));
    programEnd();
}

// One copy of the set-up: a missing source ends the start unless an override is set; a
// destination that cannot be written is skipped.
void copyStep(const QString& from, const QString& to, const QString& exeFolder, bool keepExisting = false) {
    if (!files::fileExists(from)) {
        // With an override the data lies elsewhere, so an absent shipped file is passed over
        // instead of ending the start.
        if (ctx().PERCORSOutente.isEmpty())
            systemFileMissing(exeFolder);
        return;
    }
    if (keepExisting && files::fileExists(to))
        return;
    files::copyFile(from, to, true);
}

} // namespace

void CREAinstallazione(const QString& exeFolder, const Edition& e) {
    const QString inst = SETUP_FOLDER;
    const QString sys = files::joinWin(inst, QStringLiteral("SYS"));
    // The parent is made before its subfolders, and all three before the first copy into them.
    files::makeFolder(inst);
    files::makeFolder(sys);
    files::makeFolder(files::joinWin(inst, QStringLiteral("DATI")));

    const auto src = [&](const QString& name) { return files::joinWin(exeFolder, name); };
    const auto dst = [&](const QString& name) { return files::joinWin(inst, name); };
    const auto inSys = [&](const QString& name) { return files::joinWin(sys, name); };

    copyStep(src(e.NOMEarchiviomodello), dst(e.NOMEarchiviomodello), exeFolder);
    copyStep(src(e.NOMEdbsistema), dst(e.NOMEdbsistema), exeFolder);
    copyStep(src(e.NOMEdbcomune), dst(e.NOMEdbcomune), exeFolder);
    // SYS takes the full model from the installation root, so this must run before the next step
    // replaces the root copy with the clean template. The system database below follows the same
    // order.
    copyStep(dst(e.NOMEarchiviomodello), inSys(e.NOMEarchiviomodello), exeFolder);
    copyStep(src(e.cleanArchiveTemplate), dst(e.NOMEarchiviomodello), exeFolder);
    // With keepExisting, running the set-up again leaves the users and companies in SYS untouched.
    copyStep(dst(e.NOMEdbsistema), inSys(e.NOMEdbsistema), exeFolder, true);
    copyStep(src(e.cleanSystemTemplate), dst(e.NOMEdbsistema), exeFolder);
    copyStep(dst(e.NOMEdbcomune), inSys(e.NOMEdbcomune), exeFolder, true);

    // Reached only when no missing source ended the program, so the context never points at a
    // set-up that was broken off that way.
    ctx().PERCORSOdbcomune = SETUP_DATA_FOLDER + QStringLiteral("\\SYS\\") + e.NOMEdbcomune;
    ctx().PERCORSOdati = SETUP_DATA_FOLDER;

    copyStep(src(e.executableFile), files::joinWin(SETUP_DATA_FOLDER, e.executableFile), exeFolder);
}

void CONTROLLAexpdati(const QString& dataFolder) {
    const QString folder = files::joinWin(dataFolder, QStringLiteral("EXPdati"));
    const QString marker = files::joinWin(folder, QStringLiteral("com"));
    if (files::fileExists(marker))
        return;
    files::makeFolder(folder);
    files::writeLine(marker, QStringLiteral("ccc"));
}

} // namespace velmo::app
