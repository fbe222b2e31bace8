/*
 * Gives one reading interface over two kinds of archive file. apriArchivio20 looks at the content
 * of the file and returns the matching reader, which the caller owns. Both readers treat a table
 * that is absent as empty, without an error, and hand rows one at a time to a callback that can
 * stop the walk. stessoFile stands apart and compares two paths on disk.
 */
#include "yearend/archivio20.h"

#include "platform/db.h"
#include "platform/jet_file.h"
#include "platform/jeterror.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>

namespace velmo::yearend {

// Returns the first match in catalogue order: asking for "VLM_DITT" gives "vlm_ditt" if the file
// spells it so. The empty answer is what the SQLite reader tests before it builds a statement.
QString Archivio20::tabella(const QString& nome) {
    for (const QString& t : tabelle())
        if (t.compare(nome, Qt::CaseInsensitive) == 0)
            return t;
    return {};
}

namespace {

// The same tables in an SQLite file.
class ArchivioSqlite : public Archivio20 {
public:
    ArchivioSqlite(const QString& percorso, const QString& password) : percorso_(percorso) {
        db::OpenOptions o;
        o.password = password;
        o.readOnly = true;
        db_ = db::Database::open(percorso, o);
    }
    QString percorso() const override { return percorso_; }
    QStringList tabelle() override {
        // The names are read once and kept, since tabella() walks them on every call.
        if (tabelle_.isEmpty())
            tabelle_ = db_->tableNames();
        return tabelle_;
    }
    QStringList campi(const QString& tabella) override {
        QStringList out;
        // The parameter hides the method of the same name, hence the explicit this.
        const QString t = this->tabella(tabella);
        if (t.isEmpty())
            return out;
        for (const db::FieldInfo& f : db_->fields(t))
            out << f.name;
        return out;
    }
    qint64 conta(const QString& tabella) override {
        const QString t = this->tabella(tabella);
        if (t.isEmpty())
            return 0;
        return db_->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::quoteId(t)).toLongLong();
    }
    // Columns are listed by name in the order of campi(), so value i of a row belongs to field i.
    void leggi(const QString& tabella, const std::function<bool(const QVariantList&)>& riga) override {
        const QString t = this->tabella(tabella);
        if (t.isEmpty())
            return;
        const QStringList nomi = campi(t);
        QStringList colonne;
        for (const QString& c : nomi)
            colonne << db::quoteId(c);
        // In the file's order: the rowid is the order in which the rows were written.
        sqlite3_stmt* st =
            db_->prepare(QStringLiteral("SELECT ") + colonne.join(QLatin1String(", ")) + QStringLiteral(" FROM ") + db::quoteId(t));
        QVariantList valori;
        const int n = int(nomi.size());
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // One list serves all rows. The callback gets a reference to it and must copy whatever
            // it wants to keep after returning.
            valori.clear();
            for (int i = 0; i < n; ++i) {
                // SQLite types each stored value, not the column, so one field may give a number
                // in one row and a text in the next. Null falls to the default as an invalid
                // QVariant.
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: valori << QVariant(qint64(sqlite3_column_int64(st, i))); break;
                case SQLITE_FLOAT: valori << QVariant(sqlite3_column_double(st, i)); break;
                case SQLITE_TEXT:
                    valori << QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                                         sqlite3_column_bytes(st, i)));
                    break;
                case SQLITE_BLOB:
                    valori << QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                                  sqlite3_column_bytes(st, i)));
                    break;
                default: valori << QVariant(); break;
                }
            }
            if (!riga(valori))
                break;
        }
        sqlite3_reset(st);
        // When the callback stops the walk, rc is still SQLITE_ROW, which is no error; SQLITE_DONE
        // is the normal end. Any other code means the reading broke off, and rows already handed
        // over stay with the callback.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw JetError(jet::Generic, QString::fromUtf8(sqlite3_errmsg(db_->handle())));
    }

private:
    QString percorso_;
    db::DatabasePtr db_;
    QStringList tabelle_;
};

// A Jet file, through the platform's reader. A table the file lacks has no fields and no rows.
class ArchivioJet : public Archivio20 {
public:
    explicit ArchivioJet(const QString& percorso) : file_(percorso) {}
    QString percorso() const override { return file_.percorso(); }
    QStringList tabelle() override { return file_.tabelle(); }
    QStringList campi(const QString& tabella) override {
        // The table is looked up first, so that file_ is not asked for the fields of one it lacks.
        return file_.tabella(tabella).isEmpty() ? QStringList() : file_.campi(tabella);
    }
    qint64 conta(const QString& tabella) override { return file_.tabella(tabella).isEmpty() ? 0 : file_.conta(tabella); }
    void leggi(const QString& tabella, const std::function<bool(const QVariantList&)>& riga) override {
        if (!file_.tabella(tabella).isEmpty())
            file_.leggi(tabella, riga);
    }

private:
    jet_file::FileJet file_;
};

} // namespace

// The trial open makes a missing path, a folder and an unreadable file fail alike, as file not
// found, before the format is examined. The password is used only in the SQLite case.
std::unique_ptr<Archivio20> apriArchivio20(const QString& percorsoHost, const QString& password) {
    QFile f(percorsoHost);
    if (!QFileInfo(percorsoHost).isFile() || !f.open(QIODevice::ReadOnly))
        throw JetError(jet::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(percorsoHost));
    f.close();
    switch (jet_file::formato(percorsoHost)) {
    case jet_file::Formato::SQLite: return std::make_unique<ArchivioSqlite>(percorsoHost, password);
    case jet_file::Formato::Jet: return std::make_unique<ArchivioJet>(percorsoHost);
    default: break;
    }
    throw JetError(jet::NotADatabase, QStringLiteral("Il file '%1' non è un archivio.").arg(percorsoHost));
}

bool stessoFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    // A path that does not exist has no canonical form, so the answer is false even for two
    // identical spellings of it.
    if (ca.isEmpty() || cb.isEmpty())
        return false;
    if (ca == cb)
        return true;
    // Two names of one file (a hard link).
    struct stat sa {}, sb {};
    // Inode numbers are unique only within one device, so both must agree.
    return ::stat(QFile::encodeName(ca).constData(), &sa) == 0 && ::stat(QFile::encodeName(cb).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace velmo::yearend
