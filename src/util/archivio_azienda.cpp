#include "util/archivio_azienda.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "util/allinea_database.h"
#include "util/edition.h"
#include "util/finestra_principale.h"
#include "util/installation_settings.h"
#include "util/parametri_gestionali.h"
#include "util/rete.h"
#include "util/valori_costanti.h"

#include <QWidget>

namespace velmo::util {

namespace {



db::DatabasePtr apriArchivio(const QString& percorso) {
    db::OpenOptions o;
    o.password = installationSettings().passwordArchivi;
    o.exclusive = ctx().APERTURAesclusiva;
    return db::Database::open(percorso, o);
}

bool archivioMancante(int numero) { return numero == jet::FileNotFound || numero == jet::BadPath; }

// The failures that leave no usable archive: reported, then the program ends.
void terminaSeFatale(const JetError& e, const QString& percorso) {
    switch (e.number()) {
    case jet::NotValidPassword:
        MsgBox(messaggioPasswordArchivio());
        programEnd();
    case jet::OpenedExclusively:
    case jet::FileInUse:
        MsgBox(messaggioAziendaPrenotata());
        programEnd();
    case jet::FileNotFound:
    case jet::BadPath:
        MsgBox(messaggioArchivioInesistente(percorso));
        programEnd();
    case jet::NotADatabase:
        if (!currentEdition().archiveDamagedMessage)
            break;
        MsgBox(messaggioArchivioDanneggiato());
        programEnd();
    default:
        break;
    }
}

// Any other failure: reported, and the sign-in does not go on with a half-open archive.
bool interrompe(const JetError& e, const QString& percorso) {
    ctx().DBazienda.reset();
    MsgBox(QStringLiteral("Attenzione: errore nell'apertura dell'archivio azienda (") + percorso + QStringLiteral("): ") +
           e.description() + QStringLiteral(" (") + QString::number(e.number()) + QStringLiteral(")."));
    return false;
}

// A missing archive that the supervisor can open from the program's own folder, where an
// installation moved from another folder keeps it. The installation's data folder then
// follows the program's folder.
db::DatabasePtr recuperaArchivio() {
    Context& c = ctx();
    const QString programma = files::appPathWin();
    if (!currentEdition().archiveRecovery || !eSupervisore(c.UTENTEcorrente))
        return {};
    QString cartellaDati;
    try {
        cartellaDati = c.RSdatiinstallazione[QStringLiteral("cartelladati")].str();
    } catch (const JetError&) {
        return {};
    }
    if (cartellaDati == programma.toUpper())
        return {};
    const QString copia = programma + QStringLiteral("\\dati\\") + c.AZIENDAcorrente + QLatin1Char('_') + c.ANNOcorrente +
                          QStringLiteral("\\velmomaxarc.mdb");
    if (!files::isPlainName(c.AZIENDAcorrente + QLatin1Char('_') + c.ANNOcorrente) || !files::fileExists(copia))
        return {};
    db::Recordset& inst = c.RSdatiinstallazione;
    inst.Edit();
    if (programma.mid(1, 2) == QLatin1String(":\\"))
        inst.set(QStringLiteral("cartelladati"), programma.mid(2));
    inst.Update();
    return apriArchivio(copia.toUpper());
}


bool tabellaVuota(db::Recordset& rs) { return rs.BOF() && rs.EOF_(); }

} // namespace

QString cartellaAzienda(const QString& cartellaProgramma, const QString& cartellaDati, const QString& percorsoUtente,
                        const QString& codice, const QString& anno) {
    const QString coda = QStringLiteral("\\dati\\") + codice + QLatin1Char('_') + anno;
    if (!percorsoUtente.isEmpty())
        return percorsoUtente + coda;
    QString prefisso;
    if (cartellaProgramma.startsWith(QLatin1String("\\\\"))) {
        const QString maiuscolo = cartellaProgramma.toUpper();
        qsizetype dove = -1;
        for (const QString& nome : currentEdition().networkBases) {
            dove = maiuscolo.indexOf(nome);
            if (dove >= 0)
                break;
        }
        prefisso = dove >= 0 ? cartellaProgramma.left(dove) : RETEpercorso(cartellaProgramma);
    }
    return prefisso + cartellaDati + coda;
}

QString messaggioPasswordArchivio() { return QStringLiteral("Attenzione: Password non valida."); }
QString messaggioAziendaPrenotata() { return QStringLiteral("Attenzione: Azienda già prenotata da altro terminale."); }
QString messaggioArchivioInesistente(const QString& percorso) {
    return QStringLiteral("Attenzione: Archivi azienda inesistenti  (") + percorso.toUpper() + QStringLiteral(").");
}
QString messaggioArchivioDanneggiato() { return QStringLiteral("Attenzione: Archivio azienda danneggiato"); }

NomeArchivioAzienda::operator QString() const { return currentEdition().archiveFile; }

QString cartellaConUnita(const QString& cartella, bool rete, const QString& unita) {
    // Only a folder rooted on the current drive: one with a drive letter or a network path
    // keeps its form.
    if (rete || unita.isEmpty() || !cartella.startsWith(QLatin1Char('\\')) || cartella.startsWith(QLatin1String("\\\\")))
        return cartella;
    return unita.left(1) + QLatin1Char(':') + cartella;
}

QString captionArchivioAperto(const QString& azienda, const QString& nome, const QString& anno, const QString& utente) {
    return currentEdition().archiveOpenCaption + azienda + QLatin1Char(' ') + nome.left(30) + QStringLiteral(" - Anno : ") +
           anno + QStringLiteral(" - Utente : ") + utente + QStringLiteral(" ***");
}

bool ASSEGNApercorso(const QString& cartellaRichiesta) {
    Context& c = ctx();
    const Edition& ed = currentEdition();
    QString cartella = cartellaRichiesta;
    if (ed.archiveDrivePrefix) {
        QString unita;
        try {
            if (!tabellaVuota(c.RSdatiinstallazione))
                unita = c.RSdatiinstallazione[QStringLiteral("drivedati")].str();
        } catch (const JetError&) {
        }
        cartella = cartellaConUnita(cartella, avvioDaRete(), unita);
    }
    const QString percorso = (cartella + QLatin1Char('\\') + NOME_ARCHIVIO_AZIENDA).toUpper();
    c.PERCORSOutente = c.PERCORSOutente.toUpper();

    // The archive replaces the one open before; a failure leaves none open.
    if (c.DBazienda)
        c.DBazienda.reset();
    try {
        try {
            c.DBazienda = apriArchivio(percorso);
        } catch (const JetError& e) {
            if (!archivioMancante(e.number()))
                throw;
            db::DatabasePtr recuperato = recuperaArchivio();
            if (!recuperato)
                throw;
            c.DBazienda = recuperato;
        }
    } catch (const JetError& e) {
        terminaSeFatale(e, percorso);
        return interrompe(e, percorso);
    }

    // Made once the archive is known to be there, so that a missing archive leaves no
    // folders behind; a folder that cannot be made is passed over.
    for (const QString& s : ed.archiveSubfolders)
        files::makeFolder(cartella + s);

    try {
        db::Database& d = *c.DBazienda;
        db::Recordset ditta = d.openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
        // An edition without the parameters record neither opens nor adds it.
        db::Recordset para;
        if (ed.parametersRecord)
            para = d.openRecordset(QStringLiteral(" SELECT * FROM vlm_dittpara "));
        passoCaricamento([&] {
            if (tabellaVuota(ditta)) {
                ditta.AddNew();
                ditta.set(QStringLiteral("DITTA"), QStringLiteral(" "));
                ditta.Update();
                ditta.Requery();
            }
        });
        passoCaricamento([&] {
            if (ed.parametersRecord && tabellaVuota(para)) {
                para.AddNew();
                para.Update();
                para.Requery();
            }
        });
        passoCaricamento([&] { LEGGEVALORIcostanti(ditta); });
        passoCaricamento([&] { PARAMETRIgestionali(ditta, para); });
        ditta.Close();
        if (ed.parametersRecord)
            para.Close();
        if (c.DEPOSITOprincipale.isEmpty())
            c.DEPOSITOprincipale = QStringLiteral("DP");
        passoCaricamento([&] {
            db::Recordset dep = d.openRecordset(QStringLiteral(" SELECT * FROM VLM_ALT  WHERE cod= ? AND TIP = ?"),
                                                {c.DEPOSITOprincipale, QStringLiteral("DE")});
            if (tabellaVuota(dep)) {
                dep.AddNew();
                dep.set(QStringLiteral("tip"), QStringLiteral("DE"));
                dep.set(QStringLiteral("COD"), c.DEPOSITOprincipale);
                dep.set(QStringLiteral("DES"), QStringLiteral("DEPOSITO PRINCIPALE"));
                dep.Update();
            }
        });
        passoCaricamento([&] {
            if (!tabellaVuota(c.RSdatiinstallazione))
                c.RSdatiinstallazione.MoveFirst();
        });
        if (!ed.archiveOpenCaption.isEmpty())
            if (QWidget* m = finestraPrincipale())
                m->setWindowTitle(captionArchivioAperto(c.AZIENDAcorrente, c.NOMEazienda, c.ANNOcorrente, c.UTENTEcorrente));
    } catch (const JetError& e) {
        terminaSeFatale(e, percorso);
        return interrompe(e, percorso);
    }
    return true;
}

} // namespace velmo::util
