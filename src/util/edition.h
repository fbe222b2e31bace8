#pragma once
// What differs between the two programs built from these sources: file names, version
// constants, the files of the workstation, list formats, switches of the start-up, sign-in and
// working parameters, and the lists of the schema alignment. The code reads everything
// edition-specific from here, so the reduced edition only fills in its own values.
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmo::util {

// One field of a fixed list of additions of the schema alignment: table, field, type name
// ("DBTEXT", "DBINTEGER", ...) and, for texts, the size.
struct CampoAggiunto {
    QString tabella;
    QString campo;
    QString tipo;
    int dimensione = 0;
};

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

    // Start-up.
    bool installFolderRurivuduv = true; // C:\RURIVUDUV is one of the known installation folders
    bool setupAsks = true;              // no installation: ask (and offer the file dialog) before setting up
    bool expdatiMarker = true;          // the data folder's EXPdati marker
    QString sqlAziende;                 // the company list kept open from start-up

    // Login window.
    QString loginCaption;
    bool loginDataFolder = true;        // the workstation's data-folder frame ("Azzera", "Cerca")
    bool loginPdfPrinter = true;        // the PDF-printer list
    bool loginSavesPosition = true;     // the window's position restored and saved
    QString labelUltimaAzienda;
    QString labelDataUltimoLogin;
    bool shortLists = false;            // user and company items "code  - name" (else "code --(name)")

    // Sign-in.
    QStringList networkBases;           // folders that end the network prefix of a company folder
    bool variaCatalogue = true;         // the sign-in looks for the miscellaneous catalogue
    bool printerByName = true;          // the user's saved printers by name (else by index alone)
    bool companyNameToList = true;      // the company list follows the company record's name
    bool parametersRecord = true;       // vlm_dittpara is opened and read
    bool previousYears = true;          // the previous years' archives are looked up
    bool fullSignInChecks = true;       // adoptions, printer choice, 21% VAT and version record
    QString mainCaptionProduct;         // first word of the main window's caption

    // Company archive.
    QString archiveFile;                // the archive file of a company folder
    QStringList archiveSubfolders;      // work folders made beside it
    bool archiveDrivePrefix = false;    // the installation's data drive goes before a drive-less folder
    bool archiveRecovery = true;        // a missing archive is looked for in the program's folder
    bool archiveDamagedMessage = true;  // a damaged archive has its own message
    QString archiveOpenCaption;         // main window's caption once an archive is open (empty: unchanged)
    QString copyUnavailablePrefix;      // copies folder missing: the text before the folder
    bool copyInUseMessage = true;       // an archive held elsewhere has its own copy message

    // Schema alignment. An empty list means: follow the schema registry.
    QString versioneSistemaIntermedia;  // the system step writes this first ("": the version itself)
    QStringList archiveTables;          // tables the archive step builds
    std::vector<CampoAggiunto> archiveFields; // applied to the open company archive only
    std::vector<CampoAggiunto> systemFields;

    // Working parameters.
    QStringList campiDittaNonLetti;     // company-record fields the edition does not read
    QHash<QString, QString> contiFissi; // account field (lower case) -> code taken when Null
    bool userCashSettings = true;       // the user's cash-register settings from sys_UTE

    // Cash register: only the register control (type "1") is driven, connected without the
    // user's regcassa flag; every other type reaches no device.
    bool registerControlOnly = false;

    // Documents into invoices and deletions in their older, reduced form: the delivery notes,
    // vouchers and estimates taken into an invoice carry no acquisition marks, every money line
    // of a voucher moves, no reference question is asked; a deletion asks about every kind as a
    // sale and removes no accounting entry of its own.
    bool fatturazioneRidotta = false;

    bool isFull() const { return kind == Kind::Velmomax; }

    // The two editions. `Edition::Velmomax` reads as the program it names.
    static const Edition Velmomax;
    static const Edition Velmobase;
};

// The edition this process runs as (Velmomax until setCurrentEdition is called).
const Edition& currentEdition();
void setCurrentEdition(const Edition& e);

} // namespace velmo::util
