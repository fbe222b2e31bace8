#pragma once
// The working context: the globals of the original main module, in one object.
// Filled at start-up and sign-in, read everywhere. Each area adds the fields it owns
// in its own section below, named as the program names them.
#include "platform/db.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <stdexcept>

namespace velmo {

struct Context {
    // --- start-up: folders, constants, databases ---------------------------------------
    QString PERCORSOdati;        // data folder (Windows form)
    QString PERCORSOprogramma;   // program folder (Windows form)
    QString PERCORSOdbcomune;    // folder of the common database
    db::DatabasePtr DBsistema;
    db::DatabasePtr DBcomune;
    db::DatabasePtr DBazienda;

    // --- start-up (app): release and file-name constants, launcher state ------------------
    QString DATAversione;         // release date "GG/MM/AAAA"
    QString VERSIONEprogramma;    // release label
    QString NOMEarchiviomodello;  // file name of the company-archive template
    QString NOMEdbcomune;         // file name of the common database
    QString NOMEdbsistema;        // file name of the system database
    QString PRODOTTOprogramma;    // product word of the build
    QString PERCORSOutente;       // the workstation's data-folder override (upper case), or empty
    QDate DATAlavoro;             // working date
    bool AVVIOrete = false;       // started from a network path: the C:\ one-line files take ".NET" names
    bool APERTURAesclusiva = false;        // company archives opened exclusively
    bool INSTALLAZIONEmonoutente = false;  // single-workstation mode: no setting turns it on
    // Open from start-up to exit on DBsistema.
    db::Recordset RSdatiinstallazione;     // " SELECT * FROM sys_dati_inst"
    db::Recordset RSutenti;                // users by description
    db::Recordset RSaziende;               // company archives by code, year and name
    db::DatabasePtr DBannoprec1, DBannoprec2, DBannoprec3;
    // Version constants: the executable's and the schema versions it expects.
    QString VERSIONEeseguibile;
    QString VERSIONEarchivio;
    QString VERSIONEsistema;
    QString VERSIONEcomune;
    QString ANNOcatalogo;
    // Colours as the language writes them (&HBBGGRR); vbColor() in util/colori.h turns one into a QColor.
    qint32 COLOREinput = 0;
    qint32 COLOREvoci = 0;
    qint32 COLOREvocifisse = 0;
    qint32 COLOREstampabordo = 0;
    qint32 COLOREstampasfondo = 0;
    qint32 COLOREstampavoci = 0;
    qint32 COLOREstampadati = 0;
    qint32 COLOREvenbanco = 0;
    qint32 COLOREvendite = 0;
    qint32 COLOREvenprenot = 0;
    qint32 COLOREresocliente = 0;
    qint32 COLOREcarico = 0;
    qint32 COLOREresofornitore = 0;
    // --- end start-up ---------------------------------------------------------------------

    // --- sign-in: user, company, year --------------------------------------------------
    QString UTENTEcorrente;
    QString AZIENDAcorrente;
    QString NOMEazienda;
    QString ANNOcorrente;
    QString PERCORSOazienda;     // company folder (Windows form)
    QString STAMPANTEcorrente;
    // --- sign-in (app): rights, catalogues, previous years ------------------------------
    bool UTENTEabilitatomodifiche = false;  // the user may change and cancel documents
    bool VISUALIZZAdatilibro = false;       // the user's book-columns view
    bool CATALOGOVARIApresente = false;     // the miscellaneous catalogue exists
    bool ADOZIONIpresenti = false;          // the adoptions database exists
    // The year before is in the lookup section (ANNOPREC1aperto, PERCORSOannoprec1).
    bool ANNOPREC2aperto = false;
    bool ANNOPREC3aperto = false;
    QString PERCORSOannoprec2;
    QString PERCORSOannoprec3;
    // --- end sign-in ----------------------------------------------------------------------

    // --- working parameters (app): company and user settings, print heading --------------
    qint32 COLOREddt = 0;                  // the other colours are in the start-up section
    QString DEPOSITOprincipale;
    QString SCONTOdefiscalizzato;
    QString PREZZIivacompresa;
    QString IVAstandard;
    QString IVAesente;
    QString IVAtrasporto;
    QString FORMATOprezzo;
    QString FORMATOquantita;
    QString REGCASSAtipo;
    QString TIPOcodicestampa;
    bool CODICECASAordini = false;
    bool AVVISOprezzozero = false;
    bool STAMPAtotalequantita = false;
    QString GENERAZIONEcodicearticolo;
    bool TASTOF6univoco = false;
    QString TESTcolli;
    QString VENDITAveloceBC;
    QString VENDITAveloceEDICOLA;
    // The company's own fast-sale switches as last loaded: a user's choice never turns on
    // what the company switched off.
    QString VENDITAveloceBCazienda;
    QString VENDITAveloceEDICOLAazienda;
    bool STAMPAprezzoinddt = false;
    QString CONTOcassa;
    QString CONTOvendite;
    QString CONTOacquisti;
    QString CONTOriporto;
    QString CONTOspesetrasporto;
    QString CONTOivavendite;
    QString CONTOriba;
    QString CONTOabbuoni;
    QString CONTOivaacquisti;
    QString CONTOricavitrasporto;
    QString CONTOspesevarie;
    QString CONTOproventivari;
    QString CONTOconai;
    QString CONTOricaviesenti;
    QString CONTOpos;
    bool STAMPAcornici = false;
    bool STAMPAqualita = false;
    bool CODIFICAnumerica = false;
    bool AVVISOsottoscorta = false;
    bool AGGIORNAcontabilitaacquisti = false;
    bool ORDINIsuggerimentoF8 = false;
    bool DISPONIBILITAconordini = false;
    bool ORDINIautomatici = false;
    bool LOGOfattura = false;
    bool LOGOddt = false;
    bool LOGOpreventivi = false;
    bool LOGOricevuta = false;
    bool LOGOordini = false;
    bool LOGOsaggi = false;
    bool STAMPApiurighe = false;
    bool LOGOelenchi = false;
    QString PRGSTApreventivi;
    QString PRGSTAfattura;
    QString PRGSTAricprenot;
    QString PRGSTAricevuta;
    QString PRGSTAsaggi;
    QString PRGSTAddt;
    QString PRGSTAordini;
    QString PRGSTAelenchi;
    QString PRGSTAfiscale;
    bool STAMPAsemprecopie = false;
    bool AVVISOsottocosto = false;
    QString PREZZOusato;
    QString ARTICOLIinvisibili;
    bool NONIMPORTAsospesi = false;
    QString AVVISOnonadottato;
    QString APRInoteprenotazioni;
    QString NOTEcorpoallineate;
    QString AVVISOgiacenzanegativa;
    QString RIGHEtabellaclienti;
    bool STAMPAtotalesconto = false;
    bool HELPunarticolo = false;
    int ALIMENTAZIONEcarta = 0;            // paper feed of the user's printer; 99 = not managed
    QString INTESTAZIONEditta;             // one-line company heading printed at the foot of documents
    // --- end working parameters -----------------------------------------------------------

    // --- lookup: pick list and registry helpers ----------------------------------------
    // Key of the catalogue's title scrambling (a negative whole number of two digits, as
    // text): every writer and reader of vlm_cat.TITOLO uses it.
    QString CHIAVEcatalogo = QStringLiteral("-17");
    // Previous year's company archive, as the sign-in found it (read by the bookings search).
    bool ANNOPREC1aperto = false;
    QString PERCORSOannoprec1;
    // --- end lookup ---------------------------------------------------------------------

    // --- main window (app): databases of the pick lists --------------------------------
    db::DatabasePtr DBcatalogo;   // the book catalogue, when open (catalogue searches)
    // --- end main window ----------------------------------------------------------------

    // --- posting: document helpers ------------------------------------------------------
    // Amounts of the last summarised receipt group by the company's VAT-rate slot (1 to 5).
    std::array<vb::Currency, 8> TOTALIscontrino{};
    // Sums of a card or report by movement kind (slots 1 to 30; 0 unused): each caller clears
    // them before its rows (posting/totali_movimenti.h).
    std::array<vb::Currency, 31> TOTALImovimenti{};
    // --- end posting: document helpers --------------------------------------------------

    // --- counter: cash register ---------------------------------------------------------
    bool REGCASSAcollegato = false;   // a register was connected (or declared) on this workstation
    // The external register program, by register type; absolute paths only.
    QString REGCASSAprogramma34 = QStringLiteral("C:\\Programmi\\Olivetti\\ElaExecute\\ELAEXECUTE.EXE");
    QString REGCASSAprogramma6 = QStringLiteral("C:\\SWinstallato\\Olivetti\\ElaExecute\\ELAEXECUTE.EXE");
    QString REGCASSAprogramma7 = QStringLiteral("C:\\swinstallato\\Olivetti\\ElaExecute\\ELAEXECUTE.EXE");
    // Host device of each serial port COM1..COM9 (index = port); empty: the workstation's choice
    // (platform/porte_seriali.h).
    std::array<QString, 10> REGCASSAporte{};
    // --- end counter: cash register -----------------------------------------------------

    // Further fields are added by the areas that own them.
};

Context& ctx();
// Replaces the context with an empty one (tests).
void resetContext();
// The open company archive; JetError 3420 when none is open.
db::Database& archivioAzienda();

// Ending the program: in the program the process ends at once; in tests a ProgramEnded
// exception is thrown instead so the test can assert it.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(int code) : std::runtime_error("program ended"), code(code) {}
    int code;
};
[[noreturn]] void programEnd(int code = 0);
void setProgramEndThrows(bool throws);

// Injectable clock and short-date format (tests set them).
QDateTime now();
QDate today();
// The time of day of now(), without Qt's time-zone lookup (which reads the zone's file each time).
QTime nowTime();
void setClock(std::function<QDateTime()> clock); // empty function restores the real clock
// The workstation's short date format in the language's letters, e.g. "dd/MM/yyyy".
QString shortDateFormat();
void setShortDateFormat(const QString& fmt);     // empty restores the system's

} // namespace velmo
