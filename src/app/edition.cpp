/*
 * Builds the constant sets of the two editions and holds the one in force. The process works on
 * its own copy, which setCurrentEdition overwrites in place, so a reference taken earlier from
 * currentEdition shows the new values.
 */
#include "app/edition.h"

namespace velmo::app {

namespace {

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
    return e;
}

// The reduced edition's own names and versions; how its start-up differs in behaviour
// belongs to that edition's own work.
Edition makeVelmobase() {
    // Starts from the full edition, so whatever is not set below, such as PRODOTTOprogramma and
    // the two clean templates, keeps the Velmomax value. A field this edition lacks must be
    // cleared explicitly, and a field added to makeVelmomax is inherited here too.
    Edition e = makeVelmomax();
    e.kind = Edition::Kind::Velmobase;
    e.title = QStringLiteral("Velmobase");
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
    e.userFolderFile.clear();
    e.versionFile.clear();
    e.settingsFile = QStringLiteral("velmobase.ini");
    return e;
}

// Built on first use from makeVelmomax rather than from Edition::Velmomax, so it does not depend
// on the order in which static objects are initialised.
Edition& currentStorage() {
    static Edition e = makeVelmomax();
    return e;
}

} // namespace

const Edition Edition::Velmomax = makeVelmomax();
const Edition Edition::Velmobase = makeVelmobase();

const Edition& currentEdition() { return currentStorage(); }
void setCurrentEdition(const Edition& e) { currentStorage() = e; }

} // namespace velmo::app
