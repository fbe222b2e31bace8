/*
 * Builds the records of the two editions and holds the one the process runs as. The reduced
 * edition starts as a copy of the full one and overrides what differs, so a value changed for the
 * full edition reaches both unless it is reassigned. The current edition is a third, separate
 * record that starts as the full one and is overwritten whole when another is chosen.
 */
#include "util/edition.h"

namespace velmo::util {

namespace {

// Sets the texts and non-empty lists; the switches are left to the member initialisers of the
// struct, which are therefore the full edition's settings. The lists of archive tables, archive
// fields and system fields stay empty on purpose: an empty list makes the alignment follow the
// schema registry.
Edition makeVelmomax() {
    Edition e;
    e.kind = Edition::Kind::Velmomax;
    e.title = QStringLiteral("Velmomax");
    e.DATAversione = QStringLiteral("15/02/2013");
    e.VERSIONEprogramma = QStringLiteral("2.3.5");
    e.NOMEarchiviomodello = QStringLiteral("VELMOMAX_ARK.MDB");
    e.NOMEdbcomune = QStringLiteral("VELMOMAX_COM.MDB");
    e.NOMEdbsistema = QStringLiteral("VELMOMAX_SYS.MDB");
    e.PRODOTTOprogramma = QStringLiteral("VELMO");
    e.VERSIONEeseguibile = QStringLiteral("2.0.3");
    e.VERSIONEarchivio = QStringLiteral("2.7.8");
    e.VERSIONEsistema = QStringLiteral("1.5");
    e.VERSIONEcomune = QStringLiteral("1.1");
    e.cleanArchiveTemplate = QStringLiteral("VELMO_ARK.MDX");
    e.cleanSystemTemplate = QStringLiteral("velmo_sys.MDX");
    e.executableFile = QStringLiteral("velmomax");
    e.userFolderFile = QStringLiteral("C:\\CARTutente.velmomax");
    e.versionFile = QStringLiteral("C:\\VERvelmo.velmomax");
    e.settingsFile = QStringLiteral("velmomax.ini");
    // The sort key is one text made of code, year and name, so the year compares as text: code 01
    // of 2012 comes before code 01 of 2013, whatever the names. A Null in any part makes the whole
    // key Null.
    e.sqlAziende =
        QStringLiteral(" SELECT * FROM sys_AZI ORDER BY (CODICE || CAST(ANNO AS TEXT) || RAGSOC) COLLATE JETNOCASE ASC ");
    e.loginCaption = QStringLiteral("Login Velmomax");
    e.labelUltimaAzienda = QStringLiteral("Ultima azienda utilizzata");
    e.labelDataUltimoLogin = QStringLiteral("Data ultimo   login");
    e.networkBases = {QStringLiteral("\\VELMONEW\\"), QStringLiteral("\\DIZOROZE\\"), QStringLiteral("\\RURIVUDUV\\")};
    e.mainCaptionProduct = QStringLiteral("Velmomax");
    e.archiveFile = QStringLiteral("VelmomaxARC.mdb");
    e.archiveSubfolders = {QStringLiteral("\\ORDINI"), QStringLiteral("\\SCONTRINI"), QStringLiteral("\\temp"),
                           QStringLiteral("\\ALTRIDATI"), QStringLiteral("\\Resi")};
    e.copyUnavailablePrefix = QStringLiteral("Attenzione: Percorso archivi ");
    e.versioneSistemaIntermedia = QStringLiteral("1.4");
    return e;
}

// The reduced edition's own, older list of archive additions. "DIT " and "ALT " are the
// company record and the table of codes.
std::vector<CampoAggiunto> campiArchivioVelmobase() {
    // Each row gives table, field, type and size. The size matters for DBTEXT alone, and every row
    // of another type passes 0. Table names keep the case they are written in, so vlm_art and
    // vlm_ART are different strings to a case-sensitive comparison.
    const QString dit = QStringLiteral("vlm_ditt");
    const QString alt = QStringLiteral("vlm_alt");
    const QString T = QStringLiteral("DBTEXT"), I = QStringLiteral("DBINTEGER"), C = QStringLiteral("DBCURRENCY"),
                  B = QStringLiteral("DBBOOLEAN"), M = QStringLiteral("DBMEMO"), D = QStringLiteral("DBDATA");
    auto q = [](const char* s) { return QString::fromLatin1(s); };
    return {
        {dit, q("IVASTANDARD"), T, 3},
        {q("vlm_01T"), q("ALTRIIMPORTI"), C, 0},
        {dit, q("IVAESENTE"), T, 3},
        {dit, q("DECIPREZZO"), I, 0},
        {dit, q("DECIQUA"), I, 0},
        {dit, q("usacq"), I, 0},
        {dit, q("usven"), I, 0},
        {dit, q("usvar"), I, 0},
        {q("vlm_CL"), q("ABI"), T, 5},
        {q("vlm_CL"), q("CAB"), T, 5},
        {q("vlm_CL"), q("CIN"), T, 1},
        {q("vlm_CL"), q("CC"), T, 10},
        {q("vlm_FO"), q("ABI"), T, 5},
        {q("vlm_FO"), q("CAB"), T, 5},
        {q("vlm_FO"), q("CIN"), T, 1},
        {q("vlm_FO"), q("CC"), T, 10},
        {q("vlm_FO"), q("magg"), I, 0},
        {q("vlm_01C"), q("TEST_ACQU"), T, 1},
        {q("vlm_01C"), q("OPE_ACQU"), I, 0},
        {q("vlm_PRC"), q("OPE_ACQU"), I, 0},
        // Written DBDATE in the old list, which no type name matched: a due date is a date.
        {q("vlm_RIB"), q("SCADENZA"), D, 0},
        {alt, q("CAMPOGEN"), T, 10},
        {alt, q("INCR_PROT"), T, 10},
        {q("vlm_art"), q("esclagglist"), B, 0},
        {q("vlm_CL"), q("PROGD"), C, 0},
        {q("vlm_CL"), q("PROGA"), C, 0},
        {q("vlm_FO"), q("PROGD"), C, 0},
        {q("vlm_FO"), q("PROGA"), C, 0},
        {q("vlm_CON"), q("PROGD"), C, 0},
        {q("vlm_CON"), q("PROGA"), C, 0},
        {q("vlm_01t"), q("destfiscale"), T, 1},
        {dit, q("prgstaricpre"), T, 10},
        {q("vlm_RI"), q("coddest"), T, 3},
        {q("vlm_RI"), q("codPAGA"), T, 3},
        {q("vlm_RI"), q("codBANC"), T, 3},
        {q("vlm_RI"), q("codTRAS"), T, 3},
        {q("vlm_RI"), q("codVETT"), T, 3},
        {q("vlm_RI"), q("codIVA"), T, 3},
        {q("vlm_RI"), q("TRASPORTO"), T, 3},
        {q("vlm_RI"), q("MOCO"), C, 0},
        {q("vlm_RI"), q("DESBENE"), T, 60},
        {q("vlm_RIC"), q("ORA"), D, 0},
        {q("vlm_RI"), q("dataritiro"), D, 0},
        {q("vlm_RI"), q("ARTICV"), I, 0},
        {q("vlm_RI"), q("TCLIFOR"), T, 1},
        {q("vlm_RI"), q("STORIA"), M, 0},
        {q("vlm_RI"), q("NOTELAVOR"), M, 0},
        {q("vlm_01C"), q("NOMECLIENTE"), T, 20},
        {q("vlm_art"), q("precodice"), T, 5},
        {q("vlm_art"), q("annoartfisc"), T, 5},
        {q("vlm_art"), q("ALTROCODICE"), T, 20},
        {dit, q("TIPOETIC"), T, 3},
        {dit, q("ULTartic"), T, 15},
        {dit, q("PAGASTANDARD"), T, 3},
        {q("vlm_01T"), q("DESCOLLI"), T, 10},
        {dit, q("GIAOTTPREV"), B, 0},
        {q("vlm_ART"), q("ULTFORN"), T, 13},
        {q("vlm_ART"), q("DATAINS"), D, 0},
        {q("vlm_01T"), q("ASSBUSTA"), B, 0},
        {dit, q("NOTERIPARAZIONE"), M, 0},
        {q("vlm_RI"), q("ORAINGRESSO"), D, 0},
        {dit, q("TRASPstd"), T, 3},
        {dit, q("ASPETstd"), T, 3},
        {q("vlm_01T"), q("DESTLIBERA"), T, 75},
        {dit, q("operpri"), C, 0},
        {q("vlm_01T"), q("STORNO_AV"), C, 0},
        {q("vlm_PC"), q("PREZZOLORDO"), C, 0},
        {dit, q("RICTRA"), T, 6},
        {dit, q("SPEVA"), T, 6},
        {dit, q("PROVAR"), T, 6},
        {dit, q("ARTFUO"), T, 15},
        {q("vlm_CL"), q("RAGSOCAGG"), T, 30},
        {q("vlm_01S"), q("LISTINO"), C, 0},
        {q("vlm_01E"), q("DATAPROD"), D, 0},
        {q("vlm_01E"), q("DATASCAD"), D, 0},
        {q("vlm_01C"), q("DATAPROD"), D, 0},
        {q("vlm_01C"), q("DATASCAD"), D, 0},
        {q("vlm_01E"), q("DESCRIZ"), T, 30},
    };
}

// The reduced edition: its own names and versions, and the switches and lists by which its
// start-up, sign-in and alignment differ.
Edition makeVelmobase() {
    // Whatever is not assigned below keeps the full edition's value, as the product word VELMO and
    // the two clean templates do. A new field of the struct therefore needs a line here if the
    // reduced edition must differ.
    Edition e = makeVelmomax();
    e.kind = Edition::Kind::Velmobase;
    e.title = QStringLiteral("Velmobase");
    // These two must be cleared, not just left out: the copy would otherwise show the full
    // edition's 15/02/2013 and 2.3.5. Empty means the edition has none.
    e.DATAversione.clear();
    e.VERSIONEprogramma.clear();
    e.NOMEarchiviomodello = QStringLiteral("VELMOBASE_ARK.MDB");
    e.NOMEdbcomune = QStringLiteral("VELMOBASE_COM.MDB");
    e.NOMEdbsistema = QStringLiteral("VELMOBASE_sys.MDB");
    e.VERSIONEeseguibile = QStringLiteral("2.0.0");
    e.VERSIONEarchivio = QStringLiteral("2.5.0");
    e.VERSIONEsistema = QStringLiteral("1.3");
    e.VERSIONEcomune = QStringLiteral("1.1");
    e.executableFile = QStringLiteral("velmobase");
    // The inherited paths are removed for the same reason, as empty stands for no such file on
    // drive C.
    e.userFolderFile.clear();
    e.versionFile.clear();
    e.settingsFile = QStringLiteral("velmobase.ini");

    // These switches start as true in the struct, so leaving one of these lines out would turn the
    // feature on in the reduced edition.
    e.installFolderRurivuduv = false;
    e.setupAsks = false;
    e.expdatiMarker = false;
    // The name leads here and the year only separates companies of the same name; the code plays
    // no part in the order, unlike in the full edition's list.
    e.sqlAziende = QStringLiteral(" SELECT * FROM sys_AZI ORDER BY RAGSOC COLLATE JETNOCASE, ANNO ");

    e.loginCaption = QStringLiteral("Login velmo");
    e.loginDataFolder = false;
    e.loginPdfPrinter = false;
    e.loginSavesPosition = false;
    e.labelUltimaAzienda = QStringLiteral("Ultima azienda");
    e.labelDataUltimoLogin = QStringLiteral("Data ultimo login");
    e.shortLists = true;

    e.networkBases = {QStringLiteral("\\VELMONEW\\")};
    e.variaCatalogue = false;
    e.printerByName = false;
    e.companyNameToList = false;
    e.parametersRecord = false;
    e.previousYears = false;
    e.fullSignInChecks = false;
    e.mainCaptionProduct = QStringLiteral("Velmo");

    e.archiveFile = QStringLiteral("VELMOBASE.MDB");
    // The assignment replaces the inherited list and adds nothing to it, so temp, ALTRIDATI and
    // Resi are not among this edition's work folders.
    e.archiveSubfolders = {QStringLiteral("\\ORDINI"), QStringLiteral("\\SCONTRINI")};
    e.archiveDrivePrefix = true;
    e.archiveRecovery = false;
    e.archiveDamagedMessage = false;
    // The full edition leaves this text empty, which keeps the caption unchanged once an archive
    // is open; a text here makes the caption change. It ends after the colon, where the company
    // can follow.
    e.archiveOpenCaption = QStringLiteral("Velmobase ") + QString(20, QLatin1Char(' ')) + QStringLiteral("*** Azienda : ");
    e.copyUnavailablePrefix = QStringLiteral("Attenzione percorso archivi ");
    e.copyInUseMessage = false;

    // Cleared so that the system step writes the edition's own version, 1.3, and not the inherited
    // 1.4 first.
    e.versioneSistemaIntermedia.clear();
    // A list with entries takes the place of the schema registry for that step. Emptying this one,
    // or either field list below, would not mean "nothing to add" but would bring the registry
    // back.
    e.archiveTables = {QStringLiteral("VLM_ALTER"), QStringLiteral("VLM_RIB")};
    // These two start as false in the struct, so here the reduced edition turns something on where
    // most switches above turn something off.
    e.registerControlOnly = true;
    e.fatturazioneRidotta = true;
    e.archiveFields = campiArchivioVelmobase();
    const QString T = QStringLiteral("DBTEXT");
    e.systemFields = {
        {QStringLiteral("SYS_UTE"), QStringLiteral("IGNORAVE"), T, 1},
        {QStringLiteral("SYS_UTE"), QStringLiteral("IGNORAVEEDICOLA"), T, 1},
        {QStringLiteral("SYS_UTE"), QStringLiteral("VISLIB"), QStringLiteral("DBBOOLEAN"), 0},
        {QStringLiteral("SYS_UTE"), QStringLiteral("passcanc"), T, 8},
        {QStringLiteral("INFO"), QStringLiteral("ANNO_CATA"), T, 4},
    };

    // Being listed here does not mean that the column is absent: the archive additions above
    // include prgstaricpre, which appears here in another case.
    e.campiDittaNonLetti = {
        QStringLiteral("ALLiNOTE"), QStringLiteral("AVVIGIAC"), QStringLiteral("AVVISANOADO"), QStringLiteral("CALCDISP"),
        QStringLiteral("CONPOS"), QStringLiteral("IVASPTRASP"), QStringLiteral("NONIMPORTASOS"), QStringLiteral("STA+RIGHE"),
        QStringLiteral("STASEMPRECOPIE"), QStringLiteral("VENDITASOTTOCOSTO"), QStringLiteral("aprinote"),
        QStringLiteral("artinv"), QStringLiteral("help1art"), QStringLiteral("helpcli"), QStringLiteral("stasconto"),
        QStringLiteral("tipoprezzousato"), QStringLiteral("logofat"), QStringLiteral("logoDDT"), QStringLiteral("logoPRE"),
        QStringLiteral("logoORD"), QStringLiteral("logoSAG"), QStringLiteral("logoELE"), QStringLiteral("prgstafatt"),
        QStringLiteral("prgstaboll"), QStringLiteral("prgstaRIC"), QStringLiteral("prgstaRICpre"),
        QStringLiteral("prgstaFISC"), QStringLiteral("prgstasag"), QStringLiteral("prgstaORD"), QStringLiteral("prgstaELE"),
        QStringLiteral("prgstaprev")};
    // Each pair is an account field and the code taken when that field is Null: a Null conve
    // becomes CASSA, a Null conac becomes ACME. The keys must stay in lower case, because QHash
    // compares them exactly and a search for CONVE would find nothing.
    const char* conti[][2] = {{"conve", "CASSA"},   {"conri", "RIVE"},     {"conac", "ACME"},    {"concr", "CR_DE"},
                              {"conspese", "SPESE"}, {"coniva", "IVA"},     {"conriba", "RIBA"},  {"conabb", "ABPA"},
                              {"ivaacq", "IVAACQ"},  {"rictra", "RICTRA"},  {"speva", "SPEVA"},   {"provar", "PROVAR"},
                              {"conconai", "CONAI"}, {"ricese", "ricese"}};
    // Insert replaces the value of a key already present, so if a field were listed twice the
    // later pair would win.
    for (const auto& k : conti)
        e.contiFissi.insert(QString::fromLatin1(k[0]), QString::fromLatin1(k[1]));
    e.userCashSettings = false;
    return e;
}

// Built at the first call, which makes it usable even while other files' statics are being
// initialised. It calls makeVelmomax and does not copy Edition::Velmomax, which might not be
// constructed yet at that moment.
Edition& currentStorage() {
    static Edition e = makeVelmomax();
    return e;
}

} // namespace

// These are built at static initialisation, in this order within the file. A static object of
// another file cannot count on them being ready in its own constructor.
const Edition Edition::Velmomax = makeVelmomax();
const Edition Edition::Velmobase = makeVelmobase();

const Edition& currentEdition() { return currentStorage(); }
// The record is copied into the existing storage, so references already obtained from
// currentEdition stay valid and show the new values, while the two constants are untouched. No
// lock is taken, so the choice must be complete before other threads read it.
void setCurrentEdition(const Edition& e) { currentStorage() = e; }

} // namespace velmo::util
