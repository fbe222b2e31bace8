#include "yearend/cambio_anno_archivi.h"

#include "platform/context.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/jeterror.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostInfo>
#include <QSet>

#include <optional>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace velmo::yearend {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

bool processoVivo(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

// The counters of the company record that start again from zero in the new year.
const char* const kNumeratori[] = {"operazione", "OPERAQ", "OPERAS", "OPERCO", "OPERPREVEN", "progusato",
                                   "operri",     "operst", "sezio",  "nocre",  "ft1",        "ft2",
                                   "ft3",        "ft4",    "ft5",    "ft6",    "ft7",        "FT8",
                                   "FT9",        "numbolla1", "numbolla2", "numbolla3", "numbolla4", "numbolla5",
                                   "operpri"};

// The tables of operations, movements and counters: empty in the new year. The record of the
// rows acquisitions took names operations by their numbers, which start again.
const char* const kMovimenti[] = {"vlm_01c", "vlm_01cb", "vlm_01e", "vlm_01f", "vlm_01i",
                                  "vlm_01m", "vlm_01s",  "vlm_01t", "vlm_01tb", "vlm_acquisiti"};

bool campo(db::Database& db, const QString& tabella, const char* nome) {
    return db.fieldExists(tabella, QLatin1String(nome));
}

// The new archive as the new year starts it.
void preparaNuovo(db::Database& n, const Avanzamento& av) {
    for (const char* t : {"vlm_art", "vlm_ditt"})
        allineaTabella(n, QLatin1String(t));
    av(s("-Azzera contatori"));
    QStringList set{s("ANNO = IFNULL(ANNO, 0) + 1"), s("CODANNOPREC = ?")};
    for (const char* c : kNumeratori)
        if (campo(n, s("vlm_ditt"), c))
            set << QLatin1String(c) + s(" = 0");
    n.execute(s("UPDATE vlm_ditt SET ") + set.join(s(", ")), {ctx().AZIENDAcorrente});
    av(s("-Archivio storico prezzi"));
    n.execute(s("UPDATE vlm_art SET PREZZOANNOPREC = IFNULL(PREZZO, 0)"));
    av(s("-Azzera movimenti"));
    for (const char* t : kMovimenti)
        if (n.tableExists(QLatin1String(t)))
            n.execute(s("DELETE FROM ") + QLatin1String(t));
    // Balance, debit and credit go back to zero together: the balance is their difference.
    const std::pair<const char*, const char*> saldi[] = {
        {"vlm_cl", "-Azzera saldo clienti"}, {"vlm_fo", "-Azzera saldo fornitori"}, {"vlm_con", "-Azzera saldo conti"}};
    for (const auto& [t, fase] : saldi) {
        av(s(fase));
        QString sql = s("UPDATE ") + QLatin1String(t) + s(" SET SALDO = 0, SALDODARE = 0, SALDOAVERE = 0");
        if (QLatin1String(t) == QLatin1String("vlm_fo"))
            sql += s(", PROGORD = 0");
        n.execute(sql);
    }
    av(s("-Azzera Giacenza"));
    n.execute(s("UPDATE vlm_art SET GIACENZA = 0, GIAINI = 0, MODIQUA = 0"));
}

// The company list's row of the new year, when it has none.
void aggiungeAnnoElenco(const QString& ragsoc, int anno) {
    db::Database* sys = ctx().DBsistema.get();
    if (!sys)
        return;
    const QString codice = ctx().AZIENDAcorrente;
    if (sys->scalar(s("SELECT 1 FROM sys_azi WHERE CODICE = ? AND ANNO = ?"), {codice, anno}).isValid())
        return;
    // The new year keeps the company's password.
    const QVariant password = sys->scalar(s("SELECT PASSWORD FROM sys_azi WHERE CODICE = ? AND ANNO = ?"),
                                          {codice, vb::Val(ctx().ANNOcorrente)});
    sys->execute(s("INSERT INTO sys_azi (RAGSOC, CODICE, ANNO, PASSWORD) VALUES (?, ?, ?, ?)"),
                 {ragsoc, codice, anno, password});
    try {
        ctx().RSaziende.Requery(); // the login lists the new year
    } catch (const JetError&) {
        // no company list open (a run without the login's recordsets)
    }
}

QString testoErrore(const JetError& e) { return e.description(); }

} // namespace

QStringList altriTerminali(db::Database& db) {
    QStringList chi;
    const QString qui = QHostInfo::localHostName();
    const qint64 io = QCoreApplication::applicationPid();
    QSet<QString> utentiNominati;
    if (db.tableExists(s("vlm_blocchi"))) {
        db::Recordset b = db.openRecordset(s("SELECT DISTINCT HOST, PID, UTENTE FROM vlm_blocchi ORDER BY HOST, UTENTE"));
        for (; !b.EOF_(); b.MoveNext()) {
            const QString host = b[s("HOST")].str();
            const qint64 pid = b[s("PID")].value().toLongLong();
            const bool altro = host.compare(qui, Qt::CaseInsensitive) != 0 || (pid != io && processoVivo(pid));
            if (!altro)
                continue;
            const QString utente = b[s("UTENTE")].str();
            utentiNominati.insert(utente.toUpper());
            const QString voce = s("terminale ") + host + s(" (utente ") + utente + QLatin1Char(')');
            if (!chi.contains(voce))
                chi << voce;
        }
    }
    // Documents taken by an older version leave no record of the workstation: the user is named.
    for (const char* t : {"vlm_01t", "vlm_01tb", "vlm_pr"}) {
        if (!db.tableExists(QLatin1String(t)) || !db.fieldExists(QLatin1String(t), s("STATUS_UTENTE")))
            continue;
        db::Recordset r = db.openRecordset(s("SELECT DISTINCT STATUS_UTENTE FROM ") + QLatin1String(t) +
                                           s(" WHERE STATUS <> 0 AND IFNULL(STATUS_UTENTE, '') <> '' AND "
                                             "UPPER(STATUS_UTENTE) <> UPPER(?)"),
                                           {ctx().UTENTEcorrente});
        for (; !r.EOF_(); r.MoveNext()) {
            const QString u = r[s("STATUS_UTENTE")].str();
            if (utentiNominati.contains(u.toUpper()))
                continue;
            utentiNominati.insert(u.toUpper());
            chi << s("utente ") + u;
        }
    }
    return chi;
}

namespace {

// Whether the company list names the company's year.
bool annoInElenco(int anno) {
    db::Database* sys = ctx().DBsistema.get();
    return sys && sys->scalar(s("SELECT 1 FROM sys_azi WHERE CODICE = ? AND ANNO = ?"), {ctx().AZIENDAcorrente, anno})
                      .isValid();
}

// The sales of the closing year that the carry-over of suspended operations reads as not carried
// yet. Done after the new archive stands whole and before the company list names its year: until
// then nobody can sign into the new year and carry anything, so doing it again is harmless.
void azzeraTestImportazione(db::Database& db) {
    db.execute(s("UPDATE vlm_01t SET IMPORTATO = 0 WHERE TIPO = 'VF' AND (IFNULL(SCUOLA, '') <> '' OR MENUPROV = 'VP')"));
}

// The new year's archive as a whole copy: the year of the new year in its company record. A
// folder without it is what a generation killed half-way left there before the archive was built
// under another name.
bool archivioIntero(const QString& nuovo, int anno) {
    if (!files::fileExists(nuovo))
        return false;
    try {
        db::DatabasePtr n = db::Database::open(nuovo, opzioniArchivio());
        const bool intero = n->tableExists(s("vlm_ditt")) && annoArchivio(*n) == anno;
        n->close();
        return intero;
    } catch (const JetError&) {
        return false;
    }
}

// Makes a folder's new entries survive a power cut (the rename that puts the new year in place).
void sincronizzaCartella(const QString& hostCartella) {
    const int fd = ::open(QFile::encodeName(hostCartella).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

EsitoGenerazione generaArchivi(const Avanzamento& av) {
    db::Database& db = archivioAzienda();
    const int anno = annoArchivio(db) + 1;
    const QString cartella = cartellaAnno(ctx().AZIENDAcorrente, anno);
    const QString nuovo = archivioAnno(ctx().AZIENDAcorrente, anno);
    if (cartella.isEmpty()) {
        MsgBox(s("Attenzione: il codice azienda ") + ctx().AZIENDAcorrente +
                   s(" non può dare il nome di una cartella: generazione non eseguita."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        return EsitoGenerazione::Errore;
    }
    // The new archive is built whole under this name and only then renamed into place.
    const QString provvisoria = cartella + s(".parziale");
    const QString hostCartella = files::hostPath(cartella);
    const QString hostProvvisoria = files::hostPath(provvisoria);
    if (files::exists(cartella) && !archivioIntero(nuovo, anno)) {
        // Left by a generation killed half-way: nobody could sign into it; made again.
        if (annoInElenco(anno) || !QDir(hostCartella).removeRecursively()) {
            MsgBox(s("Attenzione: la cartella ") + cartella + s(" non contiene un archivio dell'anno ") +
                       QString::number(anno) + s(": controllarla e rimuoverla, poi ripetere la generazione."),
                   dialogs::vbOKOnly | dialogs::vbExclamation);
            return EsitoGenerazione::Errore;
        }
    }
    if (files::exists(cartella)) {
        const bool completa = annoInElenco(anno);
        MsgBox(s("Attenzione: Passaggio anno già effettuato (cartella o nome file ") + nuovo + s(" già esistente)."),
               dialogs::vbOKOnly);
        // A whole new archive whose year the company list lacks: the run that made it stopped
        // before its last two steps (or the row was taken away), which are done now.
        try {
            db::DatabasePtr n = db::Database::open(nuovo, opzioniArchivio());
            const QString ragsoc = n->scalar(s("SELECT DITTA FROM vlm_ditt LIMIT 1")).toString();
            n->close();
            if (!completa) {
                db::Transaction t(db);
                azzeraTestImportazione(db);
                t.commit();
            }
            aggiungeAnnoElenco(ragsoc, anno);
        } catch (const JetError& e) {
            MsgBox(s("Attenzione: errore ") + testoErrore(e) + s(" nella lettura di ") + nuovo, dialogs::vbOKOnly);
            return EsitoGenerazione::Errore;
        }
        return EsitoGenerazione::GiaEffettuato;
    }
    const QStringList altri = altriTerminali(db);
    if (!altri.isEmpty()) {
        MsgBox(s("Attenzione: l'archivio è in uso: ") + altri.join(s(", ")) +
                   s(".\nChiudere il programma sugli altri terminali e ripetere la generazione."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        return EsitoGenerazione::Rifiutato;
    }

    av(s("-Crea cartelle"));
    // What a run killed before the rename left under the other name.
    QDir(hostProvvisoria).removeRecursively();
    if (!files::makeFolder(provvisoria)) {
        MsgBox(s("Attenzione: errore impossibile creare la cartella nella creazione di ") + nuovo, dialogs::vbOKOnly);
        return EsitoGenerazione::Errore;
    }
    // What this run made goes away whole on any failure.
    auto elimina = [&] { QDir(hostProvvisoria).removeRecursively(); };
    QString ragsoc;
    try {
        const QString copia = files::joinWin(provvisoria, nomeArchivio());
        av(s("-Copia files "));
        {
            // No other workstation may write while the copy is taken: a second connection holds
            // the archive's write lock (an archive opened exclusively has no other writer).
            db::DatabasePtr guardia;
            if (!ctx().APERTURAesclusiva)
                guardia = db::Database::open(db.hostPath(), opzioniArchivio());
            std::optional<db::Transaction> scrittura;
            if (guardia)
                scrittura.emplace(*guardia);
            db.backupTo(copia);
        }
        db::DatabasePtr n = db::Database::open(copia, opzioniArchivio());
        {
            db::Transaction t(*n);
            preparaNuovo(*n, av);
            t.commit();
        }
        ragsoc = n->scalar(s("SELECT DITTA FROM vlm_ditt LIMIT 1")).toString();
        av(s("-Compatta database"));
        n->compact();
        n->close();
        n.reset();
        if (!QDir().rename(hostProvvisoria, hostCartella))
            throw JetError(jet::Generic, s("impossibile dare alla cartella il nome ") + cartella);
        sincronizzaCartella(QFileInfo(hostCartella).absolutePath());
    } catch (const Annullato&) {
        elimina();
        MsgBox(s("Generazione degli archivi annullata: nessun archivio è stato modificato."), dialogs::vbOKOnly);
        return EsitoGenerazione::Annullato;
    } catch (const JetError& e) {
        elimina();
        const bool inUso = e.number() == jet::FileInUse || e.number() == jet::Locked || e.number() == jet::FileLocked;
        MsgBox(inUso ? s("Attenzione: l'archivio è in uso da un altro terminale: generazione non eseguita.")
                     : s("Attenzione: errore ") + testoErrore(e) + s(" nella creazione di ") + nuovo +
                           s(".\nGenerazione non eseguita: l'archivio dell'anno in corso non è stato modificato."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        return EsitoGenerazione::Errore;
    }
    // The new archive stands whole: the marks of the closing year, then the company list, which
    // lets the users sign into the new year.
    try {
        db::Transaction t(db);
        azzeraTestImportazione(db);
        t.commit();
    } catch (const JetError& e) {
        MsgBox(s("Attenzione: errore ") + testoErrore(e) +
                   s(" nell'azzeramento del test di importazione: ripetere la generazione per completarla."),
               dialogs::vbOKOnly | dialogs::vbExclamation);
        return EsitoGenerazione::Errore;
    }
    aggiungeAnnoElenco(ragsoc, anno);
    return EsitoGenerazione::Fatto;
}

} // namespace velmo::yearend
