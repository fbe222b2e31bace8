#pragma once
// What differs between the two programs built from these sources: file names, version
// constants and the files of the workstation. The start-up reads everything edition-specific
// from here, so the reduced edition only fills in its own values.
#include <QString>

namespace velmo::app {

struct Edition {
    enum class Kind { Velmomax, Velmobase };
    Kind kind = Kind::Velmomax;

    QString title;               // the program's title on message boxes

    // Release and file-name constants.
    QString DATAversione;        // release date (empty: the edition has none)
    QString VERSIONEprogramma;   // release label (empty: none)
    QString NOMEarchiviomodello; // company-archive template
    QString NOMEdbcomune;        // common database
    QString NOMEdbsistema;       // system database
    QString PRODOTTOprogramma;   // product word

    // Version constants.
    QString VERSIONEeseguibile;
    QString VERSIONEarchivio;
    QString VERSIONEsistema;
    QString VERSIONEcomune;

    // Files the first-run set-up copies from the executable's folder besides the databases.
    QString cleanArchiveTemplate;  // replaces the archive template in the installation folder
    QString cleanSystemTemplate;   // replaces the system database in the installation folder
    QString executableFile;        // the program's own file, as named on this system

    // One-line files in the root of drive C (empty: the edition has no such file).
    QString userFolderFile;        // the workstation's data-folder override
    QString versionFile;           // executable version of the last accepted start

    // Settings file beside the executable (database passwords and the like).
    QString settingsFile;

    bool isFull() const { return kind == Kind::Velmomax; }

    // The two editions. `Edition::Velmomax` reads as the program it names.
    static const Edition Velmomax;
    static const Edition Velmobase;
};

// The edition this process runs as (Velmomax until setCurrentEdition is called).
const Edition& currentEdition();
void setCurrentEdition(const Edition& e);

} // namespace velmo::app
