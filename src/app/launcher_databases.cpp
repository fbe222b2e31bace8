/*
 * Fills the working context at start-up with the starting colours, the common and system
 * databases, the installation record and the user and company lists. apriDatabaseSistema opens
 * both databases through apriDatabaseAvvio, which turns an open failure into a message and the end
 * of the program, so the steps after it use the handles without testing them. The context's data
 * folder, common database path and system database name must be set first, and an import counts
 * only if setImportazioneSistema registered it before that call.
 */
#include "app/launcher_databases.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "util/edition.h"
#include "util/installation_settings.h"
#include "util/pwdcripta.h"

namespace velmo::app {

using namespace util;

namespace {

// The function-local static is built on first use, so the setter works even during another file's
// static initialisation.
std::function<void()>& importazione() {
    static std::function<void()> f;
    return f;
}

QString openFailureText(const JetError& e, const QString& path) {
    switch (e.number()) {
    case jet::FileNotFound:
    case jet::BadPath:
        return QStringLiteral("Attenzione: il database ") + path + QStringLiteral(" non è stato trovato.");
    case jet::NotValidPassword:
        return QStringLiteral("Attenzione: la password del database ") + path +
               QStringLiteral(" non corrisponde a quella dell'installazione.");
    case jet::NotADatabase:
        return QStringLiteral("Attenzione: il file ") + path + QStringLiteral(" non è un database valido o è danneggiato.");
    // All three lock errors are taken to mean that another copy of the program holds the file.
    case jet::OpenedExclusively:
    case jet::FileInUse:
    case jet::FileLocked:
        return QStringLiteral("Attenzione: Programma già aperto.");
    // A code without its own text keeps the engine's description, so the cause still reaches the
    // user.
    default:
        return QStringLiteral("Attenzione: impossibile aprire il database ") + path + QStringLiteral(" (") +
               e.description() + QStringLiteral(").");
    }
}

} // namespace

void impostaColoriIniziali() {
    Context& c = ctx();
    c.COLOREinput = 14795002;
    c.COLOREvoci = 8454143;
    c.COLOREvocifisse = 12648384;
    c.COLOREstampabordo = 0;
    c.COLOREstampasfondo = 16777215;
    c.COLOREstampavoci = 0;
    c.COLOREstampadati = 0;
    c.COLOREvenbanco = c.COLOREvendite = c.COLOREvenprenot = 16044735;
    c.COLOREresocliente = c.COLOREcarico = c.COLOREresofornitore = 16044735;
    // The delivery notes' keys too, as an unset field gives them: a company made before any is
    // opened stores the colours in use, and a 0 there would draw its keys black.
    c.COLOREddt = 0xC08000;
}

db::DatabasePtr apriDatabaseAvvio(const QString& winPath, const QString& password) {
    try {
        db::OpenOptions o;
        o.password = password;
        return db::Database::open(winPath, o);
    } catch (const JetError& e) {
        MsgBox(openFailureText(e, winPath));
        programEnd();
    }
}

void setImportazioneSistema(std::function<void()> import) { importazione() = std::move(import); }

void apriDatabaseSistema() {
    Context& c = ctx();
    const InstallationSettings& s = installationSettings();
    const QString sysPath = c.PERCORSOdati + QStringLiteral("\\Sys\\") + c.NOMEdbsistema;
    c.DBcomune = apriDatabaseAvvio(c.PERCORSOdbcomune, s.passwordComune);
    c.DBsistema = apriDatabaseAvvio(sysPath, s.passwordSistema);
    try {
        c.RSdatiinstallazione = c.DBsistema->openRecordset(SQL_DATI_INST);
        // BOF and EOF together mean that there is no row. The import runs with both databases
        // already open, and the program ends after it, so the imported record is first read by the
        // next start.
        if (c.RSdatiinstallazione.BOF() && c.RSdatiinstallazione.EOF_()) {
            if (importazione()) {
                importazione()();
                programEnd();
            }
            MsgBox(QStringLiteral("Attenzione: il database ") + sysPath +
                   QStringLiteral(" non contiene i dati dell'installazione."));
            programEnd();
        }
        c.APERTURAesclusiva = false;

        db::Recordset& rs = c.RSdatiinstallazione;
        // Only null fields get a default and a stored value stays, so repeating this at each start
        // changes nothing once the record is complete. The values reach the table at Update.
        rs.Edit();
        if (rs[QStringLiteral("drivedati")].isNull())
            rs.set(QStringLiteral("drivedati"), QStringLiteral("C"));
        if (rs[QStringLiteral("CARTELLADATI")].isNull())
            rs.set(QStringLiteral("CARTELLADATI"), c.PERCORSOdati);
        if (rs[QStringLiteral("network")].isNull())
            rs.set(QStringLiteral("network"), PWDcripta(QStringLiteral("N"), QString(), false));
        rs.Update();

        // Both lists stay open in the context; CREAUTENTE later adds its row through RSutenti.
        c.RSutenti = c.DBsistema->openRecordset(SQL_UTENTI);
        c.RSaziende = c.DBsistema->openRecordset(currentEdition().sqlAziende);
    } catch (const JetError& e) {
        MsgBox(QStringLiteral("Attenzione: errore nel database di sistema ") + sysPath + QStringLiteral(": ") +
               e.description() + QStringLiteral(" (") + QString::number(e.number()) + QStringLiteral(")."));
        programEnd();
    }
}

} // namespace velmo::app
