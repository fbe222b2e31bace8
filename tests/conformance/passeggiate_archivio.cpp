// A walk's starting point kept and put back (passeggiate_archivio.h).
#include "passeggiate_archivio.h"

#include "platform/context.h"
#include "platform/db.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

using namespace velmo;

namespace conformita::passeggiate::copie {

namespace {

// One map for the whole process, built on first use: `contatore` hands out references into it,
// `salva` writes it out and `rimette` overwrites its entries.
std::map<std::string, int>& contatori() {
    static std::map<std::string, int> v;
    return v;
}

// The program's archives open now, by their file.
std::map<QString, sqlite3*> aperti() {
    // Keyed by canonical path, so links or a different spelling of the same file still match when
    // `salva` and `rimette` look it up.
    std::map<QString, sqlite3*> v;
    const Context& c = ctx();
    for (const db::DatabasePtr& d : {c.DBsistema, c.DBcomune, c.DBazienda, c.DBannoprec1, c.DBannoprec2, c.DBannoprec3,
                                     c.DBcatalogo})
        if (d && d->isOpen() && d->handle())
            v[QFileInfo(d->hostPath()).canonicalFilePath()] = d->handle();
    return v;
}

// An open archive copied to or from the file `file` through its connection.
bool copia(sqlite3* aperto, const QString& file, bool verso) {
    sqlite3* altro = nullptr;
    // SQLite creates the file if it is missing, but not its folder, which must exist already. A
    // failed open can still leave a handle to close.
    if (sqlite3_open(file.toUtf8().constData(), &altro) != SQLITE_OK) {
        sqlite3_close(altro);
        return false;
    }
    // The destination comes first in the call: with `verso` true the open archive is written into
    // the file, otherwise the file overwrites the archive.
    sqlite3_backup* b = verso ? sqlite3_backup_init(altro, "main", aperto, "main") : sqlite3_backup_init(aperto, "main", altro, "main");
    // -1 copies all pages in one step; any result but SQLITE_DONE, a busy lock included, counts as
    // failure. The backup is finished before `altro` is closed, since a connection with a backup
    // pending refuses to close.
    const bool ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
    sqlite3_backup_finish(b);
    sqlite3_close(altro);
    return ok;
}

// A database's companions, written and read by its connection only.
bool compagno(const QString& nome) { return nome.endsWith(QLatin1String("-wal")) || nome.endsWith(QLatin1String("-shm")) ||
                                            nome.endsWith(QLatin1String("-journal")); }

// The files of a folder, by their path under it.
QStringList file(const QString& radice) {
    QStringList v;
    QDirIterator it(radice, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        v << QDir(radice).relativeFilePath(it.next());
    return v;
}

const char* const kStato = "passeggiate-stato.txt";

} // namespace

QString cartellaCorsa() {
    // Worked out once and then fixed; process 4321 without the variable gets
    // /tmp/passeggiate-4321.
    static const QString v = [] {
        const QString d = qEnvironmentVariable("VELMO_PASSEGGIATE_CARTELLA");
        return d.isEmpty() ? QStringLiteral("/tmp/passeggiate-%1").arg(QCoreApplication::applicationPid()) : QDir(d).absolutePath();
    }();
    return v;
}

QString inizio() { return QDir(cartellaCorsa()).filePath(QStringLiteral("inizio")); }

bool salva(const QString& cartella) {
    QDir(cartella).removeRecursively();
    const QString radice = files::drivesRoot();
    const std::map<QString, sqlite3*> db = aperti();
    bool ok = QDir().mkpath(cartella);
    for (const QString& r : file(radice)) {
        if (compagno(r))
            continue;
        // The drives' files go under `unita/`, apart from the state file beside it: `x/a.db`
        // becomes `<cartella>/unita/x/a.db`.
        const QString da = QDir(radice).filePath(r), a = QDir(cartella).filePath(QStringLiteral("unita/") + r);
        QDir().mkpath(QFileInfo(a).path());
        const auto aperto = db.find(QFileInfo(da).canonicalFilePath());
        // `ok` stands last so that the copy still runs after an earlier failure.
        ok = (aperto != db.end() ? copia(aperto->second, a, true) : QFile::copy(da, a)) && ok;
    }
    QFile stato(QDir(cartella).filePath(QLatin1String(kStato)));
    ok = stato.open(QIODevice::WriteOnly | QIODevice::Truncate) && ok;
    QTextStream t(&stato);
    // One `name=value` per line, such as `carico=7001`, the form `rimette` splits again.
    t << "DATAlavoro=" << ctx().DATAlavoro.toString(Qt::ISODate) << '\n';
    for (const auto& [nome, valore] : contatori())
        t << QString::fromStdString(nome) << '=' << valore << '\n';
    return ok;
}

bool rimette(const QString& cartella) {
    const QString radice = files::drivesRoot(), copia_ = QDir(cartella).filePath(QStringLiteral("unita"));
    // Checked before anything is touched: with no copy, `tenuti` would be empty and the loop below
    // would delete the drives' files.
    if (!QFileInfo(copia_).isDir())
        return false;
    const std::map<QString, sqlite3*> db = aperti();
    const QStringList tenuti = file(copia_);
    bool ok = true;
    // The files made since go, but an archive open now, which its connection holds.
    for (const QString& r : file(radice)) {
        const QString qui = QDir(radice).filePath(r);
        if (!tenuti.contains(r) && !compagno(r) && !db.count(QFileInfo(qui).canonicalFilePath()))
            ok = QFile::remove(qui) && ok;
    }
    for (const QString& r : tenuti) {
        const QString da = QDir(copia_).filePath(r), a = QDir(radice).filePath(r);
        const auto aperto = db.find(QFileInfo(a).canonicalFilePath());
        // An open archive is rewritten in place, because replacing its file would leave the
        // connection on the old one.
        if (aperto != db.end()) {
            ok = copia(aperto->second, da, false) && ok;
            continue;
        }
        QDir().mkpath(QFileInfo(a).path());
        // The empty suffix removes the file itself, as QFile::copy never overwrites; a leftover
        // journal or WAL could otherwise be applied to the restored database.
        for (const char* c : {"", "-wal", "-shm", "-journal"})
            QFile::remove(a + QLatin1String(c));
        ok = QFile::copy(da, a) && ok;
    }
    QFile stato(QDir(cartella).filePath(QLatin1String(kStato)));
    if (!stato.open(QIODevice::ReadOnly))
        return false;
    QTextStream t(&stato);
    while (!t.atEnd()) {
        const QString riga = t.readLine();
        const qsizetype uguale = riga.indexOf(QLatin1Char('='));
        // Skips lines with no `=` or no name before it; `carico=7001` gives 6, hence `carico` and
        // `7001`.
        if (uguale <= 0)
            continue;
        const QString nome = riga.left(uguale), valore = riga.mid(uguale + 1);
        if (nome == QLatin1String("DATAlavoro"))
            ctx().DATAlavoro = QDate::fromString(valore, Qt::ISODate);
        else
            contatori()[nome.toStdString()] = valore.toInt();
    }
    if (!ok)
        std::fprintf(stderr, "passeggiate: l'archivio di %s non si rimette tutto\n", qPrintable(cartella));
    return ok;
}

QString conserva(const QString& nome, const QString& da) {
    const QString a = QDir(cartellaCorsa()).filePath(nome);
    // `da` must not be this same folder, which is emptied before the copying starts.
    QDir(a).removeRecursively();
    // A copy, not a move: the walk under way may be cut down from it again.
    bool ok = QDir().mkpath(a);
    for (const QString& r : file(da)) {
        QDir().mkpath(QFileInfo(QDir(a).filePath(r)).path());
        ok = QFile::copy(QDir(da).filePath(r), QDir(a).filePath(r)) && ok;
    }
    // An empty string tells the caller that some file was not copied.
    return ok ? a : QString();
}

void sgombra(const QStringList& copie) {
    for (const QString& c : copie)
        QDir(QDir(cartellaCorsa()).filePath(c)).removeRecursively();
    // rmdir removes only an empty folder, so a copy still kept there holds it in place.
    QDir().rmdir(cartellaCorsa());
}

// `iniziale` counts only while the name is absent: from 7000 a first `++` gives 7001, and a
// restored value wins over it. The reference stays valid as other counters are added.
int& contatore(const char* nome, int iniziale) { return contatori().try_emplace(nome, iniziale).first->second; }

} // namespace conformita::passeggiate::copie
