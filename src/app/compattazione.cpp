/*
 * Compacts the open company archive by building a checked copy beside it and swapping the two
 * files with renames. COMPATTAdatabase releases the shared connection, hands the file to compatta,
 * and reopens the archive through riapri after success or a reported failure. Until the first
 * rename a failure costs only the copy; after it, ripristina brings the original back. Errors
 * travel as exceptions up to COMPATTAdatabase, which shows them as messages.
 */
#include "app/compattazione.h"
#include "platform/qtapp.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "util/archivio_azienda.h"
#include "util/installation_settings.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velmo::app {

using namespace util;

namespace {

// Keeps the hook for the life of the process; an empty function tests false, which is how riapri
// falls back to ASSEGNApercorso.
std::function<bool(const QString&)>& riapertura() {
    static std::function<bool(const QString&)> f;
    return f;
}

bool riapri(const QString& cartella) {
    if (riapertura())
        return riapertura()(cartella);
    return ASSEGNApercorso(cartella);
}

[[noreturn]] void errore(const QString& testo) { throw JetError(jet::Generic, testo); }

bool rinomina(const QString& da, const QString& a) {
    return std::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) == 0;
}

// Row counts of every table: the copy must hold what the archive holds.
QHash<QString, qint64> conteggi(db::Database& d) {
    // Names are folded to lower case, so a difference in case alone is no mismatch. A quote inside
    // a name is doubled: a"b is queried as "a""b".
    QHash<QString, qint64> n;
    for (const QString& t : d.tableNames())
        n.insert(t.toLower(), d.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QString(t).replace(QStringLiteral("\""), QStringLiteral("\"\"")))).toLongLong());
    return n;
}

// The compaction of the file at `host`. Throws on failure with the archive as it was.
void compatta(const QString& host, const QString& nome, const QString& password) {
    const QString copia = host + QStringLiteral(".compatta");
    const QString originale = host + QStringLiteral(".originale");
    // Work files left by an interrupted run: the archive itself is in its place (it was open).
    for (const QString& f : {copia, originale})
        if (QFileInfo::exists(f) && !QFile::remove(f))
            errore(QStringLiteral("Impossibile eliminare il file di lavoro %1.").arg(files::winPath(f)));

    db::OpenOptions esclusiva;
    esclusiva.password = password;
    esclusiva.exclusive = true;
    db::DatabasePtr archivio = db::Database::open(nome, esclusiva);
    const QHash<QString, qint64> prima = conteggi(*archivio);
    archivio->compactTo(copia);
    try {
        db::OpenOptions o;
        o.password = password;
        db::DatabasePtr nuovo = db::Database::open(copia, o);
        // The hashes are equal only when the tables and their counts agree: a table of 120 rows
        // that arrives with 119, or not at all, raises the error, and the catch below deletes the
        // copy.
        if (nuovo->scalar(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok") ||
            conteggi(*nuovo) != prima)
            errore(QStringLiteral("La copia compattata non corrisponde all'archivio."));
        if (!nuovo->hasPassword())
            nuovo->setPassword(QString(), password);
        nuovo->close();
    } catch (...) {
        QFile::remove(copia);
        throw;
    }
    archivio->close();
    archivio.reset();
    // In SQLite the last connection to close normally empties and removes the write-ahead log, so
    // a log with bytes in it points to another connection. A missing file has size 0 and passes.
    if (QFileInfo(host + QStringLiteral("-wal")).size() > 0) {
        QFile::remove(copia);
        errore(QStringLiteral("L'archivio è in uso da un altro terminale."));
    }
    // SQLite finds these side files by the archive's name, so a leftover would be paired with the
    // compacted file that takes that name.
    QFile::remove(host + QStringLiteral("-wal"));
    QFile::remove(host + QStringLiteral("-shm"));

    // The original steps aside until the compacted file is in place and opens.
    if (!rinomina(host, originale)) {
        // Saved first, since removing the copy may overwrite errno before the message is built.
        const int e = errno;
        QFile::remove(copia);
        errore(QStringLiteral("Impossibile sostituire l'archivio (%1).").arg(QString::fromLocal8Bit(strerror(e))));
    }
    // Meant for use only once the original carries the .originale name: it deletes whatever sits
    // at host, then renames the original back.
    auto ripristina = [&] {
        QFile::remove(host);
        rinomina(originale, host);
    };
    if (!rinomina(copia, host)) {
        const int e = errno;
        ripristina();
        QFile::remove(copia);
        errore(QStringLiteral("Impossibile sostituire l'archivio (%1).").arg(QString::fromLocal8Bit(strerror(e))));
    }
    try {
        db::OpenOptions o;
        o.password = password;
        db::Database::open(nome, o)->close();
    } catch (...) {
        ripristina();
        throw;
    }
    QFile::remove(originale);
}

} // namespace

void setRiaperturaArchivio(std::function<bool(const QString&)> f) { riapertura() = std::move(f); }

bool COMPATTAdatabase(QString& nomeFileLavoro) {
    Context& c = ctx();
    if (!c.DBazienda)
        return false;
    if (!forms::openForms().isEmpty()) {
        MsgBox(QStringLiteral("Attenzione: chiudere tutte le finestre aperte prima di compattare il database."),
               dialogs::vbExclamation);
        return false;
    }
    // Tested before the next statement puts the program folder in front, after which the name
    // would no longer equal "\TEMP.MDB".
    const bool avviso = nomeFileLavoro.compare(QLatin1String("\\TEMP.MDB"), Qt::CaseInsensitive) == 0;
    nomeFileLavoro = files::appPathWin() + nomeFileLavoro;

    // Copied out now because the database object is released below, before compatta opens the same
    // file exclusively.
    const QString nome = c.DBazienda->name();
    const QString host = c.DBazienda->hostPath();
    const QString cartella = files::parentWin(nome);
    c.DBazienda->close();
    c.DBazienda.reset();

    qtapp::Clessidra clessidra;
    try {
        compatta(host, nome, installationSettings().passwordArchivi);
    } catch (const std::exception& e) {
        const auto* jet = dynamic_cast<const JetError*>(&e);
        const QString descrizione = jet ? jet->description() : QString::fromUtf8(e.what());
        clessidra.fine();
        MsgBox(QStringLiteral("Compattazione non eseguita"), dialogs::vbOKOnly);
        MsgBox(QStringLiteral("Errore durante il tentativo di compattazione del database: ") + descrizione +
                   QStringLiteral("\r\n"),
               dialogs::vbCritical, QStringLiteral("Velmo"));
        riapri(cartella);
        return false;
    }
    clessidra.fine();
    if (avviso)
        MsgBox(QStringLiteral("Compattazione del database terminata con successo."), dialogs::vbInformation);
    riapri(cartella);
    return true;
}

} // namespace velmo::app
