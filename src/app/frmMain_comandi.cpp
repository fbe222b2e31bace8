// The opening procedures that the menu and the toolbar share, and the catalogue checks.
#include "app/frmMain.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "util/commands.h"
#include "util/edition.h"
#include "util/icone.h"

namespace velmo::app {

using namespace util;

namespace {

// Common path of the opening procedures below: the window is asked for by name through the command
// register, so this code needs no window's class. The pairs in membri are member names with the
// values the request carries for them.
void apri(const char* finestra, std::vector<std::pair<QString, QVariant>> membri = {}, QIcon icona = {}) {
    Richiesta q;
    q.membri = std::move(membri);
    q.icona = std::move(icona);
    commands().run(QString::fromLatin1(finestra), q);
}

// The installation's data folder (CARTELLADATI of the installation record).
QString cartellaDati() {
    try {
        const db::Recordset& inst = ctx().RSdatiinstallazione;
        // With no current record there is no field to read, so the folder comes back empty, just
        // as after a JetError.
        if (inst.BOF() || inst.EOF_())
            return {};
        return inst[QStringLiteral("CARTELLADATI")].str();
    } catch (const JetError&) {
        return {};
    }
}

// The catalogue edition this release accepts.
const QString kAnnoCatalogo = QStringLiteral("2012");

} // namespace

void frmMain::APREproduttori() { apri("frmProduttori"); }
void frmMain::APREclienti() { apri("frmClienti"); }
void frmMain::APREfornitori() { apri("frmFornitori"); }
// Index 3 is the fourth picture, the same one the toolbar's ART button shows as number 4.
void frmMain::APREarticoli() { apri("frmArticoli", {}, immagini1().value(3)); }
void frmMain::APREcarico() { apri("frmAcqMaster"); }
// This and the next two procedures open the same window; the value of DA_DOVE tells it which of
// the three uses was asked for.
void frmMain::APREelenchi() { apri("frmElenchi", {{QStringLiteral("DA_DOVE"), QStringLiteral("ANAG")}}); }
void frmMain::APREstampaelenchi() { apri("frmElenchi", {{QStringLiteral("DA_DOVE"), QStringLiteral("STELE")}}); }
void frmMain::APREschedeprenotazioni() { apri("frmElenchi", {{QStringLiteral("DA_DOVE"), QStringLiteral("STSCHE")}}); }
void frmMain::APREordini() { apri("frmInsordini"); }
void frmMain::APREmovimenticontabili() { apri("frmInscoge"); }
void frmMain::APREschedecontabili() { apri("frmSchecon"); }
void frmMain::APREstampaordini() { apri("frmStaord"); }
void frmMain::APREnumeratori() { apri("frmNumeratori"); }
void frmMain::APREscuole() { apri("frmScuole"); }
void frmMain::APREinsegnanti() { apri("frmInsegnanti"); }
void frmMain::APREregistroiva(const QString& registro) { apri("frmRegIva", {{QStringLiteral("T_REGISTRO"), registro}}); }

// The full edition makes two separate checks on two separately configured folders, and either can
// stop the opening with a message. The reduced edition opens the window with neither.
void frmMain::APREcatalogo() {
    if (!currentEdition().isFull()) {
        apri("frmCatalogo");
        return;
    }
    const Context& c = ctx();
    // The data folder named by the one-line file in the root of drive C: a catalogue there
    // must be of the edition this release accepts.
    const QString fileCartella = c.AVVIOrete ? QStringLiteral("c:\\CART_VELMO.NET") : QStringLiteral("c:\\CART_VELMO");
    // This check refuses only when the file names a folder, CATALOGO.MDB exists there and the year
    // differs: an ANNOcatalogo of "2011" stops here, "2012" goes on. A missing file, a blank line
    // or a folder without the catalogue skips it.
    if (const std::optional<QString> cartella = files::readFirstLine(fileCartella)) {
        const QString catalogo = files::joinWin(cartella->trimmed(), QStringLiteral("CATALOGO.MDB"));
        if (!cartella->trimmed().isEmpty() && files::fileExists(catalogo) && c.ANNOcatalogo != kAnnoCatalogo) {
            MsgBox(QStringLiteral("Attenzione: Catalogo non aggiornato, procedere con l'aggiornamento."));
            return;
        }
    }
    // Here the folder comes from the installation record, not from the file on drive C. With
    // AVVIOrete set the existence test is left out and the window opens directly.
    if (!c.AVVIOrete && !files::fileExists(files::joinWin(cartellaDati(), QStringLiteral("CATALOGO.MDB")))) {
        MsgBox(QStringLiteral("Attenzione : Archivio catalogo editoria scolastica inesistente."));
        return;
    }
    apri("frmCatalogo");
}

// Opens the same window as APREcatalogo, told apart by ARK_vio set to "S". It looks for its own
// archive file and checks neither the edition nor the catalogue year.
void frmMain::APREcatalogovaria() {
    if (!ctx().AVVIOrete && !files::fileExists(files::joinWin(cartellaDati(), QStringLiteral("CATALOGO_VARIA.MDB")))) {
        MsgBox(QStringLiteral("Attenzione : Archivio catalogo di varia inesistente."));
        return;
    }
    apri("frmCatalogo", {{QStringLiteral("ARK_vio"), QStringLiteral("S")}});
}

} // namespace velmo::app
