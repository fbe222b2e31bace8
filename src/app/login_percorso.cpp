#include "app/login_percorso.h"

#include "app/allinea_database.h"
#include "app/installation_settings.h"
#include "app/parametri_gestionali.h"
#include "app/valori_costanti.h"
#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace velmo::app {

namespace {

constexpr int kNullNonValido = 94;

const QStringList kSottocartelle = {QStringLiteral("\\ORDINI"), QStringLiteral("\\SCONTRINI"),
                                    QStringLiteral("\\temp"), QStringLiteral("\\ALTRIDATI"),
                                    QStringLiteral("\\Resi")};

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
    if (!eSupervisore(c.UTENTEcorrente))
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

// Runs one step; a Null used as a value or a missing field passes the step over.
template <class F> void passo(F&& f) {
    try {
        f();
    } catch (const JetError& e) {
        if (e.number() != kNullNonValido && e.number() != jet::ItemNotFound)
            throw;
    }
}

bool tabellaVuota(db::Recordset& rs) { return rs.BOF() && rs.EOF_(); }

} // namespace

QString messaggioPasswordArchivio() { return QStringLiteral("Attenzione: Password non valida."); }
QString messaggioAziendaPrenotata() { return QStringLiteral("Attenzione: Azienda già prenotata da altro terminale."); }
QString messaggioArchivioInesistente(const QString& percorso) {
    return QStringLiteral("Attenzione: Archivi azienda inesistenti  (") + percorso.toUpper() + QStringLiteral(").");
}
QString messaggioArchivioDanneggiato() { return QStringLiteral("Attenzione: Archivio azienda danneggiato"); }

bool ASSEGNApercorso(const QString& cartella) {
    Context& c = ctx();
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
    for (const QString& s : kSottocartelle)
        files::makeFolder(cartella + s);

    try {
        db::Database& d = *c.DBazienda;
        db::Recordset ditta = d.openRecordset(QStringLiteral(" SELECT * FROM vlm_ditt "));
        db::Recordset para = d.openRecordset(QStringLiteral(" SELECT * FROM vlm_dittpara "));
        passo([&] {
            if (tabellaVuota(ditta)) {
                ditta.AddNew();
                ditta.set(QStringLiteral("DITTA"), QStringLiteral(" "));
                ditta.Update();
                ditta.Requery();
            }
        });
        passo([&] {
            if (tabellaVuota(para)) {
                para.AddNew();
                para.Update();
                para.Requery();
            }
        });
        passo([&] { LEGGEVALORIcostanti(ditta); });
        passo([&] { PARAMETRIgestionali(ditta, para); });
        ditta.Close();
        para.Close();
        if (c.DEPOSITOprincipale.isEmpty())
            c.DEPOSITOprincipale = QStringLiteral("DP");
        passo([&] {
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
        passo([&] {
            if (!tabellaVuota(c.RSdatiinstallazione))
                c.RSdatiinstallazione.MoveFirst();
        });
    } catch (const JetError& e) {
        terminaSeFatale(e, percorso);
        return interrompe(e, percorso);
    }
    return true;
}

} // namespace velmo::app
